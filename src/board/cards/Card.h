#pragma once
#include <vector>
// A seed card: it cools down, waits for sun, and once ready a click on it makes a preview of its plant
// follow the mouse. A press of the primary button over a free field position plants it there through the
// board (registered, under the planting limit, its bonds counted), takes the price and cools down again;
// a press anywhere else leaves the placement pending, and the secondary button cancels it.
//
// Only a ready card starts a placement, so cancelling never skips the cooldown, and the price is checked
// again when the plant goes down: the sun may have been spent while the preview followed the mouse.
#include "board/cards/CardState.h"
#include "platform/audio/Audio.h"
#include "platform/core/Behaviour.h"
#include "platform/ui/EventSystem.h"

namespace fr {

class Camera;
class Image;
class PlantManager;
class SunValueManager;

class Card final : public Behaviour, public IPointerClickHandler {
  FR_COMPONENT(Card)
 public:
  CardState cardState = CardState::Cooling;
  Ref<PlantManager> plantManager;
  int plantIndex = 0;
  Ref<GameObject> ui_cardLight;
  Ref<GameObject> ui_cardGray;
  Ref<Image> ui_cardMask;
  float cdTime = 7.5f;
  float cdTimer = 0.0f;
  int needSun = 6;
  Ref<SunValueManager> sunValueManager;
  Ref<Camera> mainCamera;
  Ref<GameObject> previewPlant;
  Ref<AudioSource> audioSource;
  const AudioClip* clickSound = nullptr;

  bool WantPlace() const { return wantPlace_; }
  void SetWantPlace(bool value);
  void OnPointerClick();
  void OnPointerClick(PointerEventData&) override { OnPointerClick(); }
  // The previews following the mouse: plants not yet planted, on no planting position.
  static std::vector<const GameObject*> Previews();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetState(CardState state);
  void ShowImages(bool light, bool mask);
  void FollowMouse();
  void TryPlace();
  void PlayClickSound();
  bool CanAfford() const;

  bool wantPlace_ = false;
};

}  // namespace fr
