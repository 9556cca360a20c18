#pragma once
// The money counter of the money bond ("金钱"): a currency apart from sun, raised by coins. Every 888 of
// it buy a gift box, which appears by the counter and moves to a random place on the lawn.
//
// Money changes only by AddMoney (coins included) and by 888 for each gift box made, and the 888 go only
// when a box is made. A large sum turns into boxes a few per frame, and boxes wait while the lawn holds
// many unopened ones; the money stays in the total until then.
#include <vector>

#include "platform/core/Fwd.h"
#include "platform/core/Singleton.h"

namespace fr {

class MoneyManager final : public Singleton<MoneyManager> {
  FR_COMPONENT(MoneyManager)
 public:
  static constexpr int kGiftBoxPrice = 888;
  static constexpr int kGiftBoxesPerTick = 4;
  static constexpr int kGiftBoxesWaiting = 12;  // unopened boxes on the lawn before new ones wait
  static constexpr Vector3 kGiftBoxStart{-6.8f, 4.1f, 0.0f};
  static constexpr float kGiftBoxMinX = -3.4f, kGiftBoxMaxX = 1.5f, kGiftBoxMinY = -1.0f, kGiftBoxMaxY = 1.7f;
  static constexpr float kGiftBoxMoveSeconds = 1.0f;

  std::vector<Ref<GameObject>> prefabList;  // gift-box templates
  Ref<Text> moneyText;
  int money = 0;

  // The scene's counter; a missing one is reported once per run and the caller skips its step.
  static MoneyManager* Find();

  // Adds a gain (never a loss) to the money, saturating, and shows it.
  void AddMoney(int amount);
  void UpdateMoneyDisplay();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void Start() override;
  void Update() override;

 private:
  // A new box moving to its place; false (and nothing made) when there is no template to make it from.
  bool CreateGiftBox();
  Routine MoveGiftBox(Ref<GameObject> box, Vector3 target);
  int BoxesWaiting();

  std::vector<Ref<GameObject>> boxes_;  // boxes made, until they go
  bool reportedNoTemplate_ = false;
};

}  // namespace fr
