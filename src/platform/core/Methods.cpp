#include "platform/core/Methods.h"

namespace fr {
namespace {

MethodArgKind KindOf(const MethodArg& arg) { return static_cast<MethodArgKind>(arg.index()); }

}  // namespace

bool MethodBinder::Matches(const char* name, MethodArgKind kind) {
  if (!self_) {
    listed_.push_back(MethodInfo{name, kind});
    return false;
  }
  if (called_ || name_ != name) return false;
  const MethodArgKind given = KindOf(*arg_);
  // An int argument also serves a float parameter, as event arguments written as 1 rather than 1.0 do.
  const bool fits = given == kind || (kind == MethodArgKind::Float && given == MethodArgKind::Int);
  if (!fits) return false;
  called_ = true;
  return true;
}

int MethodBinder::IntArg() const { return std::get<int>(*arg_); }

float MethodBinder::FloatArg() const {
  if (const int* i = std::get_if<int>(arg_)) return static_cast<float>(*i);
  return std::get<float>(*arg_);
}

}  // namespace fr
