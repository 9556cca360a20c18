#pragma once
// The content folder, read at start-up and checked whole before anything runs:
//   project.json            {"tags": [...], "layers": [...], "sortingLayers": [...] (back to front),
//                            "ignoreLayerCollisions": [["Plant", "Plant"], ...], "gravity": [0, -9.81]}
//   scenes/scenes.json      ["Battle", ...]: the scenes in build order, each in scenes/<name>.json
//   scenes/<name>.json      {"objects": [ object, ... ]}
//   templates/**.json       one object tree each, addressed by its path below templates/ without ".json"
// An object is {"name", "tag", "layer", "active", "position", "rotation", "scale", "components": [...],
// "children": [...]}; a component is {"type": "Name", "enabled": bool, ...its fields}. In fields, an
// object reference is a path ("Head", "../Canvas/Label", "/Root/Child" from the file's roots), a
// template reference is {"template": "zombies/Normal"}, and null is no reference.
//
// Loaded trees are templates: stored objects that never tick and are copied into the live scene.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentError.h"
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

// Objects that live outside the scene: a template's or a scene definition's tree.
class StoredTree {
 public:
  GameObject* NewObject(std::string name);
  const std::vector<GameObject*>& roots() const { return roots_; }
  void AddRoot(GameObject* root) { roots_.push_back(root); }

 private:
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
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

 private:
  struct TemplateEntry {
    std::string path;
    StoredTree tree;
  };
  void LoadProject();
  void LoadScenes();
  std::filesystem::path root_;
  ProjectSettings project_;
  std::map<std::string, std::unique_ptr<TemplateEntry>, std::less<>> templates_;
  std::vector<std::unique_ptr<SceneDefinition>> scenes_;
  std::map<std::string, std::unique_ptr<Asset>, std::less<>> assets_[3];  // by AssetKind
};

}  // namespace fr
