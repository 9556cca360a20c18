/*
 * Carries out calls that are stored as data: a target object, a method name and an argument that
 * is either stored with the call or handed over by the event. Invoke makes the call by name and
 * logs an error when it cannot, while Check looks for the same problems without calling the
 * method.
 */
#include "platform/ui/UIEvent.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace fr {

void PersistentCall::Fields(FieldVisitor& v) {
  Field(v, "target", target);
  Field(v, "method", method);
  Field(v, "mode", mode);
  Field(v, "int", intArgument);
  Field(v, "float", floatArgument);
  Field(v, "string", stringArgument);
  Field(v, "bool", boolArgument);
  Field(v, "object", objectArgument);
}

namespace {

// The mode alone decides which stored argument counts; the others are ignored. Dynamic passes on
// the event's own value.
MethodArg ArgumentOf(const PersistentCall& c, const MethodArg& dynamic) {
  switch (c.mode) {
    case CallMode::None:
      return {};
    case CallMode::Int:
      return c.intArgument;
    case CallMode::Float:
      return c.floatArgument;
    case CallMode::String:
      return c.stringArgument;
    case CallMode::Bool:
      return c.boolArgument;
    case CallMode::Object:
      return c.objectArgument;
    case CallMode::Dynamic:
      return dynamic;
  }
  return {};
}

}  // namespace

void PersistentCall::Invoke(const MethodArg& dynamic) const {
  GameObject* object = target.get();
  if (!object) {
    Log::Error("a bound call to \"{0}\" has lost its target", method);
    return;
  }
  if (!object->CallMethod(method, ArgumentOf(*this, dynamic))) {
    Log::Error("'{0}' has no method \"{1}\" taking that argument", object->name, method);
  }
}

// Returns an empty string when the call fits, otherwise the message to show.
std::string PersistentCall::Check(MethodArgKind dynamicKind) const {
  if (!target) return "a bound call to \"" + method + "\" has no target";
  // Casts the variant's index to a kind, so MethodArgKind must list its kinds in the order of
  // MethodArg's alternatives.
  const MethodArgKind want = mode == CallMode::Dynamic ? dynamicKind : static_cast<MethodArgKind>(ArgumentOf(*this, {}).index());
  for (const auto& c : target->components()) {
    // The cast below is valid only for behaviours, so other components are skipped.
    if (!c->type().isBehaviour) continue;
    MethodBinder list;
    static_cast<Behaviour*>(c.get())->Methods(list);
    for (const MethodInfo& m : list.listed()) {
      // An int may go to a method taking a float, but not the reverse. A Dropdown's onValueChanged
      // can thus drive a Slider's SetValue.
      if (m.name == method && (m.arg == want || (m.arg == MethodArgKind::Float && want == MethodArgKind::Int))) return {};
    }
  }
  return "'" + target->name + "' has no method \"" + method + "\" taking that argument";
}

}  // namespace fr
