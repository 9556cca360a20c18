#include "app/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "app/InvariantChecker.h"
#include "app/StatsWriter.h"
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

std::string FrameLoop::Stop(std::uint64_t frames) const {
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

void FrameLoop::ReadSpeedKeys() {
  for (const InputEvent& e : *device_) {
    if (e.kind != InputEvent::Kind::KeyDown) continue;
    if (e.key == KeyCode::Alpha1) replaySpeed_ = 1.0;
    if (e.key == KeyCode::Alpha2) replaySpeed_ = 4.0;
    if (e.key == KeyCode::Alpha3) replaySpeed_ = 0.25;
    if (e.key == KeyCode::Space) replaySpeed_ = replaySpeed_ == 0.0 ? 1.0 : 0.0;
  }
  device_->clear();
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
    const auto now = std::chrono::steady_clock::now();
    const double elapsed = std::chrono::duration<double>(now - last).count();
    last = now;
    if (replay_ && end.frames >= replay_->frames()) {
      if (!window_) {
        end.exit = replay_->exit;
        return end;
      }
      // The record is played: the battle is the player's from here.
      window_->DivertDevice(nullptr);
      replay_ = nullptr;
    }
    if (replay_ && window_) {
      window_->CollectNow(*device_);
      ReadSpeedKeys();
      // A stall does not make the replay race to catch up: at most a third of a second is owed.
      owed = std::min(owed + elapsed * replaySpeed_, 1.0 / 3.0 * std::max(replaySpeed_, 1.0));
      while (end.frames < replay_->frames() && owed >= replay_->StepAt(end.frames)) {
        const double dt = replay_->StepAt(end.frames);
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
      const double dt = replay_ ? replay_->StepAt(end.frames) : window_ ? std::round(elapsed * 1e6) / 1e6 : frameTime;
      if (!Step(dt, end)) return end;
    }
    if (window_) {
      window_->Present(engine_.graphics().BuildDrawList(), sdl::View::Of(Camera::main()));
      window_->PaceFrame();
    }
  }
}

}  // namespace fr::app
