/*
 * Builds the JSON object that closes a run, key by key, from the engine, its scene and the
 * counters that the game keeps in RunStatistics. Session calls it after Engine::Shutdown, so what
 * it reads has to be readable at that point. The battle's managers are looked up through
 * Instance() and tested for null, and a neutral value stands in for a missing one, so a reader of
 * the line finds the same keys in each summary.
 */
#include "app/RunSummary.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/BoardFigures.h"
#include "board/cards/Card.h"
#include "board/shop/RefreshHandler.h"
#include "board/sun/SunValueManager.h"
#include "bonds/goldlight/BondJg.h"
#include "bonds/money/MoneyManager.h"
#include "plants/Plantsx.h"
#include "plants/Zwjc.h"
#include "platform/engine/Engine.h"
#include "presentation/settings/GameSpeed.h"
#include "shared/RunStatistics.h"
#include "waves/BattleOutcome.h"
#include "waves/Zombie.h"
#include "waves/ZombieSpawner.h"

namespace fr::app {

std::string RunSummary(Engine& engine, std::uint64_t frames, std::uint32_t seed, const std::string& exit) {
  // An ordered_json keeps its keys in the order they are added, which a plain json object would
  // sort by name. Game time is rounded to six decimals: 12.34567891 is written as 12.345679.
  nlohmann::ordered_json summary = {{"frames", frames},
                                    {"gameSeconds", std::round(engine.clock().time() * 1e6) / 1e6},
                                    {"seed", seed},
                                    {"scene", engine.scene().name},
                                    {"exit", exit}};
  const RunStatistics& stats = RunStatistics::Current();
  const ZombieSpawner* spawner = ZombieSpawner::Instance();
  // Without a spawner the wave is an empty string and the cleared count 0, not missing keys.
  summary["wave"] = spawner ? spawner->currentWaveName() : "";
  summary["wavesCleared"] = spawner ? spawner->wavesCleared() : 0;
  const std::vector<Zombie*> zombies = engine.scene().FindObjectsOfType<Zombie>();
  // A Zombie object can be in the scene and no longer fight, so the list's size would count too
  // many.
  summary["zombiesAlive"] = std::count_if(zombies.begin(), zombies.end(), [](const Zombie* z) { return z->StillFighting(); });
  summary["zombiesKilled"] = stats.zombiesKilled;
  const BattleOutcome* outcome = BattleOutcome::Instance();
  // No BattleOutcome reads the same as an undecided battle.
  summary["outcome"] = BattleOutcome::Name(outcome ? outcome->outcome() : BattleOutcome::Outcome::Playing);
  summary["paused"] = GameSpeed::MenuPaused();
  summary["timeScale"] = engine.clock().timeScale();
  summary["zombiesReachedHouse"] = stats.zombiesReachedHouse;
  // The null test comes first and also makes the value a plain false without a spawner.
  summary["bossAlive"] = spawner && spawner->bossAlive();
  // Plants a luck draw shows are offers and a seed card's preview is not planted yet: not the player's.
  summary["plantsAlive"] =
      engine.scene().FindObjectsOfType<Plantsx>().size() - RefreshHandler::PlantsOnShow().size() - Card::Previews().size();
  const BoardFigures board = CountBoard();
  summary["plantsOnField"] = board.onField;
  summary["plantsOnBench"] = board.onBench;
  summary["plantsEaten"] = stats.plantsEaten;
  summary["shotsFired"] = stats.shotsFired;
  summary["shotsConverted"] = stats.shotsConverted;
  summary["damageDealt"] = stats.damageDealt;
  summary["plantsBought"] = stats.plantsBought;
  summary["seedCardsPlaced"] = stats.seedCardsPlaced;
  summary["merges"] = stats.merges;
  summary["sunCollected"] = stats.sunCollected;
  summary["enhancementsTaken"] = stats.enhancementsTaken;
  summary["itemsDropped"] = stats.itemsDropped;
  summary["itemsEquipped"] = stats.itemsEquipped;
  summary["waterDropsFired"] = stats.waterDropsFired;
  summary["trapsPlaced"] = stats.trapsPlaced;
  summary["pickupsShovelled"] = stats.pickupsShovelled;
  summary["bonds"] = BondLevels();
  const MoneyManager* purse = MoneyManager::Instance();
  summary["money"] = purse ? purse->money : 0;
  summary["giftBoxes"] = stats.giftBoxes;
  const BondJg* gold = BondJg::Instance();
  summary["goldLightCounter"] = gold ? gold->counter : 0;
  // Looked up rather than through Zwjc::Instance(), which would make a counter for the report.
  const std::vector<Zwjc*> devour = engine.scene().FindObjectsOfType<Zwjc>();
  // With several counters in the scene, the first one found is reported.
  summary["devourPower"] = devour.empty() ? 0 : devour.front()->GetAddPower();
  const SunValueManager* economy = SunValueManager::Instance();
  summary["sun"] = economy ? economy->totalValue : 0;
  summary["level"] = economy ? economy->currentLevel : 0;
  summary["experience"] = economy ? economy->currentExperience : 0;
  // Without an indent argument dump() puts the object on one line, and line breaks inside strings
  // are escaped, so the summary stays a single line.
  return summary.dump();
}

}  // namespace fr::app
