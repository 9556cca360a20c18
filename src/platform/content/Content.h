#pragma once
// The content folder, read at start-up and checked whole before anything runs:
//   project.json            {"tags": [...], "layers": [...], "sortingLayers": [...] (back to front),
//                            "ignoreLayerCollisions": [["Plant", "Plant"], ...], "gravity": [0, -9.81]}
//   scenes/scenes.json      ["Battle", ...]: the scenes in build order, each in scenes/<name>.json
//   scenes/<name>.json      {"objects": [ entry, ... ]}, or a variant {"base": "<scene>", ...edits}
//   templates/**.json       one entry each, addressed by its path below templates/ without ".json"; or a
//                           variant {"base": "<template>", ...what an instance holds}
// An entry is an object or an instance. An object is {"name", "tag", "layer", "active", "position",
// "rotation", "scale", "components": [...], "children": [ entry, ... ]}; a component is {"type": "Name",
// "enabled": bool, ...its fields}. In fields, an object reference is a path ("Head", "../Canvas/Label",
// "/Root/Child" from the file's roots; "Head#Animator" for one component), a template reference is
// {"template": "zombies/Normal"}, and null is no reference.
//
// An instance {"template": "<template>", ...} is a copy of the template's tree (names kept, no
// "(Clone)"), then: "name", "tag", "layer", "active", "position", "rotation", "scale" override its root,
// and the edits apply, in this order:
//   "remove":        ["<path>", "<path>#<Type>", ...]  objects (with all below them) or components
//   "set":           {"<path>": {object keys}, "<path>#<Type>": {fields..., "enabled": bool}}; given
//                    fields override, a record merges field by field, a list is replaced whole
//   "addComponents": {"<path>": [component, ...]}  appended to the object's components
//   "add":           {"<parent path>": [entry, ...]}  appended to the parent's children
// Paths of instances and template variants start at the root ("" is the root, "Body/Head" below it);
// paths of scene variants start at a root's name ("HUD/ShopPanel"; "" in "add" is the top level). They
// name objects as the base has them, before this file's edits, and must name exactly one; "#Type:1" is
// an object's second component of that type. References in the values resolve in the finished tree, so
// an instance's override may point at any object of its file. Bases are read first; a cycle of bases is
// an error, and every error names the file and the JSON pointer in it that holds the mistake.
//
// Loaded trees are stored objects that never tick and are copied into the live scene.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentError.h"
#include "platform/content/StoredTree.h"
#include "platform/core/GameObject.h"

namespace fr {

struct ProjectSettings {
  std::vector<std::string> tags{"Untagged"};
  std::vector<std::string> layers{"Default"};
  std::vector<std::string> sortingLayers{"Default"};  // drawn in this order, first at the back
  Vector2 gravity{0.0f, -9.81f};
  unsigned collisionMask[32];  // per layer, the layers it collides with

  ProjectSettings();
  bool HasTag(std::string_view tag) const;
  int LayerIndex(std::string_view name) const;         // -1 when not declared
  int SortingLayerIndex(std::string_view name) const;  // -1 when not declared
  bool LayersCollide(int a, int b) const;
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
};

struct SceneDefinition {
  std::string name;
  int buildIndex = -1;
  StoredTree tree;
  const std::vector<GameObject*>& roots() const { return tree.roots(); }
};

class Content {
 public:
  explicit Content(std::filesystem::path root);
  ~Content();

  // Reads project.json, every template and every scene; throws ContentError on the first bad file.
  void LoadAll();
  // Reads project.json alone (LoadAll's first step), for what then loads templates or scenes one at a time.
  void LoadProject();
  bool empty() const { return root_.empty(); }
  const std::filesystem::path& root() const { return root_; }
  ProjectSettings& project() { return project_; }

  // The template at `path` below templates/ (loading it if needed); null when there is no such file.
  // Throws ContentError when the file is bad.
  GameObject* Template(std::string_view path);
  // The templates directly in a folder below templates/, in name order.
  std::vector<GameObject*> TemplatesIn(std::string_view folder);
  // The path a template root was loaded from; empty for anything else.
  std::string TemplatePathOf(const GameObject* root) const;

  const SceneDefinition* FindScene(const std::string& nameOrIndex) const;
  const SceneDefinition* FindSceneByName(std::string_view name) const;
  const SceneDefinition* FindSceneByIndex(int index) const;
  int sceneCount() const { return static_cast<int>(scenes_.size()); }

  // The asset of a kind at `path` (loading it if needed); null when there is no such file. Throws
  // ContentError when the file is bad.
  const Asset* LoadAsset(AssetKind kind, std::string_view path);
  template <class T>
  const T* Load(std::string_view path) {
    return static_cast<const T*>(LoadAsset(T::kKind, path));
  }
  static const char* KindName(AssetKind kind);
  // "sprites/<path>.svg" and the like.
  static std::string AssetFile(AssetKind kind, std::string_view path);

  // A content-relative file name for messages.
  std::string Describe(const std::filesystem::path& relative) const;

  // For files built on other files, while they are read. The scene of scenes/<name>.json, listed in
  // scenes.json or not (reading it if needed); null when there is no such file.
  const SceneDefinition* SceneFile(std::string_view name);
  // Whether the template at `path` is registered (its objects exist, though its fields may still load).
  bool HasTemplate(std::string_view path) const { return templates_.find(path) != templates_.end(); }
  // When the file `relative` ("templates/ui/Panel.json") is being read: the chain of files from it to
  // the one read now and back to it ("a -> b -> a"); empty when it is not being read.
  std::string ReadingChain(const std::string& relative) const;

 private:
  struct TemplateEntry {
    std::string path;
    StoredTree tree;
  };
  class Reading;
  void LoadScenes();
  SceneDefinition* ReadScene(const std::string& name);
  std::filesystem::path root_;
  ProjectSettings project_;
  std::map<std::string, std::unique_ptr<TemplateEntry>, std::less<>> templates_;
  std::map<std::string, std::unique_ptr<SceneDefinition>, std::less<>> sceneFiles_;  // by name
  std::vector<SceneDefinition*> scenes_;                                             // those in scenes.json, in build order
  std::vector<std::string> reading_;                                                 // the files being read, outermost first
  std::map<std::string, std::unique_ptr<Asset>, std::less<>> assets_[3];             // by AssetKind
};

}  // namespace fr
