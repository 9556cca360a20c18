/*
 * Holds three small components. The first watches the layer name of its object's sprite and, when
 * it changes, switches the listed behaviours, colliders and shadow and repaints the child sprites;
 * the indexes it compares with come from Awake, so that has to run first. The second fires an
 * animator trigger from button clicks behind a latch that a coroutine releases. The third passes a
 * trigger name on to another animator.
 */
#include "presentation/figures/SyncSortingLayers.h"

#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Selectable.h"

namespace fr {

FR_REGISTER_COMPONENT(SyncSortingLayers);
FR_REGISTER_COMPONENT(PlayBoolAnimation);
FR_REGISTER_COMPONENT(AnimationEventTrigger);

void SyncSortingLayers::Fields(FieldVisitor& v) {
  Field(v, "parentSR", parentSR);
  Field(v, "lastSortingLayerName", lastSortingLayerName);
  Field(v, "huoHuan", huoHuan);
  Field(v, "componentsToToggle", componentsToToggle);
  Field(v, "colliders2DToToggle", colliders2DToToggle);
  Field(v, "colliders2DAllToggle", colliders2DAllToggle);
  Field(v, "plantShadow", plantShadow);
}

std::string SyncSortingLayers::CheckContent(const ProjectSettings& project) const {
  // Awake looks both names up, so a project that does not declare them is reported as a content
  // error.
  return SortingLayer::CheckDeclared(project, {"Follow", "Plant-0"});
}

void SyncSortingLayers::Awake() {
  // Needed before the first UpdateChildrenSortingLayer: while these are -1, OnField would take a
  // plant in the hand for one on the field.
  followLayer_ = SortingLayer::NameToIndex("Follow");
  benchLayer_ = SortingLayer::NameToIndex("Plant-0");
  // By name: the shadow renderer resolves its own index only when it is enabled, which may come later.
  if (plantShadow) shadowLayer_ = SortingLayer::NameToIndex(plantShadow->sortingLayerName());
}

void SyncSortingLayers::Start() {
  UpdateChildrenSortingLayer();
  lastSortingLayerName = GetParentSortingLayerName();
}

void SyncSortingLayers::OnEnable() { UpdateChildrenSortingLayer(); }

// Compares names each frame and does the full pass only on a change. A child sprite added or
// repainted in between is not corrected until the next change or the next enabling.
void SyncSortingLayers::Update() {
  const std::string& name = GetParentSortingLayerName();
  if (name == lastSortingLayerName) return;
  UpdateChildrenSortingLayer();
  lastSortingLayerName = name;
}

const std::string& SyncSortingLayers::GetParentSortingLayerName() {
  // Static, because the function returns a reference that has to outlive the call.
  static const std::string kNone;
  const SpriteRenderer* renderer = parentSR.get();
  if (!renderer) {  // looked up again only once it is gone
    parentSR.Reset(GetComponent<SpriteRenderer>());
    renderer = parentSR.get();
  }
  return renderer ? renderer->sortingLayerName() : kNone;
}

void SyncSortingLayers::UpdateChildrenSortingLayer() {
  // This call also looks parentSR up again if it was gone, so past this line the pointer is set
  // and can be used directly.
  if (GetParentSortingLayerName().empty()) return;
  const int layer = parentSR->sortingLayerIndex();
  ToggleComponentsBasedOnSortingLayer(layer);
  ToggleColliders2DBasedOnSortingLayer(layer);
  AllToggleColliders2DBasedOnSortingLayer(layer);
  SyncSortingLayersRecursively(transform(), layer);
}

void SyncSortingLayers::ToggleComponentsBasedOnSortingLayer(int layer) {
  for (Ref<Behaviour>& b : componentsToToggle) {
    if (b) b->SetEnabled(OnField(layer));
  }
}

void SyncSortingLayers::ToggleColliders2DBasedOnSortingLayer(int layer) {
  // Wider than OnField: these colliders also work on the bench and are off only in the hand.
  const bool on = layer != followLayer_;
  for (Ref<Collider2D>& c : colliders2DToToggle) {
    if (c) c->SetEnabled(on);
  }
  if (plantShadow) {
    plantShadow->SetEnabled(on);
    if (shadowLayer_ >= 0) plantShadow->SetSortingLayerIndex(shadowLayer_);
  }
}

// The stricter list: on "Plant-0" these colliders are off while those of colliders2DToToggle are
// on, a row layer turns both on, and "Follow" turns both off.
void SyncSortingLayers::AllToggleColliders2DBasedOnSortingLayer(int layer) {
  if (huoHuan) huoHuan->SetActive(OnField(layer));
  for (Ref<Collider2D>& c : colliders2DAllToggle) {
    if (c) c->SetEnabled(OnField(layer));
  }
}

// Paints the descendants but not `parent` itself. A child without a sprite is still entered, since
// sprites may hang below it.
void SyncSortingLayers::SyncSortingLayersRecursively(Transform* parent, int layer) {
  for (Transform* child : parent->children()) {
    if (child->gameObject()->name == "Shadow") continue;  // the ground shadow keeps its layer, and so do its children
    if (auto* sprite = child->GetComponent<SpriteRenderer>()) sprite->SetSortingLayerIndex(layer);
    SyncSortingLayersRecursively(child, layer);
  }
}

void PlayBoolAnimation::Fields(FieldVisitor& v) {
  Field(v, "animator", animator);
  Field(v, "triggerParameterName", triggerParameterName);
  Field(v, "hasTriggered", hasTriggered);
}

void PlayBoolAnimation::Methods(MethodBinder& m) {
  m.Method("TryTriggerAnimation", &PlayBoolAnimation::TryTriggerAnimation);
  m.Method("TriggerAnimation", &PlayBoolAnimation::TriggerAnimation);
}

void PlayBoolAnimation::Start() {
  triggerId_ = Animator::ParameterId(triggerParameterName);
  if (!animator) {
    Log::Error("Animator is not set on " + gameObject()->name);
    return;
  }
  // Only direct children are searched; a button nested deeper is not connected.
  for (Transform* child : transform()->children()) {
    if (auto* button = child->GetComponent<Button>()) {
      // The listener holds a Ref and tests it at each click, since the button may outlive this
      // component.
      button->onClick.AddListener([self = Ref<PlayBoolAnimation>(this)] {
        if (self) self->TryTriggerAnimation();
      });
    }
  }
}

// Clicks at 0 s and 3 s fire once, and one at 6 s fires again: the latch drops five seconds after
// the click that fired, and ignored clicks do not extend the wait.
void PlayBoolAnimation::TryTriggerAnimation() {
  if (hasTriggered) return;
  TriggerAnimation();
  hasTriggered = true;
  StartCoroutine(ResetTrigger());
}

// Goes past the latch: a direct call neither reads nor sets hasTriggered.
void PlayBoolAnimation::TriggerAnimation() {
  if (animator) animator->SetTrigger(triggerId_);
}

Routine PlayBoolAnimation::ResetTrigger() {
  co_await WaitForSeconds{5.0f};
  hasTriggered = false;
}

void AnimationEventTrigger::Fields(FieldVisitor& v) { Field(v, "targetAnimator", targetAnimator); }

void AnimationEventTrigger::Methods(MethodBinder& m) { m.Method("TriggerAnimationEvent", &AnimationEventTrigger::TriggerAnimationEvent); }

void AnimationEventTrigger::TriggerAnimationEvent(const std::string& triggerName) {
  if (targetAnimator) targetAnimator->SetTrigger(triggerName);
}

}  // namespace fr
