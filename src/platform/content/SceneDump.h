#pragma once
// The whole live scene as JSON text, through reflection: per object its name, path, tag, layer, active
// flags, world position, components (type, enabled, every field; references as object paths) and children.
#include <string>

namespace fr {

class Engine;

std::string DumpScene(Engine& engine);

}  // namespace fr
