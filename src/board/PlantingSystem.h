#pragma once
// The board and the player's mouse work on it. Positions are scene objects with a 2D collider: bench
// positions (tagged "BattlePosition", listed by the bench manager) and field positions. A plant stands
// on a position as its child; moving one from the bench onto the field plants it, under a limit of
// distinct plant codes (level + bonus) and at most five of one code.
//
// Per frame: idle, the arrow marks the plant under the mouse; a press on a plant followed by a move of
// more than sqrt(5) pixels between two frames picks it up (a release without that opens the info
// panel); carried, it follows the mouse on the "Follow" layer, a hint marks the free position last
// under it, and the release drops it there or sends it back.
//
// Only a child carrying Plantsx occupies a position: the hint, the arrow and the dirt are children too.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/Singleton.h"
#include "platform/ui/Graphic.h"

namespace fr {

class AudioManager;
class SjplantManager;
class SunValueManager;

class PlantingSystem final : public Singleton<PlantingSystem> {
  FR_COMPONENT(PlantingSystem)
 public:
  static constexpr int kMaxPlantsOfOneCode = 5;
  struct Registration {
    Ref<Transform> position;
    Ref<GameObject> plant;
    std::string plantCode;  // kept, so the count stays right even for a plant destroyed unannounced
  };

  Ref<SunValueManager> sunValueManager;
  Ref<GameObject> plantingHintPrefab;
  Ref<GameObject> battleHintPrefab;
  Ref<GameObject> arrowPrefab;
  Ref<SjplantManager> sjplantManager;
  const AudioClip* plantSound = nullptr;
  Ref<GameObject> dirtPrefab;
  Ref<Text> levelText;
  std::vector<Ref<Transform>> plantingPositions;
  Ref<GameObject> currentHint;
  Ref<GameObject> currentFollowingPlant;
  Ref<GameObject> currentArrow;
  Ref<Transform> originalParent;
  Vector3 originalLocalPosition;
  bool isDragging = false;
  Ref<AudioManager> audioSource;
  int originalSortingLayer = 0;
  int originalSortingOrder = 0;
  int gmJiar = 0;
  Vector3 lastMousePosition;
  bool isMouseDownOnPlant = false;
  std::vector<Registration> plantedPlants;  // in registration order, one entry per plant
  std::map<std::string, int> plantedPlantTypes;

  static bool IsBattlePosition(const Transform* position);
  // The plant standing on a position; null when it is free.
  static GameObject* PlantOn(const Transform* position);
  // Whether the position's 2D collider holds the world point; never for a position without one.
  static bool IsUnderPoint(const Transform* position, Vector3 worldPoint);

  std::vector<Transform*> GetAllPlantingPositions() const;
  void NotifyPlantPlaced(GameObject* plant, Transform* position);
  void NotifyPlantRemoved(GameObject* plant);
  void NotifyPlantStartedFollowing(GameObject* plant);
  void PlayEffectsOnPlantGeneration(Transform* position);
  void DestroyPlant(GameObject* plant);
  void OnSunValueLevelChanged();
  // The number of distinct plant codes the field may hold.
  int PlantingLimit() const;

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  std::string CheckContent(const ProjectSettings& project) const override;
  void Awake() override;
  void Update() override;

 private:
  void CheckForPlantingPosition(Vector3 mouseWorld);
  void CheckForPlantsUnderMouse(Vector3 mouse, Vector3 mouseWorld);
  void HandlePlantUnderMouse(GameObject* plant, Transform* position, Vector3 mouse, Vector3 mouseWorld);
  void PlacePlantOrReturnToOriginalPosition();
  void MovePlantToTarget(GameObject* plant, Transform* target);
  void ReturnPlantToOriginalPosition();
  void ShowHint(Transform* position, bool isBattlePosition);
  void HideHint();
  void ShowArrowAtCurrentPlant(GameObject* plant, Transform* position);
  void HideArrow();
  void PlayPlantSound();
  void SpawnDirt(Transform* position);
  void UpdateUIWithCurrentPlantCount();
  // (count of the code on the field, whether there is any)
  std::pair<int, bool> HasSameTypeInPlantingPositions(const std::string& code) const;
  std::vector<Registration>::iterator FindRegistration(const GameObject* plant);
  void Uncount(const std::string& code);

  Ref<GameObject> pressedPlant_;  // the plant the held button went down on
  int followLayer_ = -1;          // the sorting layer "Follow", of the plant being carried
};

}  // namespace fr
