#pragma once
// Controls the player works: buttons, toggles, sliders and drop-down lists. A control that is not
// interactable takes no input and shows its disabled colour. Setting a value from code tells the
// listeners when the value changes, unless set "without notify".
#include <string>
#include <vector>

#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIEvent.h"

namespace fr {

class RectTransform;

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{1.2f, 1.2f, 1.2f, 1};  // above 1 brightens: a hover must show on any picture
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  void Fields(FieldVisitor& v);
};

class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
 public:
  Ref<Graphic> targetGraphic;  // tinted by the state; the object's own Graphic when unset
  ColorBlock colors;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void Awake() override;
  void OnEnable() override { Refresh(); }
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

 protected:
  void Refresh();
  bool hovered_ = false;
  bool pressed_ = false;

 private:
  bool interactable_ = true;
};

class Button final : public Selectable, public IPointerClickHandler {
  FR_COMPONENT(Button)
 public:
  UIEvent<> onClick;

  void Fields(FieldVisitor& v) override;
  std::string CheckContent(const ProjectSettings& project) const override;
  void OnPointerClick(PointerEventData& e) override;
};

class Toggle final : public Selectable, public IPointerClickHandler {
  FR_COMPONENT(Toggle)
 public:
  Ref<Graphic> graphic;  // the check mark, shown while on
  UIEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  std::string CheckContent(const ProjectSettings& project) const override;
  void Start() override;
  void OnPointerClick(PointerEventData& e) override;

 private:
  void Show();
  bool isOn_ = false;
};

// Horizontal, from minValue at the left to maxValue at the right; a press or drag sets the value.
class Slider final : public Selectable, public IDragHandler {
  FR_COMPONENT(Slider)
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  Ref<RectTransform> fillRect;    // stretched from the left up to the value
  Ref<RectTransform> handleRect;  // stands at the value
  UIEvent<float> onValueChanged;

  float value() const { return value_; }
  float normalizedValue() const;
  void SetValue(float v);
  void SetValueWithoutNotify(float v);

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  std::string CheckContent(const ProjectSettings& project) const override;
  void Start() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

 private:
  float Clamp(float v) const;
  void FromPointer(const PointerEventData& e);
  void Show();
  float value_ = 0.0f;
};

// Shows its chosen option in captionText; a click opens a list of the options below it, and choosing
// one (or clicking anywhere else) closes it.
class Dropdown final : public Selectable, public IPointerClickHandler {
  FR_COMPONENT(Dropdown)
 public:
  std::vector<std::string> options;
  Ref<Text> captionText;
  float itemHeight = 40.0f;
  UIEvent<int> onValueChanged;

  int value() const { return value_; }
  void SetValue(int v);
  void SetValueWithoutNotify(int v);
  void RefreshShownValue();
  void Show();
  void Hide();
  bool isExpanded() const { return static_cast<bool>(list_); }
  GameObject* list() const { return list_.get(); }

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  std::string CheckContent(const ProjectSettings& project) const override;
  void Start() override;
  void OnPointerClick(PointerEventData& e) override;

 private:
  int value_ = 0;
  Ref<GameObject> list_;
  Ref<GameObject> blocker_;
};

// One option of an open Dropdown list (or the blocker behind it, with index -1).
class DropdownItem final : public Behaviour, public IPointerClickHandler {
  FR_COMPONENT(DropdownItem)
 public:
  Ref<Dropdown> owner;
  int index = -1;
  void OnPointerClick(PointerEventData& e) override;
};

}  // namespace fr
