#pragma once
// A scene object: name, tag, physics layer, active flags, a transform and attached components.
// Live objects belong to the scene; template objects (stored, never ticked) belong to the content.
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

namespace fr {

class Scene;

// A final component type that declares its own type(): a component is one exactly when its type() is
// T's, which a pointer compare tells where dynamic_cast walks the class graph (lookups run by the
// thousand each frame).
template <class T>
concept ExactComponentType = std::is_final_v<T> && requires {
  { &T::type } -> std::same_as<const ComponentType& (T::*)() const>;
};

// The component as a T, or null: dynamic_cast for a base or an interface.
template <class T>
T* ComponentAs(Component* c) {
  if constexpr (ExactComponentType<T>) {
    return &c->type() == &ComponentTypeOf<T>() ? static_cast<T*>(c) : nullptr;
  } else {
    return dynamic_cast<T*>(c);
  }
}

class GameObject final : public Object {
 public:
  // A new, empty, active object at the root of the current scene.
  static GameObject* Create(std::string name);

  std::string name;
  std::string tag = "Untagged";

  // The physics layer (an index into project.json "layers").
  int layer() const { return layer_; }
  void SetLayer(int layer);

  Transform* transform() const { return transform_; }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag == t; }

  Component* AddComponent(const ComponentType& type);
  // Null (and an error logged) when no component type has that name.
  Component* AddComponent(std::string_view typeName);
  template <class T>
  T* AddComponent() {
    return static_cast<T*>(AddComponent(ComponentTypeOf<T>()));
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (T* t = ComponentAs<T>(c.get())) return t;
    }
    return nullptr;
  }
  Component* GetComponent(std::string_view typeName) const;
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (T* t = ComponentAs<T>(c.get())) out.push_back(t);
    }
    return out;
  }
  // Depth first from this object, in child order; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children()) {
      if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent()) {
      if (T* c = t->gameObject()->GetComponent<T>()) return c;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls a listed method on every behaviour of this object that has it; false when none had it.
  bool CallMethod(std::string_view method, const MethodArg& arg = {});

  // "/Root/Child/Grandchild".
  std::string path() const;
  Scene* scene() const { return scene_; }
  bool isTemplate() const { return scene_ == nullptr; }
  std::uint64_t sequence() const { return sequence_; }
  bool destroyPending() const { return destroyPending_; }
  bool keptAcrossLoads() const { return keptAcrossLoads_; }
  // How many of its components take trigger callbacks; contacts skip objects that have none.
  int triggerListeners() const { return triggerListeners_; }
  // Counts the changes to what this object and those below it are made of: objects added, removed,
  // reparented or reordered, activation, and components added, removed, enabled or disabled (not
  // placement, not field values). Whoever saw the same count since knows none of that happened.
  std::uint64_t subtreeChanges() const { return subtreeChanges_; }
  // The same, for all objects: while it stays the same, no object was added, removed, moved in the
  // hierarchy, activated or deactivated, and no component added, removed, enabled or disabled.
  static std::uint64_t hierarchyChanges() { return hierarchyChanges_; }

  // An active object found by name, or by path ("/Root/Child", "Parent/Child"); first in scene order.
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  ~GameObject() override;

 private:
  friend class Scene;
  friend class Cloner;
  friend class ContentReader;
  friend class StoredTree;
  friend class Transform;
  explicit GameObject(std::string objectName, Scene* scene);

  // Counts a change of this subtree on this object and every object above it.
  void NoteSubtreeChange();

  // Attaches without running any lifecycle callback; the caller runs them once the tree is complete.
  Component* Attach(std::unique_ptr<Component> component);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (Transform* child : transform_->children()) child->gameObject()->CollectInChildren(out, includeInactive);
  }

  Scene* scene_;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::uint64_t sequence_ = 0;
  std::uint64_t subtreeChanges_ = 0;
  std::size_t sceneIndex_ = 0;
  int layer_ = 0;
  int triggerListeners_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyPending_ = false;
  bool keptAcrossLoads_ = false;
  static inline std::uint64_t hierarchyChanges_ = 0;
};

// ---- Component helpers that need GameObject ----

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

// ---- Reference fields (declared in Fields.h) ----

template <class T>
bool RefFieldOf<T>::Set(Object* target) {
  if (!target) {
    ref_.Reset();
    return true;
  }
  if (T* direct = dynamic_cast<T*>(target)) {
    ref_.Reset(direct);
    return true;
  }
  GameObject* object = dynamic_cast<GameObject*>(target);
  if (!object) {
    if (auto* component = dynamic_cast<Component*>(target)) object = component->gameObject();
  }
  if (!object) return false;
  if constexpr (std::is_same_v<T, GameObject>) {
    ref_.Reset(object);
    return true;
  } else {
    if (T* found = object->GetComponent<T>()) {
      ref_.Reset(found);
      return true;
    }
    return false;
  }
}

template <class T>
const char* RefFieldOf<T>::ExpectedType() const {
  if constexpr (std::is_same_v<T, GameObject>) {
    return "GameObject";
  } else if constexpr (requires { T::kTypeName; }) {
    return T::kTypeName;
  } else {
    return "component";
  }
}

}  // namespace fr
