#pragma once
// The speed toggles: "pause" slows the game to a quarter (and wins over fast-forward), fast-forward
// doubles it. Keys 1, 2 and 3 choose normal, double and quarter speed through the same toggles.
#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"

namespace fr {

class ZantingJiasu final : public Behaviour {
  FR_COMPONENT(ZantingJiasu)
 public:
  static constexpr float slowScale = 0.25f;
  static constexpr float fastScale = 2.0f;

  Ref<Toggle> pauseToggle;
  Ref<Toggle> fastForwardToggle;
  bool isPaused = false;
  bool isFastForward = false;

  void OnPauseToggleChanged(bool on);
  void OnFastForwardToggleChanged(bool on);
  void UpdateTimeScale();
  // The speed these toggles ask for.
  float Speed() const;

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void Start() override;
  void Update() override;

 private:
  void Choose(bool slow, bool fast);
};

}  // namespace fr
