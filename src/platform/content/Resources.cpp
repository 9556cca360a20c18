/*
 * Answers game code's requests for assets, layers and scenes by passing them to the current
 * engine, so an engine must be current, except in CheckDeclared, which works from the project it
 * is given. Asset loads turn a ContentError into a logged error plus null or an empty list, so
 * callers test the result instead of catching. Scene loads are requests the engine carries out
 * later.
 */
#include "platform/content/Resources.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace fr {

template <>
GameObject* Resources::Load<GameObject>(std::string_view path) {
  try {
    return Engine::Current().content().Template(path);
  } catch (const ContentError& e) {
    // Start-up has checked every template, so this only happens for files changed while running.
    Log::Error(e.what());
    return nullptr;
  }
}

template <>
std::vector<GameObject*> Resources::LoadAll<GameObject>(std::string_view folder) {
  // One failure costs the whole list: when TemplatesIn throws, the caller gets an empty vector,
  // not the templates read up to then.
  try {
    return Engine::Current().content().TemplatesIn(folder);
  } catch (const ContentError& e) {
    Log::Error(e.what());
    return {};
  }
}

template <>
const Sprite* Resources::Load<const Sprite>(std::string_view path) {
  try {
    return Engine::Current().content().Load<Sprite>(path);
  } catch (const ContentError& e) {
    Log::Error(e.what());
    return nullptr;
  }
}

int LayerMask::NameToLayer(std::string_view name) {
  const int layer = Engine::Current().content().project().LayerIndex(name);
  if (layer < 0) Log::Error("the layer \"{0}\" is not declared in project.json", std::string(name));
  return layer;
}

std::string LayerMask::CheckDeclared(const ProjectSettings& project, std::initializer_list<std::string_view> names) {
  // Stops at the first undeclared name, so a second missing layer shows up once the first is
  // declared.
  for (std::string_view name : names) {
    if (project.LayerIndex(name) < 0) return "the layer \"" + std::string(name) + "\" is not declared in project.json";
  }
  return {};
}

std::string LayerMask::LayerToName(int layer) {
  const auto& layers = Engine::Current().content().project().layers;
  // The sign is tested before the cast, since -1 as a size_t would be a huge index. With 3 layers,
  // 0 to 2 give names and anything else an empty string.
  return layer >= 0 && layer < static_cast<int>(layers.size()) ? layers[static_cast<std::size_t>(layer)] : std::string();
}

bool SceneManager::LoadScene(int buildIndex) { return Engine::Current().RequestSceneLoad(buildIndex); }
bool SceneManager::LoadScene(const std::string& name) { return Engine::Current().RequestSceneLoad(name); }
std::string SceneManager::activeSceneName() { return Engine::Current().scene().name; }
int SceneManager::activeSceneBuildIndex() { return Engine::Current().scene().buildIndex; }
int SceneManager::sceneCountInBuildSettings() { return Engine::Current().content().sceneCount(); }

}  // namespace fr
