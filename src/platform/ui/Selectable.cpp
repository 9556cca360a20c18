/*
 * Runs the pointer-driven controls: the shared base tracks hover and press and tints a graphic,
 * and the button, toggle, slider and drop-down add their own behaviour. The controls that hold a
 * value store and redraw it in a "without notify" setter; the plain setter wraps that one and
 * raises the event only on a real change. Start redraws from the loaded value without raising
 * anything. An open drop-down is built from new objects on the canvas, whose clicks come back
 * through DropdownItem.
 */
#include "platform/ui/Selectable.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace fr {

FR_REGISTER_COMPONENT(Button);
FR_REGISTER_COMPONENT(Toggle);
FR_REGISTER_COMPONENT(Slider);
FR_REGISTER_COMPONENT(Dropdown);
FR_REGISTER_COMPONENT(DropdownItem);

void ColorBlock::Fields(FieldVisitor& v) {
  Field(v, "normalColor", normalColor);
  Field(v, "highlightedColor", highlightedColor);
  Field(v, "pressedColor", pressedColor);
  Field(v, "disabledColor", disabledColor);
}

// ---- Selectable ----

void Selectable::Fields(FieldVisitor& v) {
  Field(v, "interactable", interactable_);
  Field(v, "targetGraphic", targetGraphic);
  Field(v, "colors", colors);
}

void Selectable::Methods(MethodBinder& m) { m.Method("SetInteractable", &Selectable::SetInteractable); }

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic.Reset(GetComponent<Graphic>());
}

// Drops a press in progress, so a control disabled while held does not look pressed when enabled
// again. Hover is kept, so it can come back highlighted.
void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  if (!interactable) pressed_ = false;
  Refresh();
}

// The order is the priority: disabled beats pressed, pressed beats hovered. A control held while
// the pointer slides off therefore keeps its pressed colour until the release.
void Selectable::Refresh() {
  if (!targetGraphic) return;
  targetGraphic->tint = !interactable_ ? colors.disabledColor
                        : pressed_     ? colors.pressedColor
                        : hovered_     ? colors.highlightedColor
                                       : colors.normalColor;
}

void Selectable::OnPointerEnter(PointerEventData&) {
  // Recorded even while not interactable, so Refresh has the right state once the control is
  // enabled.
  hovered_ = true;
  Refresh();
}

void Selectable::OnPointerExit(PointerEventData&) {
  hovered_ = false;
  Refresh();
}

void Selectable::OnPointerDown(PointerEventData& e) {
  if (!interactable_ || e.button != 0) return;
  pressed_ = true;
  Refresh();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  Refresh();
}

// ---- Button ----

void Button::Fields(FieldVisitor& v) {
  // The override replaces the base version, so without this call interactable, targetGraphic and
  // colors would not be visited.
  Selectable::Fields(v);
  Field(v, "onClick", onClick.calls);
}

// Returns the first problem found among the bound calls, or an empty string when there is none.
std::string Button::CheckContent(const ProjectSettings&) const { return onClick.Check(); }

void Button::OnPointerClick(PointerEventData& e) {
  if (interactable() && e.button == 0) onClick.Invoke();
}

// ---- Toggle ----

void Toggle::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  Field(v, "isOn", isOn_);
  Field(v, "graphic", graphic);
  Field(v, "onValueChanged", onValueChanged.calls);
}

void Toggle::Methods(MethodBinder& m) {
  // Keeps SetInteractable callable by name on a toggle.
  Selectable::Methods(m);
  m.Method("SetIsOn", &Toggle::SetIsOn);
  m.Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

std::string Toggle::CheckContent(const ProjectSettings&) const { return onValueChanged.Check(); }

void Toggle::Start() { Show(); }

void Toggle::Show() {
  if (graphic) graphic->SetEnabled(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  Show();
}

void Toggle::SetIsOn(bool on) {
  // Stops a listener that sets the same value again from raising the event in a loop.
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (interactable() && e.button == 0) SetIsOn(!isOn_);
}

// ---- Slider ----

void Slider::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  Field(v, "minValue", minValue);
  Field(v, "maxValue", maxValue);
  Field(v, "wholeNumbers", wholeNumbers);
  Field(v, "value", value_);
  Field(v, "fillRect", fillRect);
  Field(v, "handleRect", handleRect);
  Field(v, "onValueChanged", onValueChanged.calls);
}

void Slider::Methods(MethodBinder& m) {
  Selectable::Methods(m);
  m.Method("SetValue", &Slider::SetValue);
  m.Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
}

std::string Slider::CheckContent(const ProjectSettings&) const {
  // Written as a negation so that equal limits and NaN are both refused.
  if (!(maxValue > minValue)) return "a slider's maxValue must be above its minValue";
  return onValueChanged.Check();
}

void Slider::Start() { Show(); }

float Slider::Clamp(float v) const {
  v = Mathf::Clamp(v, minValue, maxValue);
  return wholeNumbers ? std::round(v) : v;
}

// An empty or reversed range gives 0 instead of dividing by zero. With limits 10 and 20, a value
// of 15 gives 0.5.
float Slider::normalizedValue() const { return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f; }

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clamp(v);
  Show();
}

// Compares what was stored, after clamping and rounding. With wholeNumbers on, moving from 3 to
// 3.2 stores 3 again and tells nobody, so a drag raises the event once per step.
void Slider::SetValue(float v) {
  const float before = value_;
  SetValueWithoutNotify(v);
  if (value_ != before) onValueChanged.Invoke(value_);
}

// Moves the horizontal anchors only and keeps the vertical ones as laid out. At 0.25 the fill
// spans 0 to 0.25 of its parent's width and both handle anchors sit at 0.25.
void Slider::Show() {
  const float t = normalizedValue();
  if (fillRect) {
    fillRect->SetAnchors({0.0f, fillRect->anchorMin().y}, {t, fillRect->anchorMax().y});
  }
  if (handleRect) {
    handleRect->SetAnchors({t, handleRect->anchorMin().y}, {t, handleRect->anchorMax().y});
  }
}

void Slider::FromPointer(const PointerEventData& e) {
  const RectTransform* r = GetComponent<RectTransform>();
  const Canvas* canvas = GetComponentInParent<Canvas>();
  if (!r || !canvas) return;
  // An overlay canvas takes the screen position with y flipped; the other render modes take the
  // event's world position.
  const Vector2 point =
      canvas->renderMode == RenderMode::ScreenSpaceOverlay ? Vector2{e.position.x, 1080.0f - e.position.y} : Vector2(e.worldPosition);
  const Vector3 local = transform()->InverseTransformPoint(point);
  const Rect area = r->rect();
  // With area.x -100, width 200 and local.x 50, t is 150 / 200 = 0.75, which is 7.5 on a 0 to 10
  // slider. Clamping pins a drag past either end to that limit.
  const float t = area.width > 0 ? Mathf::Clamp01((local.x - area.x) / area.width) : 0.0f;
  SetValue(minValue + t * (maxValue - minValue));
}

void Slider::OnPointerDown(PointerEventData& e) {
  // The base call sets the pressed state and tint, which this override would otherwise lose.
  Selectable::OnPointerDown(e);
  if (interactable() && e.button == 0) FromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (interactable() && e.button == 0) FromPointer(e);
}

// ---- Dropdown ----

void Dropdown::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  Field(v, "options", options);
  Field(v, "value", value_);
  Field(v, "captionText", captionText);
  Field(v, "itemHeight", itemHeight);
  Field(v, "onValueChanged", onValueChanged.calls);
}

void Dropdown::Methods(MethodBinder& m) {
  Selectable::Methods(m);
  m.Method("SetValue", &Dropdown::SetValue);
  m.Method("Show", &Dropdown::Show);
  m.Method("Hide", &Dropdown::Hide);
}

std::string Dropdown::CheckContent(const ProjectSettings&) const { return onValueChanged.Check(); }

void Dropdown::Start() { RefreshShownValue(); }

// The value may come straight from content and be out of range, so it is tested here; the caption
// is then blank.
void Dropdown::RefreshShownValue() {
  if (captionText) {
    captionText->text = value_ >= 0 && value_ < static_cast<int>(options.size()) ? options[static_cast<std::size_t>(value_)] : "";
  }
}

void Dropdown::SetValueWithoutNotify(int v) {
  // With three options, 5 becomes 2 and -1 becomes 0; with no options the value is 0, as there is
  // no last index to clamp to.
  value_ = options.empty() ? 0 : Mathf::Clamp(v, 0, static_cast<int>(options.size()) - 1);
  RefreshShownValue();
}

void Dropdown::SetValue(int v) {
  const int before = value_;
  SetValueWithoutNotify(v);
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Dropdown::OnPointerClick(PointerEventData& e) {
  if (!interactable() || e.button != 0) return;
  isExpanded() ? Hide() : Show();
}

namespace {

RectTransform* AddRect(GameObject* o, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 size) {
  auto* r = o->AddComponent<RectTransform>();
  r->Place({anchorMin, anchorMax, pivot, position, size});
  return r;
}

}  // namespace

// Builds the list afresh on each opening, from the current options and value, and Hide destroys
// it. Does nothing when already open or outside a canvas.
void Dropdown::Show() {
  if (isExpanded()) return;
  Canvas* canvas = GetComponentInParent<Canvas>();
  if (!canvas) return;
  // The blocker covers the whole canvas under the list, so a click beside the list closes it.
  GameObject* blocker = GameObject::Create("Blocker");
  blocker->transform()->SetParent(canvas->transform(), false);
  AddRect(blocker, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
  blocker->AddComponent<Image>()->color = Color::clear();
  // Its index stays -1, so a click on it closes the list without choosing.
  auto* shield = blocker->AddComponent<DropdownItem>();
  shield->owner.Reset(this);
  blocker_.Reset(blocker);

  GameObject* list = GameObject::Create("Dropdown List");
  list->transform()->SetParent(canvas->transform(), false);
  const RectTransform* own = GetComponent<RectTransform>();
  const float width = own ? own->size().x : 200.0f;
  AddRect(list, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {}, {width, itemHeight * static_cast<float>(options.size())});
  // Placed under this control, in the canvas's space.
  const Rect area = own ? own->rect() : Rect{};
  // The corner of this control's rect goes through world space into the canvas's space; the list's
  // pivot {0, 1} puts its top left there.
  const Vector3 corner = canvas->transform()->InverseTransformPoint(transform()->TransformPoint({area.x, area.y}));
  const RectTransform* canvasRect = canvas->GetComponent<RectTransform>();
  const Rect c = canvasRect ? canvasRect->rect() : Rect{};
  auto* listRect = list->GetComponent<RectTransform>();
  // The list is anchored to the canvas's centre, so the centre is subtracted. With c.x 0 and width
  // 1920, a corner at 1000 becomes 40.
  listRect->SetAnchoredPosition({corner.x - (c.x + c.width * 0.5f), corner.y - (c.y + c.height * 0.5f)});
  list->AddComponent<Image>()->color = Color{0.15f, 0.15f, 0.15f, 0.95f};
  for (std::size_t i = 0; i < options.size(); ++i) {
    GameObject* item = GameObject::Create("Item " + std::to_string(i) + ": " + options[i]);
    item->transform()->SetParent(list->transform(), false);
    // Items span the list's width and stack down from its top: at height 40 they sit at 0, -40,
    // -80.
    AddRect(item, {0, 1}, {1, 1}, {0.5f, 1}, {0, -itemHeight * static_cast<float>(i)}, {0, itemHeight});
    auto* background = item->AddComponent<Image>();
    background->color = static_cast<int>(i) == value_ ? Color{0.35f, 0.45f, 0.3f, 1} : Color{0.2f, 0.2f, 0.2f, 1};
    auto* handler = item->AddComponent<DropdownItem>();
    handler->owner.Reset(this);
    handler->index = static_cast<int>(i);
    GameObject* label = GameObject::Create("Label");
    label->transform()->SetParent(item->transform(), false);
    // Stretched over the item but 20 narrower, which leaves 10 at each side.
    AddRect(label, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-20, 0});
    auto* text = label->AddComponent<Text>();
    text->text = options[i];
    text->alignment = TextAnchor::MiddleLeft;
    // A fallback, 24 for a height of 40; the caption's size and colour replace it when there is a
    // caption.
    text->fontSize = itemHeight * 0.6f;
    if (captionText) {
      text->color = captionText->color;
      text->fontSize = captionText->fontSize;
    }
  }
  list_.Reset(list);
}

// Does nothing when closed. The references are cleared here, so isExpanded turns false at once.
void Dropdown::Hide() {
  if (list_) Destroy(list_.get());
  if (blocker_) Destroy(blocker_.get());
  list_.Reset();
  blocker_.Reset();
}

void DropdownItem::OnPointerClick(PointerEventData& e) {
  if (!owner || e.button != 0) return;
  // SetValue runs listeners, which may destroy the dropdown or this item. The local reference does
  // not depend on the item's own field, and it is tested again before Hide.
  Ref<Dropdown> dropdown = owner;
  if (index >= 0) dropdown->SetValue(index);
  if (dropdown) dropdown->Hide();
}

}  // namespace fr
