/*
 * Makes scene loading and quitting callable by method name, forwarding each call to SceneManager
 * or Application and keeping no state of its own.
 */
#include "platform/SceneSwitch.h"

#include "platform/Application.h"
#include "platform/Resources.h"
#include "platform/TypeRegistry.h"

namespace fr {

FR_REGISTER_COMPONENT(SceneSwitch);

void SceneSwitch::LoadScene(const std::string& name) { SceneManager::LoadScene(name); }

void SceneSwitch::Quit() { Application::Quit(); }

void SceneSwitch::Methods(MethodBinder& m) {
  m.Method("LoadScene", &SceneSwitch::LoadScene);
  m.Method("Quit", &SceneSwitch::Quit);
}

}  // namespace fr
