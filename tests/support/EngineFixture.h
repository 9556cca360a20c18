#pragma once
// A small headless world for tests: fixed 1/60 s frames, seed 1, captured log, a private config folder,
// and input injected into the frame that runs next.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessBackend.h"

namespace fr::test {

class EngineFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  EngineFixture();
  ~EngineFixture() override;

  Engine& engine() { return *engine_; }
  Scene& scene() { return engine_->scene(); }
  const std::filesystem::path& configDir() const { return configDir_; }

  // Replaces the engine, keeping the config folder; optionally with a content folder loaded.
  void Restart(const std::filesystem::path& content = {});
  // Restarts on `content` and returns the content error it stopped with, or "" when it loaded.
  std::string RestartError(const std::filesystem::path& content);

  void Step(int frames = 1, double frameTime = kFrame);
  // Advances frames until at least `seconds` more game seconds have passed.
  void AdvanceSeconds(double seconds);
  // Steps frames until `done()` holds or `seconds` of frames have passed; whether it holds.
  template <class Done>
  bool StepUntil(Done done, double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds / kFrame) && !done(); ++frame) Step();
    return done();
  }

  GameObject* Make(const std::string& name, GameObject* parent = nullptr);
  template <class T>
  T* Add(GameObject* object) {
    return object->AddComponent<T>();
  }

  // Input for the next frame.
  void PressKey(KeyCode key) { Key(InputScript::Event::Kind::KeyDown, key); }
  void ReleaseKey(KeyCode key) { Key(InputScript::Event::Kind::KeyUp, key); }
  void MouseMove(Vector2 position) { Mouse(InputScript::Event::Kind::MouseMove, 0, position); }
  void MouseDown(int button, Vector2 position) { Mouse(InputScript::Event::Kind::MouseDown, button, position); }
  void MouseUp(int button, Vector2 position) { Mouse(InputScript::Event::Kind::MouseUp, button, position); }
  // Gestures, one input a frame: press and release a key; move there, press, release.
  void TapKey(KeyCode key) {
    PressKey(key);
    Step();
    ReleaseKey(key);
    Step();
  }
  void Click(Vector2 at, int button = 0);
  // Move to `from`, press, move 10 pixels, move to `to`, release.
  void Drag(Vector2 from, Vector2 to);
  // Where a world point is on the 1920 x 1080 screen the gestures take (top-left origin), for a camera at
  // the origin showing 100 pixels a unit, as the scenes' cameras do; of a transform; of a scene path.
  static Vector2 ScreenOf(Vector3 world) { return {960.0f + 100.0f * world.x, 540.0f - 100.0f * world.y}; }
  static Vector2 ScreenOf(const Transform* t) { return ScreenOf(t->position()); }
  static Vector2 ScreenOf(const std::string& path) { return ScreenOf(GameObject::Find(path)->transform()); }

  LogCapture log;
  HeadlessBackend backend;

 private:
  void Inject(InputScript::Event e);
  void Key(InputScript::Event::Kind kind, KeyCode key);
  void Mouse(InputScript::Event::Kind kind, int button, Vector2 position);
  std::filesystem::path configDir_;
  std::unique_ptr<Engine> engine_;
};

// A folder holding the given files (relative path -> text), removed with the object.
class TempContent {
 public:
  TempContent();
  ~TempContent();
  void Write(const std::string& relative, const std::string& text) const;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::filesystem::path MakeTempDir(const std::string& prefix);

}  // namespace fr::test
