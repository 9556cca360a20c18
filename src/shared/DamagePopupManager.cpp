/*
 * Shows damage numbers by reusing pooled objects before instantiating new ones. ShowDamage places
 * a popup, fills in its number and starts a routine that hides it and returns it to the pool. A
 * popup is therefore either on show or pooled, never both.
 */
#include "shared/DamagePopupManager.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "shared/DamagePopup.h"

namespace fr {

FR_REGISTER_COMPONENT(DamagePopupManager);

void DamagePopupManager::Fields(FieldVisitor& v) {
  Field(v, "uiCanvas", uiCanvas);
  Field(v, "damagePopupPrefab", damagePopupPrefab);
  Field(v, "enablePopups", enablePopups);
}

void DamagePopupManager::Methods(MethodBinder& m) { m.Method("SetEnablePopups", &DamagePopupManager::SetEnablePopups); }

// Falls back to a scene search that includes inactive objects, then to a new object. Without
// current services it returns whatever the base holds, so nothing is created then.
DamagePopupManager* DamagePopupManager::Instance() {
  if (DamagePopupManager* current = Singleton::Instance(); current || !HasCurrentServices()) return current;
  for (DamagePopupManager* found : FindObjectsOfType<DamagePopupManager>(true)) {
    if (found->dying()) continue;
    AdoptInstance(found);
    return found;
  }
  return GameObject::Create("DamagePopupManager")->AddComponent<DamagePopupManager>();
}

void DamagePopupManager::Awake() {
  if (!ClaimInstance()) return;
  if (!uiCanvas) Log::Error("UI Canvas is not assigned.");
  if (!damagePopupPrefab) Log::Error("Damage Popup Prefab is not assigned.");
}

// Two columns of three rows, 30 apart, repeating every six counts: count 4 gives x = (4 / 3) % 2 *
// 30 = 30 and y = -(4 % 3) * 30 = -30.
Vector3 DamagePopupManager::CalculateOffsetPosition(int count) {
  return Vector3{static_cast<float>(((count / 3) % 2) * 30), static_cast<float>(-(count % 3) * 30), 0.0f};
}

void DamagePopupManager::ShowDamage(int damageAmount, Vector3 position) {
  if (!enablePopups) return;
  if (!uiCanvas || !damagePopupPrefab) {
    Log::Error("UI Canvas or Damage Popup Prefab is missing.");
    return;
  }
  GameObject* popup = nullptr;
  // Entries whose object was destroyed while pooled read as null and are dropped here.
  while (!popupPool_.empty() && !popup) {
    popup = popupPool_.front().get();
    popupPool_.pop_front();
  }
  if (popup) {
    popup->transform()->SetParent(uiCanvas->transform(), false);
    popup->transform()->SetLocalPosition({});
    popup->transform()->SetLocalRotation(0.0f);
  } else {
    popup = Instantiate(damagePopupPrefab.get(), Vector3{}, 0.0f);
    popup->transform()->SetParent(uiCanvas->transform(), false);
  }
  const Vector3 local = uiCanvas->transform()->InverseTransformPoint(position) + CalculateOffsetPosition(popupCount);
  popup->transform()->SetLocalPosition(local);
  auto* number = popup->GetComponent<DamagePopup>();
  if (!number) {
    Log::Error("DamagePopup component is missing on the prefab.");
    // Not pooled, never shown: destroyed, so a template without its component leaks nothing per hit.
    Destroy(popup);
    return;
  }
  number->Setup(damageAmount);
  popup->SetActive(true);
  StartCoroutine(DisableAfterTime(Ref<GameObject>(popup)));
  ++popupCount;
}

Routine DamagePopupManager::DisableAfterTime(Ref<GameObject> popup) {
  co_await WaitForSeconds{0.3f};
  // The popup may have been destroyed during the wait; it must not enter the pool then.
  if (!popup) co_return;
  popup->SetActive(false);
  popupPool_.push_back(popup);
}

}  // namespace fr
