#pragma once
// Copies object trees: every object, every component and every reflected field. References that point
// inside the copied trees are remapped to the copies; references to anything else (templates, other
// scene objects) are kept as they are.
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"

namespace fr {

class Scene;

class Cloner {
 public:
  using Map = std::unordered_map<const Object*, Object*>;

  // Live copies of `roots` in `scene` (under `parent` when given), sharing one remapping, so scene
  // objects that refer to each other across roots stay connected. Copies are named "<name>(Clone)" when
  // `markClones`. No lifecycle callback runs: the caller activates the copies.
  static std::vector<GameObject*> IntoScene(const std::vector<GameObject*>& roots, Scene& scene, bool markClones,
                                            Transform* parent = nullptr, Map* map = nullptr);

 private:
  static GameObject* CopyObject(const GameObject* source, Scene& scene, Transform* parent, Map& map);
  static void CopyFields(Component& source, Component& target, const Map& map);
};

}  // namespace fr
