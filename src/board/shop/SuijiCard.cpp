/*
 * Sells one plant from a card that lies in the world. Each frame Update first matches the card's
 * state to the sun total and then looks for a press, so the press is judged against the current
 * total. A press that passes the hold, the collider and the pointer checks reaches
 * OnMouseDownLogic, which makes the plant, charges for it and destroys the card. The sun and bench
 * managers are looked up once in Start, the board anew at each use.
 */
#include "board/shop/SuijiCard.h"

#include "board/planting/PlantingSystem.h"
#include "board/planting/Refusal.h"
#include "board/planting/SjplantManager.h"
#include "board/sun/SunValueManager.h"
#include "platform/core/ContentLimits.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/EventSystem.h"
#include "shared/AudioManager.h"
#include "shared/RunStatistics.h"

namespace fr {

FR_REGISTER_COMPONENT(SuijiCard);

void SuijiCard::Fields(FieldVisitor& v) {
  Field(v, "baZe", baZe);
  Field(v, "sjcardState", sjcardState);
  Field(v, "ui_cardGray", ui_cardGray);
  Field(v, "needSun", needSun, IntRange{0, kMaxContentAmount});
  Field(v, "plantIndex", plantIndex, IntRange{0, kMaxContentIndex});
}

void SuijiCard::Start() {
  audioManager.Reset(AudioManager::Instance());
  sunValueManager.Reset(SunValueManager::Instance());
  if (!sunValueManager) Log::Error("SunValueManager 实例未初始化。");
  plantManager.Reset(SjplantManager::Instance());
  if (!plantManager) Log::Error("SjplantManager 实例未初始化。");
  UpdateCardState();
}

void SuijiCard::Update() {
  UpdateCardState();
  CheckForMouseClick();
}

// With needSun at 6, a total of 6 makes the card Ready and a total of 5 sends it back to
// WaitingSun. The mask is redrawn even when the state stays, because a running hold changes it
// from frame to frame.
void SuijiCard::UpdateCardState() {
  if (!sunValueManager) return;
  const int total = sunValueManager->totalValue;
  if (sjcardState == SjCardState::WaitingSun && total >= needSun) {
    sjcardState = SjCardState::Ready;
  } else if (sjcardState == SjCardState::Ready && total < needSun) {
    sjcardState = SjCardState::WaitingSun;
  }
  ShowMask();
}

// The full length is kept beside the end time because ShowMask needs both to work out the share
// left. A second call replaces the running hold instead of adding to it.
void SuijiCard::HoldPresses(float seconds) {
  heldFor_ = seconds;
  heldUntil_ = Time::unscaledTime() + seconds;
  ShowMask();
}

bool SuijiCard::held() const { return Time::unscaledTime() < heldUntil_; }

// With 0.5 s left of a 2 s hold, holdLeft is 0.25 and a Ready card's mask has a quarter of its own
// opacity. The check on heldFor_ keeps a zero length out of the division.
void SuijiCard::ShowMask() {
  if (!ui_cardGray) return;
  // The mask is full while the card waits for sun; while it is held, it thins out as the hold runs out.
  const float holdLeft = held() && heldFor_ > 0.0f ? (heldUntil_ - Time::unscaledTime()) / heldFor_ : 0.0f;
  const bool waiting = sjcardState == SjCardState::WaitingSun;
  ui_cardGray->SetActive(waiting || holdLeft > 0.0f);
  auto* mask = ui_cardGray->GetComponent<SpriteRenderer>();
  if (!mask) return;
  // Read before the first write below, since from then on color.a holds the faded value; a
  // negative maskAlpha_ means it has not been read yet.
  if (maskAlpha_ < 0.0f) maskAlpha_ = mask->color.a;
  mask->color.a = waiting ? maskAlpha_ : maskAlpha_ * holdLeft;
}

void SuijiCard::CheckForMouseClick() {
  if (!Input::GetMouseButtonDown(0) || held()) return;
  const Collider2D* collider = GetComponent<Collider2D>();
  if (!collider) {
    Log::Error("没有找到Collider2D组件，请确保卡片上已添加Collider2D组件。");
    return;
  }
  const Camera* camera = Camera::main();
  if (!camera) return;
  const Vector3 world = camera->ScreenToWorldPoint(Input::mousePosition());
  if (!collider->bounds().Contains({world.x, world.y})) return;
  // One press does one thing: a control over the card, or a sun or a carried shovel above it, has it.
  const EventSystem& events = EventSystem::current();
  const GameObject* pressed = events.WorldPressTarget();
  if (events.IsPointerOverUI() || (pressed && !pressed->transform()->IsChildOf(transform()))) return;
  OnMouseDownLogic();
}

void SuijiCard::Refuse() {
  if (baZe && audioManager) audioManager->PlaySound(baZe, 1.0f);
}

// The total is compared again beside the state, which is only as fresh as the last
// UpdateCardState. Position and prefab are both settled before anything is made or charged, so
// each early return leaves the sun total and the card as they were.
void SuijiCard::OnMouseDownLogic() {
  if (sjcardState != SjCardState::Ready || !sunValueManager || sunValueManager->totalValue < needSun) {
    Refuse();
    return;
  }
  if (!plantManager) {
    Refuse();
    return;
  }
  Transform* position = plantManager->GetNextAvailablePosition();
  if (!position) {
    Refuse();
    Refusal::Raise(Refusal::Reason::BenchFull);
    Log::Error("没有可用的位置来放置新的植物。");
    return;
  }
  GameObject* prefab = plantManager->GetOneStarPlantPrefab(plantIndex);
  if (!prefab) {
    Log::Error("植物预制体为空，无法生成植物！索引：{0}", plantIndex);
    return;
  }
  Instantiate(prefab, position->position(), position->rotation(), position);
  RunStatistics& stats = RunStatistics::Current();
  ++stats.plantsSet;
  ++stats.plantsBought;
  sunValueManager->Spend(needSun);
  // Runs after Instantiate so that the merge check can count the plant just placed.
  plantManager->TryUpgradePlants();
  if (PlantingSystem* board = PlantingSystem::Instance()) {
    board->PlayEffectsOnPlantGeneration(position);
  } else {
    Log::Error("PlantingSystem 实例未初始化。");
  }
  // The card goes only after a completed purchase, so it sells one plant.
  Destroy(gameObject());
}

void SuijiCard::ConsumePlant(GameObject* plant) {
  if (PlantingSystem* board = PlantingSystem::Instance()) {
    board->DestroyPlant(plant);
  } else {
    Log::Error("PlantingSystem 实例未初始化。");
  }
}

}  // namespace fr
