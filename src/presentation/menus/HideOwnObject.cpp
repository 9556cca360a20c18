/*
 * Deactivates the object this behaviour sits on when its bound method is called.
 */
#include "presentation/menus/HideOwnObject.h"

namespace fr {

FR_REGISTER_COMPONENT(HideOwnObject);

void HideOwnObject::Methods(MethodBinder& m) { m.Method("DisableGameObject", &HideOwnObject::DisableGameObject); }

void HideOwnObject::DisableGameObject() { gameObject()->SetActive(false); }

}  // namespace fr
