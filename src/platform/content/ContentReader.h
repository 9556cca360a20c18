#pragma once
// Turns the JSON of one content file into stored object trees, in two passes: first every object and
// component (so that paths inside the file resolve), then every field. Any problem throws ContentError
// naming the file, the JSON pointer and what was expected.
#include <nlohmann/json.hpp>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/content/Content.h"

namespace fr {

using Json = nlohmann::ordered_json;

class ContentReader {
 public:
  ContentReader(Content& content, std::string file) : content_(content), file_(std::move(file)) {}

  // Parses a file; a syntax error reports the JSON pointer of the value being read when it failed.
  static Json Parse(const std::filesystem::path& path, const std::string& described);

  // Pass one: the objects and components of the tree at `pointer`.
  GameObject* BuildObject(const Json& json, const std::string& pointer, StoredTree& tree, Transform* parent);
  // Pass two: every field of every component built so far.
  void LoadFields();

  [[noreturn]] void Fail(const std::string& pointer, const std::string& problem) const;

 private:
  struct Pending {
    Component* component;
    const Json* json;
    std::string pointer;
  };
  Content& content_;
  std::string file_;
  std::vector<GameObject*> roots_;
  std::vector<Pending> pending_;

  friend class JsonFieldReader;
};

}  // namespace fr
