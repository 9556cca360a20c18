#pragma once
// The gold-light ("金光") counter. This holds what a zombie's death and the bond's effect need: the
// singleton, the counter, Zengjia(), the number of rewards given and the event raised on each; the reward
// ladder, its labels and the per-level multiplier arrive with the gold-light bond itself.
#include "platform/core/Event.h"
#include "platform/core/Fwd.h"
#include "platform/core/Singleton.h"

namespace fr {

class BondJg final : public Singleton<BondJg> {
  FR_COMPONENT(BondJg)
 public:
  Ref<Text> dangQian;  // shows the counter
  int beiShu = 0;      // points per zombie death at the current level
  int counter = 0;
  int generatedPrefabCount = 0;  // rewards given so far
  Event<> OnPrefabCountChanged;  // raised after each reward

  int GetGeneratedPrefabCount() const { return generatedPrefabCount; }

  // One zombie died: add the multiplier to the counter and show it.
  void Zengjia();

  void Fields(FieldVisitor& v) override;
};

}  // namespace fr
