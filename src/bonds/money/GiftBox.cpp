/*
 * Opens a box once and throws the copies of one weighted draw around it. Open runs when the
 * pointer enters or through its bound method name; it swaps the closed picture for the open one,
 * draws a row with ChooseLoot and calls Throw once per copy. ChooseLoot and Landing are plain
 * arithmetic and touch no scene state.
 */
#include "bonds/money/GiftBox.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "shared/AudioManager.h"

namespace fr {

FR_REGISTER_COMPONENT(GiftBox);

namespace {
// A weight that can win: negative, zero and non-finite weights count as none.
double Weight(const LootItem& row) { return std::isfinite(row.probability) && row.probability > 0.0f ? row.probability : 0.0; }
}  // namespace

void GiftBox::Fields(FieldVisitor& v) {
  Field(v, "lootList", lootList);
  Field(v, "presentObjectName", presentObjectName);
  Field(v, "presentOpenObjectName", presentOpenObjectName);
  Field(v, "hasBeenClicked", hasBeenClicked);
  Field(v, "openSound", openSound);
}

void GiftBox::Methods(MethodBinder& m) { m.Method("Open", &GiftBox::Open); }

int GiftBox::ChooseLoot(const std::vector<LootItem>& loot, float r) {
  double total = 0.0;
  for (const LootItem& row : loot) total += Weight(row);
  if (!(total > 0.0) || !std::isfinite(total)) return -1;
  // Weights 1, 3 and 0 with r = 0.5 give a threshold of 2; the running sum goes 1, 4, so row 1
  // wins. With r = 0 the first row that has a positive weight wins, because the others are skipped
  // before the comparison.
  const double threshold = total * Mathf::Clamp01(r);
  double running = 0.0;
  int last = -1;
  for (int i = 0; i < static_cast<int>(loot.size()); ++i) {
    const double w = Weight(loot[i]);
    if (w <= 0.0) continue;
    running += w;
    last = i;
    if (running >= threshold) return i;
  }
  return last;  // rounding left the sum a hair short of the draw
}

Vector3 GiftBox::Landing(Vector3 box, float offset) {
  return {Mathf::Clamp(box.x + offset, kThrowMinX, kThrowMaxX), Mathf::Clamp(box.y, kThrowMinY, kThrowMaxY), box.z};
}

void GiftBox::Open() {
  if (hasBeenClicked || lootList.empty()) return;
  // Set before the draw, so a second pointer entry during the removal delay cannot open the box
  // again. MoneyManager reads the same flag to stop counting the box as waiting.
  hasBeenClicked = true;
  Transform* closed = transform()->Find(presentObjectName);
  Transform* open = transform()->Find(presentOpenObjectName);
  if (closed && open) {
    closed->gameObject()->SetActive(false);
    open->gameObject()->SetActive(true);
  }
  if (openSound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(openSound, 1.0f);
  }
  const int winner = ChooseLoot(lootList, Random::value());
  if (winner < 0) {
    Log::Warning("GiftBox {0}: no loot has a weight; the box goes empty.", gameObject()->name);
  } else {
    const LootItem& row = lootList[winner];
    for (int i = 0; i < row.quantity; ++i) Throw(row.prefab.get());
  }
  Destroy(gameObject(), kRemoveDelay);
}

void GiftBox::Throw(const GameObject* prefab) {
  if (!prefab) return;
  const Vector3 box = transform()->position();
  GameObject* copy = Instantiate(prefab, box, 0.0f);
  if (copy) copy->transform()->SetPosition(Landing(box, Random::Range(-kThrowSpread, kThrowSpread)));
}

}  // namespace fr
