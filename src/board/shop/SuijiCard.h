#pragma once
// A shop card: grey while the sun total is below its price, bought by a press on it. The plant lands on
// the first free bench position, the price is taken, the merge check runs, and the card leaves the shop.
// A card held (one that came under the pointer unasked) ignores presses for a moment of real time and
// fades in from its grey mask meanwhile.
#include "platform/audio/Audio.h"
#include "platform/core/Behaviour.h"

namespace fr {

class AudioManager;
class SjplantManager;
class SunValueManager;

class SuijiCard final : public Behaviour {
  FR_COMPONENT(SuijiCard)
 public:
  enum class SjCardState { WaitingSun = 0, Ready = 1 };

  const AudioClip* baZe = nullptr;
  SjCardState sjcardState = SjCardState::WaitingSun;
  Ref<GameObject> ui_cardGray;
  int needSun = 6;
  int plantIndex = 0;
  Ref<SunValueManager> sunValueManager;
  Ref<SjplantManager> plantManager;
  Ref<AudioManager> audioManager;

  void ConsumePlant(GameObject* plant);
  void UpdateCardState();
  void OnMouseDownLogic();
  void HoldPresses(float seconds);
  bool held() const;

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  void CheckForMouseClick();
  void Refuse();
  void ShowMask();

  float heldUntil_ = 0.0f;  // unscaled time
  float heldFor_ = 0.0f;
  float maskAlpha_ = -1.0f;  // the mask's own opacity, once read
};

}  // namespace fr
FR_ENUM_NAMES(fr::SuijiCard::SjCardState, "WaitingSun", "Ready");
