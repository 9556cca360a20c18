#pragma once
// The shovel: picked up by a press on it or by E, it follows the mouse; releasing the primary button
// over a position with a plant removes that plant and puts the shovel back. A right-button release,
// E, or a press on the shovel while it is carried over its resting place put it back without removing
// anything. While a plant is carried the shovel is not picked up, and while the shovel is carried no
// plant is picked up: one release never both drops and removes a plant.
//
// Routing: a carried shovel sits under the pointer, so every press would land on it. A press on the
// carried shovel away from its resting place is therefore not a toggle; it is the start of the click
// whose release removes the plant below.
#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"

namespace fr {

class AudioManager;
class PlantingSystem;

class ShovelScript final : public Behaviour {
  FR_COMPONENT(ShovelScript)
 public:
  Ref<GameObject> initialPositionPrefab;
  Ref<PlantingSystem> plantingSystem;
  const AudioClip* shovelClickSound = nullptr;
  const AudioClip* removePlantSound = nullptr;
  bool isDragging = false;
  Ref<AudioManager> audioSource;
  Ref<GameObject> lastRemovedObject;

  bool IsRemovingWithShovel(const GameObject* obj) const { return obj && obj == lastRemovedObject.get(); }
  void ToggleDragMode();
  void ReturnToInitialPosition();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  std::string CheckContent(const ProjectSettings& project) const override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnMouseDown() override;

 private:
  void CheckForPlantingPosition();
  void FollowMouse();
  void SetChildrenSortingLayer(int layer);
  bool OverRestingPlace() const;

  int followLayer_ = -1;   // the sorting layer "Follow", while carried
  int restingLayer_ = -1;  // the sorting layer "card", at its place
};

}  // namespace fr
