#pragma once
// Scene changes and quitting as callable methods, for buttons bound in content.
#include <string>

#include "platform/core/Behaviour.h"

namespace fr {

class SceneSwitch final : public Behaviour {
  FR_COMPONENT(SceneSwitch)
 public:
  void LoadScene(const std::string& name);
  void Quit();
  void Methods(MethodBinder& m) override;
};

}  // namespace fr
