/*
 * Opens the stored address from a click on its own object's Button or from the bound method.
 * Without a Button, Start logs a warning and adds no listener, but OpenURL can still be called.
 */
#include "presentation/menus/TiaozhuanWy.h"

#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/ui/Selectable.h"

namespace fr {

FR_REGISTER_COMPONENT(TiaozhuanWy);

void TiaozhuanWy::Fields(FieldVisitor& v) { Field(v, "url", url); }

void TiaozhuanWy::Methods(MethodBinder& m) { m.Method("OpenURL", &TiaozhuanWy::OpenURL); }

void TiaozhuanWy::Start() {
  Button* button = GetComponent<Button>();
  if (!button) {
    Log::Warning("未找到Button组件");
    return;
  }
  button->onClick.AddListener([self = Ref<TiaozhuanWy>(this)] {
    if (self) self->OpenURL();
  });
}

void TiaozhuanWy::OpenURL() { Application::OpenURL(url); }

}  // namespace fr
