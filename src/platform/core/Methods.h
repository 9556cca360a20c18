#pragma once
// Callable methods of a behaviour, by name, for animation events, control bindings and Invoke by name.
// A behaviour lists them once in `Methods(MethodBinder&)`; a binder either calls the one it looks for or
// collects the list. Methods take no argument or one int, float, string, bool or object reference.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Ref.h"

namespace fr {

class Behaviour;
class GameObject;

using MethodArg = std::variant<std::monostate, int, float, std::string, bool, Ref<GameObject>>;

enum class MethodArgKind { None, Int, Float, String, Bool, Object };

struct MethodInfo {
  std::string name;
  MethodArgKind arg;
};

class MethodBinder {
 public:
  // A binder that calls `name` with `arg` on `self` when the method is listed.
  MethodBinder(Behaviour* self, std::string_view name, const MethodArg* arg) : self_(self), name_(name), arg_(arg) {}
  // A binder that only collects the list.
  MethodBinder() = default;

  template <class T>
  void Method(const char* name, void (T::*fn)()) {
    if (Matches(name, MethodArgKind::None)) (static_cast<T*>(self_)->*fn)();
  }
  template <class T>
  void Method(const char* name, void (T::*fn)(int)) {
    if (Matches(name, MethodArgKind::Int)) (static_cast<T*>(self_)->*fn)(IntArg());
  }
  template <class T>
  void Method(const char* name, void (T::*fn)(float)) {
    if (Matches(name, MethodArgKind::Float)) (static_cast<T*>(self_)->*fn)(FloatArg());
  }
  template <class T>
  void Method(const char* name, void (T::*fn)(const std::string&)) {
    if (Matches(name, MethodArgKind::String)) (static_cast<T*>(self_)->*fn)(std::get<std::string>(*arg_));
  }
  template <class T>
  void Method(const char* name, void (T::*fn)(bool)) {
    if (Matches(name, MethodArgKind::Bool)) (static_cast<T*>(self_)->*fn)(std::get<bool>(*arg_));
  }
  template <class T>
  void Method(const char* name, void (T::*fn)(GameObject*)) {
    if (Matches(name, MethodArgKind::Object)) (static_cast<T*>(self_)->*fn)(std::get<Ref<GameObject>>(*arg_).get());
  }

  bool called() const { return called_; }
  const std::vector<MethodInfo>& listed() const { return listed_; }

 private:
  bool Matches(const char* name, MethodArgKind kind);
  int IntArg() const;
  float FloatArg() const;

  Behaviour* self_ = nullptr;
  std::string_view name_;
  const MethodArg* arg_ = nullptr;
  bool called_ = false;
  std::vector<MethodInfo> listed_;
};

}  // namespace fr
