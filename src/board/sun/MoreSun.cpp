/*
 * Raises the current SunSpawner's yanggShu by one per call, so repeated calls add up; without a
 * spawner nothing changes.
 */
#include "board/sun/MoreSun.h"

#include "board/sun/SunSpawner.h"

namespace fr {

FR_REGISTER_COMPONENT(MoreSun);

void MoreSun::Methods(MethodBinder& m) { m.Method("MoreSunDrop", &MoreSun::MoreSunDrop); }

void MoreSun::MoreSunDrop() {
  if (SunSpawner* spawner = SunSpawner::Instance()) ++spawner->yanggShu;
}

}  // namespace fr
