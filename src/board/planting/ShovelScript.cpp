/*
 * Runs the shovel as a tool with two states, carried and at rest, told apart by isDragging. Key
 * and mouse input switch the state through ToggleDragMode and ReturnToInitialPosition. While it is
 * carried, Update first moves it to the mouse and then tests a left release against the positions
 * PlantingSystem lists, handing the plant found there to DestroyPlant. Awake resolves the two
 * sorting layers that a change of state puts on the child sprites, so it has to run before the
 * first toggle.
 */
#include "board/planting/ShovelScript.h"

#include "board/planting/PlantingSystem.h"
#include "board/planting/SjplantManager.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/EventSystem.h"
#include "shared/AudioManager.h"

namespace fr {

FR_REGISTER_COMPONENT(ShovelScript);

void ShovelScript::Fields(FieldVisitor& v) {
  Field(v, "initialPositionPrefab", initialPositionPrefab);
  Field(v, "plantingSystem", plantingSystem);
  Field(v, "shovelClickSound", shovelClickSound);
  Field(v, "removePlantSound", removePlantSound);
}

void ShovelScript::Methods(MethodBinder& m) {
  m.Method("ToggleDragMode", &ShovelScript::ToggleDragMode);
  m.Method("ReturnToInitialPosition", &ShovelScript::ReturnToInitialPosition);
}

// Awake turns these two names into layer indices, so both must be declared in the project.
std::string ShovelScript::CheckContent(const ProjectSettings& project) const {
  return SortingLayer::CheckDeclared(project, {"Follow", "card"});
}

void ShovelScript::Awake() {
  followLayer_ = SortingLayer::NameToIndex("Follow");
  restingLayer_ = SortingLayer::NameToIndex("card");
}

void ShovelScript::Start() {
  if (initialPositionPrefab) {
    transform()->SetPosition(initialPositionPrefab->transform()->position());
  } else {
    Log::Warning("没有设置初始位置预制体，请在Inspector中指定一个预制体。");
  }
  audioSource.Reset(AudioManager::Instance());
}

void ShovelScript::Update() {
  if (Input::GetKeyDown(KeyCode::E)) ToggleDragMode();
  if (isDragging) {
    FollowMouse();
    // A release on a control (a panel's button over the lawn) is that control's, not a removal.
    if (Input::GetMouseButtonUp(0) && !EventSystem::current().IsPointerOverUI()) CheckForPlantingPosition();
  }
  // isDragging is read again here, because a left release handled above may already have put the
  // shovel back in this frame.
  if (Input::GetMouseButtonUp(1) && isDragging) ReturnToInitialPosition();
}

void ShovelScript::OnMouseDown() {
  if (!isDragging || OverRestingPlace()) ToggleDragMode();
}

// Tests the shovel's own collider, where it is now, against the resting point; the mouse position
// plays no part. Without a collider or a resting place the answer is false, so a press cannot put
// a carried shovel back.
bool ShovelScript::OverRestingPlace() const {
  const Collider2D* collider = GetComponent<Collider2D>();
  if (!collider || !initialPositionPrefab) return false;
  const Vector3 rest = initialPositionPrefab->transform()->position();
  return collider->OverlapPoint({rest.x, rest.y});
}

void ShovelScript::ToggleDragMode() {
  // Picked up while a plant is carried, the shovel would remove that plant where the release drops it.
  const PlantingSystem* board = plantingSystem ? plantingSystem.get() : PlantingSystem::Instance();
  // Only picking up is refused; a shovel already carried can still be put back.
  if (!isDragging && board && board->currentFollowingPlant) return;
  if (shovelClickSound && audioSource) audioSource->PlaySound(shovelClickSound, 1.0f);
  // Flipped before the layer is chosen, since the lines below read the new state.
  isDragging = !isDragging;
  SetChildrenSortingLayer(isDragging ? followLayer_ : restingLayer_);
  if (isDragging) {
    FollowMouse();
  } else if (initialPositionPrefab) {
    ReturnToInitialPosition();
  }
}

void ShovelScript::CheckForPlantingPosition() {
  const Camera* camera = Camera::main();
  if (!camera) return;
  const Vector3 mouseWorld = camera->ScreenToWorldPoint(Input::mousePosition());
  // Without its own reference the shovel still finds the plant, so the missing reference is reported.
  const PlantingSystem* board = plantingSystem ? plantingSystem.get() : PlantingSystem::Instance();
  if (!board) return;
  for (Transform* position : board->GetAllPlantingPositions()) {
    if (!PlantingSystem::IsUnderPoint(position, mouseWorld)) continue;
    GameObject* plant = PlantingSystem::PlantOn(position);
    // A free position does not end the search, as a later one in the list may also lie under the
    // pointer.
    if (!plant) continue;
    // A plant a merge has claimed goes into the merge, not under the shovel.
    if (board->sjplantManager && board->sjplantManager->IsClaimed(plant)) return;
    // Recorded before DestroyPlant, so IsRemovingWithShovel already answers true for this plant
    // while it is being destroyed.
    lastRemovedObject.Reset(plant);
    if (plantingSystem) {
      plantingSystem->DestroyPlant(plant);
      if (removePlantSound && audioSource) audioSource->PlaySound(removePlantSound, 1.0f);
    } else {
      Log::Error("PlantingSystem 实例未初始化。");
    }
    ReturnToInitialPosition();
    return;
  }
}

void ShovelScript::ReturnToInitialPosition() {
  isDragging = false;
  if (!initialPositionPrefab) return;
  transform()->SetPosition(initialPositionPrefab->transform()->position());
  SetChildrenSortingLayer(restingLayer_);
}

void ShovelScript::FollowMouse() {
  const Camera* camera = Camera::main();
  if (!camera) return;
  const Vector3 world = camera->ScreenToWorldPoint(Input::mousePosition());
  // Only x and y follow the pointer; the shovel keeps its own depth.
  transform()->SetPosition({world.x, world.y, transform()->position().z});
}

// Reaches direct children only, and passes over those without a SpriteRenderer.
void ShovelScript::SetChildrenSortingLayer(int layer) {
  for (Transform* child : transform()->children()) {
    if (auto* sprite = child->GetComponent<SpriteRenderer>()) sprite->SetSortingLayerIndex(layer);
  }
}

}  // namespace fr
