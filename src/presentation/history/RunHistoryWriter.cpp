/*
 * Writes one JSON line for the battle in the current scene when that scene is left or the game
 * quits. Begin stores the clock, the kill count and the frame as a baseline; the unloading and
 * quitting events lead to End, which measures against that baseline, reads the spawner, board and
 * bonds as they stand, and appends the line through RunHistory. With a session record, End also
 * cuts out the part to be stored with the line and fills or empties the continue slot. Once End
 * has written, it does nothing more until the next Begin.
 */
#include "presentation/history/RunHistoryWriter.h"

#include <cmath>
#include <ctime>
#include <map>
#include <nlohmann/json.hpp>

#include "board/planting/PlantingSystem.h"
#include "board/planting/SjplantManager.h"
#include "bonds/registry/BondDisplaySystem.h"
#include "bonds/registry/BondItemUI.h"
#include "equipment/Item.h"
#include "plants/Plantsx.h"
#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/input/RunRecord.h"
#include "presentation/history/ContinueSlot.h"
#include "presentation/history/RunHistory.h"
#include "shared/RunStatistics.h"
#include "waves/BattleOutcome.h"
#include "waves/ZombieSpawner.h"

namespace fr {

namespace {

std::string Mode(const std::string& scene, const ZombieSpawner* spawner) {
  static const std::map<std::string, std::string> kModes = {
      {"Battle", "battle"}, {"Endless", "endless"}, {"Skirmish", "skirmish"}, {"BossFight", "boss"}};
  if (spawner && spawner->isEndless) return "endless";  // also a won battle that went on
  const auto mode = kModes.find(scene);
  // A scene that is not in the table is written under its own name.
  return mode != kModes.end() ? mode->second : scene;
}

// A decided battle keeps its result whatever comes next. An undecided one depends on `next`: the
// same scene again is a restart, while another scene or the empty name of a quitting game gives
// "quit".
std::string Outcome(const BattleOutcome& outcome, const std::string& scene, const std::string& next) {
  if (outcome.outcome() != BattleOutcome::Outcome::Playing) return BattleOutcome::Name(outcome.outcome());
  return next == scene ? "restarted" : "quit";
}

// The lawn's plants in board order, each with its star and items; the bench is not the lawn.
nlohmann::ordered_json Lawn() {
  // Made an array explicitly, so an empty lawn is written as [] and not as null.
  nlohmann::ordered_json lawn = nlohmann::ordered_json::array();
  const PlantingSystem* board = PlantingSystem::Instance();
  if (!board) return lawn;
  for (const Transform* position : board->GetAllPlantingPositions()) {
    const GameObject* plant = PlantingSystem::PlantOn(position);
    const Plantsx* record = plant ? plant->GetComponent<Plantsx>() : nullptr;
    if (!record || PlantingSystem::IsBattlePosition(position)) continue;
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const Ref<Item>& item : record->equippedItems) {
      // An empty reference is skipped, so the list can be shorter than equippedItems.
      if (const Item* i = item.get()) items.push_back(i->name);
    }
    // The star is looked up by plantname, while the line shows xsname.
    lawn.push_back({{"plant", record->xsname}, {"star", SjplantManager::GetStarLevel(record->plantname)}, {"items", std::move(items)}});
  }
  return lawn;
}

nlohmann::ordered_json Bonds() {
  nlohmann::ordered_json bonds = nlohmann::ordered_json::object();
  if (const BondDisplaySystem* tracker = BondDisplaySystem::Instance()) {
    for (const auto& [code, entry] : tracker->displayedBonds) {
      if (entry) bonds[code] = entry->level;
    }
  }
  return bonds;
}

}  // namespace

RunHistoryWriter::RunHistoryWriter(Engine& engine, const RunRecord* record) : engine_(engine), record_(record) {
  // Begin is called directly here because the handler below runs only for scenes loaded from now
  // on.
  Begin();
  loaded_ = engine_.sceneLoaded().Subscribe([this](const std::string&) {
    Begin();
    ++startFrame_;  // loaded at the end of a frame: the battle begins with the next
  });
  unloading_ = engine_.sceneUnloading().Subscribe([this](const std::string& next) { End(next); });
  quitting_ = engine_.quittingEvent().Subscribe([this] { End(""); });
}

RunHistoryWriter::~RunHistoryWriter() {
  // The handlers capture `this`, so they must be gone before the writer is. The engine has to
  // outlive the writer for the same reason.
  engine_.sceneLoaded().Unsubscribe(loaded_);
  engine_.sceneUnloading().Unsubscribe(unloading_);
  engine_.quittingEvent().Unsubscribe(quitting_);
}

void RunHistoryWriter::Begin() {
  startTime_ = engine_.clock().time();
  startKills_ = RunStatistics::Current().zombiesKilled;
  startFrame_ = engine_.clock().frameCount();
  // Arms End again; without this only the first battle of a session would be written.
  written_ = false;
}

void RunHistoryWriter::End(const std::string& next) {
  const BattleOutcome* outcome = BattleOutcome::Instance();
  // A scene without a BattleOutcome has no battle. These early returns leave written_ as it was,
  // so a call skipped by held_ does not use up the battle's one line.
  if (written_ || !outcome || held_) return;
  written_ = true;
  const ZombieSpawner* spawner = ZombieSpawner::Instance();
  const std::string& scene = engine_.scene().name;
  const std::time_t now = std::time(nullptr);
  const std::uint32_t seed = engine_.config().seed;
  // The differences from Begin's baseline give this battle's own time and kills. Seconds are
  // rounded to hundredths: 12.3456 becomes 1234.56, then 1235, then 12.35. Without a spawner the
  // wave is empty and the count is 0.
  nlohmann::ordered_json line = {{"date", RunHistory::UtcStamp(now, "%Y-%m-%dT%H:%M:%SZ")},
                                 {"mode", Mode(scene, spawner)},
                                 {"scene", scene},
                                 {"seed", seed},
                                 {"outcome", Outcome(*outcome, scene, next)},
                                 {"wave", spawner ? spawner->currentWaveName() : ""},
                                 {"wavesCleared", spawner ? spawner->wavesCleared() : 0},
                                 {"gameSeconds", std::round((engine_.clock().time() - startTime_) * 100.0) / 100.0},
                                 {"kills", RunStatistics::Current().zombiesKilled - startKills_},
                                 {"lawn", Lawn()},
                                 {"bonds", Bonds()}};
  // Built from the same `now` as the date, so the id and the line agree on the time.
  const std::string idBase = RunHistory::UtcStamp(now, "%Y%m%d-%H%M%S-") + std::to_string(seed);
  const RunHistory history(RunHistory::CurrentFolder());
  if (!record_) {
    history.Append(std::move(line), idBase);
    return;
  }
  // A battle left by a click (a quit or menu button) would be left again when its record is played: the
  // record ends before that click's press. A window closed, or a run's end, is no input of the battle's.
  const std::uint64_t frame = engine_.clock().frameCount();
  // A scene change counts as a click; a quit, where `next` is empty, counts only when it was asked
  // for.
  const bool clicked = !next.empty() || engine_.quitAsked();
  const RunRecord played = record_->Until(clicked ? record_->BeforeLastPress(frame) : record_->SettledBefore(frame));
  const ContinueSlot slot(RunHistory::CurrentFolder());
  if (line["outcome"] == "quit") {
    slot.Keep(played, {line["wave"].get<std::string>(), line["mode"].get<std::string>()});
  } else {
    slot.Discard();
  }
  // The line is moved away here, so the slot above has to read its wave and mode first.
  history.Append(std::move(line), idBase, &played, startFrame_);
}

}  // namespace fr
