#pragma once
// Ref<T> is the only way to hold another object or component: it reads as absent once the target is
// destroyed, so nothing dangles. T may be an interface implemented by a component.
#include <cstdint>
#include <type_traits>

#include "platform/core/Object.h"

namespace fr {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) { Reset(other.get()); }

  T* get() const { return ptr_ && Object::IsAlive(slot_, generation_) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  void Reset(T* target = nullptr) {
    ptr_ = target;
    const Object* object = AsObject(target);
    slot_ = object ? object->slot() : 0;
    generation_ = object ? object->generation() : 0;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  static const Object* AsObject(T* target) {
    if (!target) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>) {
      return target;
    } else {
      return dynamic_cast<const Object*>(target);
    }
  }

  T* ptr_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace fr
