#include "platform/core/Cloner.h"

#include <cstdint>

#include "platform/core/Scene.h"

namespace fr {
namespace {

// One reflected value of the source, in visiting order.
struct Slot {
  const void* value = nullptr;  // Value(): the source field
  int number = 0;               // Enum(): the value
  Object* target = nullptr;     // Reference(): the referenced object
  std::size_t size = 0;         // List(): the element count
};

class Recorder final : public FieldVisitor {
 public:
  std::vector<Slot> slots;

  void Value(const char*, bool& v) override { slots.push_back(Slot{&v}); }
  void Value(const char*, int& v) override { slots.push_back(Slot{&v}); }
  void Value(const char*, float& v) override { slots.push_back(Slot{&v}); }
  void Value(const char*, std::string& v) override { slots.push_back(Slot{&v}); }
  void Value(const char*, Vector2& v) override { slots.push_back(Slot{&v}); }
  void Value(const char*, Vector3& v) override { slots.push_back(Slot{&v}); }
  void Value(const char*, Color& v) override { slots.push_back(Slot{&v}); }
  void Enum(const char*, int& v, std::span<const char* const>) override { slots.push_back(Slot{nullptr, v}); }
  void Reference(const char*, RefField& ref) override { slots.push_back(Slot{nullptr, 0, ref.Get()}); }
  void AssetRef(const char*, AssetField& asset) override { slots.push_back(Slot{asset.Get()}); }
  void List(const char*, ListField& list) override {
    slots.push_back(Slot{nullptr, 0, nullptr, list.Size()});
    for (std::size_t i = 0; i < list.Size(); ++i) list.VisitElement(i, *this);
  }
  void Record(const char*, RecordField& record) override {
    slots.push_back(Slot{});
    record.Visit(*this);
  }
};

// Walks the target in the same order and takes each recorded value.
class Applier final : public FieldVisitor {
 public:
  Applier(const std::vector<Slot>& slots, const Cloner::Map& map) : slots_(slots), map_(map) {}

  void Value(const char*, bool& v) override { Take(v); }
  void Value(const char*, int& v) override { Take(v); }
  void Value(const char*, float& v) override { Take(v); }
  void Value(const char*, std::string& v) override { Take(v); }
  void Value(const char*, Vector2& v) override { Take(v); }
  void Value(const char*, Vector3& v) override { Take(v); }
  void Value(const char*, Color& v) override { Take(v); }
  void Enum(const char*, int& v, std::span<const char* const>) override { v = Next().number; }
  void Reference(const char*, RefField& ref) override {
    Object* target = Next().target;
    if (const auto it = map_.find(target); it != map_.end()) target = it->second;
    if (!ref.Set(target)) ref.Clear();
  }
  void AssetRef(const char*, AssetField& asset) override { asset.Set(static_cast<const Asset*>(Next().value)); }
  void List(const char*, ListField& list) override {
    const std::size_t size = Next().size;
    list.Resize(size);
    for (std::size_t i = 0; i < size; ++i) list.VisitElement(i, *this);
  }
  void Record(const char*, RecordField& record) override {
    Next();
    record.Visit(*this);
  }

 private:
  const Slot& Next() { return slots_[next_++]; }
  template <class T>
  void Take(T& v) {
    v = *static_cast<const T*>(Next().value);
  }

  const std::vector<Slot>& slots_;
  const Cloner::Map& map_;
  std::size_t next_ = 0;
};

}  // namespace

GameObject* Cloner::CopyObject(const GameObject* source, Scene& scene, Transform* parent, Map& map) {
  GameObject* copy = scene.NewObject(source->name);
  map[source] = copy;
  copy->tag = source->tag;
  copy->layer_ = source->layer_;
  copy->activeSelf_ = source->activeSelf_;
  map[source->transform()] = copy->transform();
  if (parent) {
    copy->transform()->Detach();
    copy->transform()->Attach(parent, -1);
  }
  for (const auto& c : source->components()) {
    if (c.get() == source->transform()) continue;
    std::unique_ptr<Component> fresh = c->type().create();
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) static_cast<Behaviour*>(fresh.get())->enabled_ = b->enabled_;
    Component* added = copy->Attach(std::move(fresh));
    scene.Register(added);
    map[c.get()] = added;
  }
  for (Transform* child : source->transform()->children()) CopyObject(child->gameObject(), scene, copy->transform(), map);
  return copy;
}

void Cloner::CopyFields(Component& source, Component& target, const Map& map) {
  Recorder recorder;
  source.Fields(recorder);
  Applier applier(recorder.slots, map);
  target.Fields(applier);
}

std::vector<GameObject*> Cloner::IntoScene(const std::vector<GameObject*>& roots, Scene& scene, bool markClones,
                                           Transform* parent, Map* mapOut) {
  Map local;
  Map& map = mapOut ? *mapOut : local;
  std::vector<GameObject*> copies;
  for (const GameObject* root : roots) {
    GameObject* copy = CopyObject(root, scene, parent, map);
    if (markClones) copy->name += "(Clone)";
    copies.push_back(copy);
  }
  // Fields last: every copy exists, so every inside reference has somewhere to point.
  for (const auto& [from, to] : map) {
    if (auto* source = dynamic_cast<Component*>(const_cast<Object*>(from))) CopyFields(*source, *static_cast<Component*>(to), map);
  }
  return copies;
}

}  // namespace fr
