#pragma once
// The luck draw on the supply panel: a row of plants drawn by plant level with odds set by the luck
// level, and a row of items drawn by item level. Each activation of the panel raises the luck by one
// (1..5) and draws for free; the refresh button draws again for 1 sun, the collect button keeps what is
// shown. Collected plants go to the bench as bought ones do; collected items go to the item area.
//
// A drawn object is inert while shown: a plant's collider is off, an item's behaviours (apart from what
// draws it and its hover, which shows its tooltip) are off, so an item that acts when it starts (the crown) acts only once it is collected.
// What is not collected is destroyed by the next draw or when the panel closes. A redraw replaces one
// still running, so every place holds at most one drawn object.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "board/shop/LevelPrefabs.h"
#include "platform/core/Behaviour.h"
#include "platform/ui/UIEvent.h"

namespace fr {

class Button;
class Renderer;

class RefreshHandler final : public Behaviour {
  FR_COMPONENT(RefreshHandler)
 public:
  static constexpr int kLuckLevels = 5;
  static constexpr int kPlantLevels = 5;
  static constexpr int kRefreshPrice = 1;
  static constexpr float kRedrawSeconds = 0.5f;
  static constexpr float kShownScale = 1.2f;

  std::vector<LevelPrefabs> plantLevels;
  std::vector<LevelPrefabs> equipmentLevels;
  std::vector<Ref<Transform>> spawnPointsPlants;
  std::vector<Ref<Transform>> spawnPointsEquipments;
  Ref<GameObject> activeObject;
  Ref<GameObject> inactiveObject;
  Ref<Button> refreshButton;
  Ref<Button> collectButton;
  Ref<Transform> middleUI;
  std::vector<Ref<GameObject>> currentPlants;
  std::vector<Ref<GameObject>> currentEquipments;
  std::vector<Ref<GameObject>> collectedPlants;
  std::vector<Ref<GameObject>> collectedEquipments;
  // Each drawn object's renderers as the draw found them, until it is collected or destroyed.
  struct SavedRenderer {
    Ref<Renderer> renderer;
    std::string layer;
    int order = 0;
  };
  std::map<const GameObject*, std::vector<SavedRenderer>> originalSortingOrders;
  int luckLevel = 0;

  void OnRefreshClicked();
  void OnCollectClicked();
  void SetLuckLevel(int level);
  static std::array<float, kPlantLevels> GetPlantProbabilitiesByLuck(int luckLevel);
  // The plant level (1..5) that r in [0, 1] picks at a luck level; 0 when r falls through the row.
  static int PlantLevelFor(int luckLevel, float r);
  // The item level (1..3) that r in [0, 1] picks.
  static int EquipmentLevelFor(float r);
  GameObject* GetRandomPlantByLuck() const;
  GameObject* GetRandomEquipment() const;
  void SetSortingOrder(GameObject* obj, const std::string& sortingLayerName);
  void RestoreSortingOrder(GameObject* obj);
  bool IsRedrawing() const { return redraw_.IsRunning(); }
  // The plants panels show as draws not yet collected: they stand on no planting position.
  static std::vector<const GameObject*> PlantsOnShow();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void StartRedraw();
  Routine Redraw();
  void LayOutPlant(Transform* point);
  void LayOutEquipment(Transform* point);
  void DestroyUncollected();
  // Puts one drawn plant on the first free bench place; false when the bench is full.
  bool CollectPlant(GameObject* plant);
  void CollectEquipment(GameObject* item);
  static GameObject* PickFrom(const std::vector<LevelPrefabs>& levels, int level);
  static Vector3 PlaceOf(const Transform* point);

  Coroutine redraw_;
  // The behaviours a draw switched off on each drawn item.
  std::map<const GameObject*, std::vector<Ref<Behaviour>>> switchedOff_;
  std::map<const GameObject*, Vector2> shownSizes_;  // a drawn item's own size, given back when collected
  SubscriptionId refreshListener_ = 0;
  SubscriptionId collectListener_ = 0;
};

}  // namespace fr
