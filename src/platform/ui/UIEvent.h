#pragma once
// A control's event: listeners added in code, plus calls bound in content. A bound call names a target
// object and one of its callable methods, with an argument chosen by "mode": None, Int, Float, String,
// Bool, Object, or Dynamic (the event's own value, for a Toggle's bool and the like):
//   "onClick": [{"target": "/GameManager", "method": "StartWave"},
//               {"target": "/Menu", "method": "Open", "mode": "Int", "int": 2}]
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Fields.h"
#include "platform/core/Methods.h"

namespace fr {

struct ProjectSettings;

enum class CallMode { None, Int, Float, String, Bool, Object, Dynamic };

struct PersistentCall {
  Ref<GameObject> target;
  std::string method;
  CallMode mode = CallMode::None;
  int intArgument = 0;
  float floatArgument = 0.0f;
  std::string stringArgument;
  bool boolArgument = false;
  Ref<GameObject> objectArgument;

  void Fields(FieldVisitor& v);
  // Calls the method on every behaviour of the target that has it; an error is logged when none has.
  void Invoke(const MethodArg& dynamic) const;
  // Why this call cannot work (no target, no such method taking that argument); empty when it can.
  std::string Check(MethodArgKind dynamicKind) const;
};

template <class... Args>
class UIEvent {
 public:
  std::vector<PersistentCall> calls;

  SubscriptionId AddListener(std::function<void(Args...)> listener) { return listeners_.Subscribe(std::move(listener)); }
  void RemoveListener(SubscriptionId id) { listeners_.Unsubscribe(id); }
  void RemoveAllListeners() { listeners_.Clear(); }

  // Bound calls first, then the listeners, as they were added.
  void Invoke(Args... args) {
    MethodArg dynamic;
    if constexpr (sizeof...(Args) == 1) dynamic = MethodArg((args, ...));
    const std::vector<PersistentCall> snapshot = calls;
    for (const PersistentCall& call : snapshot) call.Invoke(dynamic);
    listeners_.Raise(args...);
  }

  std::string Check() const {
    MethodArgKind kind = MethodArgKind::None;
    if constexpr (sizeof...(Args) == 1)
      kind = static_cast<MethodArgKind>(MethodArg(std::tuple_element_t<0, std::tuple<Args...>>{}).index());
    for (const PersistentCall& call : calls) {
      if (std::string problem = call.Check(kind); !problem.empty()) return problem;
    }
    return {};
  }

 private:
  Event<Args...> listeners_;
};

}  // namespace fr
FR_ENUM_NAMES(fr::CallMode, "None", "Int", "Float", "String", "Bool", "Object", "Dynamic");
