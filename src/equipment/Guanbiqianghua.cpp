/*
 * Looks up the enhancement manager in Start, or at the click if need be, and forwards the card's
 * click to it.
 */
#include "equipment/Guanbiqianghua.h"

#include "equipment/EnhancementManager.h"
#include "shared/RunStatistics.h"

namespace fr {

FR_REGISTER_COMPONENT(Guanbiqianghua);

void Guanbiqianghua::Methods(MethodBinder& m) { m.Method("Guanbi", &Guanbiqianghua::Guanbi); }

void Guanbiqianghua::Start() { enhancementManager.Reset(EnhancementManager::Instance()); }

void Guanbiqianghua::Guanbi() {
  // A click can come before the card's first tick.
  if (!enhancementManager) enhancementManager.Reset(EnhancementManager::Instance());
  if (!enhancementManager) return;
  // Counted after the check, so a click without a manager adds nothing.
  ++RunStatistics::Current().enhancementsTaken;
  enhancementManager->OnEnhancementClicked();
}

}  // namespace fr
