/*
 * Runs the engine's UI against simulated mouse input and checks what the controls do, where layout
 * puts them and what gets drawn or hit. A test builds objects through the fixture, queues mouse
 * input or changes a component, advances frames with Step, and then compares state or the shared
 * event log. Small logging components append the object's name and a word to that log, so one
 * comparison covers which objects were told, what they were told and in what order. Mouse points
 * count design pixels from the top left, while transform positions on the overlay canvas count up
 * from the bottom, hence the 1080 - y conversions. The rich text test at the end calls the parser
 * directly and needs no engine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HoverEvents.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

// One log shared by the logging components, so entries from different objects keep their relative
// order. It is global and outlives a test: SetUp empties it, and tests clear it again between
// phases.
std::vector<std::string> events;

// Logs clicks as well as the drag events, so a test comparing the whole log would also notice a
// click that came along with a drag.
class DragLog : public Behaviour,
                public IBeginDragHandler,
                public IDragHandler,
                public IEndDragHandler,
                public IDropHandler,
                public IPointerClickHandler {
  FR_COMPONENT(DragLog)
 public:
  void OnBeginDrag(PointerEventData&) override { events.push_back(name() + " begin"); }
  void OnDrag(PointerEventData&) override { events.push_back(name() + " drag"); }
  void OnEndDrag(PointerEventData&) override { events.push_back(name() + " end"); }
  void OnDrop(PointerEventData&) override { events.push_back(name() + " drop"); }
  void OnPointerClick(PointerEventData&) override { events.push_back(name() + " click"); }
};
FR_REGISTER_COMPONENT(DragLog);

// Logs the OnMouse callbacks that objects in the world get through their colliders, unlike DragLog
// and HoverLog, which implement the pointer handler interfaces for UI controls.
class MouseLog : public Behaviour {
  FR_COMPONENT(MouseLog)
 public:
  void OnMouseEnter() override { events.push_back(name() + " enter"); }
  void OnMouseExit() override { events.push_back(name() + " exit"); }
  void OnMouseDown() override { events.push_back(name() + " down"); }
  void OnMouseUp() override { events.push_back(name() + " up"); }
};
FR_REGISTER_COMPONENT(MouseLog);

// Writes the same words as MouseLog, so an expected "enter" or "exit" does not tell which of the
// two callback kinds produced it; the component a test adds decides that.
class HoverLog : public Behaviour, public IPointerEnterHandler, public IPointerExitHandler {
  FR_COMPONENT(HoverLog)
 public:
  void OnPointerEnter(PointerEventData&) override { events.push_back(name() + " enter"); }
  void OnPointerExit(PointerEventData&) override { events.push_back(name() + " exit"); }
};
FR_REGISTER_COMPONENT(HoverLog);

// Receives bound calls.
class CallTarget : public Behaviour {
  FR_COMPONENT(CallTarget)
 public:
  void Count(int n) { events.push_back("count " + std::to_string(n)); }
  void Flag(bool on) { events.push_back(on ? "on" : "off"); }
  // Makes the two methods reachable by name for calls stored as data. The strings must match the
  // method names in the scene JSON and in PersistentCall, and a call must also fit the parameter
  // type, int for Count and bool for Flag.
  void Methods(MethodBinder& m) override {
    m.Method("Count", &CallTarget::Count);
    m.Method("Flag", &CallTarget::Flag);
  }
};
FR_REGISTER_COMPONENT(CallTarget);

class UITest : public EngineFixture {
 protected:
  // The canvas made here becomes the parent of a Control that is given none, so it has to exist
  // before a test adds its controls.
  void SetUp() override {
    events.clear();
    canvas = Make("Canvas");
    Add<RectTransform>(canvas);
    Add<Canvas>(canvas);
  }
  // A control of the given size centred at a design-pixel point (top-left origin).
  GameObject* Control(const std::string& name, Vector2 at, Vector2 size, GameObject* parent = nullptr) {
    GameObject* o = Make(name, parent ? parent : canvas);
    auto* r = Add<RectTransform>(o);
    // Without a parent argument the anchor is the canvas's bottom left corner and y is flipped: a
    // point {960, 300} becomes the anchored position {960, 780}. With a parent, the point is
    // instead an offset from that parent's centre, y up and not flipped, so {0, 0} means centred
    // on it.
    const Vector2 anchor = parent ? Vector2{0.5f, 0.5f} : Vector2{0, 0};
    r->Place({.anchorMin = anchor,
              .anchorMax = anchor,
              .pivot = {0.5f, 0.5f},
              .anchoredPosition = parent ? at : Vector2{at.x, 1080 - at.y},
              .sizeDelta = size});
    // The Image gives the pointer something to hit: with its raycastTarget off or the component
    // disabled, the pointer goes through to what lies below.
    Add<Image>(o);
    return o;
  }
  // The move gets a frame of its own, so hovering is settled before the press. Press and release
  // are then queued together and handled by a single Step; a test that needs the button held calls
  // MouseDown and MouseUp itself with a Step between.
  void Click(Vector2 at) {
    MouseMove(at);
    Step();
    MouseDown(0, at);
    MouseUp(0, at);
    Step();
  }
  GameObject* canvas = nullptr;
};

using Events = std::vector<std::string>;

TEST_F(UITest, AButtonClicksOnlyWhenPressedAndReleasedOverIt) {
  auto* button = Add<Button>(Control("Play", {960, 540}, {200, 80}));
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Click({960, 540});
  EXPECT_EQ(clicks, 1);
  Click({100, 100});
  EXPECT_EQ(clicks, 1);
  // The button spans x 860 to 1060, so the release at x 500 is well off it. The press alone must
  // not count.
  MouseDown(0, {960, 540});
  Step();
  MouseUp(0, {500, 540});  // released elsewhere
  Step();
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(false);
  Click({960, 540});
  EXPECT_EQ(clicks, 1);
  // The pointer still rests on the button here, so this also shows that the disabled colour wins
  // over the highlighted one.
  EXPECT_EQ(button->GetComponent<Image>()->tint, button->colors.disabledColor);
}

TEST_F(UITest, TheTopmostTargetTakesThePointer) {
  auto* button = Add<Button>(Control("Play", {960, 540}, {200, 80}));
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  // Its 400 x 400 square covers the whole button. It has no click handler, yet it still keeps the
  // click from the button beneath.
  GameObject* cover = Control("Cover", {960, 540}, {400, 400});  // later in the hierarchy: on top
  Click({960, 540});
  EXPECT_EQ(clicks, 0);
  cover->GetComponent<Image>()->raycastTarget = false;
  Click({960, 540});
  EXPECT_EQ(clicks, 1);
  // Hits are switched on again first, so the next click can reach the button only because of the
  // changed sibling order.
  cover->GetComponent<Image>()->raycastTarget = true;
  cover->transform()->SetAsFirstSibling();  // now under the button
  Click({960, 540});
  EXPECT_EQ(clicks, 2);
}

TEST_F(UITest, HoverTintsAndDisabledHandlersPassTheEventUp) {
  GameObject* panel = Control("Panel", {960, 540}, {400, 400});
  Add<DragLog>(panel);
  // Centred on the panel, so the clicked point lies inside both. Only the inner one may log the
  // first click.
  GameObject* inner = Control("Inner", {0, 0}, {100, 100}, panel);
  auto* innerLog = Add<DragLog>(inner);
  Click({960, 540});
  EXPECT_EQ(events, (Events{"Inner click"}));
  events.clear();
  // Only the logging component is disabled. The Image still takes the hit, and the click climbs to
  // the nearest parent with an enabled handler, the panel.
  innerLog->SetEnabled(false);
  Click({960, 540});
  EXPECT_EQ(events, (Events{"Panel click"}));

  auto* button = Add<Button>(Control("Play", {200, 200}, {100, 100}));
  MouseMove({200, 200});
  Step();
  EXPECT_EQ(button->GetComponent<Image>()->tint, button->colors.highlightedColor);
  const Color hover = button->GetComponent<Image>()->tint;
  // Plain white adds up to 3, so a sum above 3.3 needs at least one channel over 1. A highlight
  // colour merely different from the normal one would not pass.
  EXPECT_GT(hover.r + hover.g + hover.b, 3.3f) << "a hovered button brightens visibly, whatever its picture";
  MouseMove({600, 200});
  Step();
  EXPECT_EQ(button->GetComponent<Image>()->tint, button->colors.normalColor);
}

TEST_F(UITest, DragBeginsPastTheThresholdAndEndsWithADrop) {
  Add<DragLog>(Control("Card", {300, 300}, {100, 100}));
  Add<DragLog>(Control("Slot", {800, 300}, {100, 100}));
  MouseDown(0, {300, 300});
  Step();
  MouseMove({305, 300});  // under the 10 pixel threshold
  Step();
  EXPECT_TRUE(events.empty());
  // Now 40 pixels from the press, past the threshold, so the drag begins. This move and the next
  // one account for the two "drag" entries.
  MouseMove({340, 300});
  Step();
  MouseMove({800, 300});
  Step();
  MouseUp(0, {800, 300});
  Step();
  // The object under the release is told of the drop before the dragged one is told of the end, so
  // a drop handler runs while the drag is still open.
  EXPECT_EQ(events, (Events{"Card begin", "Card drag", "Card drag", "Slot drop", "Card end"}));  // and no click
}

TEST_F(UITest, TheWorldGetsThePointerOnlyWhereNoControlIs) {
  GameObject* eye = Make("Main Camera");
  eye->tag = "MainCamera";
  Add<Camera>(eye);
  // Layers listed later are in front, so "Front" beats "Default" whatever the order in which
  // objects were made.
  engine().content().project().sortingLayers = {"Default", "Front"};
  auto world = [&](const std::string& name, const char* layer) {
    GameObject* o = Make(name);
    // The collider is what the pointer hits in the world; the sprite renderer beside it supplies
    // the sorting layer that decides between overlapping hits.
    Add<BoxCollider2D>(o)->SetSize({2, 2});
    Add<SpriteRenderer>(o)->SetSortingLayerName(layer);
    Add<MouseLog>(o);
    return o;
  };
  world("back", "Front");
  // Made on the back layer and moved to the front one afterwards, so the pick has to use the layer
  // the renderer has now and not the one it started with.
  world("front", "Default")->GetComponent<SpriteRenderer>()->SetSortingLayerName("Front");
  world("low", "Default");
  // All three sit at the world origin, which is the screen centre. "front" is on the front layer and made
  // last among the front ones.
  MouseMove({960, 540});
  Step();
  MouseDown(0, {960, 540});
  Step();
  MouseUp(0, {960, 540});
  Step();
  // The three colliders overlap at this point, but only the frontmost object hears anything.
  EXPECT_EQ(events, (Events{"front enter", "front down", "front up"}));
  // The press stays "front"'s through its release, so pollers of the mouse can tell whose it was.
  ASSERT_NE(EventSystem::current().WorldPressTarget(), nullptr);
  EXPECT_EQ(EventSystem::current().WorldPressTarget()->name, "front");
  events.clear();
  Control("Hud", {960, 540}, {50, 50});  // a control over the same point blocks the world
  MouseDown(0, {960, 540});
  Step();
  // The pointer has not moved, yet "front" is told it was left, and the press is not passed on to
  // it. "Hud" has no logging component, so it adds no entry.
  EXPECT_EQ(events, (Events{"front exit"}));
  // A press that lands on a control also clears the world target left over from the earlier press.
  EXPECT_EQ(EventSystem::current().WorldPressTarget(), nullptr);
}

TEST_F(UITest, ToggleNotifiesOnlyOnChangeAndNotWhenToldNotTo) {
  auto* toggle = Add<Toggle>(Control("Fast", {500, 500}, {60, 60}));
  GameObject* check = Control("Check", {0, 0}, {40, 40}, toggle->gameObject());
  toggle->graphic.Reset(check->GetComponent<Image>());
  std::vector<bool> seen;
  toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  Step();
  // The toggle starts off, and a frame is enough for it to disable the graphic that serves as its
  // tick.
  EXPECT_FALSE(check->GetComponent<Image>()->enabled());
  toggle->SetIsOn(true);
  toggle->SetIsOn(true);
  toggle->SetIsOnWithoutNotify(false);
  // Three calls, one notification: the first turns it on, the second changes nothing and the third
  // is the silent one.
  EXPECT_EQ(seen, (std::vector<bool>{true}));
  Click({500, 500});
  // The click turns it from off to on, hence a second true. Had the silent call not changed the
  // state, the click would have logged false.
  EXPECT_EQ(seen, (std::vector<bool>{true, true}));
  EXPECT_TRUE(check->GetComponent<Image>()->enabled());
}

TEST_F(UITest, SliderClampsRoundsAndFollowsThePointer) {
  auto* slider = Add<Slider>(Control("Volume", {960, 300}, {400, 40}));
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  // The range ends at 1 by default, so 2 is clamped, and the change from the starting value gives
  // the one entry counted below.
  slider->SetValue(2.0f);
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  slider->SetValue(1.0f);  // no change, no call
  slider->SetValueWithoutNotify(0.2f);
  EXPECT_EQ(seen.size(), 1u);
  // The slider is 400 wide around x 960 and so starts at x 760; (860 - 760) / 400 = 0.25.
  Click({860, 300});  // a quarter of the way along
  EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
  slider->wholeNumbers = true;
  // Must be raised before the value is set, or 6.6 would be clamped to 1 instead of being rounded
  // to 7.
  slider->maxValue = 10;
  slider->SetValue(6.6f);
  EXPECT_FLOAT_EQ(slider->value(), 7.0f);
}

TEST_F(UITest, DropdownOpensAListAndAChoiceClosesIt) {
  GameObject* box = Control("Resolution", {960, 200}, {300, 50});
  auto* dropdown = Add<Dropdown>(box);
  dropdown->options = {"1920x1080", "1600x900", "1280x720"};
  dropdown->itemHeight = 50;
  GameObject* caption = Make("Label", box);
  Add<RectTransform>(caption);
  dropdown->captionText.Reset(Add<Text>(caption));
  std::vector<int> seen;
  dropdown->onValueChanged.AddListener([&](int v) { seen.push_back(v); });
  Step();
  // No choice has been made yet: the caption takes the first option after a frame, without a call
  // to the listener.
  EXPECT_EQ(dropdown->captionText->text, "1920x1080");
  Click({960, 200});
  ASSERT_TRUE(dropdown->isExpanded());
  EXPECT_EQ(dropdown->list()->transform()->childCount(), 3);
  // The box ends at y 200 + 25 = 225 and the items follow without a gap, 50 high: the third covers
  // 325 to 375, and the click at 350 hits its middle.
  Click({960, 200 + 25 + 50 * 2 + 25});  // the third item, below the box
  // The listener gets the option's index counted from 0, so the third item reports 2.
  EXPECT_EQ(seen, (std::vector<int>{2}));
  EXPECT_EQ(dropdown->captionText->text, "1280x720");
  EXPECT_FALSE(dropdown->isExpanded());
  Click({960, 200});
  Click({100, 1000});  // beside the list: closes, changes nothing
  EXPECT_FALSE(dropdown->isExpanded());
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(UITest, BoundCallsCarryTheirArgumentsAndAreCheckedOnLoad) {
  TempContent files;
  files.Write("project.json", "{}");
  files.Write("scenes/scenes.json", R"(["Menu"])");
  // The calls name their target by path and their method by the string CallTarget registers. Mode
  // "Int" passes the number stored with the call, 3, while "Dynamic" passes the event's own value,
  // here the toggle's new state.
  files.Write("scenes/Menu.json", R"({"objects": [
    {"name": "Logic", "components": [{"type": "CallTarget"}]},
    {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
      {"name": "Go", "components": [
        {"type": "RectTransform", "sizeDelta": [200, 100]}, {"type": "Image"},
        {"type": "Button", "onClick": [{"target": "/Logic", "method": "Count", "mode": "Int", "int": 3}]}]},
      {"name": "Fast", "components": [
        {"type": "RectTransform", "anchoredPosition": [0, 300], "sizeDelta": [100, 100]}, {"type": "Image"},
        {"type": "Toggle", "onValueChanged": [{"target": "/Logic", "method": "Flag", "mode": "Dynamic"}]}]}]}]})");
  Restart(files.path());
  ASSERT_TRUE(engine().LoadSceneNow("Menu"));
  Click({960, 540});
  // "Fast" sits 300 above the centre with y up, which is 540 - 300 = 240 counted from the top.
  Click({960, 240});
  EXPECT_EQ(events, (Events{"count 3", "on"}));

  // "Logic" has no CallTarget here, so nothing on it offers a "Count" method.
  files.Write("scenes/Menu.json", R"({"objects": [{"name": "Logic"},
    {"name": "B", "components": [{"type": "Button", "onClick": [{"target": "/Logic", "method": "Count"}]}]}]})");
  try {
    // The error has to come from Restart itself: a broken binding is reported when the content
    // loads, before the scene is opened or the button clicked.
    Restart(files.path());
    FAIL();
  } catch (const ContentError& e) {
    // The path leads to the component that holds the call, the first one on the second object, and
    // not to the call within it.
    EXPECT_EQ(e.jsonPath(), "/objects/1/components/0");
    EXPECT_EQ(e.problem(), "'Logic' has no method \"Count\" taking that argument");
  }
}

TEST_F(UITest, LayoutPlacesRectanglesAndStacksLists) {
  GameObject* list = Control("List", {960, 540}, {300, 500});
  auto* group = Add<VerticalLayoutGroup>(list);
  group->spacing = 10;
  group->paddingTop = 5;
  // The rows are made with no width of their own; the group stretches them to the list's 300,
  // which the last check reads.
  for (int i = 0; i < 3; ++i) Add<RectTransform>(Make("Row" + std::to_string(i), list))->SetSizeDelta({0, 50});
  Step();
  // The list's top edge is at y = 540 + 250 in overlay pixels; rows stack down from it.
  EXPECT_NEAR(list->transform()->GetChild(0)->position().y, 790 - 5, 1e-3f);
  // A laid-out row's position lies on its top edge. The third row is two rows and two gaps down: 2
  // * (50 + 10) = 120.
  EXPECT_NEAR(list->transform()->GetChild(2)->position().y, 790 - 5 - 120, 1e-3f);
  EXPECT_NEAR(list->transform()->GetChild(1)->gameObject()->GetComponent<RectTransform>()->size().x, 300, 1e-3f);
}

TEST_F(UITest, ControlsComingAndGoingUnderAStillPointerGetEnterAndExit) {
  Add<HoverLog>(Control("Play", {960, 540}, {200, 80}));
  GameObject* cover = Control("Cover", {960, 540}, {400, 400});
  Add<HoverLog>(cover);
  cover->SetActive(false);
  MouseMove({960, 540});
  Step();
  EXPECT_EQ(events, (Events{"Play enter"}));

  struct Case {
    const char* what;
    std::function<void()> change;
    Events expected;
  };
  // Filled by the third case and captured by reference, so the later cases see the object made
  // there. After the case that destroys it the pointer is stale, and no case below that one may
  // use it.
  GameObject* late = nullptr;
  // The cases run in order, and each starts from what the one before left behind, so inserting or
  // reordering them changes the expected events.
  const Case cases[] = {
      {"a panel activated over it", [&] { cover->SetActive(true); }, {"Play exit", "Cover enter"}},
      {"the panel deactivated", [&] { cover->SetActive(false); }, {"Play enter"}},  // no exit to an inactive object
      {"a control made over it",
       [&] {
         late = Control("Late", {960, 540}, {50, 50});
         Add<HoverLog>(late);
       },
       {"Play exit", "Late enter"}},
      {"that control's graphic disabled", [&] { late->GetComponent<Image>()->SetEnabled(false); }, {"Late exit", "Play enter"}},
      {"and enabled", [&] { late->GetComponent<Image>()->SetEnabled(true); }, {"Play exit", "Late enter"}},
      {"moved away by code",
       [&] {
         late->GetComponent<RectTransform>()->SetAnchoredPosition({100, 100});
       },
       {"Late exit", "Play enter"}},
      {"moved back by its transform",
       [&] {
         late->transform()->SetPosition({960, 540});
       },
       {"Play exit", "Late enter"}},
      {"destroyed", [&] { Destroy(late); }, {"Play enter"}},
      {"nothing", [] {}, {}},
  };
  // The loop never moves the mouse: the events come purely from controls changing under a resting
  // pointer.
  for (const Case& c : cases) {
    events.clear();
    c.change();
    Step(2);  // a destroyed object goes at the end of the first
    EXPECT_EQ(events, c.expected) << c.what;
  }
}

TEST_F(UITest, LayoutFollowsChangesMadeByCode) {
  GameObject* list = Control("List", {960, 540}, {300, 500});
  auto* group = Add<VerticalLayoutGroup>(list);
  group->paddingTop = 5;
  std::vector<RectTransform*> rows;
  for (int i = 0; i < 3; ++i) rows.push_back(Add<RectTransform>(Make("Row" + std::to_string(i), list)));
  for (RectTransform* r : rows) r->SetSizeDelta({0, 50});
  Step();
  auto top = [&](int i) { return rows[static_cast<std::size_t>(i)]->transform()->position().y; };
  // The third row lies below two rows of 50 with no spacing yet: 785 - 100 = 685.
  EXPECT_NEAR(top(2), 790 - 5 - 100, 1e-3f);

  rows[0]->SetSizeDelta({0, 80});
  Step();
  // Only the first row grew, from 50 to 80, so the rows below it move down by 30.
  EXPECT_NEAR(top(2), 790 - 5 - 130, 1e-3f);
  group->spacing = 10;
  Step();
  // Two gaps of 10 lie above the third row, which adds 20 to the 130.
  EXPECT_NEAR(top(2), 790 - 5 - 150, 1e-3f);
  rows[1]->gameObject()->SetActive(false);
  Step();
  // With the middle row out, one row of 80 and one gap of 10 remain above: both the row's height
  // and its gap are gone.
  EXPECT_NEAR(top(2), 790 - 5 - 90, 1e-3f) << "an inactive row leaves its place";
  list->GetComponent<RectTransform>()->SetSizeDelta({400, 500});
  Step();
  EXPECT_NEAR(rows[2]->size().x, 400, 1e-3f);
  EXPECT_NEAR(top(2), 790 - 5 - 90, 1e-3f) << "a wider list keeps its top edge";
  list->transform()->SetPosition({960, 640});  // code moving a control: the next layouts keep it there
  Step(2);
  EXPECT_NEAR(list->transform()->position().y, 640, 1e-3f);
  // The rows follow the moved list: its top edge is now at 640 + 250 = 890, and the padding takes
  // 5.
  EXPECT_NEAR(top(0), 640 + 250 - 5, 1e-3f);
}

// Layout runs only when something it reads changed: after each kind of change, the next frame must leave
// every rectangle where a layout of everything from scratch puts it, and the pointer must find the
// control there; a frame after it with no change must have nothing due.
TEST_F(UITest, EachKindOfChangeIsLaidOutByTheNextFrame) {
  GameObject* list = Control("List", {960, 540}, {300, 500});
  auto* group = Add<VerticalLayoutGroup>(list);
  GameObject* other = Control("Other", {300, 540}, {200, 500});
  Add<VerticalLayoutGroup>(other);
  std::vector<GameObject*> rows;
  for (int i = 0; i < 3; ++i) {
    // The width of 0 leaves nothing to hit until the group widens the row, so finding one with the
    // pointer also depends on the layout having run.
    rows.push_back(Control("Row" + std::to_string(i), {}, {0, 50}, list));
    Add<HoverLog>(rows.back());
  }
  GameObject* world = Make("WorldCanvas");
  auto* worldRoot = Add<RectTransform>(world);
  worldRoot->SetSizeDelta({10, 10});
  Add<Canvas>(world)->renderMode = RenderMode::WorldSpace;
  GameObject* corner = Make("Corner", world);
  // Pinned to the top right corner of the world canvas, so a change of that canvas's size shows up
  // in this rectangle's place.
  Add<RectTransform>(corner)->Place(
      {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 0.5f}, .anchoredPosition = {}, .sizeDelta = {1, 1}});
  Step();

  // Gathered once, before any change, inactive objects included. The copy made by a later case is
  // not in this list; only the pointer checks cover it directly.
  std::vector<RectTransform*> all;
  for (GameObject* o : {list, other, corner}) {
    for (RectTransform* r : o->GetComponentsInChildren<RectTransform>(true)) all.push_back(r);
  }
  auto places = [&] {
    std::vector<Vector3> out;
    for (const RectTransform* r : all) {
      out.push_back(r->transform()->position());
      out.push_back(Vector3{r->size().x, r->size().y, 0});
    }
    return out;
  };
  auto anyDue = [&] {
    bool due = false;
    for (const Canvas* c : engine().graphics().canvases()) due = due || c->layoutDue();
    return due;
  };
  auto row = [&](int i) { return rows[static_cast<std::size_t>(i)]->GetComponent<RectTransform>(); };
  // The design-pixel point (top-left origin) at a rectangle's centre.
  auto centre = [](const GameObject* o) {
    Vector3 c[4];
    o->GetComponent<RectTransform>()->GetWorldCorners(c);
    return Vector2{(c[0].x + c[2].x) / 2, 1080 - (c[0].y + c[2].y) / 2};
  };

  struct Case {
    const char* what;
    std::function<void()> change;
    // A function and not a pointer, because it must be evaluated after the change: rows.back() is
    // the new copy only once the case that makes it has run.
    std::function<GameObject*()> found;  // the control the pointer must find at its centre after the change
  };
  // The changes pile up: later cases work on the lists as the earlier ones left them, for example
  // with the first row already moved to the other list.
  const Case cases[] = {
      {"a row taller",
       [&] {
         row(0)->SetSizeDelta({0, 90});
       },
       [&] { return rows[2]; }},
      {"the group's spacing", [&] { group->spacing = 15; }, [&] { return rows[2]; }},
      {"a row deactivated", [&] { rows[1]->SetActive(false); }, [&] { return rows[2]; }},
      {"and activated", [&] { rows[1]->SetActive(true); }, [&] { return rows[2]; }},
      {"a row moved to the other list", [&] { rows[0]->transform()->SetParent(other->transform(), false); }, [&] { return rows[1]; }},
      {"a copy of a row joining", [&] { rows.push_back(Instantiate(rows[2], list->transform())); }, [&] { return rows.back(); }},
      {"a row moved first", [&] { rows.back()->transform()->SetAsFirstSibling(); }, [&] { return rows[2]; }},
      {"the list's anchors",
       [&] {
         list->GetComponent<RectTransform>()->SetAnchors({0.25f, 0}, {0.25f, 0});
       },
       [&] { return rows[1]; }},
      {"the list's pivot",
       [&] {
         list->GetComponent<RectTransform>()->SetPivot({0, 0});
       },
       [&] { return rows[1]; }},
      {"the list's place",
       [&] {
         list->GetComponent<RectTransform>()->SetAnchoredPosition({900, 600});
       },
       [&] { return rows[2]; }},
      {"the list's settings at once",
       [&] {
         list->GetComponent<RectTransform>()->Place(
             {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 1}, .anchoredPosition = {}, .sizeDelta = {400, -100}});
       },
       [&] { return rows[1]; }},
      {"the list moved by its transform",
       [&] {
         list->transform()->SetPosition({1200, 700});
       },
       [&] { return rows[2]; }},
      {"the world canvas's size",
       [&] {
         worldRoot->SetSizeDelta({6, 4});
       },
       [&] { return rows[2]; }},
      {"the world canvas made an overlay", [&] { world->GetComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceOverlay; },
       [&] { return rows[2]; }},
      {"the display's resolution",
       [&] {
         engine().display() = DisplaySettings{.width = 1280, .height = 720, .fullScreen = false};
         engine().ApplyDisplay();
       },
       [&] { return rows[2]; }},
  };
  for (const Case& c : cases) {
    c.change();
    Step();
    // Taken before the forced layout below, which would overwrite the very result under test.
    const std::vector<Vector3> incremental = places();
    EXPECT_FALSE(anyDue()) << c.what << ": due again after the frame laid it out";
    // Passing true lays the canvas out in full even though nothing is due, which gives the
    // reference to compare with.
    for (Canvas* canvas : engine().graphics().canvases()) canvas->Layout(true);
    EXPECT_EQ(incremental, places()) << c.what << ": the frame left a stale layout";
    GameObject* expected = c.found();
    const Vector2 at = centre(expected);
    EXPECT_EQ(engine().events().RaycastUI(at), expected) << c.what;
    events.clear();
    MouseMove(at);
    Step();
    // One entry exactly: the pointer comes from an empty spot, so there is no exit from another
    // row beside it.
    EXPECT_EQ(events, Events{expected->name + " enter"}) << c.what;
    // Parks the pointer in the top right corner, off the controls. The Step after it logs the exit
    // now, so the clear in the next round removes it.
    MouseMove({1919, 1});
    Step();
  }
}

// A grid of 3 x 2 cells a page, from the top left of a 300 x 200 area whose top left is at (100, 100).
TEST_F(UITest, AGridPagesItsChildrenAndTurnsToOneThatJoins) {
  GameObject* area = Control("Area", {250, 200}, {300, 200});
  auto* grid = Add<GridLayoutGroup>(area);
  grid->cellSize = {80, 80};
  grid->spacing = {10, 20};
  grid->columns = 3;
  grid->rows = 2;
  GameObject* pager = Make("Pager", canvas);
  grid->pager.Reset(pager);
  grid->pageLabel.Reset(Add<Text>(Make("Label", pager)));
  grid->previousButton.Reset(Add<Button>(Control("Previous", {100, 400}, {40, 40}, pager)));
  grid->nextButton.Reset(Add<Button>(Control("Next", {200, 400}, {40, 40}, pager)));
  // References rather than plain pointers, because cells are destroyed below and shown() must be
  // able to tell. The entries stay in the vector, so an index keeps meaning the same cell.
  std::vector<Ref<GameObject>> cells;
  const auto addCell = [&] { cells.emplace_back(Control("Cell" + std::to_string(cells.size()), {0, 0}, {60, 60}, area)); };
  // Six cells fill the first page, so the seventh makes a second one necessary.
  for (int i = 0; i < 7; ++i) addCell();
  Step();
  const auto shown = [&] {
    std::vector<int> on;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      // The grid hides the cells of other pages by deactivating them, so the active ones are the
      // page on show.
      if (cells[i] && cells[i]->activeSelf()) on.push_back(static_cast<int>(i));
    }
    return on;
  };
  // Overlay pixels, y up: the first cell's centre is 40 right of and 40 below the top left (100, 980).
  const auto centre = [&](int i) { return cells[static_cast<std::size_t>(i)]->transform()->position(); };
  EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_NEAR(centre(0).x, 140, 1e-3f);
  EXPECT_NEAR(centre(0).y, 940, 1e-3f);
  // Columns are 80 + 10 = 90 apart and rows 80 + 20 = 100. Cell 4 is the second in the second row,
  // hence x 140 + 90 and y 940 - 100.
  EXPECT_NEAR(centre(2).x, 140 + 2 * 90, 1e-3f);
  EXPECT_NEAR(centre(4).x, 140 + 90, 1e-3f);
  EXPECT_NEAR(centre(4).y, 940 - 100, 1e-3f);
  EXPECT_NEAR(cells[4]->GetComponent<RectTransform>()->size().x, 60, 1e-3f) << "a cell keeps its own size";
  EXPECT_EQ(grid->pageCount(), 2);
  EXPECT_TRUE(pager->activeSelf());
  EXPECT_EQ(grid->pageLabel->text, "1/2");
  EXPECT_FALSE(grid->previousButton->interactable());
  EXPECT_TRUE(grid->nextButton->interactable());

  struct Case {
    const char* what;
    std::function<void()> change;
    std::vector<int> shown;
    const char* label;
  };
  const Case cases[] = {
      {"the next page", [&] { grid->NextPage(); }, {6}, "2/2"},
      {"no page past the last", [&] { grid->NextPage(); }, {6}, "2/2"},
      {"back", [&] { grid->PreviousPage(); }, {0, 1, 2, 3, 4, 5}, "1/2"},
      {"a child joining the second page turns to it", [&] { addCell(); }, {6, 7}, "2/2"},
  };
  for (const Case& c : cases) {
    c.change();
    Step();
    EXPECT_EQ(shown(), c.shown) << c.what;
    EXPECT_EQ(grid->pageLabel->text, c.label) << c.what;
    // With two pages, just one of the buttons can be used at a time: previous on the last page and
    // next on the first.
    EXPECT_EQ(grid->previousButton->interactable(), std::string(c.label) == "2/2") << c.what;
    EXPECT_EQ(grid->nextButton->interactable(), std::string(c.label) == "1/2") << c.what;
  }
  EXPECT_NEAR(centre(7).x, 140 + 90, 1e-3f) << "the second page starts again at the top left";
  EXPECT_NEAR(centre(7).y, 940, 1e-3f);

  // A child going moves the later ones up a place; down to one page, the grid turns back to it and the
  // pager goes.
  Destroy(cells[0].get());
  Step(2);
  EXPECT_EQ(shown(), (std::vector<int>{7})) << "the second page holds the seventh child";
  for (int i = 1; i < 4; ++i) Destroy(cells[static_cast<std::size_t>(i)].get());
  Step(2);
  // Four of the eight cells are left, which fit on one page.
  EXPECT_EQ(shown(), (std::vector<int>{4, 5, 6, 7}));
  EXPECT_EQ(grid->page, 0);
  EXPECT_FALSE(pager->activeSelf());
}

// A hovered control that goes away under a still pointer counts as left, once; back under it, entered.
TEST_F(UITest, HoverEventsCallOnEnterAndOnLeavingHoweverItLeaves) {
  GameObject* logic = Make("Logic");
  Add<CallTarget>(logic);
  GameObject* item = Control("Item", {960, 540}, {100, 100});
  auto* hover = Add<HoverEvents>(item);
  PersistentCall enter;
  // The calls go to a separate object, so they can still be logged when the item itself is
  // inactive or destroyed.
  enter.target.Reset(logic);
  enter.method = "Flag";
  enter.mode = CallMode::Bool;
  enter.boolArgument = true;
  // A copy that differs only in its fixed argument, so it has to be taken after the other fields
  // are set.
  PersistentCall exit = enter;
  exit.boolArgument = false;
  hover->onPointerEnter.calls = {enter};
  hover->onPointerExit.calls = {exit};
  MouseMove({960, 540});
  Step();
  EXPECT_EQ(events, (Events{"on"}));
  struct Case {
    const char* what;
    std::function<void()> change;
    Events expected;
  };
  // The state carries over from case to case. Unlike the plain exit handler in the hover test
  // above, which hears nothing once its object is inactive, this component reports "off" on
  // deactivation and on destruction too.
  const Case cases[] = {
      {"deactivated", [&] { item->SetActive(false); }, {"off"}},
      {"active again", [&] { item->SetActive(true); }, {"on"}},
      {"the pointer moving off",
       [&] {
         MouseMove({100, 100});
       },
       {"off"}},
      {"switched off away from the pointer", [&] { hover->SetEnabled(false); }, {}},
      {"switched on, with the pointer back",
       [&] {
         hover->SetEnabled(true);
         MouseMove({960, 540});
       },
       {"on"}},
      {"destroyed", [&] { Destroy(item); }, {"off"}},
  };
  for (const Case& c : cases) {
    events.clear();
    c.change();
    Step(2);
    EXPECT_EQ(events, c.expected) << c.what;
  }
}

TEST_F(UITest, GraphicsChangingAtRunTimeAreDrawnAndHitAsTheyAreNow) {
  Step();  // the canvas has looked below it once already
  // Finds an item by its colour, so the colour has to be unique in the scene. It returns the
  // sorting order, or -1 if nothing of that colour is drawn, which cannot be confused with the
  // orders 0 and 5 used here.
  auto drawn = [&](Color c) {
    for (const DrawItem& item : engine().graphics().BuildDrawList()) {
      if (item.color == c) return item.sortingOrder;
    }
    return -1;
  };
  const Color red{1, 0, 0, 1};
  GameObject* late = Control("Late", {300, 300}, {100, 100});
  late->GetComponent<Image>()->color = red;
  Step();  // laid out
  EXPECT_EQ(drawn(red), 0);
  EXPECT_EQ(engine().events().RaycastUI({300, 300}), late);

  late->GetComponent<Image>()->SetEnabled(false);
  // No Step between the change and the checks: both the draw list and the raycast have to go by
  // the graphic's present state, not by that of the last frame.
  EXPECT_EQ(drawn(red), -1);
  EXPECT_EQ(engine().events().RaycastUI({300, 300}), nullptr);
  late->GetComponent<Image>()->SetEnabled(true);
  EXPECT_EQ(drawn(red), 0);

  GameObject* front = Make("Front");
  Add<RectTransform>(front);
  Add<Canvas>(front)->SetSortingOrder(5);
  // The true keeps its place in the world, so the same point still hits it under the new canvas.
  late->transform()->SetParent(front->transform(), true);
  Step();
  EXPECT_EQ(drawn(red), 5) << "drawn by the canvas it moved under";
  EXPECT_EQ(engine().events().RaycastUI({300, 300}), late);
  front->SetActive(false);
  EXPECT_EQ(drawn(red), -1);
  EXPECT_EQ(engine().events().RaycastUI({300, 300}), nullptr);
  // Active again, so that what is missing below is missing because of the destruction and not
  // because the canvas is off.
  front->SetActive(true);

  Destroy(late);
  Step();
  EXPECT_EQ(drawn(red), -1);
  EXPECT_EQ(engine().events().RaycastUI({300, 300}), nullptr);
}

TEST(RichTextTest, ColourRunsNestAndUnknownMarkupStaysText) {
  const auto runs = ParseRichText("造成<color=red>暴击</color>与<color=#00ff0080>x<b></color>!", Color::white());
  // The five runs are the text before, the red word, the single character between, the
  // half-transparent part and the final mark. The unknown tag starts no run of its own but stays
  // in the text of the fourth.
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[1].text, "暴击");
  EXPECT_EQ(runs[1].color, Color::red());
  EXPECT_EQ(runs[3].text, "x<b>");
  // The last two hex digits are the alpha: 80 is 128 of 255.
  EXPECT_NEAR(runs[3].color.a, 128 / 255.0f, 1e-6f);
  // The second closing tag has nothing left to close, so it is kept as text.
  EXPECT_EQ(StripRichText("a<color=blue>b</color>c</color>"), "abc</color>");
}

}  // namespace
}  // namespace fr::test
