/*
 * Asks the application to quit when the bound method is called.
 */
#include "presentation/menus/Tuichu.h"

#include "platform/engine/Application.h"

namespace fr {

FR_REGISTER_COMPONENT(Tuichu);

void Tuichu::Methods(MethodBinder& m) { m.Method("OnExitGame", &Tuichu::OnExitGame); }

void Tuichu::OnExitGame() { Application::Quit(); }

}  // namespace fr
