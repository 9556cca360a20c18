#include "app/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "app/InvariantChecker.h"
#include "app/StatsWriter.h"
#include "platform/content/Texts.h"
#include "platform/core/Format.h"
#include "platform/engine/Engine.h"
#include "platform/input/RunRecord.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlBackend.h"
#include "waves/BattleOutcome.h"

namespace fr::app {

bool TakeScreenshot(Engine& engine, const sdl::FontFace& font, const std::string& file) {
  sdl::OffscreenTarget target(1920, 1080, font);
  target.Draw(engine.graphics().BuildDrawList(), sdl::View::Of(Camera::main()));
  return target.SavePng(file);
}

FrameLoop::FrameLoop(const Options& options, Engine& engine, sdl::SdlBackend* window, const sdl::FontFace& font, InvariantChecker* checker,
                     StatsWriter* stats)
    : o_(options), engine_(engine), window_(window), font_(font), checker_(checker), stats_(stats) {}

std::string FrameLoop::Stop(std::uint64_t sessionFrames) const {
  const std::uint64_t frames = framesBefore_ + sessionFrames;
  if (o_.frames && frames >= *o_.frames) return "frames";
  if (!o_.seconds) return "";
  if (window_) return engine_.clock().time() >= *o_.seconds - 1e-9 ? "seconds" : "";
  // Headless frames are fixed steps, so --seconds is a whole number of them; a summed float clock would
  // fall just short of the mark and run one frame too many.
  const auto headlessFrames = static_cast<std::uint64_t>(std::llround(std::min(*o_.seconds * o_.fps, 1e18)));
  return frames >= headlessFrames ? "seconds" : "";
}

bool FrameLoop::Step(double dt, End& end) {
  engine_.Frame(dt);
  if (record_) record_->AddStep(dt);
  ++end.frames;
  if (checker_) {
    end.broken = checker_->Check(end.frames);
    if (!end.broken.empty()) return false;
  }
  if (stats_) stats_->Poll();
  if (o_.untilOutcome) {
    if (const BattleOutcome* outcome = BattleOutcome::Instance(); outcome && outcome->outcome() != BattleOutcome::Outcome::Playing) {
      end.exit = "outcome";
      return false;
    }
  }
  if (!o_.screenshot.empty() && o_.screenshotAt && end.frames == *o_.screenshotAt) end.shot = TakeScreenshot(engine_, font_, o_.screenshot);
  return !engine_.quitRequested();
}

namespace {

// What a window shows while a run is caught up: the label over a bar filled to `done` (0 to 1).
std::vector<DrawItem> CatchUpScreen(double done, const std::string& label) {
  const auto quad = [](float x, float y, float w, float h, Color color, float fill) {
    DrawItem item;
    item.kind = DrawItem::Kind::Quad;
    item.screenSpace = true;
    item.tx = x;
    item.ty = y;
    item.size = {w, h};
    item.pivot = {0.0f, 0.5f};
    item.color = color;
    item.fill = fill;
    return item;
  };
  std::vector<DrawItem> items;
  items.push_back(quad(0, 540, 1920, 1080, Color{0.08f, 0.12f, 0.08f, 1}, 1));
  items.push_back(quad(456, 500, 1008, 48, Color{0.25f, 0.3f, 0.25f, 1}, 1));
  items.push_back(quad(460, 500, 1000, 40, Color{0.55f, 0.85f, 0.35f, 1}, static_cast<float>(std::clamp(done, 0.0, 1.0))));
  DrawItem text = quad(460, 600, 1000, 80, Color{1, 1, 1, 1}, 1);
  text.kind = DrawItem::Kind::Text;
  text.text = Format("{0}  {1}%", Texts::Show(label), static_cast<int>(std::floor(std::clamp(done, 0.0, 1.0) * 100)));
  text.fontSize = 44;
  items.push_back(std::move(text));
  for (std::size_t i = 0; i < items.size(); ++i) items[i].sequence = i;
  return items;
}

}  // namespace

void FrameLoop::ReadSpeedKeys() {
  for (const InputEvent& e : *playback_.device) {
    if (e.kind != InputEvent::Kind::KeyDown) continue;
    if (e.key == KeyCode::Alpha1) replaySpeed_ = 1.0;
    if (e.key == KeyCode::Alpha2) replaySpeed_ = 4.0;
    if (e.key == KeyCode::Alpha3) replaySpeed_ = 0.25;
    if (e.key == KeyCode::Space) replaySpeed_ = replaySpeed_ == 0.0 ? 1.0 : 0.0;
  }
  playback_.device->clear();
}

bool FrameLoop::CatchUp(End& end) {
  RunRecord& record = *playback_.record;
  const std::uint64_t target = std::min(playback_.catchUpTo, record.frames());
  const double share = 1.0 / static_cast<double>(std::max<std::uint64_t>(target, 1));
  if (window_) window_->HoldSound(true);
  auto shown = std::chrono::steady_clock::time_point{};
  bool going = true;
  while (going && end.frames < target) {
    if (std::string stop = Stop(end.frames); !stop.empty()) {
      end.exit = stop;
      going = false;
      break;
    }
    going = Step(record.StepAt(end.frames), end);
    // The progress shows a few times a second; the window stays responsive meanwhile (its close ends the run).
    if (!window_ || end.frames % 64 != 0) continue;
    if (const auto now = std::chrono::steady_clock::now(); now - shown > std::chrono::milliseconds(50)) {
      shown = now;
      window_->CollectNow(*playback_.device);
      playback_.device->clear();
      window_->Present(CatchUpScreen(static_cast<double>(end.frames) * share, playback_.label), sdl::View::Of(Camera::main()));
      going = going && !window_->CloseRequested();
    }
  }
  if (window_) window_->HoldSound(false);
  playback_.catchUpTo = 0;
  return going;
}

void FrameLoop::HandOver() {
  if (window_) window_->DivertDevice(nullptr);
  playback_.record = nullptr;
  if (playback_.onHandOver) playback_.onHandOver();
}

FrameLoop::End FrameLoop::Run() {
  End end;
  const double frameTime = 1.0 / o_.fps;
  auto last = std::chrono::steady_clock::now();
  double owed = 0;  // a window's replay: the real time, times the speed, that frames have not played yet
  while (true) {
    if (std::string stop = Stop(end.frames); !stop.empty()) {
      end.exit = stop;
      return end;
    }
    RunRecord* replay = playback_.record;
    if (replay && end.frames < playback_.catchUpTo) {
      if (!CatchUp(end)) return end;
      last = std::chrono::steady_clock::now();
      continue;
    }
    const auto now = std::chrono::steady_clock::now();
    const double elapsed = std::chrono::duration<double>(now - last).count();
    last = now;
    if (replay && end.frames >= replay->frames()) {
      if (!playback_.handOver) {
        end.exit = replay->exit;
        return end;
      }
      // The record is played: the battle is the player's from here.
      HandOver();
      replay = nullptr;
    }
    if (replay && window_) {
      window_->CollectNow(*playback_.device);
      ReadSpeedKeys();
      // A stall does not make the replay race to catch up: at most a third of a second is owed.
      owed = std::min(owed + elapsed * replaySpeed_, 1.0 / 3.0 * std::max(replaySpeed_, 1.0));
      while (end.frames < replay->frames() && owed >= replay->StepAt(end.frames)) {
        const double dt = replay->StepAt(end.frames);
        owed -= dt;
        if (!Step(dt, end)) return end;
        if (std::string stop = Stop(end.frames); !stop.empty()) {
          end.exit = stop;
          return end;
        }
      }
      if (window_->CloseRequested()) return end;
    } else {
      // A window's steps are whole microseconds: a record of them stays short, and replays them exactly.
      const double dt = replay ? replay->StepAt(end.frames) : window_ ? std::round(elapsed * 1e6) / 1e6 : frameTime;
      if (!Step(dt, end)) return end;
    }
    if (window_) {
      window_->Present(engine_.graphics().BuildDrawList(), sdl::View::Of(Camera::main()));
      window_->PaceFrame();
    }
  }
}

}  // namespace fr::app
