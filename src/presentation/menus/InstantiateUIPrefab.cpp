#include "presentation/menus/InstantiateUIPrefab.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace fr {

FR_REGISTER_COMPONENT(InstantiateUIPrefab);

void InstantiateUIPrefab::Fields(FieldVisitor& v) {
  Field(v, "uiPrefab", uiPrefab);
  Field(v, "parent", parent);
  Field(v, "instance", instance);
  Field(v, "localPosition", localPosition);
}

void InstantiateUIPrefab::Methods(MethodBinder& m) {
  m.Method("OnButtonClick", &InstantiateUIPrefab::OnButtonClick);
  m.Method("DestroyInstance", &InstantiateUIPrefab::DestroyInstance);
}

// A copy whose destruction is under way (it goes at the end of the frame) counts as gone.
GameObject* InstantiateUIPrefab::liveInstance() const {
  GameObject* copy = instance.get();
  return copy && !copy->destroyPending() ? copy : nullptr;
}

void InstantiateUIPrefab::OnButtonClick() {
  if (!uiPrefab) {
    Log::Error("UI预制体未设置！");
    return;
  }
  if (GameObject* shown = liveInstance()) {
    shown->SetActive(true);
    return;
  }
  GameObject* copy = Instantiate(uiPrefab.get(), parent.get());
  if (!copy) return;
  copy->transform()->SetLocalPosition(localPosition);
  copy->transform()->SetLocalRotation(0.0f);
  // Panel templates are stored hidden; the click is what shows the copy.
  copy->SetActive(true);
  instance.Reset(copy);
}

void InstantiateUIPrefab::DestroyInstance() {
  GameObject* copy = liveInstance();
  if (!copy) {
    Log::Warning("没有可摧毁的预制体实例！");
    return;
  }
  Destroy(copy);
  instance.Reset();
}

}  // namespace fr
