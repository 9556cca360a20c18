/*
 * Checks the small menu components by creating them in a test scene, calling their methods
 * directly or by name, and reading back object state and the log. Content binds methods by string,
 * so many tests go through CallMethod, which returns true even when the method then finds nothing
 * to act on. The fixtures supply shared state: a list with an empty entry, a hidden template with
 * a canvas, and a board with two panels. Effects that need a frame, such as destruction or polling
 * of panels, are read after Step, while those expected at once are read before it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "board/planting/PlantingSystem.h"
#include "platform/core/World.h"
#include "platform/ui/Selectable.h"
#include "presentation/menus/ActivateUI.h"
#include "presentation/menus/BackButton.h"
#include "presentation/menus/BackgroundWhileToggleOff.h"
#include "presentation/menus/CloseForGood.h"
#include "presentation/menus/EnablePrefabs.h"
#include "presentation/menus/HideListedObjects.h"
#include "presentation/menus/HideOwnObject.h"
#include "presentation/menus/InstantiateUIPrefab.h"
#include "presentation/menus/UIChang.h"
#include "presentation/settings/ToggleManager.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

using MenuSwitchesTest = EngineFixture;

// The switches carry descriptive class names; content still names them as it always has.
TEST_F(MenuSwitchesTest, ContentNamesReachTheRenamedClasses) {
  GameObject* o = Make("Switches");
  // A dynamic_cast needs its target type at compile time, so every row pairs the content name with
  // a predicate that has the class built in.
  const std::vector<std::pair<const char*, std::function<bool(Component*)>>> cases = {
      {"Jiny", [](Component* c) { return dynamic_cast<HideOwnObject*>(c) != nullptr; }},
      {"Jinyong", [](Component* c) { return dynamic_cast<HideListedObjects*>(c) != nullptr; }},
      {"Jinyongbj", [](Component* c) { return dynamic_cast<BackgroundWhileToggleOff*>(c) != nullptr; }},
      {"Fanhui", [](Component* c) { return dynamic_cast<BackButton*>(c) != nullptr; }},
      {"Guanbi", [](Component* c) { return dynamic_cast<CloseForGood*>(c) != nullptr; }},
  };
  for (const auto& [name, isClass] : cases) {
    Component* made = o->AddComponent(name);
    // The fatal form ends the test on a null component, because the lines below dereference it.
    ASSERT_NE(made, nullptr) << name;
    EXPECT_TRUE(isClass(made)) << name;
    // The reported type name has to be the content name as well, not the C++ class name.
    EXPECT_STREQ(made->type().name, name);
  }
}

class SwitchListTest : public EngineFixture {
 protected:
  // A shown object, a reference to nothing, a hidden object.
  void SetUp() override {
    shown = Make("Shown");
    hidden = Make("Hidden");
    hidden->SetActive(false);
    // The positions matter to the tests that use this list: 0 is shown, 1 refers to nothing and 2
    // is hidden.
    list = {Ref<GameObject>(shown), Ref<GameObject>(), Ref<GameObject>(hidden)};
  }
  GameObject* shown = nullptr;
  GameObject* hidden = nullptr;
  std::vector<Ref<GameObject>> list;
};

// T must have a prefabInstances list and a method reachable under the given name. The list is set
// before the call because the method works on the component's own copy, not on an argument.
template <class T>
void CallWithList(GameObject* o, const std::vector<Ref<GameObject>>& list, const char* method) {
  auto* b = o->AddComponent<T>();
  b->prefabInstances = list;
  EXPECT_TRUE(b->CallMethod(method));
}

// The three components share one list shape and differ in the final state: two switch the objects
// on, one switches them off.
TEST_F(SwitchListTest, ShowAndHideListsSkipMissingEntries) {
  struct Case {
    const char* method;
    std::function<void(GameObject*, const std::vector<Ref<GameObject>>&)> call;
    bool on;  // what both objects are afterwards
  };
  const Case cases[] = {
      {"EnableAllPrefabs", [](GameObject* o, const auto& l) { CallWithList<EnablePrefabs>(o, l, "EnableAllPrefabs"); }, true},
      {"Fanhuil", [](GameObject* o, const auto& l) { CallWithList<BackButton>(o, l, "Fanhuil"); }, true},
      {"Jy", [](GameObject* o, const auto& l) { CallWithList<HideListedObjects>(o, l, "Jy"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    // The previous row left both objects in the same state, so the mixed start is restored. With
    // one on and one off, either outcome requires a change: for true the hidden object must
    // appear, for false the shown one must go.
    shown->SetActive(true);
    hidden->SetActive(false);
    c.call(Make("Button"), list);
    EXPECT_EQ(shown->activeSelf(), c.on);
    EXPECT_EQ(hidden->activeSelf(), c.on);
  }
  EXPECT_TRUE(log.entries().empty()) << "a missing entry is skipped quietly";
}

// Flipping inverts each object's own state instead of setting one common state, so the shown
// object goes off while the hidden one comes on. The empty entry adds a single warning and does
// not stop the entry after it from flipping.
TEST_F(SwitchListTest, ActivateUIFlipsAllOrOneAndNamesWhatIsWrong) {
  auto* switcher = Add<ActivateUI>(Make("Switcher"));
  switcher->targetUIs = list;
  EXPECT_TRUE(switcher->CallMethod("ToggleAllUI"));
  EXPECT_FALSE(shown->activeSelf());
  EXPECT_TRUE(hidden->activeSelf());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "One of the Target UIs is not assigned."));

  struct Case {
    int index;
    const char* warning;  // null: the entry flips
  };
  // The list has three entries, so -1 and 3 lie just outside its range on either side. Index 1 is
  // in range but refers to nothing and has its own message.
  const Case cases[] = {
      {-1, "Index out of range: -1"},
      {3, "Index out of range: 3"},
      {1, "Target UI at index 1 is not assigned."},
      {0, nullptr},
      {2, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // Warnings from earlier calls would otherwise satisfy the text check, or break the check for
    // an empty log.
    log.Clear();
    // State carries over from row to row, so the expectation is relative to what was there before
    // the call. For index 0, shown goes from off to on and hidden stays on; for index 2, hidden
    // then goes off.
    const bool shownBefore = shown->activeSelf(), hiddenBefore = hidden->activeSelf();
    // The call reports success even for a bad index; the refusal appears in the log and in the
    // unchanged objects.
    EXPECT_TRUE(switcher->CallMethod("ToggleSpecificUI", MethodArg(c.index)));
    if (c.warning) EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
    else EXPECT_TRUE(log.entries().empty());
    EXPECT_EQ(shown->activeSelf(), c.index == 0 ? !shownBefore : shownBefore);
    EXPECT_EQ(hidden->activeSelf(), c.index == 2 ? !hiddenBefore : hiddenBefore);
  }
}

// Hiding affects the component's own object and leaves the parent panel active, whereas closing
// destroys whatever object is set as the target.
TEST_F(MenuSwitchesTest, GuanbiDestroysItsTargetAndJinyHidesItsOwnObject) {
  GameObject* panel = Make("Panel");
  auto* guanbi = Add<CloseForGood>(Make("Close", panel));
  auto* hide = Add<HideOwnObject>(Make("Hide", panel));
  EXPECT_TRUE(hide->CallMethod("DisableGameObject"));
  EXPECT_FALSE(hide->gameObject()->activeSelf());
  EXPECT_TRUE(panel->activeSelf());

  // A Ref reads false once its object is destroyed, so it can be tested afterwards where the raw
  // panel pointer could not be used.
  const Ref<GameObject> watched(panel);
  EXPECT_TRUE(guanbi->CallMethod("guanb"));  // no target: nothing goes
  // Destruction is looked for after a frame, so the frame has to pass here too before survival
  // means anything.
  Step();
  EXPECT_TRUE(watched);
  guanbi->targetObject.Reset(panel);
  guanbi->guanb();
  Step();
  EXPECT_FALSE(watched);
}

TEST_F(MenuSwitchesTest, JinyongbjDrawsTheBackgroundOnlyWhileTheToggleIsOff) {
  GameObject* o = Make("Settings");
  auto* toggle = Add<Toggle>(Make("Toggle", o));
  auto* image = Add<Image>(Make("Background", o));
  auto* b = Add<BackgroundWhileToggleOff>(o);
  // Both references are in place before the first Step, and the toggle is changed only after it,
  // so the component has had a frame to connect itself.
  b->toggle.Reset(toggle);
  b->backgroundImage.Reset(image);
  Step();
  toggle->SetIsOn(true);
  EXPECT_FALSE(image->enabled());
  toggle->SetIsOn(false);
  EXPECT_TRUE(image->enabled());

  // A binding in content names the toggle's object.
  toggle->SetIsOnWithoutNotify(true);
  // The silent change above leaves the image enabled from the previous check, so its going off can
  // come only from this call. The argument is the toggle's object, not the toggle or a bool, so
  // the method has to find the state through it.
  EXPECT_TRUE(b->CallMethod("ToggleValueChanged", MethodArg(Ref<GameObject>(toggle->gameObject()))));
  EXPECT_FALSE(image->enabled());

  // Without its image it wires nothing, and its toggle works on its own.
  auto* lone = Add<BackgroundWhileToggleOff>(Make("Lone"));
  lone->toggle.Reset(Add<Toggle>(Make("OtherToggle")));
  Step();
  lone->toggle->SetIsOn(true);
  EXPECT_TRUE(lone->toggle->isOn());
  EXPECT_TRUE(log.entries().empty());
}

// The template is not a child of the canvas, so the canvas's child count equals the number of
// copies made under it.
class InstantiateUIPrefabTest : public EngineFixture {
 protected:
  void SetUp() override {
    prefab = Make("Popup");
    Make("Content", prefab);
    prefab->SetActive(false);  // stored hidden, as panel templates are
    parent = Make("Canvas");
    button = Add<InstantiateUIPrefab>(Make("OpenButton"));
    button->uiPrefab.Reset(prefab);
    button->parent.Reset(parent->transform());
  }
  int Copies() const { return parent->transform()->childCount(); }
  GameObject* prefab = nullptr;
  GameObject* parent = nullptr;
  InstantiateUIPrefab* button = nullptr;
};

// Follows one copy through its life: repeated clicks reuse it, a click after hiding shows it
// again, and a click after DestroyInstance makes another. The copy must be active although its
// template is stored inactive.
TEST_F(InstantiateUIPrefabTest, ClicksShowOneCopyUntilItIsDestroyed) {
  for (int click = 0; click < 3; ++click) {
    EXPECT_TRUE(button->CallMethod("OnButtonClick"));
    Step();
  }
  ASSERT_EQ(Copies(), 1) << "clicks do not stack copies";
  GameObject* first = button->instance.get();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(first->transform()->parent(), parent->transform());
  // No line here sets localPosition on the button, so this is the component's default offset from
  // the parent.
  EXPECT_EQ(first->transform()->localPosition(), (Vector3{-3.0f, -92.5825f, 0.0f}));
  EXPECT_EQ(first->transform()->Find("Content")->gameObject()->name, "Content");

  first->SetActive(false);  // hidden by its own close button
  button->OnButtonClick();
  EXPECT_TRUE(first->activeSelf()) << "shown again, not made anew";
  EXPECT_EQ(Copies(), 1);

  EXPECT_TRUE(button->CallMethod("DestroyInstance"));
  // The button drops its reference at once, before any Step, which is what lets the next click
  // make a new copy in the same frame.
  EXPECT_FALSE(button->instance);
  button->OnButtonClick();  // in the same frame: the old copy is already on its way out
  Step();
  EXPECT_EQ(Copies(), 1);
  ASSERT_TRUE(button->instance);
  // The old object is gone by now, so first serves only as an address to compare and must not be
  // dereferenced.
  EXPECT_NE(button->instance.get(), first);
}

// The copy is destroyed by another component, so the button gets no call about it. Its own Ref
// turning false is what tells the next click to make a new copy.
TEST_F(InstantiateUIPrefabTest, ACopyDestroyedElsewhereIsMadeAgain) {
  button->localPosition = Vector3{10, 20, 0};
  button->OnButtonClick();
  const Ref<GameObject> first = button->instance;
  auto* close = Add<CloseForGood>(Make("Close"));
  close->targetObject = first;
  close->guanb();
  Step();
  EXPECT_FALSE(first);
  EXPECT_FALSE(button->instance);
  button->OnButtonClick();
  ASSERT_TRUE(button->instance);
  EXPECT_EQ(button->instance->transform()->localPosition(), (Vector3{10, 20, 0}));
  EXPECT_EQ(Copies(), 1);

  // With no parent the copy stands at the top of the scene.
  button->parent.Reset();
  button->DestroyInstance();
  button->OnButtonClick();
  Step();
  // Step has removed the old copy from the canvas, and the new one was not placed there, so the
  // count falls from one to zero.
  EXPECT_EQ(Copies(), 0);
  EXPECT_EQ(button->instance->transform()->parent(), nullptr);
}

TEST_F(InstantiateUIPrefabTest, WithoutTemplateOrCopyItSaysSo) {
  button->DestroyInstance();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "没有可摧毁的预制体实例！"));
  button->uiPrefab.Reset();
  // Comparing the number of objects in the whole scene shows that the failed click left nothing
  // behind, not even outside the canvas.
  const std::size_t before = scene().allObjects().size();
  button->OnButtonClick();
  Step();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "UI预制体未设置！"));
  EXPECT_EQ(scene().allObjects().size(), before);
}

// The lock and the planting system sit on one object because the lock picks up the planting system
// from there. The panel list has an empty entry between the two panels, so the tests also cover
// skipping it.
class UIChangTest : public EngineFixture {
 protected:
  void SetUp() override {
    GameObject* board = Make("PlantingSystem");
    planting = Add<PlantingSystem>(board);
    lock = Add<UIChang>(board);
    panelA = Make("PanelA");
    panelB = Make("PanelB");
    panelA->SetActive(false);
    panelB->SetActive(false);
    lock->uiElements = {Ref<GameObject>(panelA), Ref<GameObject>(), Ref<GameObject>(panelB)};
    Step();
    log.Clear();  // the planting system misses the board's sorting layers here
  }
  PlantingSystem* planting = nullptr;
  UIChang* lock = nullptr;
  GameObject* panelA = nullptr;
  GameObject* panelB = nullptr;
};

TEST_F(UIChangTest, AnOpenPanelLocksTheBoardUntilAllAreClosed) {
  ASSERT_EQ(lock->panelManager.get(), planting) << "it takes the planting system of its own object";
  EXPECT_TRUE(planting->ticking());
  panelA->SetActive(true);
  Step();
  EXPECT_FALSE(planting->enabled());
  EXPECT_FALSE(planting->ticking());
  // Panel B opens before panel A closes, with no Step between, so no frame sees both closed and
  // the lock has to hold throughout.
  panelB->SetActive(true);
  panelA->SetActive(false);
  Step();
  EXPECT_FALSE(planting->enabled()) << "one panel is still open";
  panelB->SetActive(false);
  Step();
  EXPECT_TRUE(planting->enabled());
  // The enabled flag is back after one Step, but ticking is checked after a further one.
  Step();
  EXPECT_TRUE(planting->ticking());
}

// The lock has to remember whether it was the one that switched the board off. Finding the board
// already off, it takes no lock and so restores nothing when the panels close.
TEST_F(UIChangTest, ItGivesBackOnlyTheLockItTook) {
  // Another owner switched the board off: closing the panels must not switch it on.
  planting->SetEnabled(false);
  panelA->SetActive(true);
  Step();
  panelA->SetActive(false);
  Step();
  EXPECT_FALSE(planting->enabled());
  EXPECT_FALSE(lock->locksBoard());

  // Its own lock goes when it is switched off, so no one is left holding a dead board.
  planting->SetEnabled(true);
  panelA->SetActive(true);
  Step();
  ASSERT_TRUE(lock->locksBoard());
  // There is no Step before the next check: switching the component off has to release the lock
  // itself, as it will no longer be polling the panels.
  lock->SetEnabled(false);
  EXPECT_TRUE(planting->enabled());

  // Without a planting system it does nothing.
  auto* alone = Add<UIChang>(Make("Alone"));
  // Panel A is still open from the part above, so this component has a reason to lock and lacks
  // only the board.
  alone->uiElements = {Ref<GameObject>(panelA)};
  Step(2);
  EXPECT_FALSE(alone->locksBoard());
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(MenuSwitchesTest, ToggleManagerIsOnePerRunAndReportsItsToggle) {
  GameObject* o = Make("ToggleManager");
  auto* manager = Add<ToggleManager>(o);
  auto* toggle = Add<Toggle>(Make("Toggle"));
  manager->toggle.Reset(toggle);
  // The instance is available straight after the component is added, without a Step.
  EXPECT_EQ(ToggleManager::Instance(), manager);
  EXPECT_TRUE(o->keptAcrossLoads());
  // The second object is held by a Ref because it is expected to be destroyed. The first manager
  // must remain the instance afterwards.
  const Ref<GameObject> second(Make("LaterManager"));
  Add<ToggleManager>(second.get());
  Step();
  EXPECT_FALSE(second) << "a later manager removes its object";
  EXPECT_EQ(ToggleManager::Instance(), manager);

  EXPECT_FALSE(manager->IsPrefabEnabled());
  toggle->SetIsOn(true);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Toggle State Changed: True"));
  EXPECT_TRUE(manager->IsPrefabEnabled());
  toggle->SetIsOn(false);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Toggle State Changed: False"));
  EXPECT_FALSE(manager->IsPrefabEnabled());
  // With no toggle to ask, the answer is false and not a failure.
  manager->toggle.Reset();
  EXPECT_FALSE(manager->IsPrefabEnabled());
}

}  // namespace
}  // namespace fr::test
