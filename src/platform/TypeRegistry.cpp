/*
 * Keeps component types in one shared registry, found by name through a map and listed in
 * registration order through a vector.
 */
#include "platform/TypeRegistry.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

namespace fr {
namespace {

struct Registry {
  std::map<std::string, const ComponentType*, std::less<>> byName;
  std::vector<const ComponentType*> all;
};

Registry& TheRegistry() {
  // Built on first use, so registrations made during static initialisation find it ready.
  static Registry r;
  return r;
}

}  // namespace

bool TypeRegistry::Register(const ComponentType& type) {
  Registry& r = TheRegistry();
  // A name already present is refused, so the first type keeps it and no duplicate reaches the
  // list.
  if (r.byName.emplace(type.name, &type).second) r.all.push_back(&type);
  return true;
}

const ComponentType* TypeRegistry::Find(std::string_view name) {
  const Registry& r = TheRegistry();
  const auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : it->second;
}

const std::vector<const ComponentType*>& TypeRegistry::All() { return TheRegistry().all; }

}  // namespace fr
