/*
 * Runs a real engine on a headless backend for the tests and steps it by hand. Restart builds the
 * engine, the gestures queue input events stamped with the current frame, and Step runs the frames
 * that consume them.
 */
#include "support/EngineFixture.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

namespace fr::test {

// Process id and counter keep folders apart between and within processes, as in
// "fiverows-config-4711-0"; leftovers under a reused id are cleared first.
std::filesystem::path MakeTempDir(const std::string& prefix) {
  static std::atomic<int> counter{0};
  const auto dir = std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

EngineFixture::EngineFixture() : configDir_(MakeTempDir("fiverows-config")) { Restart(); }

EngineFixture::~EngineFixture() {
  // The engine was given this folder, so it must be gone before the folder is.
  engine_.reset();
  std::filesystem::remove_all(configDir_);
}

void EngineFixture::Restart(const std::filesystem::path& content) {
  // The old engine refers to `backend`, so it ends before the backend is replaced. Object pointers
  // from before a restart are dead afterwards.
  engine_.reset();
  backend = HeadlessBackend();
  EngineConfig config;
  config.contentDir = content;
  config.configDir = configDir_;
  config.seed = 1;
  engine_ = std::make_unique<Engine>(backend, config);
  if (!content.empty()) engine_->LoadContent();
}

std::string EngineFixture::RestartError(const std::filesystem::path& content) {
  try {
    Restart(content);
  } catch (const ContentError& e) {
    return e.what();
  }
  return "";
}

void EngineFixture::Step(int frames, double frameTime) {
  for (int i = 0; i < frames; ++i) engine_->Frame(frameTime);
}

void EngineFixture::AdvanceSeconds(double seconds) {
  // The 1e-9 keeps rounding in the summed frame times from costing an extra frame; the guard ends
  // the loop if game time stands still.
  const double end = engine_->clock().time() + seconds - 1e-9;
  int guard = 0;
  while (engine_->clock().time() < end && guard++ < 1000000) Step();
}

GameObject* EngineFixture::Make(const std::string& name, GameObject* parent) {
  GameObject* object = GameObject::Create(name);
  if (parent) object->transform()->SetParent(parent->transform(), false);
  return object;
}

void EngineFixture::Click(Vector2 at, int button) {
  MouseMove(at);
  Step();
  MouseDown(button, at);
  Step();
  MouseUp(button, at);
  Step();
}

void EngineFixture::Drag(Vector2 from, Vector2 to) {
  MouseMove(from);
  Step();
  MouseDown(0, from);
  Step();
  MouseMove({from.x + 10.0f, from.y});
  Step();
  MouseMove(to);
  Step();
  MouseUp(0, to);
  Step();
}

void EngineFixture::Inject(InputScript::Event e) {
  // Stamped with the current count, the event is due in the very next frame.
  e.frame = engine_->clock().frameCount();
  backend.script().Add(e);
}

void EngineFixture::Key(InputScript::Event::Kind kind, KeyCode key) {
  InputScript::Event e;
  e.kind = kind;
  e.key = key;
  Inject(e);
}

void EngineFixture::Mouse(InputScript::Event::Kind kind, int button, Vector2 position) {
  InputScript::Event e;
  e.kind = kind;
  e.button = button;
  e.position = position;
  Inject(e);
}

TempContent::TempContent() : path_(MakeTempDir("fiverows-content")) {}

TempContent::~TempContent() { std::filesystem::remove_all(path_); }

void TempContent::Write(const std::string& relative, const std::string& text) const {
  const auto file = path_ / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

}  // namespace fr::test
