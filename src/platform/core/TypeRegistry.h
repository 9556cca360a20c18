#pragma once
// ComponentTypeOf<T>: the type record of a component class, built once from the class itself.
// Include this in the .cpp that uses FR_REGISTER_COMPONENT.
#include <memory>
#include <type_traits>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentType.h"

namespace fr {

template <class T>
const ComponentType& ComponentTypeOf() {
  static_assert(std::is_base_of_v<Component, T>);
  static const ComponentType type = [] {
    ComponentType t{};
    t.name = T::kTypeName;
    t.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    if constexpr (std::is_base_of_v<Behaviour, T>) {
      // A tick is taken only by types that override it, so idle behaviours cost nothing per frame.
      t.isBehaviour = true;
      t.hasUpdate = !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
      t.hasFixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>;
      t.hasLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
      using Contact = void (Behaviour::*)(Collider2D*);
      t.hasTriggerEnter = !std::is_same_v<decltype(&T::OnTriggerEnter2D), Contact>;
      t.hasTriggerStay = !std::is_same_v<decltype(&T::OnTriggerStay2D), Contact>;
      t.hasTriggerExit = !std::is_same_v<decltype(&T::OnTriggerExit2D), Contact>;
    }
    if constexpr (requires { T::kExecutionOrder; }) t.executionOrder = T::kExecutionOrder;
    return t;
  }();
  return type;
}

}  // namespace fr
