#pragma once
// Assets by path below the content folder, each kind under its own folder, without the extension:
// templates (GameObject) under templates/, pictures (const Sprite) under sprites/. Names are UTF-8
// ("Icons/射手" works); a folder loads in name order.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"

namespace fr {

class Resources {
 public:
  template <class T>
  static T* Load(std::string_view path);
  template <class T>
  static std::vector<T*> LoadAll(std::string_view folder);
};

template <>
GameObject* Resources::Load<GameObject>(std::string_view path);
template <>
std::vector<GameObject*> Resources::LoadAll<GameObject>(std::string_view folder);
// Null when there is no such picture.
template <>
const Sprite* Resources::Load<const Sprite>(std::string_view path);

// Layers by the names declared in project.json. Resolve a name once (when a behaviour wakes) and keep
// the number or mask.
class LayerMask {
 public:
  static int NameToLayer(std::string_view name);  // -1, with an error logged, when not declared
  static std::string LayerToName(int layer);
  // The bit mask of the named layers; an undeclared name is logged and adds nothing.
  template <class... Names>
  static unsigned GetMask(const Names&... names) {
    unsigned mask = 0;
    ((mask |= Bit(NameToLayer(names))), ...);
    return mask;
  }
  // For CheckContent: the problem when a layer a behaviour relies on is not declared; empty when all are.
  static std::string CheckDeclared(const ProjectSettings& project, std::initializer_list<std::string_view> names);

 private:
  static unsigned Bit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
};

// Scenes of the content, in build order.
class SceneManager {
 public:
  // The load happens at the end of the current frame; false (with an error logged) for an unknown scene.
  static bool LoadScene(int buildIndex);
  static bool LoadScene(const std::string& name);
  static std::string activeSceneName();
  static int activeSceneBuildIndex();
  static int sceneCountInBuildSettings();
};

}  // namespace fr
