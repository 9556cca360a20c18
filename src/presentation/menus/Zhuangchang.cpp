#include "presentation/menus/Zhuangchang.h"

#include "platform/content/Resources.h"
#include "platform/core/Routine.h"
#include "platform/engine/Application.h"

namespace fr {

FR_REGISTER_COMPONENT(Zhuangchang);

void Zhuangchang::Fields(FieldVisitor& v) {
  Field(v, "scenenumber", scenenumber);
  Field(v, "delayTime", delayTime);
}

void Zhuangchang::Methods(MethodBinder& m) { m.Method("SwitchScene", &Zhuangchang::SwitchScene); }

void Zhuangchang::Start() {
  Application::SetTargetFrameRate(280);
  Screen::SetSleepTimeout(Screen::NeverSleep);
}

void Zhuangchang::SwitchScene() { StartCoroutine(LoadAfterDelay()); }

Routine Zhuangchang::LoadAfterDelay() {
  // Real time: the button may be pressed while the game is stopped behind a panel.
  co_await WaitForSecondsRealtime{delayTime};
  SceneManager::LoadScene(scenenumber);
}

}  // namespace fr
