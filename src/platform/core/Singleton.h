#pragma once
// A behaviour of which the current engine has at most one instance: derive from Singleton<T, lifetime>
// and read T::Instance(). The first one to wake becomes the instance; a later one is a duplicate and is
// destroyed, the lifetime says how much of it. The instance is held per engine, through a Ref: it reads
// as absent once its destruction begins, with no bookkeeping in OnDestroy.
//
// A type that has an Awake of its own calls ClaimInstance() first and stops when it returns false.
#include "platform/core/Behaviour.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"

namespace fr {

enum class SingletonLifetime {
  Object,      // the instance goes with its object; a duplicate destroys its whole object
  Component,   // a duplicate destroys only its own component, and its object stays
  Persistent,  // the instance's object is kept across scene loads; a duplicate (from a later scene) destroys its object
};

template <class T, SingletonLifetime L = SingletonLifetime::Object>
class Singleton : public Behaviour {
 public:
  // The current engine's instance; null without one, without an engine, or while it is being destroyed.
  static T* Instance() {
    if (!HasCurrentServices()) return nullptr;
    T* instance = Slot().instance.get();
    return instance && !instance->dying() ? instance : nullptr;
  }

  void Awake() override { ClaimInstance(); }

 protected:
  // True when this is, or now becomes, the instance; false for a duplicate, which is then destroyed.
  bool ClaimInstance() {
    T* self = static_cast<T*>(this);
    if (T* current = Instance(); current && current != self) {
      if constexpr (L == SingletonLifetime::Component) {
        Destroy(this);
      } else {
        Destroy(gameObject());
      }
      return false;
    }
    Slot().instance.Reset(self);
    if constexpr (L == SingletonLifetime::Persistent) DontDestroyOnLoad(gameObject());
    return true;
  }

  // Makes one found in the scene the instance before it has woken (an inactive object); its Awake then
  // claims what it already is.
  static void AdoptInstance(T* found) { Slot().instance.Reset(found); }

 private:
  struct InstanceSlot {
    Ref<T> instance;
  };
  static InstanceSlot& Slot() { return CurrentServices().template Get<InstanceSlot>(); }
};

}  // namespace fr
