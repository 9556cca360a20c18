#pragma once
// Moves items: dragged with the mouse above everything (under "TopUI"), dropped on the plant of the
// board position under the mouse, or back into the item area. Equipping puts the item into the plant's
// holder ("Zbl/zbl", at most three), adds its numbers and its bond to the plant and lets its special
// effect learn the wearer; taking it off, and every way a plant leaves the board, returns it.
//
// An equip happens whole or not at all: every check (the plant's attributes, the item, the holder and
// its room, the plant's equipment record, the bond rules) runs before anything changes.
#include "platform/core/Singleton.h"

namespace fr {

class Item;
class PlantingSystem;
class Plantsx;

class DragAndDropSystem final : public Singleton<DragAndDropSystem, SingletonLifetime::Component> {
  FR_COMPONENT(DragAndDropSystem)
 public:
  static constexpr int kMaxItems = 3;
  static constexpr const char* kHolderPath = "Zbl/zbl";

  Ref<Transform> fallbackUIObject;  // the item area
  Ref<GameObject> draggingObject;
  Vector3 initialOffset;
  Ref<Transform> originalParent;
  Vector3 originalLocalPosition;
  Ref<PlantingSystem> plantingSystem;

  void StartDragging(GameObject* obj);
  void DraggingUpdate();
  void StopDragging();
  // Whether a board position's collider holds a world point.
  static bool IsMouseOverCollider(const Transform* position, Vector3 world);
  void EquipToPlant(GameObject* plant, GameObject* item);
  static void UpdatePlantAttributes(Plantsx* plantScript, const Item* item);
  static void RemovePlantAttributes(Plantsx* plantScript, const Item* itemScript);
  void PlaceInFallbackPosition(GameObject* item);
  void PlaceBackToOriginalPosition(GameObject* item);

  // A plant going away. Without the singleton nothing happens. When the board asked for it
  // (`isFromDestroyPlant`) its items go back to the item area first; then its object is destroyed.
  static void OnPlantDestroyed(Plantsx* plantScript, bool isFromDestroyPlant);
  // The take-off button: all of the plant's items go back to the item area and their numbers leave it.
  static void OnItemRemovedFromPlant(Transform* plant);
  // One item off its wearer, as the take-off button does it: its numbers leave the plant and it goes back
  // to the item area.
  void TakeOff(Plantsx* wearer, Item* item);

  void Fields(FieldVisitor& v) override;
  void Awake() override;

 private:
  // The checks of an equip, in order; the refusal's message is logged. Null holder: refused.
  static Transform* HolderFor(Plantsx* plant, const Item& item);
  // An item leaves its plant's holder for the item area, draggable again.
  void Release(Item* item);
  static Vector3 MousePoint();
};

}  // namespace fr
