/*
 * Keeps the process-wide table of component types, filled through Register and read by name or as
 * a whole list. It stores pointers, so a registered type record must outlive its use here.
 */
#include "platform/core/TypeRegistry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace fr {
namespace {

struct Registry {
  std::map<std::string, const ComponentType*, std::less<>> byName;
  std::vector<const ComponentType*> all;
};

// Built on the first call, so it is ready even when a static initialiser in another file registers
// first.
Registry& TheRegistry() {
  static Registry r;
  return r;
}

}  // namespace

bool TypeRegistry::Register(const ComponentType& type) {
  Registry& r = TheRegistry();
  if (!r.byName.emplace(type.name, &type).second) {
    // Content names types by name: two with one name would make that name mean either.
    std::fprintf(stderr, "fiverows: two component types are named %s\n", type.name);
    std::abort();
  }
  r.all.push_back(&type);
  return true;
}

const ComponentType* TypeRegistry::Find(std::string_view name) {
  const Registry& r = TheRegistry();
  const auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : it->second;
}

const std::vector<const ComponentType*>& TypeRegistry::All() { return TheRegistry().all; }

}  // namespace fr
