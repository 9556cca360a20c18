/*
 * Waits in a coroutine begun at Start, then adds the refreshes to the shop if there is one and
 * destroys its own object either way.
 */
#include "bonds/goldlight/FreeRefreshGift.h"

#include "board/shop/PlantsJ.h"
#include "platform/core/World.h"

namespace fr {

FR_REGISTER_COMPONENT(FreeRefreshGift);

void FreeRefreshGift::Fields(FieldVisitor& v) {
  Field(v, "count", count);
  Field(v, "showTime", showTime);
}

void FreeRefreshGift::Start() { StartCoroutine(GiveLater()); }

Routine FreeRefreshGift::GiveLater() {
  co_await WaitForSeconds{showTime};
  if (PlantsJ* shop = PlantsJ::Instance()) shop->AddFreeRefreshes(count);
  Destroy(gameObject());
}

}  // namespace fr
