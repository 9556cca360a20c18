#pragma once
// The engine: owns the live scene, the clock, the routines, input, settings and content, and runs the
// frame loop. One engine is current at a time; the static facades (Time, Input, GameObject::Find, ...)
// read it.
//
// One frame, in order: read input; route the pointer to controls and colliders; Start what is new; the fixed steps due (Start what is new,
// FixedUpdate, the physics step with its trigger callbacks); Start what is new; Update; routines and
// delayed calls; animation; LateUpdate; sound; end-of-frame destruction; a requested scene load; changed settings
// written when due (see SaveSettingsWhenDue); quit when asked.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/content/Content.h"
#include "platform/content/PlayerSettings.h"
#include "platform/core/Event.h"
#include "platform/core/InvokeQueue.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/Services.h"
#include "platform/core/Time.h"
#include "platform/engine/Application.h"
#include "platform/engine/Backend.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Animator.h"
#include "platform/render/Renderer.h"
#include "platform/ui/EventSystem.h"

namespace fr {

struct EngineConfig {
  std::filesystem::path contentDir;  // empty: no content; worlds are built in code (tests)
  std::filesystem::path configDir;   // empty: the user's config folder
  std::uint32_t seed = 0;
  std::string game;  // the game's version: records of runs are made by one version and played by it
};

class Engine {
 public:
  Engine(Backend& backend, EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  // Reads and checks the whole content folder; throws ContentError and keeps the content it had (none
  // before the first load) on failure.
  void LoadContent();
  // Replaces the live scene with a content scene now (start-up); false when there is no such scene.
  bool LoadSceneNow(const std::string& nameOrIndex);
  // Asks for a scene load at the end of the current frame.
  bool RequestSceneLoad(const std::string& name);
  bool RequestSceneLoad(int buildIndex);

  void Frame(double unscaledDelta);

  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_ || backend_.CloseRequested(); }
  // Whether the game itself asked to quit (a button), rather than the window's close.
  bool quitAsked() const { return quitRequested_; }
  // Quit callbacks and a settings flush; runs once however often it is called.
  void Shutdown();
  Event<>& quittingEvent() { return quitting_; }
  Event<const std::string&>& sceneLoaded() { return sceneLoaded_; }
  // Raised with the next scene's name while the scene being replaced is still whole, so that whoever
  // reports on it can still read it.
  Event<const std::string&>& sceneUnloading() { return sceneUnloading_; }

  DisplaySettings& display() { return display_; }
  void ApplyDisplay() { backend_.ApplyDisplay(display_); }

  Backend& backend() { return backend_; }
  Clock& clock() { return clock_; }
  InputState& input() { return input_; }
  SettingsStore& settings() { return settings_; }
  RoutineScheduler& routines() { return routines_; }
  InvokeQueue& invokes() { return invokes_; }
  Content& content() { return *content_; }
  PhysicsWorld& physics() { return *physics_; }
  Graphics& graphics() { return graphics_; }
  AnimationSystem& animation() { return animation_; }
  AudioSystem& audio() { return audio_; }
  EventSystem& events() { return events_; }
  Scene& scene() { return *scene_; }
  // State of this run that lives outside the scene; see Services.h.
  Services& services() { return services_; }
  const EngineConfig& config() const { return config_; }

 private:
  void LoadScene(const SceneDefinition& definition);
  void ApplyPendingSceneLoad();
  // A killed game keeps what the player set: changed settings are written within a real second, at most
  // once a second; a write that failed is tried again after a further change (or at quit), not every second.
  void SaveSettingsWhenDue();
  static constexpr double kSettingsSavePeriod = 1.0;

  Backend& backend_;
  EngineConfig config_;
  Engine* previous_ = nullptr;
  std::unique_ptr<Content> content_;
  Clock clock_;
  InputState input_;
  SettingsStore settings_;
  DisplaySettings display_;
  RoutineScheduler routines_;
  InvokeQueue invokes_;
  Event<> quitting_;
  Event<const std::string&> sceneLoaded_;
  Event<const std::string&> sceneUnloading_;
  std::unique_ptr<PhysicsWorld> physics_;
  Graphics graphics_;
  AnimationSystem animation_;
  AudioSystem audio_;
  EventSystem events_;
  const SceneDefinition* pendingScene_ = nullptr;
  bool quitRequested_ = false;
  std::uint64_t settingsTried_ = 0;  // the settings revision last written (or tried)
  double settingsDueAt_ = 0.0;       // unscaled time before which no further write is made
  bool shutDown_ = false;
  // Before the scene, so that it outlives the objects whose callbacks may use it.
  Services services_;
  // Declared last, so it is destroyed first, while everything its objects may call is still alive.
  std::unique_ptr<Scene> scene_;
};

}  // namespace fr
