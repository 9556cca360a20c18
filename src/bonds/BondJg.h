#pragma once
// The gold-light ("金光") counter. This holds what a zombie's death needs: the singleton, the counter
// and Zengjia(); the reward ladder, its labels and the per-level multiplier arrive with the gold-light
// bond itself.
#include "platform/core/Fwd.h"
#include "platform/core/Singleton.h"

namespace fr {

class BondJg final : public Singleton<BondJg> {
  FR_COMPONENT(BondJg)
 public:
  Ref<Text> dangQian;  // shows the counter
  int beiShu = 0;      // points per zombie death at the current level
  int counter = 0;

  // One zombie died: add the multiplier to the counter and show it.
  void Zengjia();

  void Fields(FieldVisitor& v) override;
};

}  // namespace fr
