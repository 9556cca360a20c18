#pragma once
// The bond count as the item system sees it while it changes a plant's bonds (an item with a bond put on
// or taken off): the plant's contributions leave the count before the change and join it again after,
// so the count takes back exactly what it was given. The bond display implements it.
#include <functional>
#include <string>

#include "platform/core/Fwd.h"
#include "shared/Provided.h"

namespace fr {

class BondCount : public Provided<BondCount> {
 public:
  // Runs `change` with the plant out of the count. A bond the change added (`addedBond`, empty for none)
  // that stands at the level it stood at before is applied to its carriers again: no level change told
  // the new carrier, whose effect still stands at the 1 it was added with.
  virtual void Recount(GameObject* plant, const std::string& addedBond, const std::function<void()>& change) = 0;

 protected:
  ~BondCount() = default;
};

}  // namespace fr
