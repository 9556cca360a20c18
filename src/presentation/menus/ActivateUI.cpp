/*
 * Flips listed objects between shown and hidden, all together or one by index. Each object flips
 * from its own state, so a mixed list stays mixed: shown, hidden becomes hidden, shown.
 */
#include "presentation/menus/ActivateUI.h"

#include "platform/core/Log.h"

namespace fr {

FR_REGISTER_COMPONENT(ActivateUI);

void ActivateUI::Fields(FieldVisitor& v) { Field(v, "targetUIs", targetUIs); }

void ActivateUI::Methods(MethodBinder& m) {
  m.Method("ToggleAllUI", &ActivateUI::ToggleAllUI);
  m.Method("ToggleSpecificUI", &ActivateUI::ToggleSpecificUI);
}

void ActivateUI::ToggleAllUI() {
  for (const Ref<GameObject>& ui : targetUIs) {
    if (!ui) {
      Log::Warning("One of the Target UIs is not assigned.");
      continue;
    }
    ui->SetActive(!ui->activeSelf());
  }
}

void ActivateUI::ToggleSpecificUI(int index) {
  // The sign is tested before the cast, as -1 would turn into a huge std::size_t. An empty list
  // refuses every index.
  if (index < 0 || static_cast<std::size_t>(index) >= targetUIs.size()) {
    Log::Warning("Index out of range: {0}", index);
    return;
  }
  GameObject* ui = targetUIs[static_cast<std::size_t>(index)].get();
  if (!ui) {
    Log::Warning("Target UI at index {0} is not assigned.", index);
    return;
  }
  ui->SetActive(!ui->activeSelf());
}

}  // namespace fr
