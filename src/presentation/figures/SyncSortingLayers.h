#pragma once
// A plant's place is the sorting layer of its own sprite: "Follow" while dragged, "Plant-0" on the
// bench, a row layer on the field. This derives what works from it: combat behaviours and field
// colliders only on the field, bench colliders and the shadow everywhere but in the hand, and the
// layer for every child sprite (a "Shadow" subtree keeps its own; the shadow renderer is put back on
// its layer should anything else have painted it, as placing a whole plant on a position does).
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"

namespace fr {

class SyncSortingLayers final : public Behaviour {
  FR_COMPONENT(SyncSortingLayers)
 public:
  Ref<SpriteRenderer> parentSR;
  std::string lastSortingLayerName;
  Ref<GameObject> huoHuan;
  std::vector<Ref<Behaviour>> componentsToToggle;
  std::vector<Ref<Collider2D>> colliders2DToToggle;
  std::vector<Ref<Collider2D>> colliders2DAllToggle;
  Ref<SpriteRenderer> plantShadow;

  void UpdateChildrenSortingLayer();
  // Empty when the object has no sprite.
  const std::string& GetParentSortingLayerName();

  void Fields(FieldVisitor& v) override;
  std::string CheckContent(const ProjectSettings& project) const override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  void ToggleComponentsBasedOnSortingLayer(int layer);
  void ToggleColliders2DBasedOnSortingLayer(int layer);
  void AllToggleColliders2DBasedOnSortingLayer(int layer);
  void SyncSortingLayersRecursively(Transform* parent, int layer);
  bool OnField(int layer) const { return layer != followLayer_ && layer != benchLayer_; }

  int followLayer_ = -1;  // "Follow": in the hand
  int benchLayer_ = -1;   // "Plant-0": on the bench
  int shadowLayer_ = -1;  // the shadow's own layer, from its template
};

// Fires an animator trigger when a button below it is clicked, at most once in five seconds.
class PlayBoolAnimation final : public Behaviour {
  FR_COMPONENT(PlayBoolAnimation)
 public:
  Ref<Animator> animator;
  std::string triggerParameterName;
  bool hasTriggered = false;

  void TryTriggerAnimation();
  void TriggerAnimation();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void Start() override;

 private:
  Routine ResetTrigger();
  int triggerId_ = -1;  // triggerParameterName's, from the first tick
};

// Lets an animation event fire a trigger on another animator.
class AnimationEventTrigger final : public Behaviour {
  FR_COMPONENT(AnimationEventTrigger)
 public:
  Ref<Animator> targetAnimator;
  void TriggerAnimationEvent(const std::string& triggerName);
  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
};

}  // namespace fr
