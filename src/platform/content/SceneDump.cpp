/*
 * Turns the running scene into JSON text. DumpScene starts at the scene's roots and DumpObjectJson
 * recurses into the children, so the output nests the way the hierarchy does. For each component a
 * new JsonFieldWriter is handed to Fields, which calls it back field by field, and Take then
 * yields the finished object. Keys keep the order in which they are written, because the JSON type
 * is the ordered one.
 */
#include "platform/content/SceneDump.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"

namespace fr {
namespace {

using Json = nlohmann::ordered_json;

Json Vec(Vector3 v) { return Json::array({v.x, v.y, v.z}); }

// The top of the stack is the container now being filled, and the bottom entry is the component's
// own object. A list of 1 and 2 named "xs" pushes an empty array, gathers [1,2] in it, pops it and
// stores it as "xs" in the container below.
class JsonFieldWriter final : public FieldVisitor {
 public:
  explicit JsonFieldWriter(Content& content) : content_(content) { stack_.push_back(Json::object()); }
  // Call once, after the walk: it moves the result out. By then only the bottom entry is left,
  // since List and Record pop what they push.
  Json Take() { return std::move(stack_.front()); }

  void Value(const char* name, bool& v) override { Put(name, v); }
  void Value(const char* name, int& v) override { Put(name, v); }
  void Value(const char* name, float& v) override { Put(name, v); }
  void Value(const char* name, std::string& v) override { Put(name, v); }
  void Value(const char* name, Vector2& v) override { Put(name, Json::array({v.x, v.y})); }
  void Value(const char* name, Vector3& v) override { Put(name, Vec(v)); }
  void Value(const char* name, Color& v) override { Put(name, Json::array({v.r, v.g, v.b, v.a})); }
  void Enum(const char* name, int& v, std::span<const char* const> names) override {
    // The sign is checked before the cast, as -1 would turn into a huge index. A value without a
    // name is written as its number.
    Put(name, v >= 0 && static_cast<std::size_t>(v) < names.size() ? Json(names[static_cast<std::size_t>(v)]) : Json(v));
  }
  void Reference(const char* name, RefField& ref) override { Put(name, Describe(ref.Get())); }
  void AssetRef(const char* name, AssetField& asset) override { Put(name, asset.Get() ? Json(asset.Get()->path) : Json(nullptr)); }
  void List(const char* name, ListField& list) override {
    stack_.push_back(Json::array());
    for (std::size_t i = 0; i < list.Size(); ++i) list.VisitElement(i, *this);
    Json done = std::move(stack_.back());
    // The finished array must leave the stack before Put, which writes into whatever is on top.
    stack_.pop_back();
    Put(name, std::move(done));
  }
  void Record(const char* name, RecordField& record) override {
    stack_.push_back(Json::object());
    record.Visit(*this);
    Json done = std::move(stack_.back());
    stack_.pop_back();
    Put(name, std::move(done));
  }

 private:
  void Put(const char* name, Json value) {
    // List elements come without a name and are appended to the array on top; named fields become
    // keys of the object on top.
    if (name) {
      stack_.back()[name] = std::move(value);
    } else {
      stack_.back().push_back(std::move(value));
    }
  }

  // A reference to a component is written as its object, so the two look alike in the output. An
  // object in the scene gives its path as a string; one in a template gives the template's path,
  // plus its own path when it is not the template's root.
  Json Describe(Object* target) const {
    if (!target) return nullptr;
    const GameObject* object = dynamic_cast<GameObject*>(target);
    if (!object) {
      if (auto* c = dynamic_cast<Component*>(target)) object = c->gameObject();
    }
    if (!object) return nullptr;
    if (!object->isTemplate()) return object->path();
    const Transform* root = object->transform();
    while (root->parent()) root = root->parent();
    Json ref = {{"template", content_.TemplatePathOf(root->gameObject())}};
    if (root != object->transform()) ref["path"] = object->path();
    return ref;
  }

  Content& content_;
  std::vector<Json> stack_;
};

Json DumpObjectJson(Engine& engine, const GameObject& object) {
  Json out = Json::object();
  out["name"] = object.name;
  out["path"] = object.path();
  out["tag"] = object.tag;
  const auto& layers = engine.content().project().layers;
  const auto layer = static_cast<std::size_t>(object.layer());
  // One comparison covers both ends: a negative layer becomes a huge unsigned number, fails the
  // test and is written as the number itself.
  out["layer"] = layer < layers.size() ? Json(layers[layer]) : Json(object.layer());
  out["active"] = object.activeSelf();
  out["activeInHierarchy"] = object.activeInHierarchy();
  out["position"] = Vec(object.transform()->position());
  Json components = Json::array();
  for (const auto& c : object.components()) {
    Json entry = {{"type", c->type().name}};
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) entry["enabled"] = b->enabled();
    JsonFieldWriter writer(engine.content());
    c->Fields(writer);
    entry["fields"] = writer.Take();
    components.push_back(std::move(entry));
  }
  out["components"] = std::move(components);
  Json children = Json::array();
  for (const Transform* child : object.transform()->children()) children.push_back(DumpObjectJson(engine, *child->gameObject()));
  out["children"] = std::move(children);
  return out;
}

}  // namespace

std::string DumpScene(Engine& engine) {
  Json objects = Json::array();
  for (const GameObject* root : engine.scene().roots()) objects.push_back(DumpObjectJson(engine, *root));
  const Json scene{{"scene", engine.scene().name},
                   {"frame", engine.clock().frameCount()},
                   {"gameSeconds", engine.clock().time()},
                   {"objects", std::move(objects)}};
  // Indents by one space per level. The strings gathered must be valid UTF-8, as dump throws on
  // others.
  return scene.dump(1);
}

}  // namespace fr
