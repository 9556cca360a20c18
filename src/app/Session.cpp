/*
 * Runs one engine from its creation to the process's exit code or to the next session's Start. Run
 * chooses seed and scene, loads the content, begins a fresh record, wires input and event
 * handlers, and gives control to the FrameLoop; afterwards it detaches what it lent to the backend
 * and writes the requested outputs. A record to play back first supplies its own seed, scene and
 * settings, and its events are the input until the player takes over. The order of the steps
 * matters, because the backend and the window outlive the session while the objects they point to
 * are locals of Run.
 */
#include "app/Session.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <vector>

#include "app/FrameLoop.h"
#include "app/InvariantChecker.h"
#include "app/Launch.h"
#include "app/RunSummary.h"
#include "app/StatsWriter.h"
#include "autoplay/Autoplayer.h"
#include "platform/content/ContentHash.h"
#include "platform/content/SceneDump.h"
#include "platform/content/Texts.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/SdlBackend.h"
#include "presentation/history/ContinueSlot.h"
#include "presentation/history/RunHistoryWriter.h"
#include "presentation/settings/LanguageSetting.h"
#include "shared/BattleEvents.h"
#include "shared/events/ContinueRequested.h"
#include "shared/events/ReplayRequested.h"

namespace fr::app {

namespace {

constexpr const char* kContinueLabel = Shown("继续上一局");
constexpr const char* kWatchLabel = Shown("快进到这一局");

// The continue slot lives beside the settings file, so the store is built just to learn which
// folder that is.
std::filesystem::path ConfigFolder(const std::string& configDir) { return SettingsStore(configDir).file().parent_path(); }

// Continuing `record`: all of it caught up, then the battle is the player's.
Start Continuing(RunRecord record) {
  // The frame count is read before the record is moved into the Start; the other way round it
  // would be read from a moved-from object. handOver keeps its default, true.
  Start start;
  start.catchUpTo = record.frames();
  start.record = std::move(record);
  start.label = kContinueLabel;
  return start;
}

}  // namespace

// Tells two failures apart: Peek finds nothing kept, or Take refuses what is kept for this game
// version and content hash. Both print their reason and return none, which main turns into exit
// code 1.
std::optional<Start> ContinueStart(const std::string& configDir, const std::filesystem::path& contentDir) {
  const ContinueSlot slot(ConfigFolder(configDir));
  if (!slot.Peek()) {
    std::cerr << "fiverows: there is no battle to continue in " << ConfigFolder(configDir).string() << "\n";
    return std::nullopt;
  }
  ContinueSlot::Refusal refusal{};
  std::optional<RunRecord> record = slot.Take(FIVEROWS_VERSION, ContentHash(contentDir), refusal);
  if (!record) {
    std::cerr << "fiverows: the battle kept in " << slot.recordFile().parent_path().string()
              << " cannot be continued here (the log says why); it was moved aside\n";
    return std::nullopt;
  }
  return Continuing(std::move(*record));
}

// Options, content folder, backend and font are held by reference, so the caller has to keep them
// alive as long as the session. `window` is null in a headless run.
Session::Session(const Options& options, const std::filesystem::path& contentDir, Backend& backend, sdl::SdlBackend* window,
                 const sdl::FontFace& font)
    : o_(options), contentDir_(contentDir), backend_(backend), window_(window), font_(font) {}

// Exit codes: 2 when the content does not load, 3 when an invariant broke, 1 for a missing scene,
// an output that could not be written or settings left unsaved, otherwise 0.
Session::Result Session::Run(Start start) {
  const bool playing = start.record.has_value();
  // A record's seed comes first, then --seed, then the clock. The microsecond count is cut to 32
  // bits, so clock seeds wrap round after 2^32 microseconds, about 71.6 minutes.
  const std::uint32_t seed =
      playing ? start.record->seed
              : o_.seed.value_or(static_cast<std::uint32_t>(
                    std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch()).count()));
  // A seed taken from the clock is known nowhere else before the run ends, so it is logged for
  // repeating the run.
  if (!o_.seed && !playing) Log::Info("seed {0}", seed);
  const std::string sceneName = playing ? start.record->scene : o_.scene;

  EngineConfig config;
  config.contentDir = contentDir_;
  config.configDir = o_.configDir;
  config.seed = seed;
  config.game = FIVEROWS_VERSION;
  Engine engine(backend_, config);
  // The engine's display starts as the window opened, so that a change of one setting keeps the others.
  engine.display() = o_.headless ? DisplaySettings{} : StoredDisplay(o_.configDir);
  try {
    engine.LoadContent();
  } catch (const ContentError& e) {
    std::cerr << e.what() << "\n";
    return {2, std::nullopt};
  }
  // A record plays with the settings its run began with: they change what the same input does. The
  // player's own come back when the battle is handed over, and are written again, since the playback
  // may have saved its own meanwhile.
  LanguageSetting::ApplyStored();
  // Taken before the record's settings replace them; the hand-over below restores this snapshot.
  const std::string players = engine.settings().Snapshot();
  if (playing && !start.record->settings.empty()) engine.settings().Restore(start.record->settings);
  RunRecord record;
  record.game = FIVEROWS_VERSION;
  record.content = ContentHash(contentDir_);
  record.seed = seed;
  record.scene = sceneName;
  // Taken after the restore, so the new record names the settings its frames are really played
  // with, also when it repeats an older record.
  record.settings = engine.settings().Snapshot();
  if (!engine.LoadSceneNow(sceneName)) {
    std::cerr << "fiverows: there is no scene \"" << sceneName << "\"\n";
    return {1, std::nullopt};
  }
  // Every session is recorded, for its history and for continuing it; --record also writes it out.
  backend_.SetRunRecord(&record);
  RunHistoryWriter history(engine, &record);
  // While a record is played back the history is on hold; the hand-over releases it.
  history.Hold(playing);

  std::unique_ptr<autoplay::Autoplayer> player;
  if (o_.autoplay) {
    // The value-initialised skill is Full, the first enumerator, and SkillFromName leaves it alone
    // for a name it does not know.
    autoplay::Autoplayer::Skill skill{};
    autoplay::Autoplayer::SkillFromName(*o_.autoplay, skill);
    player = std::make_unique<autoplay::Autoplayer>(skill);
  }
  InputScript playback;
  std::vector<InputEvent> device;
  if (playing) {
    playback = InputScript(start.record->events());
    backend_.SetInputSource(&playback);
    // The player's input waits aside (for the speed keys) until the record is played.
    if (window_) window_->DivertDevice(&device);
  } else {
    backend_.SetInputSource(player.get());
  }

  // Set by the two handlers below and read once the loop has returned. They capture locals by
  // reference, so they must not be called after Run has ended.
  std::optional<Start> next;
  BattleEvents::Current().Subscribe<ContinueRequested>(nullptr, [&](const ContinueRequested& asked) {
    next = Continuing(asked.record);
    engine.RequestQuit();
  });
  BattleEvents::Current().Subscribe<ReplayRequested>(nullptr, [&](const ReplayRequested& asked) {
    try {
      RunRecord watched = RunRecord::Load(asked.path);
      // An empty reason means that the record fits this version and the content loaded here.
      // Otherwise the handler returns before `next` is set and the current battle goes on.
      if (const std::string why = watched.Mismatch(FIVEROWS_VERSION, record.content); !why.empty()) {
        Log::Warning("{0} does not replay here: {1}", asked.path, why);
        return;
      }
      next = Start{std::move(watched), asked.from, true, kWatchLabel};
      engine.RequestQuit();
    } catch (const std::exception& e) {
      // A record that cannot be loaded is logged and leaves the current battle running.
      Log::Warning("{0}", e.what());
    }
  });

  std::unique_ptr<InvariantChecker> checker;
  if (o_.check) checker = std::make_unique<InvariantChecker>(engine);
  std::unique_ptr<StatsWriter> stats;
  if (!o_.stats.empty()) {
    stats = std::make_unique<StatsWriter>(engine, o_.stats);
    if (!stats->good()) {
      std::cerr << "fiverows: the stats file " << o_.stats << " could not be opened\n";
      return {1, std::nullopt};
    }
  }

  FrameLoop loop(o_, engine, window_, font_, checker.get(), stats.get());
  loop.RecordInto(&record);
  // Frames are counted across sessions: after a session of 900 frames, the next one starts from
  // 900, and if it plays 600 the summary says 1500.
  loop.CountFrom(framesPlayed_);
  if (playing) {
    loop.Play({&*start.record, &device, start.catchUpTo, start.handOver,
               [&] {
                 // From here the input is the autoplayer's, or no source at all (null) without
                 // --autoplay. The player's settings are restored before they are saved and before
                 // the language is applied, so that both steps work on the player's values.
                 backend_.SetInputSource(player.get());
                 history.Hold(false);
                 engine.settings().Restore(players);
                 engine.settings().Save();
                 LanguageSetting::ApplyStored();
               },
               start.label});
  }
  const FrameLoop::End end = loop.Run();
  framesPlayed_ += end.frames;
  // The input source, the record and the diverted events are locals of Run. The backend and the
  // window live on into the next session and would otherwise keep pointers to dead objects.
  backend_.SetInputSource(nullptr);
  backend_.SetRunRecord(nullptr);
  if (window_) window_->DivertDevice(nullptr);
  record.exit = end.exit;
  // A run that broke an invariant keeps its record too: it is how the break is played again.
  const bool recorded = o_.record.empty() || record.Save(o_.record);
  if (!end.broken.empty()) {
    std::cerr << "fiverows: " << end.broken << "\n";
    return {3, std::nullopt};
  }
  // The last stats line reads the spawner and the board, so it is written before the engine shuts
  // down.
  if (stats) stats->Finish(end.exit);
  engine.Shutdown();
  // A following session skips the screenshot, the dump and the summary: those belong to the
  // session that ends the process.
  if (next) return {0, std::move(next)};
  // Drawn here if the loop has not taken the shot already.
  if (!o_.screenshot.empty() && !end.shot && !TakeScreenshot(engine, font_, o_.screenshot)) return {1, std::nullopt};

  if (!recorded) {
    std::cerr << "fiverows: the record could not be written to " << o_.record << "\n";
    return {1, std::nullopt};
  }
  if (!o_.dump.empty()) {
    std::ofstream out(o_.dump, std::ios::binary | std::ios::trunc);
    out << DumpScene(engine) << "\n";
    // Tested after the write, so one check covers a file that did not open and a write that
    // failed.
    if (!out) {
      std::cerr << "fiverows: the dump could not be written to " << o_.dump << "\n";
      return {1, std::nullopt};
    }
  }
  std::cout << RunSummary(engine, framesPlayed_, seed, end.exit) << std::endl;
  // Still dirty after the shutdown's save: the player's changes are lost, which the exit code says.
  return {engine.settings().dirty() ? 1 : 0, std::nullopt};
}

}  // namespace fr::app
