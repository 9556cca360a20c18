#pragma once
// Locks the board while a panel is open: while any of uiElements is shown, the planting system on this
// object is switched off (no frame ticks, so the board ignores the mouse). It switches it back on only
// when it was the one that switched it off, so it never overrides another owner of that switch.
#include <vector>

#include "platform/core/Behaviour.h"

namespace fr {

class PlantingSystem;

class UIChang final : public Behaviour {
  FR_COMPONENT(UIChang)
 public:
  std::vector<Ref<GameObject>> uiElements;
  Ref<PlantingSystem> panelManager;

  bool locksBoard() const { return lockedBoard_; }

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Release();
  bool lockedBoard_ = false;
};

}  // namespace fr
