#pragma once
// What the engine knows of a component type: its name, how to make one, and which frame ticks it takes.
#include <memory>
#include <string_view>
#include <vector>

namespace fr {

class Component;

struct ComponentType {
  const char* name;
  std::unique_ptr<Component> (*create)();
  bool isBehaviour;
  bool hasUpdate;
  bool hasFixedUpdate;
  bool hasLateUpdate;
  bool hasTriggerEnter;
  bool hasTriggerStay;
  bool hasTriggerExit;
  // Lower runs first within each frame phase; ties go by creation order.
  int executionOrder;
};

// Declares a component class's type identity inside its body: FR_COMPONENT(ZombieHealth).
#define FR_COMPONENT(T)                             \
 public:                                            \
  static constexpr const char* kTypeName = #T;      \
  const ::fr::ComponentType& type() const override; \
                                                    \
 private:

// For a class whose content name is not its C++ name, the content's name kept where a descriptive class
// name reads better in code: FR_COMPONENT_NAMED(HideOwnObject, "Jiny").
#define FR_COMPONENT_NAMED(T, NAME)                 \
 public:                                            \
  static constexpr const char* kTypeName = NAME;    \
  const ::fr::ComponentType& type() const override; \
                                                    \
 private:

// In the class's .cpp: defines type() and registers the type by name, so content can create it.
#define FR_REGISTER_COMPONENT(T)                                                    \
  const ::fr::ComponentType& T::type() const { return ::fr::ComponentTypeOf<T>(); } \
  [[maybe_unused]] static const bool fr_registered_##T = ::fr::TypeRegistry::Register(::fr::ComponentTypeOf<T>())

// Like FR_REGISTER_COMPONENT, for engine types content cannot add by name (Transform).
#define FR_DEFINE_COMPONENT_TYPE(T) \
  const ::fr::ComponentType& T::type() const { return ::fr::ComponentTypeOf<T>(); }

class TypeRegistry {
 public:
  static bool Register(const ComponentType& type);
  static const ComponentType* Find(std::string_view name);
  static const std::vector<const ComponentType*>& All();
};

template <class T>
const ComponentType& ComponentTypeOf();

}  // namespace fr
