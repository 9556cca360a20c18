/*
 * Builds game objects and passes changes on to where they belong. Creation makes the object in the
 * current scene first and activates it second. An object with a scene hands new components and
 * activation to that scene; one without a scene changes its own lists and flags directly. Finding
 * by name, path or tag asks the current scene.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"

namespace fr {

// The transform is wired by hand as the first component. components_ owns it and transform_ only
// points to it, which stays valid when the vector grows because the unique_ptrs move, not the
// component.
GameObject::GameObject(std::string objectName, Scene* scene) : name(std::move(objectName)), scene_(scene) {
  auto t = std::make_unique<Transform>();
  transform_ = t.get();
  t->gameObject_ = this;
  components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string objectName) {
  Scene& scene = Engine::Current().scene();
  GameObject* object = scene.NewObject(std::move(objectName));
  scene.Activate(object);
  return object;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  component->gameObject_ = this;
  const ComponentType& t = component->type();
  // Counts components, not callbacks: a type with both enter and exit adds one.
  if (t.hasTriggerEnter || t.hasTriggerStay || t.hasTriggerExit) ++triggerListeners_;
  if (&t == &ComponentTypeOf<RectTransform>()) transform_->rect_ = static_cast<RectTransform*>(component.get());
  components_.push_back(std::move(component));
  return components_.back().get();
}

Component* GameObject::AddComponent(const ComponentType& type) {
  std::unique_ptr<Component> component = type.create();
  if (!scene_) return Attach(std::move(component));
  return scene_->AddComponent(this, std::move(component));
}

Component* GameObject::AddComponent(std::string_view typeName) {
  const ComponentType* type = TypeRegistry::Find(typeName);
  if (!type) {
    Log::Error("no component type is named '{0}'", std::string(typeName));
    return nullptr;
  }
  return AddComponent(*type);
}

Component* GameObject::GetComponent(std::string_view typeName) const {
  for (const auto& c : components_) {
    // Matches the exact type name, so the name of a base type finds nothing, unlike the template
    // lookup by a base class.
    if (typeName == c->type().name) return c.get();
  }
  return nullptr;
}

void GameObject::NoteSubtreeChange() {
  ++hierarchyChanges_;
  // The walk starts at this object: a change at /A/B/C adds one to each of C, B and A, but only
  // one to the global count.
  for (Transform* t = transform_; t; t = t->parent()) ++t->gameObject()->subtreeChanges_;
}

void GameObject::SetLayer(int layer) {
  if (layer_ == layer) return;
  layer_ = layer;
  transform_->TellWatchers();  // queries filter by layer: they must look again
}

void GameObject::SetActive(bool active) {
  if (scene_) {
    scene_->SetActive(this, active);
  } else {
    activeSelf_ = active;
  }
}

bool GameObject::CallMethod(std::string_view method, const MethodArg& arg) {
  bool any = false;
  // References are gathered before any call, because a called method may change components_ and
  // break a loop over it. A behaviour that has gone by its turn is skipped.
  std::vector<Ref<Behaviour>> behaviours;
  for (const auto& c : components_) {
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(b);
  }
  for (const Ref<Behaviour>& b : behaviours) {
    if (b && b->CallMethod(method, arg)) any = true;
  }
  return any;
}

std::string GameObject::path() const {
  std::string out;
  // Built from the leaf up by prepending: "/Child", then "/Root/Child".
  for (const Transform* t = transform_; t; t = t->parent()) out = "/" + t->gameObject()->name + out;
  return out;
}

GameObject* GameObject::Find(std::string_view nameOrPath) { return Engine::Current().scene().Find(nameOrPath); }

GameObject* GameObject::FindWithTag(std::string_view tag) { return Engine::Current().scene().FindWithTag(tag); }

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) { return Engine::Current().scene().FindAllWithTag(tag); }

// ---- Component ----

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(std::string_view t) const { return gameObject_->tag == t; }

}  // namespace fr
