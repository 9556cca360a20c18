/*
 * Writes the per-wave record as JSON lines. Poll attaches a handler to the current spawner, which
 * writes a line for each wave, and also watches for the battle's decision; Finish writes the
 * closing line if no decision has done so. Both paths go through WriteLine, which measures a
 * wave's damage against the total remembered at the previous clear. Once finished_ is set, nothing
 * more is written.
 */
#include "app/StatsWriter.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/BoardFigures.h"
#include "board/sun/SunValueManager.h"
#include "platform/engine/Engine.h"
#include "shared/RunStatistics.h"
#include "waves/BattleOutcome.h"
#include "waves/ZombieSpawner.h"

namespace fr::app {

namespace {

// Three decimals: 61.97183 becomes 61.972.
double Rounded(double value) { return std::round(value * 1000.0) / 1000.0; }

// The outcome object once it holds a decision; null while the battle is undecided or when there is
// no such object.
const BattleOutcome* Decision() {
  const BattleOutcome* outcome = BattleOutcome::Instance();
  return outcome && outcome->outcome() != BattleOutcome::Outcome::Playing ? outcome : nullptr;
}

}  // namespace

// An existing file is emptied. A failed open does not throw; good() tells the caller.
StatsWriter::StatsWriter(Engine& engine, const std::string& file) : engine_(engine), out_(file, std::ios::binary | std::ios::trunc) {}

void StatsWriter::Poll() {
  if (finished_) return;
  ZombieSpawner* spawner = ZombieSpawner::Instance();
  // Compared with the spawner heard last, so polling each frame does not subscribe twice and
  // double the lines.
  if (spawner && spawner != listened_.get()) {
    listened_.Reset(spawner);
    // Owned by the spawner: a later battle's spawner is listened to afresh.
    spawner->OnWaveStart.Subscribe(spawner, [this] {
      if (finished_) return;
      const BattleOutcome* outcome = BattleOutcome::Instance();
      WriteLine(BattleOutcome::Name(outcome ? outcome->outcome() : BattleOutcome::Outcome::Playing), "");
      // Moved on after the line is written: WriteLine still needs the old total to work out this
      // wave's damage. The wave's start is kept too, so that a final line can tell whether another
      // wave has begun.
      damageAtLastClear_ = RunStatistics::Current().damageDealt;
      if (const ZombieSpawner* cleared = ZombieSpawner::Instance()) lastClearedWaveStart_ = cleared->waveStartedAt();
    });
  }
  if (const BattleOutcome* decided = Decision()) {
    WriteLine(BattleOutcome::Name(decided->outcome()), "outcome");
    // Stops later waves and Finish from adding a line after the decision.
    finished_ = true;
  }
}

void StatsWriter::Finish(const std::string& exit) {
  if (finished_) return;
  finished_ = true;
  // Catches a decision made after the last Poll.
  if (const BattleOutcome* decided = Decision()) {
    WriteLine(BattleOutcome::Name(decided->outcome()), exit);
  } else {
    // A run stopped by its time limit, with exit "seconds", is reported as "time-out"; other
    // undecided ends keep the name for Playing.
    WriteLine(exit == "seconds" ? "time-out" : BattleOutcome::Name(BattleOutcome::Outcome::Playing), exit);
  }
}

void StatsWriter::WriteLine(const std::string& outcome, const std::string& exit) {
  const RunStatistics& stats = RunStatistics::Current();
  const ZombieSpawner* spawner = ZombieSpawner::Instance();
  const double now = engine_.clock().time();
  nlohmann::ordered_json line;
  line["wave"] = spawner ? spawner->currentWaveName() : "";
  line["waveIndex"] = spawner ? spawner->currentWaveIndex : -1;
  line["wavesCleared"] = spawner ? spawner->wavesCleared() : 0;
  line["gameSeconds"] = Rounded(now);
  line["outcome"] = outcome;
  // Wave lines pass an empty exit and have no such key, which sets them apart from the final line.
  if (!exit.empty()) line["exit"] = exit;
  const SunValueManager* economy = SunValueManager::Instance();
  line["sun"] = economy ? economy->totalValue : 0;
  line["level"] = economy ? economy->currentLevel : 0;
  line["experience"] = economy ? economy->currentExperience : 0;
  line["zombiesKilled"] = stats.zombiesKilled;
  line["plantsEaten"] = stats.plantsEaten;
  line["zombiesReachedHouse"] = stats.zombiesReachedHouse;
  // The wave's own figures: on a final line, the wave fought when the run ended; none when the run ended
  // between waves (a win comes with the last clear).
  const bool inWave = spawner && (exit.empty() || spawner->waveStartedAt() != lastClearedWaveStart_);
  const double waveSeconds = inWave ? std::max(0.0, now - spawner->waveStartedAt()) : 0.0;
  // With 5200 damage in total and 3000 at the last clear, the wave has 2200; over 35.5 seconds
  // that gives 61.972 per second. Between waves waveSeconds is 0 and the rate is written as 0, not
  // divided.
  const long long waveDamage = stats.damageDealt - damageAtLastClear_;
  line["healthSent"] = inWave ? spawner->waveHealthSent() : 0;
  line["damageDealt"] = waveDamage;
  line["waveSeconds"] = Rounded(waveSeconds);
  line["damagePerSecond"] = waveSeconds > 0.0 ? Rounded(static_cast<double>(waveDamage) / waveSeconds) : 0.0;
  line["damageDealtTotal"] = stats.damageDealt;
  line["sunCollected"] = stats.sunCollected;
  line["sunSpent"] = stats.sunSpent;
  line["plantsBought"] = stats.plantsBought;
  line["merges"] = stats.merges;
  line["enhancementsTaken"] = stats.enhancementsTaken;
  const BoardFigures board = CountBoard();
  line["plantsOnField"] = board.onField;
  line["plantsOnBench"] = board.onBench;
  line["lawn"] = board.lawn;
  line["bonds"] = BondLevels();
  // A negative value means there is no boss time to report, and the key is left out.
  if (spawner && spawner->bossSeconds() >= 0.0f) line["bossSeconds"] = Rounded(spawner->bossSeconds());
  out_ << line.dump() << '\n';
  // Flushed line by line, so a run that ends abruptly keeps the waves already written.
  out_.flush();
}

}  // namespace fr::app
