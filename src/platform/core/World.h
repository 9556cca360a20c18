#pragma once
// Creating, destroying and finding objects in the current engine's scene.
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Cloner.h"
#include "platform/core/Scene.h"

namespace fr {

// A live copy of `original` (a template or a live object) and its whole tree, named "<name>(Clone)".
// Awake and OnEnable of the copy run before this returns. Without a position it keeps the original's
// local placement, under `parent` when given.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
// The same, placed at a world position and rotation (degrees).
GameObject* Instantiate(const GameObject* original, Vector3 position, float rotation, Transform* parent = nullptr);

// The copy's counterpart of a component of the original.
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Transform* parent = nullptr);
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Vector3 position, float rotation, Transform* parent = nullptr);

// Removes an object (with its children) or a component at the end of this frame, or `delay` game
// seconds later. Destroying what is already going is harmless.
void Destroy(Object* target, float delay = 0.0f);
// Keeps a root object (or the root of the given object) alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

// The current engine's live scene.
Scene& ActiveScene();

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return ActiveScene().FindObjectsOfType<T>(includeInactive);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return ActiveScene().FindObjectOfType<T>(includeInactive);
}

namespace detail {
GameObject* InstantiateMapped(const GameObject* original, Transform* parent, const Vector3* position, float rotation, Cloner::Map& map);
}

template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Transform* parent) {
  if (!original) return nullptr;
  Cloner::Map map;
  if (!detail::InstantiateMapped(original->gameObject(), parent, nullptr, 0.0f, map)) return nullptr;
  return dynamic_cast<T*>(map.at(original));
}

template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Vector3 position, float rotation, Transform* parent) {
  if (!original) return nullptr;
  Cloner::Map map;
  if (!detail::InstantiateMapped(original->gameObject(), parent, &position, rotation, map)) return nullptr;
  return dynamic_cast<T*>(map.at(original));
}

}  // namespace fr
