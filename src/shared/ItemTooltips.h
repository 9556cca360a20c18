#pragma once
// The tooltip panel as an item uses it: an item names itself by id while the pointer rests on it, and
// hides the panel when the pointer leaves or a button is held. The tooltip manager implements it.
#include "shared/Provided.h"

namespace fr {

class ItemTooltips : public Provided<ItemTooltips> {
 public:
  virtual void ShowTooltip(int itemID) = 0;
  virtual void HideTooltip() = 0;

 protected:
  ~ItemTooltips() = default;
};

}  // namespace fr
