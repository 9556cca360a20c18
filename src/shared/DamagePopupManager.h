#pragma once
// Shows each hit's damage as a number over the zombie for 0.3 s, on a canvas, from a pool of number
// objects, spread over six offsets so that quick hits do not print on top of each other.
#include <deque>

#include "platform/core/Fwd.h"
#include "platform/core/Singleton.h"

namespace fr {

class DamagePopupManager final : public Singleton<DamagePopupManager> {
  FR_COMPONENT(DamagePopupManager)
 public:
  Ref<Canvas> uiCanvas;
  Ref<GameObject> damagePopupPrefab;
  int popupCount = 0;
  bool enablePopups = true;

  static DamagePopupManager* Instance();

  void ShowDamage(int damageAmount, Vector3 position);
  void SetEnablePopups(bool isEnabled) { enablePopups = isEnabled; }
  static Vector3 CalculateOffsetPosition(int count);
  std::size_t pooled() const { return popupPool_.size(); }

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void Awake() override;

 private:
  Routine DisableAfterTime(Ref<GameObject> popup);
  std::deque<Ref<GameObject>> popupPool_;
};

}  // namespace fr
