#pragma once
// Objects that live outside the scene: a template's or a scene definition's tree. They never tick; the
// scene and Instantiate copy them.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace fr {

class StoredTree {
 public:
  GameObject* NewObject(std::string name);
  const std::vector<GameObject*>& roots() const { return roots_; }
  void AddRoot(GameObject* root) { roots_.push_back(root); }
  // Deletes an object and everything below it; the caller has detached it from its parent. References
  // to any of them read as absent from then on.
  void Erase(GameObject* object);

 private:
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
};

}  // namespace fr
