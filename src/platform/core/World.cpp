/*
 * Hands the making and removing of objects to the current engine's scene. Both object forms of
 * Instantiate go through InstantiateMapped, which clones, places and then activates; the map it
 * fills lets the component templates in the header find the copy's counterpart of the component
 * they were given.
 */
#include "platform/core/World.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace fr {

Scene& ActiveScene() { return Engine::Current().scene(); }

namespace detail {

GameObject* InstantiateMapped(const GameObject* original, Transform* parent, const Vector3* position, float rotation, Cloner::Map& map) {
  if (!original) {
    Log::Error("Instantiate was given no object to copy");
    return nullptr;
  }
  Scene& scene = Engine::Current().scene();
  if (parent && parent->gameObject()->scene() != &scene) {
    Log::Error("cannot instantiate '{0}' under '{1}': the parent is not a live object", original->name, parent->gameObject()->name);
    return nullptr;
  }
  GameObject* copy = Cloner::IntoScene({const_cast<GameObject*>(original)}, scene, true, parent, &map).front();
  // A null position means the local placement stays as it was copied. Placing comes before
  // Activate, so whatever wakes there already sees the final position and rotation.
  if (position) {
    copy->transform()->SetPosition(*position);
    copy->transform()->SetRotation(rotation);
  }
  scene.Activate(copy);
  return copy;
}

}  // namespace detail

GameObject* Instantiate(const GameObject* original, Transform* parent) {
  Cloner::Map map;
  return detail::InstantiateMapped(original, parent, nullptr, 0.0f, map);
}

GameObject* Instantiate(const GameObject* original, Vector3 position, float rotation, Transform* parent) {
  Cloner::Map map;
  return detail::InstantiateMapped(original, parent, &position, rotation, map);
}

// A null target matches neither cast below and is passed on to the scene.
void Destroy(Object* target, float delay) {
  // What is already going needs nothing more; while a scene is torn down that is everything, and the
  // engine may have let go of the scene itself.
  if (const auto* object = dynamic_cast<const GameObject*>(target); object && object->destroyPending()) return;
  if (const auto* component = dynamic_cast<const Component*>(target); component && component->dying()) return;
  Engine::Current().scene().Destroy(target, delay);
}

void DontDestroyOnLoad(GameObject* object) { Engine::Current().scene().DontDestroyOnLoad(object); }

}  // namespace fr
