/*
 * Implements the parts of a behaviour that need the engine or the scene. Routines and delayed
 * calls are handed to the current engine's schedulers with this behaviour as their owner, so they
 * can be stopped or cancelled per behaviour. Calls by method name are resolved through Methods
 * when they run.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"

namespace fr {

void Behaviour::SetEnabled(bool enabled) {
  // The scene makes the change for objects it holds; without one, as in a stored tree, only the
  // flag is set.
  if (Scene* scene = gameObject()->scene()) {
    scene->SetEnabled(this, enabled);
  } else {
    enabled_ = enabled;
  }
}

bool Behaviour::CallMethod(std::string_view name, const MethodArg& arg) {
  MethodBinder binder(this, name, &arg);
  Methods(binder);
  return binder.called();
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
  // The enabled flag plays no part here: a disabled behaviour on an active object can start
  // routines.
  if (!gameObject()->activeInHierarchy() || dying_ || gameObject()->isTemplate()) {
    Log::Warning("a routine cannot start on '{0}': the object is inactive", name());
    return Coroutine();
  }
  return Engine::Current().routines().Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(const Coroutine& routine) { Engine::Current().routines().Stop(routine.id()); }

void Behaviour::StopAllCoroutines() { Engine::Current().routines().StopAllOf(this); }

void Behaviour::Invoke(std::function<void()> call, float delay) {
  Engine::Current().invokes().Add(this, std::move(call), "", delay, -1.0f);
}

void Behaviour::Invoke(const std::string& method, float delay) { InvokeRepeating(method, delay, -1.0f); }

void Behaviour::InvokeRepeating(const std::string& method, float delay, float interval) {
  // The Ref reads as absent once the behaviour is destroyed, which turns a late call into nothing.
  // A wrong method name is logged when the call comes due, not here.
  Ref<Behaviour> self(this);
  auto call = [self, method] {
    if (self && !self->CallMethod(method)) {
      Log::Error("'{0}' has no method '{1}' to invoke", self->name(), method);
    }
  };
  Engine::Current().invokes().Add(this, std::move(call), method, delay, interval);
}

void Behaviour::CancelInvoke() { Engine::Current().invokes().CancelAll(this); }

void Behaviour::CancelInvoke(const std::string& method) { Engine::Current().invokes().Cancel(this, method); }

bool Behaviour::IsInvoking() const { return Engine::Current().invokes().IsInvoking(this, nullptr); }

bool Behaviour::IsInvoking(const std::string& method) const { return Engine::Current().invokes().IsInvoking(this, &method); }

}  // namespace fr
