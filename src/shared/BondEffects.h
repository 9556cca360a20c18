#pragma once
// The bond registry as a plant sees it: it gives a plant the effect behaviour of a bond the plant takes
// and takes it away again. The registry lies above the plants and provides itself for its engine.
#include <string>

#include "platform/core/Fwd.h"
#include "shared/Provided.h"

namespace fr {

class BondEffects : public Provided<BondEffects> {
 public:
  // Adds (or finds) the bond's effect behaviour on the plant and applies it at level 1; false when it
  // could not be made. A bond without an effect adds nothing, with a warning.
  virtual bool AddEffect(GameObject* plant, const std::string& bond) = 0;
  virtual void RemoveEffect(GameObject* plant, const std::string& bond) = 0;

 protected:
  ~BondEffects() = default;
};

}  // namespace fr
