#pragma once
// The whole live scene as JSON, through reflection: per object its name, path, tag, layer, active flags,
// world position, components (type, enabled, every field; references as object paths) and children.
#include <nlohmann/json.hpp>

namespace fr {

class Engine;
class GameObject;

nlohmann::ordered_json DumpScene(Engine& engine);
nlohmann::ordered_json DumpObject(Engine& engine, const GameObject& object);

}  // namespace fr
