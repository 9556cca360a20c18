/*
 * Turns content JSON into stored object trees in two passes. Parse gives the document, after a SAX
 * run that bounds its nesting and key counts. BuildTemplate or BuildScene then creates or copies
 * the objects, sets names, tags, layers and active flags, applies edits, and queues components in
 * pending_. LoadFields comes last and visits that queue with a JsonFieldReader, once the whole
 * tree stands, so that references can be resolved. The queue points into the Json without copying
 * it, so the document must live until LoadFields returns.
 */
#include "platform/content/ContentReader.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

#include "platform/core/Cloner.h"
#include "platform/core/FileReader.h"
#include "platform/core/Format.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/RectTransform.h"

namespace fr {
namespace {

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// Escapes a key as JSON pointers require, one character at a time so that an escape is not escaped
// again: base "/set" and key "Body/a~b" give "/set/Body~1a~0b".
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

const std::string kTooLarge = "expected a number a float can hold (at most 3.4e38 in size), got ";

// Keeps messages short: a text of more than 40 characters is cut to 37 and three dots, 40 in
// total.
std::string Describe(const Json& j) {
  std::string text = j.dump();
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

// Follows a parse with SAX events to know where in the document a syntax error happened.
class PathTracker final : public nlohmann::json_sax<Json> {
 public:
  // Both are set just before a callback returns false, which stops the parse; Parse reads them
  // then.
  std::string pointer;
  std::string message;

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  // The object is itself an element of the list around it, so it is counted there before its own
  // frame goes on the stack.
  bool start_object(std::size_t) override {
    Value();
    frames_.push_back(Frame{false, "", -1});
    return WithinDepth();
  }
  // The index starts at -1, so the first key brings it to 0, and the first key beyond the
  // permitted number is the one that reaches the limit.
  bool key(string_t& k) override {
    // An object that keeps key order finds each key by a linear search, so a huge one parses in
    // quadratic time: it is refused before the real parse.
    if (++frames_.back().index >= static_cast<long>(kMaxJsonKeys)) {
      frames_.back().key.clear();  // names the object, not its last key
      pointer = Where();
      message = "an object holds more than " + std::to_string(kMaxJsonKeys) + " keys";
      return false;
    }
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
    return WithinDepth();
  }
  bool end_array() override {
    frames_.pop_back();
    return true;
  }
  // The frames still stand where the parser stopped, so the pointer names the last key or element
  // begun, which may lie just before the faulty character.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    pointer = Where();
    message = e.what();
    return false;
  }

 private:
  struct Frame {
    bool isArray;
    std::string key;
    long index;  // in a list, the element's position; in an object, the number of keys before it
  };
  // Moves the position on inside a list only; in an object, key() does the counting. In [7, [8]]
  // the 8 is reached with the indices 1 and 0, hence /1/0.
  bool Value() {
    if (!frames_.empty() && frames_.back().isArray) ++frames_.back().index;
    return true;
  }
  // Everything that reads a document walks it recursively, so its depth is bounded here, once.
  bool WithinDepth() {
    if (frames_.size() <= kMaxJsonDepth) return true;
    frames_.pop_back();
    pointer = Where();
    message = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels of lists and objects";
    return false;
  }
  // A frame that has not met an element or key yet adds nothing, so an error right after an
  // opening bracket names the container itself.
  std::string Where() const {
    std::string at;
    for (const Frame& f : frames_) {
      if (f.isArray) {
        if (f.index >= 0) at = Pointer(at, static_cast<std::size_t>(f.index));
      } else if (!f.key.empty()) {
        at = Pointer(at, f.key);
      }
    }
    return at;
  }
  std::vector<Frame> frames_;
};

}  // namespace

// The test is made on the double, before narrowing: 3e38 passes, 1e39 is refused, and a value that
// is no number fails.
bool FitsFloat(const Json& j) { return j.is_number() && std::fabs(j.get<double>()) <= std::numeric_limits<float>::max(); }

bool FitsInt(const Json& j) {
  if (j.is_number_unsigned()) return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
  if (!j.is_number_integer()) return false;
  const auto wide = j.get<std::int64_t>();
  return wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max();
}

// Parses twice: the SAX run checks the text and knows where it stands, and only a text that passes
// is built into a Json. The described name is what errors carry, the path is what gets opened.
Json ContentReader::Parse(const std::filesystem::path& path, const std::string& described) {
  FileText file = FileReader::Read(path, FileReader::kContentLimit);
  if (file.status == FileText::Status::Missing) throw ContentError(described, "", "the file cannot be read");
  if (file.status == FileText::Status::Refused) throw ContentError(described, "", "the file cannot be read: " + file.problem);
  const std::string text = std::move(file.text);
  PathTracker tracker;
  if (Json::sax_parse(text, &tracker)) return Json::parse(text);
  std::string problem = tracker.message;
  // The library's messages open with an exception tag in square brackets, which is dropped here;
  // the tracker's own messages have none and pass unchanged.
  if (const std::size_t cut = problem.find("] "); cut != std::string::npos) {
    problem = "not valid JSON: " + problem.substr(cut + 2);
  }
  throw ContentError(described, tracker.pointer, problem);
}

void ContentReader::Fail(const std::string& pointer, const std::string& problem) const { throw ContentError(file_, pointer, problem); }

// ---- Field reading ----

// Reads one component's (or record's) fields from its JSON object; remembers the keys it used so that
// any other key is reported as unknown.
class JsonFieldReader final : public FieldVisitor {
 public:
  JsonFieldReader(ContentReader& reader, GameObject* context, const Json& json, std::string pointer) : reader_(reader), context_(context) {
    // The bottom frame is the object being read. List and Record push others above it and pop them
    // when done, and Enter looks in the topmost.
    frames_.push_back(Frame{&json, std::move(pointer), {}});
  }

  // Keys of the outermost object that no field took, but those in `allowed`.
  void CheckUnknown(const std::set<std::string>& allowed, const char* owner) { CheckUnknownIn(frames_.front(), allowed, owner); }

  // As in the other readers here, a missing key leaves the value alone. That is how an override
  // changes only what it names, while a copied component keeps the rest.
  void Value(const char* name, bool& v) override {
    if (const Json* j = Enter(name)) {
      if (!j->is_boolean()) Fail(name, "expected true or false, got " + Describe(*j));
      v = j->get<bool>();
    }
  }
  void Value(const char* name, int& v) override {
    if (const Json* j = Enter(name)) {
      if (!j->is_number_integer()) Fail(name, "expected an integer, got " + Describe(*j));
      if (!FitsInt(*j)) Fail(name, "expected a 32-bit integer, got " + Describe(*j));
      v = j->get<int>();
    }
  }
  // Value calls Enter again, which does no harm because the used names are a set. It rejects a
  // wrong type first, so the range test sees a proper integer; with the key missing, j is null and
  // the present value is not tested.
  void RangedValue(const char* name, int& v, IntRange range) override {
    const Json* j = Enter(name);
    Value(name, v);
    if (j && (v < range.min || v > range.max)) {
      Fail(name, "expected an integer from " + std::to_string(range.min) + " to " + std::to_string(range.max) + ", got " + Describe(*j));
    }
  }
  void Value(const char* name, float& v) override {
    if (const Json* j = Enter(name)) {
      if (!j->is_number()) Fail(name, "expected a number, got " + Describe(*j));
      if (!FitsFloat(*j)) Fail(name, kTooLarge + Describe(*j));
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
  // Two numbers are enough: [3, 4] gives z = 0, even over a copied value that had another z.
  void Value(const char* name, Vector3& v) override {
    if (const Json* j = Enter(name)) {
      const std::vector<float> n = Numbers(name, *j, 2, 3, "expected [x, y] or [x, y, z]");
      v = Vector3{n[0], n[1], n.size() > 2 ? n[2] : 0.0f};
    }
  }
  // Text is read as hex pairs divided by 255: "#ff8000" gives 1, 0.502, 0 and alpha 1, since a
  // stays 255 without a fourth pair. Numbers in a list are taken as they stand and are not held to
  // the range 0 to 1.
  void Value(const char* name, Color& v) override {
    const Json* j = Enter(name);
    if (!j) return;
    if (j->is_string()) {
      const std::string s = j->get<std::string>();
      unsigned int r = 0, g = 0, b = 0, a = 255;
      // sscanf alone would take blanks and signs within a pair, so each character after the # must
      // also be a hex digit.
      const bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' && std::sscanf(s.c_str() + 1, "%2x%2x%2x", &r, &g, &b) == 3 &&
                      (s.size() == 7 || std::sscanf(s.c_str() + 7, "%2x", &a) == 1) &&
                      s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
      if (!ok) Fail(name, "expected a colour \"#rrggbb\" or \"#rrggbbaa\", got " + Describe(*j));
      v = Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
      return;
    }
    const std::vector<float> n = Numbers(name, *j, 3, 4, "expected [r, g, b], [r, g, b, a] or \"#rrggbb\"");
    v = Color{n[0], n[1], n[2], n.size() > 3 ? n[3] : 1.0f};
  }
  // Stores the position of the matching name: with the names A, B, C the text "B" gives 1. The
  // match is exact, case included.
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
  // Needs the finished tree, which is why references wait for LoadFields. Null clears a reference
  // that a copy brought along, whereas a missing key keeps it.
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
      // With nothing before the #, as in "#Animator", the component is sought on the object that
      // holds this field; a wholly empty text is a broken reference.
      target = path.empty() && hash != std::string::npos ? context_ : ResolvePath(path);
      if (!target) Fail(name, "broken reference: no object at the path " + Quote(path));
      if (hash != std::string::npos) {
        const std::string type = what.substr(hash + 1);
        Object* component = nullptr;
        // The first component of the type wins. Unlike the edit paths that Find reads, a reference
        // has no ":N" form for a later one.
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
      target = reader_.TemplateFor(what, PointerOf(name), false);
      if (!target) Fail(name, "broken reference: there is no template " + Quote(what) + " (templates/" + what + ".json)");
    } else {
      Fail(name, "expected an object path, {\"template\": \"path\"} or null, got " + Describe(*j));
    }
    // The field decides whether the target suits it, and a refusal becomes an error that names the
    // expected type.
    if (!ref.Set(target)) {
      Fail(name, std::string("expected a reference to ") + ref.ExpectedType() + ", but " + Quote(what) + " has none");
    }
  }
  // The asset is loaded on the spot if needed, and the error for a missing one names the file that
  // was sought. Null empties the field.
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
      Fail(name, "broken reference: there is no " + std::string(Content::KindName(asset.Kind())) + " " + Quote(j->get<std::string>()) +
                     " (" + Content::AssetFile(asset.Kind(), j->get<std::string>()) + ")");
    }
    asset.Set(found);
  }
  void List(const char* name, ListField& list) override {
    const Json* j = Enter(name);
    if (!j) return;
    if (!j->is_array()) Fail(name, "expected a list, got " + Describe(*j));
    const std::string base = PointerOf(name);
    // A list is replaced whole: its elements start from their defaults, not from what a base had.
    list.Resize(0);
    list.Resize(j->size());
    for (std::size_t i = 0; i < j->size(); ++i) {
      // Each element has a frame of its own, so a bad third entry of a list "waves" is reported at
      // /waves/2 below the component's pointer.
      frames_.push_back(Frame{&(*j)[i], Pointer(base, i), {}, true});
      list.VisitElement(i, *this);
      frames_.pop_back();
    }
  }
  // While the frame is on the stack, the record's fields are looked up in j and not in the
  // component. Fields that j leaves out keep their values. The unknown-key check has to come
  // before the pop, because the used names are stored in the frame.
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
    // No name means that the frame's own JSON is the value, as for the plain elements of a list.
    if (!name) return f.json;
    if (!f.json->is_object()) Fail(nullptr, "expected an object, got " + Describe(*f.json));
    // Noted even when the key is missing, so that an unknown-field message can list each field
    // asked for, not just those present.
    f.used.insert(name);
    const auto it = f.json->find(name);
    return it == f.json->end() ? nullptr : &*it;
  }
  std::string PointerOf(const char* name) const { return name ? Pointer(frames_.back().pointer, name) : frames_.back().pointer; }
  [[noreturn]] void Fail(const char* name, const std::string& problem) { reader_.Fail(PointerOf(name), problem); }

  // Fails on the whole list when its length or an entry's type is wrong, but on the single entry
  // when a number is too large: for a "position" of [0, 1e39] the pointer ends in /position/1.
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
    for (std::size_t i = 0; i < j.size(); ++i) {
      if (!FitsFloat(j[i])) reader_.Fail(Pointer(PointerOf(name), i), kTooLarge + Describe(j[i]));
    }
    return out;
  }

  // Must run after the fields were visited, as it knows them only by the names that Enter noted.
  // The first stray key is an error; otherwise a misspelled field would silently keep its old
  // value.
  void CheckUnknownIn(const Frame& f, const std::set<std::string>& allowed, const char* owner) {
    for (auto it = f.json->begin(); it != f.json->end(); ++it) {
      if (f.used.count(it.key()) || allowed.count(it.key())) continue;
      std::string known;
      for (const auto& k : f.used) known += (known.empty() ? "" : ", ") + k;
      reader_.Fail(Pointer(f.pointer, it.key()), "unknown field " + Quote(it.key()) + " for " + owner +
                                                     (known.empty() ? " (it has no fields)" : " (its fields: " + known + ")"));
    }
  }

  // A path without a leading slash is left to Transform::Find, starting from the object that holds
  // the field. "/Canvas/Shop/Label" is cut into the root "Canvas" and the rest "Shop/Label".
  Object* ResolvePath(const std::string& path) {
    if (path.empty()) return nullptr;
    if (path[0] != '/') {
      Transform* t = context_->transform()->Find(path);
      return t ? t->gameObject() : nullptr;
    }
    const std::string rest = path.substr(1);
    const std::size_t slash = rest.find('/');
    const std::string first = rest.substr(0, slash);
    // Roots may share a name, so a namesake without the rest of the path does not end the search:
    // the first root under which it is found wins.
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

// ---- Objects, instances and edits ----

namespace {

// These sets serve twice: CheckKeys refuses other keys before an object is built, and LoadFields
// lets them pass where a Transform's fields do not cover them. The queue keeps their addresses, so
// a set must not be a local variable.
const std::set<std::string> kObjectKeys{"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"};
// What an instance may say of an object it copies, and of the objects below it in "set".
const std::set<std::string> kPlacementKeys{"name", "tag", "layer", "active", "position", "rotation", "scale"};
// Without "components" and "children": what an instance brings along goes through "addComponents"
// and "add".
const std::set<std::string> kInstanceKeys{"template", "name",  "tag", "layer", "active",        "position",
                                          "rotation", "scale", "set", "add",   "addComponents", "remove"};
const std::set<std::string> kTemplateVariantKeys{"base",     "name",  "tag", "layer", "active",        "position",
                                                 "rotation", "scale", "set", "add",   "addComponents", "remove"};
// A scene has no single root to override, so name, position and the rest are refused here.
const std::set<std::string> kSceneVariantKeys{"base", "set", "add", "addComponents", "remove"};
// Keys that are handled outside a component's own Fields, so the unknown-key check has to let them
// pass.
const std::set<std::string> kComponentKeys{"type", "enabled"};
// Without "type": an override works on a component that exists and cannot turn it into another.
const std::set<std::string> kOverrideKeys{"enabled"};

// Instances place copies of other files below their objects, so a tree can grow deeper than any one file
// nests; this bounds it, and with it everything that walks a tree recursively (copies among them).
constexpr int kMaxObjectDepth = 64;
const std::string kTooDeep = "objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels";

// How many objects are above the one `t` would hold.
int Depth(const Transform* t) {
  // Counts t itself and its parents up to the root, so null, for a root about to be made, gives 0,
  // and a root as parent gives 1.
  int depth = 0;
  for (; t; t = t->parent()) ++depth;
  return depth;
}

// How many levels of objects `root` heads, itself included.
int Height(const Transform* root) {
  // Goes level by level without recursion: a root with Body below it and Head below that takes
  // three rounds and gives 3.
  int height = 0;
  std::vector<const Transform*> level{root};
  while (!level.empty()) {
    ++height;
    std::vector<const Transform*> next;
    for (const Transform* t : level) next.insert(next.end(), t->children().begin(), t->children().end());
    level = std::move(next);
  }
  return height;
}

std::string KeyList(const std::set<std::string>& keys) {
  std::string list;
  for (const std::string& k : keys) list += (list.empty() ? "" : ", ") + k;
  return list;
}

}  // namespace

// Callers rely on the first test too: past this call, json is an object and its keys can be looked
// up.
void ContentReader::CheckKeys(const Json& json, const std::string& pointer, const std::set<std::string>& keys, const char* owner) const {
  if (!json.is_object()) Fail(pointer, "expected an object, got " + Describe(json));
  for (auto it = json.begin(); it != json.end(); ++it) {
    if (!keys.count(it.key())) {
      Fail(Pointer(pointer, it.key()), "unknown field " + Quote(it.key()) + " for " + owner + " (its fields: " + KeyList(keys) + ")");
    }
  }
}

// Returns null when there is no such template and leaves that message to the caller. A file still
// being read means a cycle, except for a plain reference to a template that is already registered:
// a template may thus refer to itself, but not hold a copy of itself.
GameObject* ContentReader::TemplateFor(const std::string& path, const std::string& pointer, bool forCopy) {
  const std::string relative = "templates/" + path + ".json";
  if (const std::string chain = content_.ReadingChain(relative); !chain.empty()) {
    // Referring to a template whose objects exist is fine; copying one that is not finished is not.
    if (!forCopy && content_.HasTemplate(path)) return content_.Template(path);
    Fail(pointer, "the files build on each other in a cycle: " + chain);
  }
  return content_.Template(path);
}

// A variant is built like an instance without a parent, with "base" as the key of its source.
// Either way the root enters roots_ during the build but joins the tree's roots only here.
GameObject* ContentReader::BuildTemplate(const Json& json, StoredTree& tree) {
  if (!json.is_object()) Fail("", "expected an object, got " + Describe(json));
  GameObject* root =
      json.contains("base") ? BuildInstance(json, "", "base", kTemplateVariantKeys, tree, nullptr) : BuildObject(json, "", tree, nullptr);
  tree.AddRoot(root);
  return root;
}

void ContentReader::BuildScene(const Json& json, StoredTree& tree) {
  if (json.is_object() && json.contains("base")) {
    CheckKeys(json, "", kSceneVariantKeys, "a scene variant");
    if (!json["base"].is_string()) Fail("/base", "expected the name of a scene, got " + Describe(json["base"]));
    const std::string name = json["base"].get<std::string>();
    // Checked before SceneFile, which reads the base if it needs to, so that scenes built on each
    // other end in an error that shows the chain.
    if (const std::string chain = content_.ReadingChain("scenes/" + name + ".json"); !chain.empty()) {
      Fail("/base", "the files build on each other in a cycle: " + chain);
    }
    const SceneDefinition* base = content_.SceneFile(name);
    if (!base) Fail("/base", "there is no scene " + Quote(name) + " (scenes/" + name + ".json)");
    Cloner::Map map;
    std::vector<GameObject*> copies;
    // A failed copy is reported again at the key that asked for it, so the message leads to a
    // place in this file.
    try {
      copies = Cloner::IntoTree(base->roots(), tree, nullptr, map);
    } catch (const std::runtime_error& e) {
      Fail("/base", e.what());
    }
    // Each copy is listed twice: among the tree's roots, and in roots_, where absolute references
    // are looked up.
    for (GameObject* copy : copies) {
      tree.AddRoot(copy);
      roots_.push_back(copy);
    }
    // A null root marks the scope as a scene, whose paths start among the tree's roots.
    ApplyEdits(json, "", Scope{nullptr, &tree});
    return;
  }
  if (!json.is_object() || !json.contains("objects") || !json["objects"].is_array()) {
    Fail("", "expected {\"objects\": [ ... ]} or {\"base\": \"<scene>\", ...}");
  }
  CheckKeys(json, "", {"objects"}, "a scene");
  const Json& objects = json["objects"];
  // BuildObject puts a parentless object in roots_ but not among the tree's roots; that step is
  // left to its callers.
  for (std::size_t k = 0; k < objects.size(); ++k) tree.AddRoot(BuildObject(objects[k], Pointer("/objects", k), tree, nullptr));
}

// Returns the object with its children built but its fields unread; Transforms and components are
// queued, parent before child. The new object is attached before its children are made, since
// Depth counts upwards from the parent.
GameObject* ContentReader::BuildObject(const Json& json, const std::string& pointer, StoredTree& tree, Transform* parent) {
  if (!json.is_object()) Fail(pointer, "expected an object, got " + Describe(json));
  if (json.contains("template")) return BuildInstance(json, pointer, "template", kInstanceKeys, tree, parent);
  CheckKeys(json, pointer, kObjectKeys, "an object");
  // With 63 objects above it the new one is level 64 and fits; with 64 above it is refused.
  if (Depth(parent) >= kMaxObjectDepth) Fail(pointer, kTooDeep);
  GameObject* object = tree.NewObject("GameObject");
  if (parent) {
    object->transform()->Attach(parent, -1);
  } else {
    roots_.push_back(object);
  }
  ApplyObjectKeys(object, json, pointer, kObjectKeys, true);
  if (json.contains("components")) AddComponents(object, json["components"], Pointer(pointer, "components"));
  if (json.contains("children")) {
    const Json& list = json["children"];
    const std::string base = Pointer(pointer, "children");
    if (!list.is_array()) Fail(base, "expected a list of objects, got " + Describe(list));
    for (std::size_t i = 0; i < list.size(); ++i) BuildObject(list[i], Pointer(base, i), tree, object->transform());
  }
  return object;
}

// Copies a template and lets the JSON change the copy, so the template stays as it was for other
// instances. The root's own keys come before the edits; a "set" entry for the path "" reaches the
// same root later and wins where both give a key.
GameObject* ContentReader::BuildInstance(const Json& json, const std::string& pointer, const char* sourceKey,
                                         const std::set<std::string>& keys, StoredTree& tree, Transform* parent) {
  CheckKeys(json, pointer, keys, std::string_view(sourceKey) == "base" ? "a template variant" : "an instance");
  const std::string at = Pointer(pointer, sourceKey);
  if (!json[sourceKey].is_string()) Fail(at, "expected the path of a template, got " + Describe(json[sourceKey]));
  const std::string path = json[sourceKey].get<std::string>();
  GameObject* source = TemplateFor(path, at, true);
  if (!source) Fail(at, "there is no template " + Quote(path) + " (templates/" + path + ".json)");
  // The copy arrives whole, so its height counts: below 62 objects a template of 2 levels fits,
  // and one of 3 is refused.
  if (Depth(parent) + Height(source->transform()) > kMaxObjectDepth) Fail(at, kTooDeep);
  Cloner::Map map;
  GameObject* root = nullptr;
  try {
    root = Cloner::IntoTree({source}, tree, parent, map).front();
  } catch (const std::runtime_error& e) {
    Fail(at, e.what());
  }
  if (!parent) roots_.push_back(root);
  ApplyObjectKeys(root, json, pointer, keys, false);
  ApplyEdits(json, pointer, Scope{root, &tree});
  return root;
}

// Name, tag, layer and active now; position, rotation and scale with the fields, in pass two.
void ContentReader::ApplyObjectKeys(GameObject* object, const Json& json, const std::string& pointer, const std::set<std::string>& keys,
                                    bool fresh) {
  auto text = [&](const char* key, const std::string& fallback) {
    if (!json.contains(key)) return fallback;
    if (!json[key].is_string()) Fail(Pointer(pointer, key), "expected a string, got " + Describe(json[key]));
    return json[key].get<std::string>();
  };
  object->name = text("name", object->name);
  // A fresh object without the key gets the default tag and layer, which are checked against the
  // project like given ones. A copy without the key is not touched and keeps what its base gave
  // it.
  if (fresh || json.contains("tag")) {
    object->tag = text("tag", "Untagged");
    if (!content_.project().HasTag(object->tag)) {
      Fail(Pointer(pointer, "tag"), "the tag " + Quote(object->tag) + " is not declared in project.json");
    }
  }
  if (fresh || json.contains("layer")) {
    const std::string layer = text("layer", "Default");
    object->layer_ = content_.project().LayerIndex(layer);
    if (object->layer_ < 0) Fail(Pointer(pointer, "layer"), "the layer " + Quote(layer) + " is not declared in project.json");
  }
  if (json.contains("active")) {
    if (!json["active"].is_boolean()) Fail(Pointer(pointer, "active"), "expected true or false, got " + Describe(json["active"]));
    object->activeSelf_ = json["active"].get<bool>();
  }
  pending_.push_back(Pending{object->transform(), &json, pointer, &keys});
}

// Creates the components in list order but leaves their fields to the queue, as those may refer to
// objects and components that do not exist yet.
void ContentReader::AddComponents(GameObject* object, const Json& list, const std::string& pointer) {
  if (!list.is_array()) Fail(pointer, "expected a list of components, got " + Describe(list));
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Json& c = list[i];
    const std::string at = Pointer(pointer, i);
    if (!c.is_object()) Fail(at, "expected a component object, got " + Describe(c));
    if (!c.contains("type") || !c["type"].is_string()) Fail(Pointer(at, "type"), "expected the component's type name");
    const std::string typeName = c["type"].get<std::string>();
    const ComponentType* type = TypeRegistry::Find(typeName);
    if (!type) Fail(Pointer(at, "type"), "unknown component type " + Quote(typeName));
    Component* component = object->Attach(type->create());
    pending_.push_back(Pending{component, &c, at, &kComponentKeys});
  }
}

// Walks downwards by name and returns an object, alone or with one of its components.
// "Body/Head#Image:1" goes from the scope's root to Body, then to Head, and takes the second Image
// there.
ContentReader::Target ContentReader::Find(const Scope& scope, const std::string& path, const std::string& pointer) const {
  const std::size_t hash = path.find('#');
  const std::string objectPath = path.substr(0, hash);
  // Each step must name exactly one object: an edit never guesses which of two namesakes it meant.
  auto step = [&](const std::vector<GameObject*>& candidates, const std::string& name, const std::string& walked) {
    GameObject* found = nullptr;
    for (GameObject* c : candidates) {
      if (c->name != name) continue;
      if (found) Fail(pointer, "the path " + Quote(walked) + " names more than one object");
      found = c;
    }
    if (!found) Fail(pointer, "no object at the path " + Quote(walked));
    return found;
  };
  // Null for a scene, where the first step looks among the tree's roots and later ones among
  // children.
  GameObject* object = scope.root;
  if (!scope.root && objectPath.empty()) Fail(pointer, "a scene's paths start at the name of one of its objects");
  std::string walked;
  std::size_t start = 0;
  // The bound is <= so that "Body/" goes round once more, meets an empty step and fails instead of
  // passing for "Body". An empty path skips the loop and leaves the scope's root.
  while (!objectPath.empty() && start <= objectPath.size()) {
    // The min turns "no slash found" into the end of the path, for the last step.
    const std::size_t end = std::min(objectPath.find('/', start), objectPath.size());
    const std::string name = objectPath.substr(start, end - start);
    walked = objectPath.substr(0, end);
    if (name.empty()) Fail(pointer, "the path " + Quote(objectPath) + " has an empty step");
    std::vector<GameObject*> candidates;
    if (object) {
      for (Transform* child : object->transform()->children()) candidates.push_back(child->gameObject());
    } else {
      candidates = scope.tree->roots();
    }
    object = step(candidates, name, walked);
    start = end + 1;
  }
  if (hash == std::string::npos) return Target{object, nullptr};

  std::string type = path.substr(hash + 1);
  std::size_t index = 0;
  if (const std::size_t colon = type.find(':'); colon != std::string::npos) {
    const std::string number = type.substr(colon + 1);
    // At most three digits, so stoi cannot overflow. The number counts from 0, and leaving it out
    // means 0.
    if (number.empty() || number.size() > 3 || number.find_first_not_of("0123456789") != std::string::npos) {
      Fail(pointer, "expected \"#Type\" or \"#Type:N\" after the path, got " + Quote("#" + type));
    }
    index = static_cast<std::size_t>(std::stoi(number));
    type = type.substr(0, colon);
  }
  std::size_t seen = 0;
  for (const auto& c : object->components()) {
    if (c->type().name != type) continue;
    // The count of matches also serves the messages below: asked for ":2" with two present, the
    // loop ends with seen = 2 and the error says that there are only 2.
    if (seen++ == index) return Target{object, c.get()};
  }
  if (seen == 0 && !TypeRegistry::Find(type) && type != "Transform") Fail(pointer, "unknown component type " + Quote(type));
  if (seen == 0) Fail(pointer, "the object at " + Quote(objectPath) + " has no " + type);
  Fail(pointer, "the object at " + Quote(objectPath) + " has only " + std::to_string(seen) + " " + type);
}

// Nothing erased here may still be in pending_, which holds bare pointers. This works because
// ApplyEdits removes before it queues: of an instance's copied tree only the root's Transform is
// queued by then, and neither the root nor a Transform can be removed.
void ContentReader::Remove(const Scope& scope, const Target& target, const std::string& pointer, Removed& removed) {
  GameObject* object = target.object;
  if (Component* component = target.component) {
    if (component == object->transform()) Fail(pointer, "an object's Transform cannot be removed");
    // The Transform keeps a direct pointer to its rect component, and the object a count of its
    // trigger listeners. Both are adjusted before the component is destroyed, or the pointer would
    // dangle and the count be too high.
    if (object->transform_->rect_ == component) object->transform_->rect_ = nullptr;
    const ComponentType& t = component->type();
    if (t.hasTriggerEnter || t.hasTriggerStay || t.hasTriggerExit) --object->triggerListeners_;
    // The address is only a key from here on, for telling later edits that their target is gone.
    removed.emplace(component, pointer);
    std::erase_if(object->components_, [&](const std::unique_ptr<Component>& c) { return c.get() == component; });
    return;
  }
  if (object == scope.root) Fail(pointer, "an instance cannot remove its own root");
  // The list grows while it is walked, which gathers the whole subtree. It is indexed because
  // push_back may reallocate and invalidate iterators. Each object and component is recorded, so
  // that edits aimed below the removed object are caught too.
  std::vector<const GameObject*> doomed{object};
  for (std::size_t i = 0; i < doomed.size(); ++i) {
    removed.emplace(doomed[i], pointer);
    for (const auto& c : doomed[i]->components()) removed.emplace(c.get(), pointer);
    for (const Transform* child : doomed[i]->transform()->children()) doomed.push_back(child->gameObject());
  }
  // Does nothing for an object with a parent; for a root it keeps absolute references from finding
  // it.
  std::erase(roots_, object);
  object->transform()->Detach();
  scope.tree->Erase(object);
}

// The targets found here are bare pointers that a removal can leave dangling, so each is checked
// against the removed ones before it is used. Additions come last and may themselves be instances
// with edits, which leads back here with a scope of their own.
void ContentReader::ApplyEdits(const Json& json, const std::string& pointer, const Scope& scope) {
  struct Edit {
    Target target;
    const Json* json;
    std::string pointer;
  };
  // Every path is looked up before anything is edited, so each names what the base has.
  std::vector<Edit> removals;
  if (json.contains("remove")) {
    const Json& list = json["remove"];
    const std::string base = Pointer(pointer, "remove");
    if (!list.is_array()) Fail(base, "expected a list of paths (\"Body/Head\", \"Body/Head#SpriteRenderer\")");
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string at = Pointer(base, i);
      if (!list[i].is_string()) Fail(at, "expected a path, got " + Describe(list[i]));
      removals.push_back(Edit{Find(scope, list[i].get<std::string>(), at), &list[i], at});
    }
  }
  // Gathers one kind of keyed edit without applying it; a missing key gives an empty list. With
  // objectsOnly a path to a component is refused, since only an object can take components or
  // children.
  auto edits = [&](const char* key, bool objectsOnly) {
    std::vector<Edit> out;
    if (!json.contains(key)) return out;
    const Json& map = json[key];
    const std::string base = Pointer(pointer, key);
    if (!map.is_object()) Fail(base, "expected an object keyed by paths, got " + Describe(map));
    for (auto it = map.begin(); it != map.end(); ++it) {
      const std::string at = Pointer(base, it.key());
      // A scene's "add" takes "" for its top level.
      const Target target = !scope.root && it.key().empty() && std::string_view(key) == "add" ? Target{} : Find(scope, it.key(), at);
      if (objectsOnly && target.component) Fail(at, "expected the path of an object, not of a component");
      out.push_back(Edit{target, &it.value(), at});
    }
    return out;
  };
  const std::vector<Edit> sets = edits("set", false);
  const std::vector<Edit> componentAdds = edits("addComponents", true);
  const std::vector<Edit> objectAdds = edits("add", true);

  Removed removed;
  // Gives the pointer of the "remove" entry that took the target, or null. The top level of a
  // scene has neither object nor component and is not in the map.
  auto removedBy = [&](const Target& t) -> const std::string* {
    const auto it = removed.find(t.component ? static_cast<const Object*>(t.component) : t.object);
    return it == removed.end() ? nullptr : &it->second;
  };
  for (const Edit& e : removals) {
    // Removing Body and then Body/Head ends here, as Body took Head along; in the opposite order
    // both succeed.
    if (const std::string* by = removedBy(e.target)) Fail(e.pointer, "this is already removed by " + *by);
    Remove(scope, e.target, e.pointer, removed);
  }
  // Runs before anything is added, so a new object cannot have taken the address of a removed one
  // and be mistaken for it.
  for (const auto* list : {&sets, &componentAdds, &objectAdds}) {
    for (const Edit& e : *list) {
      if (const std::string* by = removedBy(e.target)) Fail(e.pointer, "this path names what " + *by + " removes");
    }
  }

  for (const Edit& e : sets) {
    if (e.target.component) {
      if (!e.json->is_object()) Fail(e.pointer, "expected an object of fields, got " + Describe(*e.json));
      // Unknown names among the fields come to light in LoadFields, as only the component's Fields
      // knows them. Two entries for one component ("Body#Image" and "Body#Image:0") are visited in
      // turn, so the later wins where they overlap.
      pending_.push_back(Pending{e.target.component, e.json, e.pointer, &kOverrideKeys});
    } else {
      CheckKeys(*e.json, e.pointer, kPlacementKeys, "an object");
      // A new name takes effect at once, which cannot mislead the remaining edits because their
      // targets are already found.
      ApplyObjectKeys(e.target.object, *e.json, e.pointer, kPlacementKeys, false);
    }
  }
  for (const Edit& e : componentAdds) AddComponents(e.target.object, *e.json, e.pointer);
  for (const Edit& e : objectAdds) {
    if (!e.json->is_array()) Fail(e.pointer, "expected a list of objects, got " + Describe(*e.json));
    // Null only for the top level of a scene, where the new object still has to be put among the
    // tree's roots.
    Transform* parent = e.target.object ? e.target.object->transform() : nullptr;
    for (std::size_t i = 0; i < e.json->size(); ++i) {
      GameObject* added = BuildObject((*e.json)[i], Pointer(e.pointer, i), *scope.tree, parent);
      if (!parent) scope.tree->AddRoot(added);
    }
  }
}

// Throws at the first problem. For an ordinary component the order is the enabled flag, the
// fields, the unknown keys and then the component's own checks, which therefore see the values
// just read.
void ContentReader::LoadFields() {
  for (const Pending& p : pending_) {
    JsonFieldReader reader(*this, p.component->gameObject(), *p.json, p.pointer);
    // ApplyObjectKeys queues a Transform with the JSON of its whole object, so keys such as
    // "components" turn up here and pass by way of the allowed set.
    if (dynamic_cast<Transform*>(p.component)) {
      p.component->Fields(reader);
      reader.CheckUnknown(*p.allowed, "an object");
      continue;
    }
    if (p.json->contains("enabled")) {
      const Json& e = (*p.json)["enabled"];
      // Only a Behaviour has the switch, so on other components even "enabled": true is an error.
      auto* behaviour = dynamic_cast<Behaviour*>(p.component);
      if (!behaviour) Fail(Pointer(p.pointer, "enabled"), "this component cannot be switched off");
      if (!e.is_boolean()) Fail(Pointer(p.pointer, "enabled"), "expected true or false, got " + Describe(e));
      behaviour->SetEnabled(e.get<bool>());
    }
    p.component->Fields(reader);
    reader.CheckUnknown(*p.allowed, p.component->type().name);
    if (const std::string problem = p.component->CheckContent(content_.project()); !problem.empty()) {
      Fail(p.pointer, problem);
    }
    // The component names the place by a pointer suffix, which is joined to the entry's own:
    // /objects/0/components/1 and /speed give /objects/0/components/1/speed.
    if (const Component::FieldProblem problem = p.component->CheckFields(); !problem.problem.empty()) {
      Fail(p.pointer + problem.field, problem.problem);
    }
  }
  pending_.clear();
}

}  // namespace fr
