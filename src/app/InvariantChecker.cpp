/*
 * Judges a finished frame by walking the scene and reading the board's singletons, and turns the
 * first broken rule into one line of text; an empty string means nothing broke. CheckScene has to
 * run first, because it refills positions_, which CheckBonds then walks. Plants, sun and money are
 * checked as ledgers: the present amount must equal a base plus what RunStatistics recorded. Each
 * base is taken at the ledger's first check after a scene load, so amounts a scene brings along
 * are not taken for unrecorded changes. A missing singleton skips the checks that depend on it.
 */
#include "app/InvariantChecker.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "board/cards/Card.h"
#include "board/planting/PlantingSystem.h"
#include "board/shop/RefreshHandler.h"
#include "board/sun/SunValueManager.h"
#include "bonds/goldlight/BondJg.h"
#include "bonds/money/MoneyManager.h"
#include "bonds/registry/BondDisplaySystem.h"
#include "equipment/DragAndDropSystem.h"
#include "equipment/Item.h"
#include "plants/PlantHealth.h"
#include "plants/Plantsx.h"
#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "presentation/settings/GameSpeed.h"
#include "shared/RunStatistics.h"
#include "waves/BattleOutcome.h"

namespace fr {

namespace {

// One NaN or infinite axis is enough to fail the whole vector.
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The result is never empty, which the callers rely on to tell a break from a pass. A null
// `object` blames the scene as a whole. With the detail "2 plants" at frame 12 the line ends in
// "after frame 12: 2 plants".
std::string Broken(const char* invariant, const GameObject* object, std::uint64_t frame, const std::string& detail = {}) {
  std::string line =
      Format("invariant \"{0}\" broken by {1} after frame {2}", invariant, object ? object->path() : std::string("the scene"), frame);
  if (!detail.empty()) line += ": " + detail;
  return line;
}

}  // namespace

InvariantChecker::InvariantChecker(Engine& engine) : engine_(engine) {
  // One flag per ledger, since each is cleared by its own check: while there is no purse or sun
  // manager, or an earlier rule breaks first, that ledger's flag stays set and its base is taken
  // later.
  sceneLoaded_ = engine_.sceneLoaded().Subscribe([this](const std::string&) { rebase_ = rebaseSun_ = rebaseMoney_ = true; });
}

// The handler captured `this`, so it must be gone before the checker is; the engine therefore has
// to outlive the checker.
InvariantChecker::~InvariantChecker() { engine_.sceneLoaded().Unsubscribe(sceneLoaded_); }

std::string InvariantChecker::Check(std::uint64_t frame) {
  if (std::string broken = CheckScene(frame); !broken.empty()) return broken;
  // Spending checks the price first, so the purse never goes below zero.
  if (const SunValueManager* economy = SunValueManager::Instance();
      economy && (economy->totalValue < 0 || economy->currentExperience < 0)) {
    return Broken("sun and experience are not negative", economy->gameObject(), frame,
                  Format("sun {0}, experience {1}", economy->totalValue, economy->currentExperience));
  }
  if (std::string broken = CheckBonds(frame); !broken.empty()) return broken;
  if (std::string broken = CheckItems(frame); !broken.empty()) return broken;
  // Exactly the cap still passes; one more breaks the rule.
  if (BondJg* gold = BondJg::Instance(); gold && gold->LivePrizeCount() > gold->maxLivePrizes) {
    return Broken("the gold-light jackpot keeps at most its cap of prizes alive", gold->gameObject(), frame,
                  Format("{0} of {1}", gold->LivePrizeCount(), gold->maxLivePrizes));
  }
  // Without a panel only the time scale is judged. With one, a hidden parent breaks the rule as
  // much as hiding the panel itself, since activeInHierarchy is asked.
  if (const BattleOutcome* outcome = BattleOutcome::Instance(); outcome && outcome->halted()) {
    const GameObject* panel = outcome->stoppedBehind();
    if (Time::timeScale() != 0.0f || (panel && !panel->activeInHierarchy())) {
      return Broken("an ended battle stays stopped behind its panel", outcome->gameObject(), frame,
                    Format("time scale {0}", Time::timeScale()));
    }
  }
  // A stop outranks the running speed. The comparison is exact, so a scale written by anything
  // else shows up even when it is only slightly off.
  if (const float asked = GameSpeed::Stopped() ? 0.0f : GameSpeed::Running(); Time::timeScale() != asked) {
    return Broken("the time scale is what the pause menu, the speed toggles and the battle's end ask for", nullptr, frame,
                  Format("time scale {0}, asked {1}", Time::timeScale(), asked));
  }
  if (std::string broken = CheckMoney(frame); !broken.empty()) return broken;
  return CheckSun(frame);
}

std::string InvariantChecker::CheckMoney(std::uint64_t frame) {
  const MoneyManager* purse = MoneyManager::Instance();
  if (!purse) return {};
  const RunStatistics& stats = RunStatistics::Current();
  // Widened before the multiplication, so that many boxes cannot overflow an int.
  const long long spent = static_cast<long long>(MoneyManager::kGiftBoxPrice) * stats.giftBoxes;
  if (rebaseMoney_) {
    // With 1000 money, 300 gained and one box at 888, the base is 1000 - (300 - 888) = 1588. If 50
    // more is gained, 1588 + 350 - 888 = 1050 is expected.
    moneyFromScene_ = purse->money - (stats.moneyGained - spent);
    rebaseMoney_ = false;
  }
  // In the frame that took the base the sum holds by construction, so only a negative purse can
  // fail there.
  if (purse->money < 0 || purse->money != moneyFromScene_ + stats.moneyGained - spent) {
    return Broken("money changes only by coins gained and 888 a gift box", purse->gameObject(), frame,
                  Format("money {0}, {1} from the scene + {2} gained - {3} boxes", purse->money, moneyFromScene_, stats.moneyGained,
                         stats.giftBoxes));
  }
  return {};
}

std::string InvariantChecker::CheckItems(std::uint64_t frame) {
  const DragAndDropSystem* items = DragAndDropSystem::Instance();
  // Without the drag system the plants' item lists go unchecked as well.
  if (!items) return {};
  const Transform* area = items->fallbackUIObject.get();
  const GameObject* dragged = items->draggingObject.get();
  for (const Item* item : engine_.scene().FindObjectsOfType<Item>(true)) {
    const GameObject* object = item->gameObject();
    // An item made after this frame's first ticks (a drop from an animation event or a routine) goes to
    // the item area at its own first tick, next frame.
    if (object->destroyPending() || !item->started()) continue;
    const Transform* parent = object->transform()->parent();
    // The parent is tested before the comparison, or an item without a parent would match an area
    // that is null too.
    if (object == dragged || (parent && parent == area)) continue;
    // Searched only for an item that neither lies in the area nor is carried, so the common cases
    // skip this scan of the scene.
    const auto draws = engine_.scene().FindObjectsOfType<RefreshHandler>(true);
    const bool onShow = std::any_of(draws.begin(), draws.end(), [&](const RefreshHandler* draw) {
      return std::any_of(draw->currentEquipments.begin(), draw->currentEquipments.end(),
                         [&](const Ref<GameObject>& shown) { return shown.get() == object; });
    });
    if (onShow) continue;  // on show in the supply draw, not yet the player's
    const Plantsx* wearer = parent ? parent->gameObject()->GetComponentInParent<Plantsx>() : nullptr;
    // Both sides must agree: the item's direct parent is the plant's holder, and the plant's list
    // names the item. An item left in the holder after it was dropped from the list breaks the
    // rule, and so does a listed one hanging elsewhere under the plant.
    const bool worn =
        wearer && parent == wearer->transform()->Find(DragAndDropSystem::kHolderPath) &&
        std::any_of(wearer->equippedItems.begin(), wearer->equippedItems.end(), [&](const Ref<Item>& on) { return on.get() == item; });
    if (!worn) return Broken("every item lies in the item area, is carried, on show in a draw, or worn by its plant", object, frame);
  }
  for (const Plantsx* plant : engine_.scene().FindObjectsOfType<Plantsx>()) {
    if (plant->equippedItems.size() > 3) {
      return Broken("a plant wears at most three items", plant->gameObject(), frame, Format("{0} items", plant->equippedItems.size()));
    }
    // A destroyed item would read as absent here: its bonuses stay on the plant with nothing to take them back.
    if (std::any_of(plant->equippedItems.begin(), plant->equippedItems.end(), [](const Ref<Item>& on) { return !on; })) {
      return Broken("a plant wears no destroyed item", plant->gameObject(), frame);
    }
  }
  return {};
}

std::string InvariantChecker::CheckBonds(std::uint64_t frame) {
  const BondDisplaySystem* bonds = BondDisplaySystem::Instance();
  if (!bonds) return {};
  // Bond, then plant code, then number of plants: two plants of one code sharing a bond give a
  // single entry of 2.
  std::map<std::string, std::map<std::string, int>> counted;
  for (const Transform* position : positions_) {
    // Plants on these positions add nothing, so a bond source kept for one of them shows as a
    // difference.
    if (PlantingSystem::IsBattlePosition(position)) continue;
    const GameObject* plant = PlantingSystem::PlantOn(position);
    if (!plant || plant->destroyPending()) continue;
    const Plantsx* attributes = plant->GetComponent<Plantsx>();
    for (const std::string& bond : attributes->bonds) ++counted[bond][attributes->plantCode];
  }
  // The maps are compared whole, so an entry left behind at 0 differs from no entry. The report
  // gives only the number of bonds on each side; when the two numbers are equal, the difference
  // lies in the plants under a bond.
  if (counted != bonds->bondSources) {
    return Broken("bonds count the plants on the lawn", bonds->gameObject(), frame,
                  Format("{0} bonds counted, {1} on the lawn", bonds->bondSources.size(), counted.size()));
  }
  return {};
}

std::string InvariantChecker::CheckSun(std::uint64_t frame) {
  const SunValueManager* economy = SunValueManager::Instance();
  if (!economy) return {};
  const RunStatistics& stats = RunStatistics::Current();
  if (rebaseSun_) {
    // With a total of 150, 100 counted and 50 spent, the base is 100. Once 25 more is counted, 100
    // + 125 - 50 = 175 is expected.
    sunFromScene_ = economy->totalValue - (stats.sunCounted - stats.sunSpent);
    // Sun lost before this scene is written off; only later losses count.
    sunLostBefore_ = stats.sunLost;
    rebaseSun_ = false;
  }
  // Tested ahead of the total, so that a stopped count routine is reported as such and not as a
  // plain mismatch.
  if (stats.sunLost != sunLostBefore_) {
    return Broken("every sun counted in is added to the total", economy->gameObject(), frame,
                  Format("{0} sun held by count routines stopped before they added it", stats.sunLost - sunLostBefore_));
  }
  const long long expected = sunFromScene_ + stats.sunCounted - stats.sunSpent;
  if (economy->totalValue != expected) {
    return Broken("sun changes only by counted gains and spending", economy->gameObject(), frame,
                  Format("sun {0}, {1} from the scene + {2} counted - {3} spent", economy->totalValue, sunFromScene_, stats.sunCounted,
                         stats.sunSpent));
  }
  return {};
}

std::string InvariantChecker::CheckScene(std::uint64_t frame) {
  Scene& scene = engine_.scene();
  const PlantingSystem* board = PlantingSystem::Instance();
  // Emptied even when there is no board, so that no pointers from an earlier scene remain for
  // CheckBonds.
  positions_.clear();
  if (board) positions_ = board->GetAllPlantingPositions();
  const GameObject* carried = board ? board->currentFollowingPlant.get() : nullptr;

  // One pass over the scene: its places, and its plants.
  long long live = 0, alive = 0;
  objects_ = scene.allObjects();
  std::vector<const GameObject*> shown = RefreshHandler::PlantsOnShow();
  const std::vector<const GameObject*> previews = Card::Previews();
  shown.insert(shown.end(), previews.begin(), previews.end());
  for (GameObject* object : objects_) {
    // An object waiting for destruction already counts as gone, so the statistics must have
    // recorded a plant's removal by this check too.
    if (object->destroyPending()) continue;
    const Transform* t = object->transform();
    // Applies to every object, which is why it stands before the plant filter.
    if (!Finite(t->localPosition()) || !Finite(t->localScale()) || !std::isfinite(t->localRotation())) {
      return Broken("every place is finite", object, frame);
    }
    const Plantsx* plant = object->GetComponent<Plantsx>();
    if (!plant) continue;
    // A drawn plant on show is an offer, a seed card's preview a plant not yet planted: neither is on the board.
    if (std::find(shown.begin(), shown.end(), object) != shown.end()) continue;
    // Two counts for two rules: `live` includes inactive plants and is held against the
    // statistics, `alive` only active ones and is held against the positions.
    ++live;
    if (object->activeInHierarchy()) ++alive;
    const Transform* parent = t->parent();
    const bool onPosition = parent && std::find(positions_.begin(), positions_.end(), parent) != positions_.end();
    if (!onPosition && object != carried) return Broken("a plant stands on a planting position", object, frame);
    if (const PlantHealth* health = object->GetComponent<PlantHealth>()) {
      // Both bounds are allowed, so a plant at 0 health passes here and is caught by isDead alone.
      if (health->currentHealth < 0 || health->currentHealth > health->maxHealth) {
        return Broken("a plant's health lies within 0 and its maximum", object, frame,
                      Format("{0} of {1}", health->currentHealth, health->maxHealth));
      }
      if (health->isDead) return Broken("a dead plant leaves the board", object, frame);
    }
    // A finite stored speed does not prove the total finite, so both are tested.
    if (!std::isfinite(plant->attackSpeed) || !std::isfinite(plant->totalattackSpeed())) {
      return Broken("a plant's attack speed is finite", object, frame);
    }
  }

  // The walk above shows that plants have a position; this one goes from the positions, to find
  // two plants sharing one. Children that are not plants are ignored.
  int onPositions = 0;
  for (const Transform* position : positions_) {
    int here = 0;
    for (const Transform* child : position->children()) {
      if (child->GetComponent<Plantsx>() && !child->gameObject()->destroyPending()) ++here;
    }
    if (here > 1) return Broken("one plant per position", position->gameObject(), frame, Format("{0} plants", here));
    if (PlantingSystem::PlantOn(position)) ++onPositions;
  }
  // The summary counts plants on the positions as field and bench, and the active plants as alive.
  if (onPositions != alive) {
    return Broken("the summary's field and bench plants are its live plants", nullptr, frame,
                  Format("{0} on positions, {1} alive", onPositions, alive));
  }

  const RunStatistics& stats = RunStatistics::Current();
  const long long recorded = static_cast<long long>(stats.plantsSet) - stats.plantsDestroyed;
  if (rebase_) {
    // A scene arriving with 4 plants when 10 were set and 8 destroyed gives 4 - 2 = 2. Setting one
    // more must then make 3 + 2 = 5 live.
    fromScene_ = live - recorded;
    rebase_ = false;
  }
  if (live != recorded + fromScene_) {
    return Broken(
        "plants come and go only as recorded", nullptr, frame,
        Format("{0} plants, {1} from the scene + {2} set - {3} destroyed", live, fromScene_, stats.plantsSet, stats.plantsDestroyed));
  }
  return {};
}

}  // namespace fr
