/*
 * Disables the PlantingSystem while a listed panel is visible and enables it again afterwards.
 * lockedBoard_ records that the lock was made here, so a system that something else disabled is
 * not switched on by Release.
 */
#include "presentation/menus/UIChang.h"

#include <algorithm>

#include "board/planting/PlantingSystem.h"

namespace fr {

FR_REGISTER_COMPONENT(UIChang);

void UIChang::Fields(FieldVisitor& v) {
  Field(v, "uiElements", uiElements);
  Field(v, "panelManager", panelManager);
}

void UIChang::Start() {
  if (!panelManager) panelManager.Reset(GetComponent<PlantingSystem>());
}

void UIChang::Update() {
  if (!panelManager) {
    lockedBoard_ = false;
    return;
  }
  // activeInHierarchy is asked, so a panel under a hidden parent counts as closed.
  const bool panelOpen =
      std::any_of(uiElements.begin(), uiElements.end(), [](const Ref<GameObject>& panel) { return panel && panel->activeInHierarchy(); });
  if (!panelOpen) {
    Release();
  } else if (panelManager->enabled()) {
    panelManager->SetEnabled(false);
    lockedBoard_ = true;
  }
}

// A lock nobody watches any more would keep the board dead.
void UIChang::OnDisable() { Release(); }

void UIChang::Release() {
  if (!lockedBoard_) return;
  // Cleared even when the system is gone or dying, so the lock is given back at most once.
  lockedBoard_ = false;
  if (panelManager && !panelManager->dying()) panelManager->SetEnabled(true);
}

}  // namespace fr
