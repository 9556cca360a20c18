#include "platform/content/ContentReader.h"

#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include "platform/core/Format.h"
#include "platform/core/TypeRegistry.h"

namespace fr {
namespace {

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

std::string Pointer(const std::string& base, const std::string& key) {
  std::string escaped;
  for (char c : key) {
    if (c == '~') escaped += "~0";
    else if (c == '/') escaped += "~1";
    else escaped += c;
  }
  return base + "/" + escaped;
}

std::string Pointer(const std::string& base, std::size_t index) { return base + "/" + std::to_string(index); }

std::string Describe(const Json& j) {
  std::string text = j.dump();
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

// Follows a parse with SAX events to know where in the document a syntax error happened.
class PathTracker final : public nlohmann::json_sax<Json> {
 public:
  std::string pointer;
  std::string message;

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override {
    Value();
    frames_.push_back(Frame{false, "", -1});
    return true;
  }
  bool key(string_t& k) override {
    frames_.back().key = k;
    return true;
  }
  bool end_object() override {
    frames_.pop_back();
    return true;
  }
  bool start_array(std::size_t) override {
    Value();
    frames_.push_back(Frame{true, "", -1});
    return true;
  }
  bool end_array() override {
    frames_.pop_back();
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    for (const Frame& f : frames_) {
      if (f.isArray) {
        if (f.index >= 0) pointer = Pointer(pointer, static_cast<std::size_t>(f.index));
      } else if (!f.key.empty()) {
        pointer = Pointer(pointer, f.key);
      }
    }
    message = e.what();
    return false;
  }

 private:
  struct Frame {
    bool isArray;
    std::string key;
    long index;
  };
  bool Value() {
    if (!frames_.empty() && frames_.back().isArray) ++frames_.back().index;
    return true;
  }
  std::vector<Frame> frames_;
};

}  // namespace

Json ContentReader::Parse(const std::filesystem::path& path, const std::string& described) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(described, "", "the file cannot be read");
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  PathTracker tracker;
  if (Json::sax_parse(text, &tracker)) return Json::parse(text);
  std::string problem = tracker.message;
  if (const std::size_t cut = problem.find("] "); cut != std::string::npos) problem = problem.substr(cut + 2);
  throw ContentError(described, tracker.pointer, "not valid JSON: " + problem);
}

void ContentReader::Fail(const std::string& pointer, const std::string& problem) const {
  throw ContentError(file_, pointer, problem);
}

// ---- Field reading ----

// Reads one component's (or record's) fields from its JSON object; remembers the keys it used so that
// any other key is reported as unknown.
class JsonFieldReader final : public FieldVisitor {
 public:
  JsonFieldReader(ContentReader& reader, GameObject* context, const Json& json, std::string pointer)
      : reader_(reader), context_(context) {
    frames_.push_back(Frame{&json, std::move(pointer), {}});
  }

  // Keys of the outermost object that no field took, but those in `allowed`.
  void CheckUnknown(const std::set<std::string>& allowed, const char* owner) {
    CheckUnknownIn(frames_.front(), allowed, owner);
  }

  void Value(const char* name, bool& v) override {
    if (const Json* j = Enter(name)) {
      if (!j->is_boolean()) Fail(name, "expected true or false, got " + Describe(*j));
      v = j->get<bool>();
    }
  }
  void Value(const char* name, int& v) override {
    if (const Json* j = Enter(name)) {
      if (!j->is_number_integer()) Fail(name, "expected an integer, got " + Describe(*j));
      const auto wide = j->get<long long>();
      if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        Fail(name, "expected a 32-bit integer, got " + Describe(*j));
      }
      v = static_cast<int>(wide);
    }
  }
  void Value(const char* name, float& v) override {
    if (const Json* j = Enter(name)) {
      if (!j->is_number()) Fail(name, "expected a number, got " + Describe(*j));
      v = j->get<float>();
    }
  }
  void Value(const char* name, std::string& v) override {
    if (const Json* j = Enter(name)) {
      if (!j->is_string()) Fail(name, "expected a string, got " + Describe(*j));
      v = j->get<std::string>();
    }
  }
  void Value(const char* name, Vector2& v) override {
    if (const Json* j = Enter(name)) {
      const std::vector<float> n = Numbers(name, *j, 2, 2, "expected [x, y]");
      v = Vector2{n[0], n[1]};
    }
  }
  void Value(const char* name, Vector3& v) override {
    if (const Json* j = Enter(name)) {
      const std::vector<float> n = Numbers(name, *j, 2, 3, "expected [x, y] or [x, y, z]");
      v = Vector3{n[0], n[1], n.size() > 2 ? n[2] : 0.0f};
    }
  }
  void Value(const char* name, Color& v) override {
    const Json* j = Enter(name);
    if (!j) return;
    if (j->is_string()) {
      const std::string s = j->get<std::string>();
      unsigned int r = 0, g = 0, b = 0, a = 255;
      const bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                      std::sscanf(s.c_str() + 1, "%2x%2x%2x", &r, &g, &b) == 3 &&
                      (s.size() == 7 || std::sscanf(s.c_str() + 7, "%2x", &a) == 1) &&
                      s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
      if (!ok) Fail(name, "expected a colour \"#rrggbb\" or \"#rrggbbaa\", got " + Describe(*j));
      v = Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
      return;
    }
    const std::vector<float> n = Numbers(name, *j, 3, 4, "expected [r, g, b], [r, g, b, a] or \"#rrggbb\"");
    v = Color{n[0], n[1], n[2], n.size() > 3 ? n[3] : 1.0f};
  }
  void Enum(const char* name, int& v, std::span<const char* const> names) override {
    const Json* j = Enter(name);
    if (!j) return;
    std::string list;
    for (const char* n : names) list += (list.empty() ? "" : ", ") + Quote(n);
    if (j->is_string()) {
      for (std::size_t i = 0; i < names.size(); ++i) {
        if (j->get<std::string>() == names[i]) {
          v = static_cast<int>(i);
          return;
        }
      }
    }
    Fail(name, "expected one of " + list + ", got " + Describe(*j));
  }
  void Reference(const char* name, RefField& ref) override {
    const Json* j = Enter(name);
    if (!j) return;
    if (j->is_null()) {
      ref.Clear();
      return;
    }
    Object* target = nullptr;
    std::string what;
    if (j->is_string()) {
      what = j->get<std::string>();
      // "path#Type" names one component of the object, for fields of a base type such as Behaviour.
      const std::size_t hash = what.find('#');
      const std::string path = what.substr(0, hash);
      target = path.empty() && hash != std::string::npos ? context_ : ResolvePath(path);
      if (!target) Fail(name, "broken reference: no object at the path " + Quote(path));
      if (hash != std::string::npos) {
        const std::string type = what.substr(hash + 1);
        Object* component = nullptr;
        for (const auto& c : static_cast<GameObject*>(target)->components()) {
          if (c->type().name == type) {
            component = c.get();
            break;
          }
        }
        if (!component) Fail(name, "broken reference: the object at " + Quote(path) + " has no " + type);
        target = component;
      }
    } else if (j->is_object() && j->size() == 1 && j->contains("template") && (*j)["template"].is_string()) {
      what = (*j)["template"].get<std::string>();
      target = reader_.content_.Template(what);
      if (!target) Fail(name, "broken reference: there is no template " + Quote(what) + " (templates/" + what + ".json)");
    } else {
      Fail(name, "expected an object path, {\"template\": \"path\"} or null, got " + Describe(*j));
    }
    if (!ref.Set(target)) {
      Fail(name, std::string("expected a reference to ") + ref.ExpectedType() + ", but " + Quote(what) + " has none");
    }
  }
  void AssetRef(const char* name, AssetField& asset) override {
    const Json* j = Enter(name);
    if (!j) return;
    if (j->is_null()) {
      asset.Set(nullptr);
      return;
    }
    if (!j->is_string()) Fail(name, "expected the path of an asset, got " + Describe(*j));
    const Asset* found = reader_.content_.LoadAsset(asset.Kind(), j->get<std::string>());
    if (!found) {
      Fail(name, "broken reference: there is no " + std::string(Content::KindName(asset.Kind())) + " " +
                     Quote(j->get<std::string>()) + " (" + Content::AssetFile(asset.Kind(), j->get<std::string>()) + ")");
    }
    asset.Set(found);
  }
  void List(const char* name, ListField& list) override {
    const Json* j = Enter(name);
    if (!j) return;
    if (!j->is_array()) Fail(name, "expected a list, got " + Describe(*j));
    const std::string base = PointerOf(name);
    list.Resize(j->size());
    for (std::size_t i = 0; i < j->size(); ++i) {
      frames_.push_back(Frame{&(*j)[i], Pointer(base, i), {}, true});
      list.VisitElement(i, *this);
      frames_.pop_back();
    }
  }
  void Record(const char* name, RecordField& record) override {
    const Json* j = Enter(name);
    if (!j) return;
    if (!j->is_object()) Fail(name, "expected an object, got " + Describe(*j));
    frames_.push_back(Frame{j, PointerOf(name), {}});
    record.Visit(*this);
    CheckUnknownIn(frames_.back(), {}, "this record");
    frames_.pop_back();
  }

 private:
  struct Frame {
    const Json* json;
    std::string pointer;
    std::set<std::string> used;
    bool element = false;  // a list element: fields with no name read the element itself
  };

  // The JSON for a field, or null when the file leaves it at its default.
  const Json* Enter(const char* name) {
    Frame& f = frames_.back();
    if (!name) return f.json;
    if (!f.json->is_object()) Fail(nullptr, "expected an object, got " + Describe(*f.json));
    f.used.insert(name);
    const auto it = f.json->find(name);
    return it == f.json->end() ? nullptr : &*it;
  }
  std::string PointerOf(const char* name) const {
    return name ? Pointer(frames_.back().pointer, name) : frames_.back().pointer;
  }
  [[noreturn]] void Fail(const char* name, const std::string& problem) { reader_.Fail(PointerOf(name), problem); }

  std::vector<float> Numbers(const char* name, const Json& j, std::size_t min, std::size_t max, const char* expected) {
    bool ok = j.is_array() && j.size() >= min && j.size() <= max;
    std::vector<float> out;
    if (ok) {
      for (const auto& n : j) {
        ok = ok && n.is_number();
        if (ok) out.push_back(n.get<float>());
      }
    }
    if (!ok) Fail(name, std::string(expected) + ", got " + Describe(j));
    return out;
  }

  void CheckUnknownIn(const Frame& f, const std::set<std::string>& allowed, const char* owner) {
    for (auto it = f.json->begin(); it != f.json->end(); ++it) {
      if (f.used.count(it.key()) || allowed.count(it.key())) continue;
      std::string known;
      for (const auto& k : f.used) known += (known.empty() ? "" : ", ") + k;
      reader_.Fail(Pointer(f.pointer, it.key()), "unknown field " + Quote(it.key()) + " for " + owner +
                                                      (known.empty() ? " (it has no fields)" : " (its fields: " + known + ")"));
    }
  }

  Object* ResolvePath(const std::string& path) {
    if (path.empty()) return nullptr;
    if (path[0] != '/') {
      Transform* t = context_->transform()->Find(path);
      return t ? t->gameObject() : nullptr;
    }
    const std::string rest = path.substr(1);
    const std::size_t slash = rest.find('/');
    const std::string first = rest.substr(0, slash);
    for (GameObject* root : reader_.roots_) {
      if (root->name != first) continue;
      Transform* t = slash == std::string::npos ? root->transform() : root->transform()->Find(rest.substr(slash + 1));
      if (t) return t->gameObject();
    }
    return nullptr;
  }

  ContentReader& reader_;
  GameObject* context_;
  std::vector<Frame> frames_;
};

// ---- Objects ----

GameObject* ContentReader::BuildObject(const Json& json, const std::string& pointer, StoredTree& tree, Transform* parent) {
  static const std::set<std::string> kObjectKeys{"name", "tag", "layer", "active", "position", "rotation",
                                                 "scale", "components", "children"};
  if (!json.is_object()) Fail(pointer, "expected an object, got " + Describe(json));
  for (auto it = json.begin(); it != json.end(); ++it) {
    if (!kObjectKeys.count(it.key())) {
      Fail(Pointer(pointer, it.key()), "unknown field " + Quote(it.key()) +
                                           " for an object (its fields: active, children, components, layer, name, "
                                           "position, rotation, scale, tag)");
    }
  }
  auto text = [&](const char* key, const std::string& fallback) {
    if (!json.contains(key)) return fallback;
    if (!json[key].is_string()) Fail(Pointer(pointer, key), "expected a string, got " + Describe(json[key]));
    return json[key].get<std::string>();
  };
  GameObject* object = tree.NewObject(text("name", "GameObject"));
  if (parent) {
    object->transform()->Attach(parent, -1);
  } else {
    roots_.push_back(object);
  }
  object->tag = text("tag", "Untagged");
  if (!content_.project().HasTag(object->tag)) {
    Fail(Pointer(pointer, "tag"), "the tag " + Quote(object->tag) + " is not declared in project.json");
  }
  const std::string layer = text("layer", "Default");
  object->layer_ = content_.project().LayerIndex(layer);
  if (object->layer_ < 0) Fail(Pointer(pointer, "layer"), "the layer " + Quote(layer) + " is not declared in project.json");
  if (json.contains("active")) {
    if (!json["active"].is_boolean()) Fail(Pointer(pointer, "active"), "expected true or false, got " + Describe(json["active"]));
    object->activeSelf_ = json["active"].get<bool>();
  }
  pending_.push_back(Pending{object->transform(), &json, pointer});

  if (json.contains("components")) {
    const Json& list = json["components"];
    const std::string base = Pointer(pointer, "components");
    if (!list.is_array()) Fail(base, "expected a list of components, got " + Describe(list));
    for (std::size_t i = 0; i < list.size(); ++i) {
      const Json& c = list[i];
      const std::string at = Pointer(base, i);
      if (!c.is_object()) Fail(at, "expected a component object, got " + Describe(c));
      if (!c.contains("type") || !c["type"].is_string()) Fail(Pointer(at, "type"), "expected the component's type name");
      const std::string typeName = c["type"].get<std::string>();
      const ComponentType* type = TypeRegistry::Find(typeName);
      if (!type) Fail(Pointer(at, "type"), "unknown component type " + Quote(typeName));
      Component* component = object->Attach(type->create());
      pending_.push_back(Pending{component, &c, at});
    }
  }
  if (json.contains("children")) {
    const Json& list = json["children"];
    const std::string base = Pointer(pointer, "children");
    if (!list.is_array()) Fail(base, "expected a list of objects, got " + Describe(list));
    for (std::size_t i = 0; i < list.size(); ++i) BuildObject(list[i], Pointer(base, i), tree, object->transform());
  }
  return object;
}

void ContentReader::LoadFields() {
  static const std::set<std::string> kObjectKeys{"name", "tag", "layer", "active", "components", "children"};
  static const std::set<std::string> kComponentKeys{"type", "enabled"};
  for (const Pending& p : pending_) {
    JsonFieldReader reader(*this, p.component->gameObject(), *p.json, p.pointer);
    if (dynamic_cast<Transform*>(p.component)) {
      p.component->Fields(reader);
      reader.CheckUnknown(kObjectKeys, "an object");
      continue;
    }
    if (p.json->contains("enabled")) {
      const Json& e = (*p.json)["enabled"];
      auto* behaviour = dynamic_cast<Behaviour*>(p.component);
      if (!behaviour) Fail(Pointer(p.pointer, "enabled"), "this component cannot be switched off");
      if (!e.is_boolean()) Fail(Pointer(p.pointer, "enabled"), "expected true or false, got " + Describe(e));
      behaviour->SetEnabled(e.get<bool>());
    }
    p.component->Fields(reader);
    reader.CheckUnknown(kComponentKeys, p.component->type().name);
    if (const std::string problem = p.component->CheckContent(content_.project()); !problem.empty()) {
      Fail(p.pointer, problem);
    }
  }
  pending_.clear();
}

}  // namespace fr
