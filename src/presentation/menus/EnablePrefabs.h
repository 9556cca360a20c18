#pragma once
// Shows every listed object that is hidden.
#include <vector>

#include "platform/core/Behaviour.h"

namespace fr {

class EnablePrefabs final : public Behaviour {
  FR_COMPONENT(EnablePrefabs)
 public:
  std::vector<Ref<GameObject>> prefabInstances;

  void EnableAllPrefabs();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
};

}  // namespace fr
