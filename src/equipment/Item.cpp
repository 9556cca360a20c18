/*
 * Passes an item's pointer events on to the shared drag system and tooltip, and its equip, attack
 * and removal notices to the component in specialEffect. The drag system and the tooltip are
 * fetched anew at each use, and the call is skipped when they are absent. The item holds no drag
 * state of its own, only the flag that says whether it reacts to the pointer.
 */
#include "equipment/Item.h"

#include "equipment/DragAndDropSystem.h"
#include "equipment/ISpecialEffect.h"
#include "plants/Plantsx.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Graphic.h"
#include "shared/ItemTooltips.h"

namespace fr {

FR_REGISTER_COMPONENT(Item);

void Item::Fields(FieldVisitor& v) {
  Field(v, "name", name);
  Field(v, "itemID", itemID);
  Field(v, "healthBonus", healthBonus);
  Field(v, "attackPowerBonus", attackPowerBonus);
  Field(v, "attackSpeedBonus", attackSpeedBonus);
  Field(v, "criticalRateBonus", criticalRateBonus);
  Field(v, "criticalDamageMultiplierBonus", criticalDamageMultiplierBonus);
  Field(v, "bondName", bondName);
  Field(v, "ItemObject", ItemObject);
  Field(v, "specialEffect", specialEffect);
}

void Item::Methods(MethodBinder& m) {
  m.Method("StartDarg", &Item::StartDarg);
  m.Method("Tuodong", &Item::Tuodong);
  m.Method("StopDarg", &Item::StopDarg);
  m.Method("JrZhw", &Item::JrZhw);
  m.Method("Showif", &Item::Showif);
  m.Method("HideTooltip", &Item::HideTooltip);
  m.Method("OnAttack", &Item::OnAttack);
}

void Item::Awake() {
  if (!ItemTooltips::Current()) Log::Error("UIManager instance not found!");
  if (!DragAndDropSystem::Instance()) Log::Error("DragAndDropSystem instance not found!");
}

void Item::Update() {
  // True for as long as the button is held, so no tooltip stays up during a drag, whichever item
  // opened it.
  if (!Input::GetMouseButton(0)) return;
  if (ItemTooltips* tooltips = ItemTooltips::Current()) tooltips->HideTooltip();
}

// HideTooltip has no such check of the flag, so a tooltip opened before the item was equipped can
// still be closed.
void Item::Showif() {
  if (ItemTooltips* tooltips = ItemTooltips::Current(); tooltips && pointerHandlersOn_) tooltips->ShowTooltip(itemID);
}

// Leaving the item hides its tooltip too, so it never stays over whatever the pointer went to.
void Item::HideTooltip() {
  if (ItemTooltips* tooltips = ItemTooltips::Current()) tooltips->HideTooltip();
}

void Item::Start() {
  // A new item, dropped or handed out, lands in the item area.
  if (DragAndDropSystem* items = DragAndDropSystem::Instance(); items && ItemObject) items->PlaceInFallbackPosition(ItemObject.get());
}

void Item::StartDarg() {
  if (DragAndDropSystem* items = DragAndDropSystem::Instance()) items->StartDragging(gameObject());
  Log::Info("Started dragging item with ID: {0}", itemID);
}

void Item::Tuodong() {
  if (DragAndDropSystem* items = DragAndDropSystem::Instance()) items->DraggingUpdate();
}

void Item::StopDarg() {
  if (DragAndDropSystem* items = DragAndDropSystem::Instance()) items->StopDragging();
}

void Item::JrZhw() {
  // The cast gives null for an empty reference or a component that is no special effect, so an
  // item with plain bonuses does nothing here.
  if (auto* effect = dynamic_cast<ISpecialEffect*>(specialEffect.get())) effect->Jieru(this);
}

void Item::NotifySpecialEffectOfAttack() {
  if (auto* effect = dynamic_cast<ISpecialEffect*>(specialEffect.get())) effect->OnItemAttack(this);
}

void Item::NotifySpecialEffectOfRemoval() {
  if (auto* effect = dynamic_cast<ISpecialEffect*>(specialEffect.get())) effect->OnItemRemoved(this);
}

Plantsx* Item::FindWearer() const {
  // Goes by the hierarchy alone, so the item must already sit in the plant's holder when JrZhw
  // runs; otherwise its effect is told of no wearer.
  for (Transform* t = transform()->parent(); t; t = t->parent()) {
    if (auto* plant = t->gameObject()->GetComponent<Plantsx>()) return plant;
  }
  return nullptr;
}

void Item::SetPointerHandlers(bool on) {
  pointerHandlersOn_ = on;
  // The children are switched as well, since a single graphic left on would still catch the
  // pointer over the plant.
  for (Graphic* graphic : gameObject()->GetComponentsInChildren<Graphic>()) graphic->raycastTarget = on;
}

}  // namespace fr
