#pragma once
// Copies object trees: every object, every component and every reflected field. References that point
// inside the copied trees are remapped to the copies; references to anything else (templates, other
// scene objects) are kept as they are. One copying path serves the live scene and stored trees (the
// content's templates and scenes that are built from other templates).
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"

namespace fr {

class Scene;
class StoredTree;

class Cloner {
 public:
  using Map = std::unordered_map<const Object*, Object*>;

  // Live copies of `roots` in `scene` (under `parent` when given), sharing one remapping, so scene
  // objects that refer to each other across roots stay connected. Copies are named "<name>(Clone)" when
  // `markClones`. No lifecycle callback runs: the caller activates the copies. A component whose fields
  // cannot be copied is reported as an error and keeps the rest of its defaults.
  static std::vector<GameObject*> IntoScene(const std::vector<GameObject*>& roots, Scene& scene, bool markClones,
                                            Transform* parent = nullptr, Map* map = nullptr);

  // Stored copies in `tree`, named as their originals, under `parent` when given (else the caller decides
  // where the roots go). Throws std::runtime_error when a component's fields cannot be copied.
  static std::vector<GameObject*> IntoTree(const std::vector<GameObject*>& roots, StoredTree& tree, Transform* parent, Map& map);

  // Copies every reflected field of `source` onto `target`, walking both field lists side by side and
  // remapping references through `map`. Stops at the first place where the lists differ (the kind or the
  // name of a field, the end of a record, the end of the list) and returns what differed; empty when all
  // was copied.
  static std::string CopyFields(Component& source, Component& target, const Map& map);

 private:
  class Target;
  class SceneTarget;
  class TreeTarget;
  static std::vector<GameObject*> Copy(const std::vector<GameObject*>& roots, Target& target, Transform* parent, Map& map);
  static GameObject* CopyObject(const GameObject* source, Target& target, Transform* parent, Map& map);
};

}  // namespace fr
