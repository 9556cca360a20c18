/*
 * Owns the objects of a stored tree and, apart from them, lists its roots; a new object is no root
 * until AddRoot is called.
 */
#include "platform/content/StoredTree.h"

#include <algorithm>
#include <unordered_set>

namespace fr {

GameObject* StoredTree::NewObject(std::string name) {
  objects_.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name), nullptr)));
  return objects_.back().get();
}

void StoredTree::Erase(GameObject* object) {
  // Gathers the whole subtree before deleting, since the walk reads child links of objects that
  // must still exist.
  std::unordered_set<const GameObject*> doomed;
  std::vector<const GameObject*> open{object};
  while (!open.empty()) {
    const GameObject* next = open.back();
    open.pop_back();
    doomed.insert(next);
    for (const Transform* child : next->transform()->children()) open.push_back(child->gameObject());
  }
  std::erase(roots_, object);
  std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& o) { return doomed.count(o.get()) > 0; });
}

}  // namespace fr
