/*
 * Copies object trees into a scene or a stored tree in two passes. CopyObject first creates every
 * object and component and notes each original with its copy in a map; Copy then goes through that
 * map and copies the fields. For the fields, Recorder flattens the source component into a list of
 * slots, and Applier walks the copy in the same order and takes them one by one, turning
 * references into the copied trees towards the copies. A Target decides where new objects go and
 * what becomes of a mismatch.
 */
#include "platform/core/Cloner.h"

#include <cstring>
#include <stdexcept>

#include "platform/content/StoredTree.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace fr {
namespace {

enum class Kind { Bool, Int, Float, String, Vector2, Vector3, Color, Enum, Reference, Asset, List, Record, EndOfRecord };

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Bool:
      return "a bool";
    case Kind::Int:
      return "an int";
    case Kind::Float:
      return "a float";
    case Kind::String:
      return "a string";
    case Kind::Vector2:
      return "a Vector2";
    case Kind::Vector3:
      return "a Vector3";
    case Kind::Color:
      return "a Color";
    case Kind::Enum:
      return "an enum";
    case Kind::Reference:
      return "a reference";
    case Kind::Asset:
      return "an asset";
    case Kind::List:
      return "a list";
    case Kind::Record:
      return "a record";
    case Kind::EndOfRecord:
      return "the end of a record";
  }
  return "a field";
}

// One reflected value of the source, in visiting order, with what kind of field held it.
struct Slot {
  Kind kind;
  const char* name = nullptr;   // null for list elements and record ends
  const void* value = nullptr;  // plain values: the source field; assets: the asset
  int number = 0;               // Enum(): the value
  Object* target = nullptr;     // Reference(): the referenced object
  std::size_t size = 0;         // List(): the element count
  AssetKind asset = AssetKind::Sprite;
};

const char* AssetKindName(AssetKind kind) {
  switch (kind) {
    case AssetKind::Sprite:
      return "sprite";
    case AssetKind::Sound:
      return "sound";
    case AssetKind::Animation:
      return "animator controller";
  }
  return "asset";
}

// Wording for mismatch messages, such as: an int "speed", or: an asset (sprite) "icon".
std::string Describe(Kind kind, const char* name, AssetKind asset) {
  std::string text = KindName(kind);
  if (kind == Kind::Asset) text += std::string(" (") + AssetKindName(asset) + ")";
  if (name) text += std::string(" \"") + name + "\"";
  return text;
}

// Nested fields are laid out flat. A list of two ints becomes a List slot of size 2 and two Int
// slots; it needs no end mark because the size tells where it stops. A record is closed by an
// EndOfRecord slot.
class Recorder final : public FieldVisitor {
 public:
  std::vector<Slot> slots;

  void Value(const char* n, bool& v) override { slots.push_back(Slot{Kind::Bool, n, &v}); }
  void Value(const char* n, int& v) override { slots.push_back(Slot{Kind::Int, n, &v}); }
  void Value(const char* n, float& v) override { slots.push_back(Slot{Kind::Float, n, &v}); }
  void Value(const char* n, std::string& v) override { slots.push_back(Slot{Kind::String, n, &v}); }
  void Value(const char* n, Vector2& v) override { slots.push_back(Slot{Kind::Vector2, n, &v}); }
  void Value(const char* n, Vector3& v) override { slots.push_back(Slot{Kind::Vector3, n, &v}); }
  void Value(const char* n, Color& v) override { slots.push_back(Slot{Kind::Color, n, &v}); }
  void Enum(const char* n, int& v, std::span<const char* const>) override { slots.push_back(Slot{Kind::Enum, n, nullptr, v}); }
  void Reference(const char* n, RefField& ref) override { slots.push_back(Slot{Kind::Reference, n, nullptr, 0, ref.Get()}); }
  void AssetRef(const char* n, AssetField& asset) override {
    slots.push_back(Slot{Kind::Asset, n, asset.Get(), 0, nullptr, 0, asset.Kind()});
  }
  void List(const char* n, ListField& list) override {
    slots.push_back(Slot{Kind::List, n, nullptr, 0, nullptr, list.Size()});
    for (std::size_t i = 0; i < list.Size(); ++i) list.VisitElement(i, *this);
  }
  void Record(const char* n, RecordField& record) override {
    slots.push_back(Slot{Kind::Record, n});
    record.Visit(*this);
    slots.push_back(Slot{Kind::EndOfRecord});
  }
};

// Walks the target in the same order and takes each recorded value, as long as the two walks agree.
class Applier final : public FieldVisitor {
 public:
  Applier(const std::vector<Slot>& slots, const Cloner::Map& map) : slots_(slots), map_(map) {}

  // What differed, once the target's walk is over; empty when everything was taken.
  std::string Finish() {
    if (problem_.empty() && next_ < slots_.size()) {
      const Slot& s = slots_[next_];
      problem_ = "the source has " + Describe(s.kind, s.name, s.asset) + " where the target's fields end";
    }
    return problem_;
  }

  void Value(const char* n, bool& v) override { Take(Kind::Bool, n, v); }
  void Value(const char* n, int& v) override { Take(Kind::Int, n, v); }
  void Value(const char* n, float& v) override { Take(Kind::Float, n, v); }
  void Value(const char* n, std::string& v) override { Take(Kind::String, n, v); }
  void Value(const char* n, Vector2& v) override { Take(Kind::Vector2, n, v); }
  void Value(const char* n, Vector3& v) override { Take(Kind::Vector3, n, v); }
  void Value(const char* n, Color& v) override { Take(Kind::Color, n, v); }
  void Enum(const char* n, int& v, std::span<const char* const>) override {
    if (const Slot* s = Next(Kind::Enum, n)) v = s->number;
  }
  void Reference(const char* n, RefField& ref) override {
    const Slot* s = Next(Kind::Reference, n);
    if (!s) return;
    Object* target = s->target;
    // A reference to something copied along moves to its copy. Everything else, null included, is
    // not in the map and stays as it was, so a copy can share an outside object with its original.
    if (const auto it = map_.find(target); it != map_.end()) target = it->second;
    // When the field refuses the object it is emptied, so it does not keep an earlier value.
    if (!ref.Set(target)) ref.Clear();
  }
  void AssetRef(const char* n, AssetField& asset) override {
    if (const Slot* s = Next(Kind::Asset, n, asset.Kind())) asset.Set(static_cast<const Asset*>(s->value));
  }
  void List(const char* n, ListField& list) override {
    const Slot* s = Next(Kind::List, n);
    if (!s) return;
    const std::size_t size = s->size;
    // The target needs the source's element count before the walk, or the two would visit
    // different numbers of elements. The loop ends at the first mismatch, as no later element
    // could be taken.
    list.Resize(size);
    for (std::size_t i = 0; i < size && problem_.empty(); ++i) list.VisitElement(i, *this);
  }
  void Record(const char* n, RecordField& record) override {
    if (!Next(Kind::Record, n)) return;
    record.Visit(*this);
    // Consumes the end mark. If the target's record has fewer fields than the source's, the next
    // slot is a field instead, and the difference is noted here.
    Next(Kind::EndOfRecord, nullptr);
  }

 private:
  // The next recorded slot when it is a field like the target's; null (and the difference noted) when
  // not, and from then on for every field that follows.
  const Slot* Next(Kind kind, const char* name, AssetKind asset = AssetKind::Sprite) {
    // Only the first difference is kept. After it the two walks no longer line up, and taking
    // further slots could put values into the wrong fields.
    if (!problem_.empty()) return nullptr;
    if (next_ >= slots_.size()) {
      problem_ = "the target has " + Describe(kind, name, asset) + " where the source's fields end";
      return nullptr;
    }
    const Slot& s = slots_[next_];
    // Equal pointers cover the case where both names are null, as for list elements; strcmp is
    // reached only with two real names.
    const bool sameName = s.name == name || (s.name && name && std::strcmp(s.name, name) == 0);
    if (s.kind != kind || !sameName || (kind == Kind::Asset && s.asset != asset)) {
      problem_ = "the target has " + Describe(kind, name, asset) + " where the source has " + Describe(s.kind, s.name, s.asset);
      return nullptr;
    }
    ++next_;
    return &s;
  }
  template <class T>
  void Take(Kind kind, const char* name, T& v) {
    // The cast relies on Next having matched the kind: Recorder and Applier pair each Kind with
    // the same value type, and a new Value overload has to be added to both alike.
    if (const Slot* s = Next(kind, name)) v = *static_cast<const T*>(s->value);
  }

  const std::vector<Slot>& slots_;
  const Cloner::Map& map_;
  std::size_t next_ = 0;
  std::string problem_;
};

}  // namespace

// Where copies go and who hears about fields that could not be copied.
class Cloner::Target {
 public:
  virtual ~Target() = default;
  virtual GameObject* NewObject(const std::string& name) = 0;
  virtual void Adopt(Component* component) = 0;
  virtual void Report(const std::string& problem) = 0;
};

// Registers the copied components with the scene. A mismatch is logged and copying goes on, with
// the fields from the mismatch onwards left as the new component had them.
class Cloner::SceneTarget final : public Cloner::Target {
 public:
  explicit SceneTarget(Scene& scene) : scene_(scene) {}
  GameObject* NewObject(const std::string& name) override { return scene_.NewObject(name); }
  void Adopt(Component* component) override { scene_.Register(component); }
  void Report(const std::string& problem) override { Log::Error(problem + "; the rest keeps its defaults"); }

 private:
  Scene& scene_;
};

// Has no components to register, as stored objects never tick. It remembers the first problem for
// IntoTree to throw.
class Cloner::TreeTarget final : public Cloner::Target {
 public:
  explicit TreeTarget(StoredTree& tree) : tree_(tree) {}
  GameObject* NewObject(const std::string& name) override { return tree_.NewObject(name); }
  void Adopt(Component*) override {}
  void Report(const std::string& problem) override {
    if (first.empty()) first = problem;
  }
  std::string first;

 private:
  StoredTree& tree_;
};

// Creates the copy of one object and, by recursion, of everything below it. Fields are left alone
// here, because a reference may point to an object that has no copy yet.
GameObject* Cloner::CopyObject(const GameObject* source, Target& target, Transform* parent, Map& map) {
  GameObject* copy = target.NewObject(source->name);
  map[source] = copy;
  copy->tag = source->tag;
  copy->layer_ = source->layer_;
  copy->activeSelf_ = source->activeSelf_;
  // The transform is mapped by hand since the component loop skips it. The new object already has
  // its own, and this entry is what gets its fields copied later.
  map[source->transform()] = copy->transform();
  if (parent) {
    copy->transform()->Detach();
    copy->transform()->Attach(parent, -1);
  }
  for (const auto& c : source->components()) {
    if (c.get() == source->transform()) continue;
    std::unique_ptr<Component> fresh = c->type().create();
    // Written straight to the flag, since SetEnabled would need the object the component is not
    // attached to yet. The cast of the new component holds because it was created from the same
    // type as the source.
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) static_cast<Behaviour*>(fresh.get())->enabled_ = b->enabled_;
    Component* added = copy->Attach(std::move(fresh));
    target.Adopt(added);
    map[c.get()] = added;
  }
  for (Transform* child : source->transform()->children()) CopyObject(child->gameObject(), target, copy->transform(), map);
  return copy;
}

// Both components have the same type, so their walks differ only when Fields itself depends on
// what a component holds.
std::string Cloner::CopyFields(Component& source, Component& target, const Map& map) {
  Recorder recorder;
  source.Fields(recorder);
  Applier applier(recorder.slots, map);
  target.Fields(applier);
  return applier.Finish();
}

std::vector<GameObject*> Cloner::Copy(const std::vector<GameObject*>& roots, Target& target, Transform* parent, Map& map) {
  std::vector<GameObject*> copies;
  for (const GameObject* root : roots) copies.push_back(CopyObject(root, target, parent, map));
  // Fields last: every copy exists, so every inside reference has somewhere to point.
  for (const auto& [from, to] : map) {
    // The map holds objects as well as components, and the cast drops the objects, whose own
    // values CopyObject has already set. The const is removed because Fields takes a mutable
    // component; Recorder only reads from it.
    auto* source = dynamic_cast<Component*>(const_cast<Object*>(from));
    if (!source) continue;
    auto& copy = *static_cast<Component*>(to);
    if (const std::string problem = CopyFields(*source, copy, map); !problem.empty()) {
      target.Report("cannot copy the fields of " + std::string(source->type().name) + " on '" + source->gameObject()->path() +
                    "': " + problem);
    }
  }
  return copies;
}

// With mapOut the caller can look up the copy of any original afterwards. Entries already in that
// map take part in the field pass too.
std::vector<GameObject*> Cloner::IntoScene(const std::vector<GameObject*>& roots, Scene& scene, bool markClones, Transform* parent,
                                           Map* mapOut) {
  Map local;
  SceneTarget target(scene);
  std::vector<GameObject*> copies = Copy(roots, target, parent, mapOut ? *mapOut : local);
  if (markClones) {
    // Only the copied roots get the suffix, and only after the fields are done; objects below them
    // keep their names.
    for (GameObject* copy : copies) copy->name += "(Clone)";
  }
  return copies;
}

std::vector<GameObject*> Cloner::IntoTree(const std::vector<GameObject*>& roots, StoredTree& tree, Transform* parent, Map& map) {
  TreeTarget target(tree);
  std::vector<GameObject*> copies = Copy(roots, target, parent, map);
  // Thrown after the whole copy has run, so the new objects are already in the tree by then and
  // remain owned by it.
  if (!target.first.empty()) throw std::runtime_error(target.first);
  return copies;
}

}  // namespace fr
