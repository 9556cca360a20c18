#pragma once
// Base of every game behaviour and of the engine components that can be switched on and off.
//
// Lifecycle, as the game relies on it:
// - Awake runs once, when the object is first active in the hierarchy (at once for Instantiate and
//   AddComponent on an active object), whether or not the behaviour is enabled.
// - OnEnable / OnDisable run on every change of "enabled and active in hierarchy".
// - Start runs once, before the first FixedUpdate or Update, and only while enabled: a behaviour disabled
//   before its first tick starts when it is first enabled.
// - Ticks run by execution order (FR_EXECUTION_ORDER, lower first, default 0), then creation order.
// - OnDestroy runs at the end of the frame in which Destroy was called; the object is still readable
//   inside it, and every Ref to it reads as absent afterwards.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Methods.h"
#include "platform/core/Routine.h"

namespace fr {

class Collider2D;

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return activeAndEnabled_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  // After this object or one above it got a new parent.
  virtual void OnTransformParentChanged() {}

  // Trigger contacts; see Physics2D.h. Sent to disabled behaviours too, as long as the object is active.
  virtual void OnTriggerEnter2D(Collider2D*) {}
  virtual void OnTriggerStay2D(Collider2D*) {}
  virtual void OnTriggerExit2D(Collider2D*) {}
  // The pointer over this object's collider, when no control took it; see EventSystem.h.
  virtual void OnMouseEnter() {}
  virtual void OnMouseExit() {}
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}

  // Callable methods by name; see Methods.h.
  virtual void Methods(MethodBinder&) {}
  // Calls a listed method; false (and nothing called) when no method of that name takes that argument.
  bool CallMethod(std::string_view name, const MethodArg& arg = {});

  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(const Coroutine& routine);
  void StopAllCoroutines();

  // Calls after a delay in game seconds; cancelled when the behaviour is destroyed.
  void Invoke(std::function<void()> call, float delay);
  void Invoke(const std::string& method, float delay);
  void InvokeRepeating(const std::string& method, float delay, float interval);
  void CancelInvoke();
  void CancelInvoke(const std::string& method);
  bool IsInvoking() const;
  bool IsInvoking(const std::string& method) const;

  bool started() const { return started_; }
  // True when the behaviour takes its frame ticks now.
  bool ticking() const { return started_ && activeAndEnabled_; }

 private:
  friend class Scene;
  friend class Cloner;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool activeAndEnabled_ = false;
  bool startQueued_ = false;
};

// Inside a class body: FR_EXECUTION_ORDER(-100) runs its ticks before the default 0.
#define FR_EXECUTION_ORDER(n) \
 public:                      \
  static constexpr int kExecutionOrder = n;

}  // namespace fr

// What every behaviour's .cpp needs once Behaviour is complete: the type registration template and the
// reference-field definitions that come with GameObject.
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
