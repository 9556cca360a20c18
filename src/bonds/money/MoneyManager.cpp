/*
 * Keeps the money total and turns it into gift boxes. AddMoney raises the total and refreshes the
 * text; Update spends it by calling CreateGiftBox and takes the price only once a box exists.
 * Boxes made are remembered in boxes_, which BoxesWaiting prunes and counts to hold back new ones,
 * while a coroutine slides each box to its place.
 */
#include "bonds/money/MoneyManager.h"

#include <string>

#include "bonds/money/GiftBox.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Services.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Graphic.h"
#include "shared/RunStatistics.h"

namespace fr {

FR_REGISTER_COMPONENT(MoneyManager);

namespace {
// Kept in the current services, so the missing counter is reported once for each set of services.
struct MissingCounterReport {
  bool reported = false;
};
}  // namespace

void MoneyManager::Fields(FieldVisitor& v) {
  Field(v, "prefabList", prefabList);
  Field(v, "moneyText", moneyText);
  Field(v, "money", money);
}

void MoneyManager::Methods(MethodBinder& m) {
  m.Method("AddMoney", &MoneyManager::AddMoney);
  m.Method("UpdateMoneyDisplay", &MoneyManager::UpdateMoneyDisplay);
}

MoneyManager* MoneyManager::Find() {
  if (MoneyManager* counter = Instance()) return counter;
  if (HasCurrentServices()) {
    if (bool& reported = CurrentServices().Get<MissingCounterReport>().reported; !reported) {
      reported = true;
      Log::Error("MoneyManager not found in the scene.");
    }
  }
  return nullptr;
}

void MoneyManager::Start() { UpdateMoneyDisplay(); }

void MoneyManager::AddMoney(int amount) {
  if (amount < 0) {
    Log::Warning("MoneyManager: a negative amount ({0}) is not money; nothing is taken.", amount);
    return;
  }
  const int before = money;
  money = Mathf::SaturatingAdd(money, amount);
  // The statistics get the real gain, which is smaller than the amount when the sum saturates.
  RunStatistics::Current().moneyGained += money - before;
  UpdateMoneyDisplay();
}

void MoneyManager::UpdateMoneyDisplay() {
  if (moneyText) moneyText->text = std::to_string(money);
}

void MoneyManager::Update() {
  // With 5000 money and no boxes waiting, four are made in this tick and 5000 - 4 * 888 = 1448
  // stays for the next one. BoxesWaiting is asked again each round, so boxes just made count
  // towards the limit.
  for (int made = 0; money >= kGiftBoxPrice && made < kGiftBoxesPerTick && BoxesWaiting() < kGiftBoxesWaiting; ++made) {
    if (!CreateGiftBox()) {
      if (!reportedNoTemplate_) {
        reportedNoTemplate_ = true;
        Log::Warning("MoneyManager has no gift-box template: the money is kept.");
      }
      return;
    }
    money -= kGiftBoxPrice;
    ++RunStatistics::Current().giftBoxes;
    UpdateMoneyDisplay();
  }
}

int MoneyManager::BoxesWaiting() {
  // Forgets boxes that are gone, about to go or already opened. One without a GiftBox component
  // counts until it goes.
  std::erase_if(boxes_, [](const Ref<GameObject>& box) {
    if (!box || box->destroyPending()) return true;
    const GiftBox* gift = box->GetComponent<GiftBox>();
    return gift && gift->hasBeenClicked;
  });
  return static_cast<int>(boxes_.size());
}

bool MoneyManager::CreateGiftBox() {
  std::vector<GameObject*> templates;
  for (const Ref<GameObject>& prefab : prefabList) {
    // Unset slots are left out, so the draw below can not land on one.
    if (prefab) templates.push_back(prefab.get());
  }
  if (templates.empty()) return false;
  GameObject* box = Instantiate(templates[Random::Range(0, static_cast<int>(templates.size()))], kGiftBoxStart, 0.0f);
  if (!box) return false;
  const float x = Random::Range(kGiftBoxMinX, kGiftBoxMaxX);
  const float y = Random::Range(kGiftBoxMinY, kGiftBoxMaxY);
  boxes_.emplace_back(box);
  StartCoroutine(MoveGiftBox(Ref<GameObject>(box), Vector3{x, y, 0.0f}));
  return true;
}

Routine MoneyManager::MoveGiftBox(Ref<GameObject> box, Vector3 target) {
  for (float elapsed = 0.0f; elapsed < kGiftBoxMoveSeconds; elapsed += Time::deltaTime()) {
    // The box can be opened and destroyed during its slide, so it is tested again after each wait.
    if (!box) co_return;
    box->transform()->SetPosition(Vector3::Lerp(kGiftBoxStart, target, Mathf::Clamp01(elapsed / kGiftBoxMoveSeconds)));
    co_await NextFrame{};
  }
  if (box) box->transform()->SetPosition(target);
}

}  // namespace fr
