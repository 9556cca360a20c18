/*
 * Copies its two configured values over the shop's own settings when called; they count from the
 * next button refresh, and without a shop nothing changes.
 */
#include "board/shop/FreeDgl.h"

#include "board/shop/PlantsJ.h"

namespace fr {

FR_REGISTER_COMPONENT(FreeDgl);

void FreeDgl::Fields(FieldVisitor& v) {
  Field(v, "qiYong", qiYong);
  Field(v, "gaiLv", gaiLv);
}

void FreeDgl::Methods(MethodBinder& m) { m.Method("Gailui", &FreeDgl::Gailui); }

void FreeDgl::Gailui() {
  PlantsJ* shop = PlantsJ::Instance();
  if (!shop) return;
  shop->enableFreeRefreshOnDraw = qiYong;
  shop->freeRefreshProbability = gaiLv;
}

}  // namespace fr
