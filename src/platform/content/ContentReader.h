#pragma once
// Turns the JSON of one content file into stored object trees, in two passes: first every object and
// component (copies of instances and bases included, with their removals and additions), so that paths
// inside the file resolve; then every field, the overrides of instances and variants among them. Any
// problem throws ContentError naming the file, the JSON pointer and what was expected. The grammar is
// described in Content.h.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/content/Content.h"

namespace fr {

using Json = nlohmann::ordered_json;

// The deepest nesting of lists and objects a file may have.
inline constexpr std::size_t kMaxJsonDepth = 128;
// The most keys one object may have (objects keep key order, so each key is found by a linear search).
inline constexpr std::size_t kMaxJsonKeys = 1024;

// Numbers as content reads them: a number must fit a float (a larger one is an error, not infinity) and an
// integer 32 bits (a large unsigned one must not wrap).
bool FitsFloat(const Json& j);
bool FitsInt(const Json& j);

class ContentReader {
 public:
  ContentReader(Content& content, std::string file) : content_(content), file_(std::move(file)) {}

  // Parses a file; a syntax error reports the JSON pointer of the value being read when it failed.
  static Json Parse(const std::filesystem::path& path, const std::string& described);

  // Pass one of a template file: its root entry, or a variant of another template.
  GameObject* BuildTemplate(const Json& json, StoredTree& tree);
  // Pass one of a scene file: its objects, or a variant of another scene.
  void BuildScene(const Json& json, StoredTree& tree);
  // Pass two: every field of every component built so far.
  void LoadFields();

  [[noreturn]] void Fail(const std::string& pointer, const std::string& problem) const;

 private:
  struct Pending {
    Component* component;
    const Json* json;
    std::string pointer;
    const std::set<std::string>* allowed;  // keys of `json` that are not fields of the component
  };
  // Where the paths of an edit start: below an instance's root, or at a scene's roots.
  struct Scope {
    GameObject* root = nullptr;
    StoredTree* tree = nullptr;
  };
  // What a path names: an object, or one of its components.
  struct Target {
    GameObject* object = nullptr;
    Component* component = nullptr;
  };

  GameObject* BuildObject(const Json& json, const std::string& pointer, StoredTree& tree, Transform* parent);
  GameObject* BuildInstance(const Json& json, const std::string& pointer, const char* sourceKey, const std::set<std::string>& keys,
                            StoredTree& tree, Transform* parent);
  void CheckKeys(const Json& json, const std::string& pointer, const std::set<std::string>& keys, const char* owner) const;
  void ApplyObjectKeys(GameObject* object, const Json& json, const std::string& pointer, const std::set<std::string>& keys, bool fresh);
  void AddComponents(GameObject* object, const Json& list, const std::string& pointer);
  void ApplyEdits(const Json& json, const std::string& pointer, const Scope& scope);
  Target Find(const Scope& scope, const std::string& path, const std::string& pointer) const;
  // What this file's removals took, each with the pointer of the removal that took it.
  using Removed = std::map<const Object*, std::string>;
  void Remove(const Scope& scope, const Target& target, const std::string& pointer, Removed& removed);
  // The template at `path` for a field reference or, with `forCopy`, to be copied; null when there is
  // no such file; fails when it is being read (a cycle, or a copy of a file that is not complete).
  GameObject* TemplateFor(const std::string& path, const std::string& pointer, bool forCopy);

  Content& content_;
  std::string file_;
  std::vector<GameObject*> roots_;
  std::vector<Pending> pending_;

  friend class JsonFieldReader;
};

}  // namespace fr
