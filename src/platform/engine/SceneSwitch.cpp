/*
 * Passes a scene load by name and a quit on to the static facades, and binds both under string
 * names for lookup at run time.
 */
#include "platform/engine/SceneSwitch.h"

#include "platform/content/Resources.h"
#include "platform/core/TypeRegistry.h"
#include "platform/engine/Application.h"

namespace fr {

FR_REGISTER_COMPONENT(SceneSwitch);

void SceneSwitch::LoadScene(const std::string& name) { SceneManager::LoadScene(name); }

void SceneSwitch::Quit() { Application::Quit(); }

void SceneSwitch::Methods(MethodBinder& m) {
  m.Method("LoadScene", &SceneSwitch::LoadScene);
  m.Method("Quit", &SceneSwitch::Quit);
}

}  // namespace fr
