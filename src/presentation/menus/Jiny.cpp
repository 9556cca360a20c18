/*
 * Switches its own object inactive through a method bound by name.
 */
#include "presentation/menus/Jiny.h"

namespace fr {

FR_REGISTER_COMPONENT(Jiny);

void Jiny::Methods(MethodBinder& m) { m.Method("DisableGameObject", &Jiny::DisableGameObject); }

void Jiny::DisableGameObject() { gameObject()->SetActive(false); }

}  // namespace fr
