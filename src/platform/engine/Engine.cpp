/*
 * Keeps one engine current and drives its scene, clock, input and settings through each frame. A
 * scene request only stores a definition found in the content; Frame carries it out after the
 * updates and the destroy queue, so behaviours aren't unloaded while being ticked. LoadSceneNow
 * skips that wait and switches at once. Both ways end in LoadScene, which empties the old scene
 * before cloning the new one into the same Scene object.
 */
#include "platform/engine/Engine.h"

#include <cstdlib>

#include "platform/core/Cloner.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace fr {
namespace {

Engine*& CurrentEngine() {
  static Engine* current = nullptr;
  return current;
}

}  // namespace

// previous_ copies the current pointer before the body overwrites it, and the destructor puts it
// back, so nested engines must end in reverse order of their start.
Engine::Engine(Backend& backend, EngineConfig config)
    : backend_(backend),
      config_(std::move(config)),
      previous_(CurrentEngine()),
      content_(std::make_unique<Content>(std::filesystem::path())),
      settings_(config_.configDir),
      audio_(backend.audio()),
      events_(*this) {
  CurrentEngine() = this;
  Random::InitState(config_.seed);
  settings_.Load();
  physics_ = std::make_unique<PhysicsWorld>(content_->project());
  scene_ = std::make_unique<Scene>(*this);
}

Engine::~Engine() {
  // Objects go while the scene is still the engine's: a behaviour's OnDestroy may destroy others.
  if (scene_) scene_->Unload(false);
  // Destroyed before the current pointer changes back, so code run by the scene's destruction
  // still finds this engine.
  scene_.reset();
  CurrentEngine() = previous_;
}

Engine& Engine::Current() {
  Engine* e = CurrentEngine();
  if (!e) {
    Log::Error("no engine is running");
    std::abort();
  }
  return *e;
}

bool Engine::HasCurrent() { return CurrentEngine() != nullptr; }

Services& CurrentServices() { return Engine::Current().services(); }
bool HasCurrentServices() { return Engine::HasCurrent(); }

void Engine::LoadContent() {
  auto fresh = std::make_unique<Content>(config_.contentDir);
  fresh->LoadAll();
  // LoadAll has succeeded by now; had it thrown, physics and content_ would be unchanged. Physics
  // switches projects before the move below destroys the old content.
  physics_->SetProject(fresh->project());
  content_ = std::move(fresh);
}

bool Engine::LoadSceneNow(const std::string& nameOrIndex) {
  const SceneDefinition* definition = content_->FindScene(nameOrIndex);
  if (!definition) return false;
  LoadScene(*definition);
  return true;
}

bool Engine::RequestSceneLoad(const std::string& name) {
  const SceneDefinition* definition = content_->FindSceneByName(name);
  if (!definition) {
    Log::Error("there is no scene named \"{0}\"", name);
    return false;
  }
  // A later request in the same frame replaces this one, while a failed request leaves it
  // standing.
  pendingScene_ = definition;
  return true;
}

bool Engine::RequestSceneLoad(int buildIndex) {
  const SceneDefinition* definition = content_->FindSceneByIndex(buildIndex);
  if (!definition) {
    Log::Error("there is no scene with index {0}", buildIndex);
    return false;
  }
  pendingScene_ = definition;
  return true;
}

void Engine::LoadScene(const SceneDefinition& definition) {
  sceneUnloading_.Raise(definition.name);
  scene_->Unload(true);
  // A scene left while stopped or sped up must not start the next one that way.
  clock_.SetTimeScale(1.0f);
  scene_->name = definition.name;
  scene_->buildIndex = definition.buildIndex;
  const std::vector<GameObject*> roots = Cloner::IntoScene(definition.roots(), *scene_, false);
  // Activation starts only once all roots are cloned.
  for (GameObject* root : roots) {
    if (root) scene_->Activate(root);
  }
  sceneLoaded_.Raise(definition.name);
}

void Engine::ApplyPendingSceneLoad() {
  if (!pendingScene_) return;
  const SceneDefinition* definition = pendingScene_;
  // Cleared before loading, so a request made by a callback during the load is kept for the next
  // frame.
  pendingScene_ = nullptr;
  LoadScene(*definition);
}

void Engine::Frame(double unscaledDelta) {
  clock_.BeginFrame(unscaledDelta);
  input_.BeginFrame();
  backend_.PollInput(input_, clock_.frameCount());
  events_.Route();

  scene_->RunPendingStarts();
  while (clock_.NextFixedStep()) {
    scene_->RunPendingStarts();
    scene_->TickFixedUpdate();
    physics_->Step(static_cast<float>(Clock::kFixedDeltaTime));
  }
  clock_.EndFixedSteps();

  scene_->RunPendingStarts();
  scene_->TickUpdate();
  routines_.ResumeDue(clock_.frameStamp(), clock_.time(), clock_.unscaledTime());
  invokes_.RunDue(clock_.frameStamp(), clock_.time());
  animation_.Advance(static_cast<float>(clock_.deltaTime()));
  scene_->TickLateUpdate();
  audio_.Advance(clock_.unscaledDeltaTime());

  scene_->ProcessDestroyQueue(clock_.time());
  ApplyPendingSceneLoad();
  SaveSettingsWhenDue();
  if (quitRequested()) Shutdown();
  clock_.EndFrame();
}

void Engine::SaveSettingsWhenDue() {
  if (!settings_.dirty() || settings_.revision() == settingsTried_ || clock_.unscaledTime() < settingsDueAt_) return;
  // Noted before the result is known. If revision 7 is tried at 12.0 and fails, 7 isn't retried
  // here; revision 8 may be written from 13.0 on.
  settingsTried_ = settings_.revision();
  settingsDueAt_ = clock_.unscaledTime() + kSettingsSavePeriod;
  settings_.Save();
}

void Engine::Shutdown() {
  if (shutDown_) return;
  // Set first, so a quit callback that calls Shutdown again returns at once. Saving comes last to
  // include settings those callbacks change.
  shutDown_ = true;
  scene_->RunApplicationQuit();
  quitting_.Raise();
  if (settings_.dirty()) settings_.Save();
}

}  // namespace fr
