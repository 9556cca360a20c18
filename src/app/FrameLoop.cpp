#include "app/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "app/InvariantChecker.h"
#include "app/StatsWriter.h"
#include "platform/engine/Engine.h"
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

FrameLoop::End FrameLoop::Run() {
  End end;
  const double frameTime = 1.0 / o_.fps;
  auto last = std::chrono::steady_clock::now();
  while (true) {
    if (std::string stop = Stop(end.frames); !stop.empty()) {
      end.exit = stop;
      return end;
    }
    double dt = frameTime;
    if (window_) {
      const auto now = std::chrono::steady_clock::now();
      dt = std::chrono::duration<double>(now - last).count();
      last = now;
    }
    engine_.Frame(dt);
    ++end.frames;
    if (checker_) {
      end.broken = checker_->Check(end.frames);
      if (!end.broken.empty()) return end;
    }
    if (stats_) stats_->Poll();
    if (o_.untilOutcome) {
      if (const BattleOutcome* outcome = BattleOutcome::Instance(); outcome && outcome->outcome() != BattleOutcome::Outcome::Playing) {
        end.exit = "outcome";
        return end;
      }
    }
    if (window_) {
      window_->Present(engine_.graphics().BuildDrawList(), sdl::View::Of(Camera::main()));
      window_->PaceFrame();
    }
    if (!o_.screenshot.empty() && o_.screenshotAt && end.frames == *o_.screenshotAt)
      end.shot = TakeScreenshot(engine_, font_, o_.screenshot);
    if (engine_.quitRequested()) return end;
  }
}

}  // namespace fr::app
