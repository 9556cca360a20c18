/*
 * Loads the content folder and hands out what it holds: project settings, templates, scenes and
 * assets. Lookups go to a cache first and then to disk, so a file is normally read once and later
 * callers share the same object. The caches own the objects, and callers get plain pointers into
 * them. LoadAll reads project, templates, animations and scenes up front, while single lookups can
 * load on demand. A lookup returns null when nothing is at the path, but a file that is there and
 * unusable ends in an exception. Files being read are kept on a stack, which is how cycles are
 * found.
 */
#include "platform/content/Content.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "platform/content/AssetLoader.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentReader.h"
#include "platform/render/Animator.h"

namespace fr {

namespace fs = std::filesystem;

ProjectSettings::ProjectSettings() {
  // With every bit set, all layers collide with each other until IgnoreLayerCollision clears a
  // pair.
  for (unsigned& m : collisionMask) m = 0xffffffffu;
}

int ProjectSettings::SortingLayerIndex(std::string_view name) const {
  const auto it = std::find(sortingLayers.begin(), sortingLayers.end(), name);
  return it == sortingLayers.end() ? -1 : static_cast<int>(it - sortingLayers.begin());
}

// Bit b of collisionMask[a] says whether the two layers collide. Indexes outside 0 to 31,
// including the -1 LayerIndex gives for an unknown name, collide with nothing and also keep the
// shift within the mask's width.
bool ProjectSettings::LayersCollide(int a, int b) const {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
  return (collisionMask[a] >> b) & 1u;
}

void ProjectSettings::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
  // Both masks change together, so LayersCollide gives the same answer in either order. Ignoring 3
  // and 5 clears bit 5 of mask 3 and bit 3 of mask 5.
  if (ignore) {
    collisionMask[a] &= ~(1u << b);
    collisionMask[b] &= ~(1u << a);
  } else {
    collisionMask[a] |= 1u << b;
    collisionMask[b] |= 1u << a;
  }
}

bool ProjectSettings::HasTag(std::string_view tag) const { return std::find(tags.begin(), tags.end(), tag) != tags.end(); }

// The position in the list is the layer's number and its bit in the collision masks, so reordering
// the declared layers renumbers them. An unknown name gives -1.
int ProjectSettings::LayerIndex(std::string_view name) const {
  const auto it = std::find(layers.begin(), layers.end(), name);
  return it == layers.end() ? -1 : static_cast<int>(it - layers.begin());
}

Content::Content(fs::path root) : root_(std::move(root)) {}

Content::~Content() = default;

std::string Content::Describe(const fs::path& relative) const { return (root_ / relative).string(); }

namespace {

// A missing key gives an empty list, so the caller can fill in defaults. Errors carry a JSON
// pointer to the bad item, such as "/tags/2" for the third tag.
std::vector<std::string> StringList(const Json& json, const std::string& key, const std::string& file) {
  std::vector<std::string> out;
  const std::string pointer = "/" + key;
  if (!json.contains(key)) return out;
  if (!json[key].is_array()) throw ContentError(file, pointer, "expected a list of names");
  for (std::size_t i = 0; i < json[key].size(); ++i) {
    const Json& item = json[key][i];
    if (!item.is_string() || item.get<std::string>().empty()) {
      throw ContentError(file, pointer + "/" + std::to_string(i), "expected a non-empty name");
    }
    out.push_back(item.get<std::string>());
  }
  return out;
}

// Template paths are relative, in forward slashes, with no way out of the templates folder.
bool SafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
  std::size_t start = 0;
  // The bound is <= so that a trailing slash is seen: for "a/" the second round starts at 2, the
  // size, finds an empty part and refuses the path.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

// A .json entry of a content folder. Anything so named but a folder counts, so that a FIFO, a device or a
// link loop is read and reported as the file it is rather than skipped or thrown as a raw system error.
bool IsJsonEntry(const fs::directory_entry& entry) {
  std::error_code ec;
  return entry.path().extension() == ".json" && !entry.is_directory(ec);
}

// Something is at the path, whatever it is: a lookup by name then reads it (and reports what is wrong).
bool Present(const fs::path& file) {
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  // Failures other than "nothing there", such as denied permission, count as present, so the later
  // read reports them instead of the name looking unknown.
  if (ec) return ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory;
  return status.type() != fs::file_type::not_found;
}

// The .json files below a folder, as paths relative to it without the extension, in name order.
std::vector<std::string> JsonFilesBelow(const fs::path& folder, const std::string& described) {
  std::vector<std::string> paths;
  std::error_code ec;
  // A project without this folder has no such files, which is no error.
  if (!fs::is_directory(folder, ec)) return paths;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!IsJsonEntry(*it)) continue;
    fs::path relative = it->path().lexically_relative(folder);
    relative.replace_extension();
    // Forward slashes on every platform, as SafeRelativePath requires: "enemies/bat.json" below
    // the folder becomes "enemies/bat".
    paths.push_back(relative.generic_string());
  }
  // A failed increment also ends the loop, so the error has to be told apart from a normal end
  // here.
  if (ec) throw ContentError(described, "", "the folder cannot be listed: " + ec.message());
  // Directory order is unspecified; sorting makes the load order, and so the first error reported,
  // the same on each machine.
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace

void Content::LoadProject() {
  const std::string file = Describe("project.json");
  const Json json = ContentReader::Parse(root_ / "project.json", file);
  if (!json.is_object()) throw ContentError(file, "", "expected an object with \"tags\" and \"layers\"");
  static const std::set<std::string> kKeys{"tags", "layers", "sortingLayers", "ignoreLayerCollisions", "gravity"};
  for (auto it = json.begin(); it != json.end(); ++it) {
    // Unknown keys are refused before anything is stored, so a misspelt field is reported rather
    // than silently ignored.
    if (!kKeys.count(it.key())) {
      throw ContentError(file, "/" + it.key(),
                         "unknown field \"" + it.key() + "\" (its fields: gravity, ignoreLayerCollisions, layers, sortingLayers, tags)");
    }
  }
  project_.tags = StringList(json, "tags", file);
  project_.layers = StringList(json, "layers", file);
  project_.sortingLayers = StringList(json, "sortingLayers", file);
  if (!project_.HasTag("Untagged")) project_.tags.insert(project_.tags.begin(), "Untagged");
  // Inserted at the front, so an undeclared "Default" becomes layer 0 and the rest move up by one:
  // ["Enemy"] ends with Enemy as 1. A declared "Default" keeps its place. This must come before
  // the collision pairs below are turned into indexes.
  if (project_.LayerIndex("Default") < 0) project_.layers.insert(project_.layers.begin(), "Default");
  if (project_.SortingLayerIndex("Default") < 0) project_.sortingLayers.insert(project_.sortingLayers.begin(), "Default");
  // Each layer needs a bit in a 32-bit mask. The count includes an added "Default", so 32 declared
  // names without it are one too many.
  if (project_.layers.size() > 32) throw ContentError(file, "/layers", "at most 32 layers can be declared");
  if (json.contains("gravity")) {
    const Json& g = json["gravity"];
    if (!g.is_array() || g.size() != 2 || !FitsFloat(g[0]) || !FitsFloat(g[1])) {
      throw ContentError(file, "/gravity", "expected [x, y]");
    }
    project_.gravity = Vector2{g[0].get<float>(), g[1].get<float>()};
  }
  if (json.contains("ignoreLayerCollisions")) {
    const Json& pairs = json["ignoreLayerCollisions"];
    if (!pairs.is_array()) throw ContentError(file, "/ignoreLayerCollisions", "expected a list of [layer, layer] pairs");
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      const std::string at = "/ignoreLayerCollisions/" + std::to_string(i);
      const Json& p = pairs[i];
      if (!p.is_array() || p.size() != 2 || !p[0].is_string() || !p[1].is_string()) {
        throw ContentError(file, at, "expected a pair of layer names");
      }
      // "Default" can be named here even when the file does not declare it, since it was added
      // above.
      const int a = project_.LayerIndex(p[0].get<std::string>());
      const int b = project_.LayerIndex(p[1].get<std::string>());
      if (a < 0 || b < 0) throw ContentError(file, at, "both layers must be declared in \"layers\"");
      project_.IgnoreLayerCollision(a, b);
    }
  }
}

// Settings come first, so they are in place before any template or scene is built. A template
// already loaded because another one needed it is found in the cache and not read again.
void Content::LoadAll() {
  LoadProject();
  for (const std::string& path : JsonFilesBelow(root_ / "templates", Describe("templates"))) Template(path);
  // Controllers are checked whole even when nothing refers to them yet.
  for (const std::string& path : JsonFilesBelow(root_ / "animations", Describe("animations"))) {
    LoadAsset(AssetKind::Animation, path);
  }
  LoadScenes();
}

// Marks a file as being read for as long as it lives, so that a file that needs itself is caught.
class Content::Reading {
 public:
  Reading(Content& content, std::string relative) : reading_(content.reading_) { reading_.push_back(std::move(relative)); }
  // Runs on exceptions too, so a failed read does not leave its file on the stack and make a later
  // read look like a cycle.
  ~Reading() { reading_.pop_back(); }
  // A copy would pop the stack a second time when destroyed.
  Reading(const Reading&) = delete;
  Reading& operator=(const Reading&) = delete;

 private:
  std::vector<std::string>& reading_;
};

// Gives the loop from the first time the file was entered, or an empty string when it is not being
// read. With a, b, c on the stack and b asked for again, the result is "b -> c -> b".
std::string Content::ReadingChain(const std::string& relative) const {
  const auto it = std::find(reading_.begin(), reading_.end(), relative);
  if (it == reading_.end()) return {};
  std::string chain;
  for (auto at = it; at != reading_.end(); ++at) chain += *at + " -> ";
  return chain + relative;
}

void Content::LoadScenes() {
  const std::string listFile = Describe("scenes/scenes.json");
  const Json list = ContentReader::Parse(root_ / "scenes" / "scenes.json", listFile);
  if (!list.is_array() || list.empty()) throw ContentError(listFile, "", "expected a list of scene names in build order");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string pointer = "/" + std::to_string(i);
    if (!list[i].is_string() || !SafeRelativePath(list[i].get<std::string>())) {
      throw ContentError(listFile, pointer, "expected a scene name");
    }
    const std::string name = list[i].get<std::string>();
    // Looks in scenes_, which holds just the listed scenes, so one that SceneFile read earlier is
    // not taken for a duplicate.
    if (FindSceneByName(name)) throw ContentError(listFile, pointer, "the scene \"" + name + "\" is listed twice");
    SceneDefinition* scene = ReadScene(name);
    // The build index is the position in the list. A scene read through SceneFile alone gets none
    // from here and stays out of the Find functions.
    scene->buildIndex = static_cast<int>(i);
    scenes_.push_back(scene);
  }
}

const SceneDefinition* Content::SceneFile(std::string_view name) {
  // Finds unlisted scenes as well, since sceneFiles_ holds each scene that was read, in the build
  // list or not.
  if (const auto it = sceneFiles_.find(name); it != sceneFiles_.end()) return it->second.get();
  if (root_.empty() || !SafeRelativePath(name)) return nullptr;
  if (!Present(root_ / "scenes" / (std::string(name) + ".json"))) return nullptr;
  return ReadScene(std::string(name));
}

SceneDefinition* Content::ReadScene(const std::string& name) {
  if (const auto it = sceneFiles_.find(name); it != sceneFiles_.end()) return it->second.get();
  const fs::path relative = fs::path("scenes") / (name + ".json");
  const std::string file = Describe(relative);
  Reading reading(*this, relative.generic_string());
  const Json json = ContentReader::Parse(root_ / relative, file);
  auto scene = std::make_unique<SceneDefinition>();
  scene->name = name;
  ContentReader reader(*this, file);
  reader.BuildScene(json, scene->tree);
  reader.LoadFields();
  // Taken before the move empties the pointer. The scene is stored after its fields have loaded,
  // so a failed read leaves nothing in the cache.
  SceneDefinition* stored = scene.get();
  sceneFiles_.emplace(name, std::move(scene));
  return stored;
}

GameObject* Content::Template(std::string_view path) {
  // This comes before the cycle check on purpose. While a template's fields load, its file is
  // still on the reading stack but its entry is already here, so a reference back to it gets the
  // root, perhaps with fields not yet filled. A template asked for again while its tree is still
  // being built is not here yet and counts as a cycle.
  if (const auto it = templates_.find(path); it != templates_.end()) {
    return it->second->tree.roots().empty() ? nullptr : it->second->tree.roots().front();
  }
  if (root_.empty() || !SafeRelativePath(path)) return nullptr;
  const fs::path relative = fs::path("templates") / (std::string(path) + ".json");
  if (!Present(root_ / relative)) return nullptr;
  const std::string file = Describe(relative);
  // Readers check this first and name the place that asks; this is the last guard against recursion.
  if (const std::string chain = ReadingChain(relative.generic_string()); !chain.empty()) {
    throw ContentError(file, "", "the files build on each other in a cycle: " + chain);
  }
  Reading reading(*this, relative.generic_string());
  const Json json = ContentReader::Parse(root_ / relative, file);
  auto entry = std::make_unique<TemplateEntry>();
  entry->path = std::string(path);
  ContentReader reader(*this, file);
  GameObject* root = reader.BuildTemplate(json, entry->tree);
  // Registered before its fields load, so templates that refer to each other resolve.
  TemplateEntry& stored = *entry;
  // The entry's object stays where it is when its owner moves into the map, so stored remains
  // usable while entry is now null.
  templates_.emplace(stored.path, std::move(entry));
  try {
    reader.LoadFields();
  } catch (...) {
    // Takes the half-loaded template out again, so a later lookup reads the file anew instead of
    // returning it.
    templates_.erase(stored.path);
    throw;
  }
  return root;
}

const char* Content::KindName(AssetKind kind) {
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

// Relative to the content root: a sprite "units/bat" is "sprites/units/bat.svg".
std::string Content::AssetFile(AssetKind kind, std::string_view path) {
  switch (kind) {
    case AssetKind::Sprite:
      return "sprites/" + std::string(path) + ".svg";
    case AssetKind::Sound:
      return "sounds/" + std::string(path) + ".wav";
    case AssetKind::Animation:
      return "animations/" + std::string(path) + ".json";
  }
  return std::string(path);
}

const Asset* Content::LoadAsset(AssetKind kind, std::string_view path) {
  // One cache per kind, so a sprite and a sound may share a path.
  auto& cache = assets_[static_cast<int>(kind)];
  if (const auto it = cache.find(path); it != cache.end()) return it->second.get();
  if (root_.empty() || !SafeRelativePath(path)) return nullptr;
  const fs::path relative = AssetFile(kind, path);
  const fs::path file = root_ / relative;
  // A miss is not remembered, so a file added later can still be found.
  if (!Present(file)) return nullptr;
  const std::string described = Describe(relative);
  std::unique_ptr<Asset> asset;
  switch (kind) {
    case AssetKind::Sprite:
      asset = LoadSprite(file, std::string(path), described);
      break;
    case AssetKind::Sound:
      asset = LoadAudioClip(file, std::string(path), described);
      break;
    case AssetKind::Animation:
      // The controller gets this object because the sprites it names load through it, which can
      // re-enter LoadAsset.
      asset = LoadAnimatorController(*this, file, std::string(path), described);
      break;
  }
  const Asset* raw = asset.get();
  // Reached when the loader did not throw, so a broken file is tried and reported again on the
  // next request.
  cache.emplace(std::string(path), std::move(asset));
  return raw;
}

// Takes the templates directly in the folder, not those in subfolders, in name order, and loads
// those not yet cached. An empty, malformed or missing folder gives an empty list.
std::vector<GameObject*> Content::TemplatesIn(std::string_view folder) {
  std::vector<GameObject*> out;
  if (root_.empty() || !SafeRelativePath(folder)) return out;
  const fs::path dir = root_ / "templates" / std::string(folder);
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  std::vector<std::string> names;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (IsJsonEntry(*it)) names.push_back(it->path().stem().string());
  }
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    if (GameObject* t = Template(std::string(folder) + "/" + name)) out.push_back(t);
  }
  return out;
}

// Compares addresses, so it recognises the template's own root but not a child or a copy of it;
// those give an empty string. The scan covers the templates loaded so far.
std::string Content::TemplatePathOf(const GameObject* root) const {
  for (const auto& [path, entry] : templates_) {
    if (!entry->tree.roots().empty() && entry->tree.roots().front() == root) return path;
  }
  return {};
}

const SceneDefinition* Content::FindSceneByName(std::string_view name) const {
  for (const SceneDefinition* s : scenes_) {
    if (s->name == name) return s;
  }
  return nullptr;
}

const SceneDefinition* Content::FindSceneByIndex(int index) const {
  if (index < 0 || index >= sceneCount()) return nullptr;
  return scenes_[static_cast<std::size_t>(index)];
}

// Tries the exact name, then the name without regard to case, then a build index. A scene called
// "2" therefore wins over the scene at index 2, and of two names differing only in case the
// earlier in build order is found unless one matches exactly.
const SceneDefinition* Content::FindScene(const std::string& nameOrIndex) const {
  if (const SceneDefinition* byName = FindSceneByName(nameOrIndex)) return byName;
  auto lower = [](std::string s) {
    // The parameter is unsigned char because tolower is undefined for negative values, which plain
    // char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
  };
  for (const SceneDefinition* s : scenes_) {
    if (lower(s->name) == lower(nameOrIndex)) return s;  // "--scene battle" finds "Battle"
  }
  // At most 8 digits, so the largest value, 99999999, fits an int and stoi cannot throw.
  // FindSceneByIndex turns a number past the end into null.
  if (!nameOrIndex.empty() && nameOrIndex.find_first_not_of("0123456789") == std::string::npos && nameOrIndex.size() < 9) {
    return FindSceneByIndex(std::stoi(nameOrIndex));
  }
  return nullptr;
}

}  // namespace fr
