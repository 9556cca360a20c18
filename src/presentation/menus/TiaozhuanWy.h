#pragma once
// A link button: a click on the button of its own object opens `url` in the system browser. Only http
// and https addresses are opened.
#include <string>

#include "platform/core/Behaviour.h"

namespace fr {

class TiaozhuanWy final : public Behaviour {
  FR_COMPONENT(TiaozhuanWy)
 public:
  std::string url;

  void OpenURL();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void Start() override;
};

}  // namespace fr
