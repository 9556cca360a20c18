#include "board/cards/Card.h"

#include <algorithm>

#include "board/cards/PlantManager.h"
#include "board/planting/PlantingSystem.h"
#include "board/sun/SunValueManager.h"
#include "platform/core/ContentLimits.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "shared/RunStatistics.h"

namespace fr {

FR_REGISTER_COMPONENT(Card);

void Card::Fields(FieldVisitor& v) {
  Field(v, "cardState", cardState);
  Field(v, "plantManager", plantManager);
  Field(v, "plantIndex", plantIndex, IntRange{0, kMaxContentIndex});
  Field(v, "ui_cardLight", ui_cardLight);
  Field(v, "ui_cardGray", ui_cardGray);
  Field(v, "ui_cardMask", ui_cardMask);
  Field(v, "cdTime", cdTime);
  Field(v, "cdTimer", cdTimer);
  Field(v, "needSun", needSun, IntRange{0, kMaxContentAmount});
  Field(v, "sunValueManager", sunValueManager);
  Field(v, "mainCamera", mainCamera);
  Field(v, "audioSource", audioSource);
  Field(v, "clickSound", clickSound);
}

void Card::Methods(MethodBinder& m) { m.Method("OnPointerClick", static_cast<void (Card::*)()>(&Card::OnPointerClick)); }

void Card::Start() {
  if (!mainCamera) mainCamera.Reset(Camera::main());
  // Scene data may leave the store and the sun to the scene's own.
  if (!plantManager) plantManager.Reset(PlantManager::Instance());
  if (!sunValueManager) sunValueManager.Reset(SunValueManager::Instance());
  // A new card starts its round (cooling, with the mask full) showing it.
  SetState(cardState);
}

void Card::OnPointerClick() {
  if (wantPlace_) return;
  // A card that is not ready does not start a placement: a cancel would put it back to ready and skip
  // the rest of its cooldown, or let the player place without the sun for it.
  if (cardState != CardState::Ready) return;
  SetWantPlace(true);
  SetState(CardState::WaitingPlant);
  PlayClickSound();
}

void Card::SetWantPlace(bool value) {
  wantPlace_ = value;
  if (value) {
    GameObject* prefab = plantManager ? plantManager->GetPlantPrefab(plantIndex) : nullptr;
    if (!prefab) return;
    GameObject* preview = Instantiate(prefab, Vector3{0, 0, 0}, 0.0f);
    // Drawn as a carried plant is: its layer watcher keeps it from fighting until it is planted.
    if (auto* sprite = preview->GetComponent<SpriteRenderer>()) {
      sprite->SetSortingLayerName("Follow");
      sprite->SetSortingOrder(0);
    }
    previewPlant.Reset(preview);
    FollowMouse();
  } else if (previewPlant) {
    Destroy(previewPlant.get());
    previewPlant.Reset();
  }
}

void Card::PlayClickSound() {
  if (!audioSource || !clickSound) return;
  if (!audioSource->gameObject()->activeSelf()) audioSource->gameObject()->SetActive(true);
  audioSource->clip = clickSound;
  audioSource->Play();
}

bool Card::CanAfford() const { return sunValueManager && sunValueManager->totalValue >= needSun; }

void Card::FollowMouse() {
  if (!previewPlant || !mainCamera) return;
  Transform* t = previewPlant->transform();
  const Vector3 world = mainCamera->ScreenToWorldPoint(Input::mousePosition());
  t->SetPosition({world.x, world.y, t->position().z});
}

void Card::TryPlace() {
  // The press that a control or another world object (a sun, the shovel) took is not the card's.
  const EventSystem& events = EventSystem::current();
  const GameObject* pressed = events.WorldPressTarget();
  if (events.IsPointerOverUI()) return;
  PlantingSystem* board = PlantingSystem::Instance();
  if (!board || !mainCamera) return;
  Transform* position = board->FreeFieldPositionAt(mainCamera->ScreenToWorldPoint(Input::mousePosition()));
  GameObject* plant = previewPlant.get();
  // The preview sits under the pointer: a press on it is a press on the position below.
  if (!position || (pressed && pressed != position->gameObject() && !pressed->transform()->IsChildOf(plant->transform()))) return;
  if (!CanAfford()) return;
  if (!board->PlantOnField(plant, position)) return;
  previewPlant.Reset();
  SetWantPlace(false);
  sunValueManager->Spend(needSun);
  ++RunStatistics::Current().seedCardsPlaced;
  SetState(CardState::Cooling);
}

void Card::Update() {
  if (wantPlace_ && previewPlant) FollowMouse();
  if (Input::GetMouseButtonDown(0) && previewPlant) TryPlace();
  if (Input::GetMouseButtonDown(1) && wantPlace_) {
    SetWantPlace(false);
    SetState(CardState::Ready);
  }
  switch (cardState) {
    case CardState::Cooling:
      cdTimer += Time::deltaTime();
      if (ui_cardMask) ui_cardMask->fillAmount = cdTime > 0.0f ? std::clamp((cdTime - cdTimer) / cdTime, 0.0f, 1.0f) : 0.0f;
      if (cdTimer >= cdTime) SetState(CardState::WaitingSun);
      break;
    case CardState::WaitingSun:
      if (CanAfford()) SetState(CardState::Ready);
      break;
    case CardState::Ready:
      if (sunValueManager && sunValueManager->totalValue < needSun) SetState(CardState::WaitingSun);
      break;
    case CardState::WaitingPlant:
      break;
  }
}

// A preview left behind would stand on the lawn as a plant no one placed.
void Card::OnDestroy() {
  if (previewPlant) Destroy(previewPlant.get());
}

void Card::SetState(CardState state) {
  cardState = state;
  switch (state) {
    case CardState::Cooling:
      cdTimer = 0.0f;
      if (ui_cardMask) ui_cardMask->fillAmount = cdTime > 0.0f ? 1.0f : 0.0f;
      ShowImages(false, true);
      break;
    case CardState::Ready:
      ShowImages(true, false);
      break;
    case CardState::WaitingSun:
    case CardState::WaitingPlant:
      ShowImages(false, false);
      break;
  }
}

void Card::ShowImages(bool light, bool mask) {
  if (ui_cardLight) ui_cardLight->SetActive(light);
  if (ui_cardGray) ui_cardGray->SetActive(!light);
  if (ui_cardMask) ui_cardMask->gameObject()->SetActive(mask);
}

std::vector<const GameObject*> Card::Previews() {
  std::vector<const GameObject*> previews;
  for (const Card* card : FindObjectsOfType<Card>(true)) {
    if (card->previewPlant) previews.push_back(card->previewPlant.get());
  }
  return previews;
}

}  // namespace fr
