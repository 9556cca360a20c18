#pragma once
// An item: a control that lies in the item area until it is dragged onto a plant. Its numbers are
// template data; equipping adds them to the wearer and taking it off takes them away again. While
// equipped its pointer handlers are off: it can neither be dragged nor hit by the pointer, so the
// plant under it stays the board's. Its hover is bound by its template (HoverEvents) to Showif and
// HideTooltip, which work while the item itself is switched off, so an item on show in a draw explains
// itself too.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/ui/EventSystem.h"

namespace fr {

class Plantsx;

class Item final : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  FR_COMPONENT(Item)
 public:
  static constexpr const char* kMushroomToken = "菌王信物";

  std::string name;
  int itemID = 0;
  int healthBonus = 0;
  int attackPowerBonus = 0;
  float attackSpeedBonus = 0.0f;
  float criticalRateBonus = 0.0f;
  float criticalDamageMultiplierBonus = 0.0f;
  std::string bondName;
  Ref<GameObject> ItemObject;
  Ref<Behaviour> specialEffect;

  // The pointer came onto the item: its tooltip shows, unless the item is worn.
  void Showif();
  // The pointer left the item (or the item went away under it).
  void HideTooltip();
  void StartDarg();
  void Tuodong();
  void StopDarg();
  // Called once the item has been equipped: its special effect learns its wearer.
  void JrZhw();
  void OnAttack() { NotifySpecialEffectOfAttack(); }
  void NotifySpecialEffectOfAttack();
  // Called once the item has left its plant's holder.
  void NotifySpecialEffectOfRemoval();
  // The wearer: the first object with plant attributes from the item's parent upwards; null when loose.
  Plantsx* FindWearer() const;

  // Equipped items take no pointer events; loose ones do.
  void SetPointerHandlers(bool on);
  bool pointerHandlersOn() const { return pointerHandlersOn_; }

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  // Items go by the primary button only: a drag by another button could outlast the primary one's and
  // leave its item stranded over the board when the next item is picked up.
  void OnBeginDrag(PointerEventData& e) override {
    if (pointerHandlersOn_ && e.button == 0) StartDarg();
  }
  void OnDrag(PointerEventData& e) override {
    if (pointerHandlersOn_ && e.button == 0) Tuodong();
  }
  void OnEndDrag(PointerEventData& e) override {
    if (pointerHandlersOn_ && e.button == 0) StopDarg();
  }

 private:
  bool pointerHandlersOn_ = true;
};

}  // namespace fr
