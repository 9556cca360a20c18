/*
 * Restarts the active scene by asking the scene manager to load it again by name.
 */
#include "presentation/menus/Kaishi.h"

#include "platform/content/Resources.h"

namespace fr {

FR_REGISTER_COMPONENT(Kaishi);

void Kaishi::Methods(MethodBinder& m) { m.Method("ReloadScene", &Kaishi::ReloadScene); }

void Kaishi::ReloadScene() { SceneManager::LoadScene(SceneManager::activeSceneName()); }

}  // namespace fr
