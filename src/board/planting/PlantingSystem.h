#pragma once
// The board and the player's mouse work on it. Positions are scene objects with a 2D collider: bench
// positions (tagged "BattlePosition", listed by the bench manager) and field positions. A plant stands
// on a position as its child; moving one from the bench onto the field plants it, under a limit of
// distinct plant codes (level + bonus) and at most five of one code.
//
// Per frame: idle, the arrow marks the plant under the mouse; a press on a plant followed by a move of
// more than sqrt(5) pixels from where the button went down picks it up, wherever the held pointer is by
// then (a release without that opens the info panel); carried, it follows the mouse on the "Follow" layer, a hint marks the free position
// last under it, and the release drops it there or sends it back.
//
// No plant is picked up while the shovel is carried: the release is the shovel's. A press that another
// world object took (a sun over the plant, a shop card) is not the board's either.
//
// Only a child carrying Plantsx occupies a position: the hint, the arrow and the dirt are children too.
//
// The scan of the positions under the mouse runs only when something it reads changed since it last ran:
// the pointer (on the screen or, through the camera, in the world), button 0 going down or up, whether a
// control holds the pointer, the positions (which, where, what stands on them: their
// GameObject::subtreeChanges) or this system's own hover and press state.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/Singleton.h"
#include "platform/ui/Graphic.h"

namespace fr {

class AudioManager;
class Collider2D;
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
  Vector3 pressPosition;  // screen point where button 0 last went down on a plant: the drag threshold is
                          // measured from it, so a slow drag picks up at any frame rate
  bool isMouseDownOnPlant = false;
  std::vector<Registration> plantedPlants;  // in registration order, one entry per plant
  std::map<std::string, int> plantedPlantTypes;

  static bool IsBattlePosition(const Transform* position);
  // The plant standing on a position; null when it is free.
  static GameObject* PlantOn(const Transform* position);
  // Whether the position's 2D collider holds the world point; never for a position without one.
  static bool IsUnderPoint(const Transform* position, Vector3 worldPoint);

  // No plant stands there and no merge has reserved it.
  bool IsFree(const Transform* position) const;
  std::vector<Transform*> GetAllPlantingPositions() const;
  // Whether the plant is registered on the field (and so counts for its bonds).
  bool IsPlanted(const GameObject* plant) const;
  void NotifyPlantPlaced(GameObject* plant, Transform* position);
  void NotifyPlantRemoved(GameObject* plant);
  void NotifyPlantStartedFollowing(GameObject* plant);
  void PlayEffectsOnPlantGeneration(Transform* position);
  void DestroyPlant(GameObject* plant);
  void OnSunValueLevelChanged();
  // The number of distinct plant codes the field may hold.
  int PlantingLimit() const;
  // Whether one more plant of the code may join the field: fewer than five of it there, and either a
  // plant of it already there or room under the limit.
  bool MayPlantCode(const std::string& code) const;
  // The free field position whose collider holds the world point; null over the bench or nothing.
  Transform* FreeFieldPositionAt(Vector3 world) const;
  // Plants a new plant (a seed card's) on a free field position under the limit, as a move from the bench
  // would: it takes the position's layer, is registered and counts for its bonds. False, and nothing
  // changed, when the position is not a free field position or the limit refuses the plant's code.
  bool PlantOnField(GameObject* plant, Transform* position);

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  std::string CheckContent(const ProjectSettings& project) const override;
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  // A position's collider: looked up once, then known by its place in the components while it stays there.
  const Collider2D* ColliderOf(std::size_t place, const Transform& position);
  // The first position, in list order, whose collider holds the point (and, when asked, a plant stands on).
  Transform* PositionUnder(Vector3 world, bool withPlant);
  void CheckForPlantingPosition(Vector3 mouseWorld);
  void CheckForPlantsUnderMouse(Vector3 mouse, Vector3 mouseWorld);
  void HandlePlantUnderMouse(GameObject* plant, Transform* position, Vector3 mouse, Vector3 mouseWorld);
  // Whether the held press, now at `mouse`, picks `plant` up.
  bool StartsCarry(const GameObject* plant, Vector3 mouse) const;
  // Picks `plant` up if it is not yet carried, and puts it under the pointer.
  void Carry(GameObject* plant, Vector3 mouseWorld);
  void PlacePlantOrReturnToOriginalPosition();
  static bool ShovelCarried();
  // Whether this frame's press is the board's: it hit no other world object (a sun, a shop card) first.
  static bool PressIsOnBoard(const GameObject* plant, const Transform* position);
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

  // What a scan reads, as it stood when it last ran; objects by their sequence, which is never reused.
  // The carried plant's scan and the hover scan are different scans: a change from one to the other
  // scans anew.
  struct ScanInputs {
    Vector3 mouse, mouseWorld, pressPosition;
    bool carrying = false, overUI = false, dragging = false, mouseDownOnPlant = false;
    std::uint64_t pressed = 0, arrow = 0, hint = 0, following = 0;
    friend bool operator==(const ScanInputs&, const ScanInputs&) = default;
  };
  struct PositionState {
    const Transform* transform;  // alive while GameObject::hierarchyChanges is as recorded
    std::uint64_t position;
    std::uint64_t changes;
    Vector3 at;
  };
  ScanInputs ScanInputsNow(Vector3 mouse, Vector3 mouseWorld, bool carrying) const;
  template <class F>
  bool ForEachPosition(F&& each) const;
  std::pair<std::size_t, std::size_t> PositionListSizes() const;
  // Whether the positions are as scanned; notes changes elsewhere so the next frame need not look again.
  bool BoardAsScanned();
  void RememberScan(const ScanInputs& inputs);

  struct ColliderSlot {
    std::uint64_t position = 0;  // sequences, never reused
    std::size_t index = 0;
    std::uint64_t collider = 0;
  };

  Ref<GameObject> pressedPlant_;             // the plant the held button went down on
  int followLayer_ = -1;                     // the sorting layer "Follow", of the plant being carried
  std::vector<ColliderSlot> colliderSlots_;  // by place in the position lists
  ScanInputs scanned_;
  std::vector<PositionState> scannedBoard_;
  std::uint64_t scannedHierarchy_ = 0;
  std::pair<std::size_t, std::size_t> scannedListSizes_;
  bool hasScanned_ = false;
};

}  // namespace fr
