/*
 * Adds a fixed number of refreshes to the shop's bank; without a shop instance nothing happens.
 */
#include "board/shop/FreeD.h"

#include "board/shop/PlantsJ.h"

namespace fr {

FR_REGISTER_COMPONENT(FreeD);

void FreeD::Methods(MethodBinder& m) { m.Method("FreeDpai", &FreeD::FreeDpai); }

void FreeD::FreeDpai() {
  if (PlantsJ* shop = PlantsJ::Instance()) shop->AddFreeRefreshes(kRefreshes);
}

}  // namespace fr
