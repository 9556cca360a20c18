#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"
#include "platform/ui/EventSystem.h"

namespace fr {

class AudioManager;

// Plays its clip when the pointer enters its control.
class ButtonHoverSound final : public Behaviour, public IPointerEnterHandler {
  FR_COMPONENT(ButtonHoverSound)
 public:
  const AudioClip* audioClip = nullptr;
  Ref<AudioManager> audioManager;
  void Start() override;
  void OnPointerEnter(PointerEventData& e) override;
  void Fields(FieldVisitor& v) override;
};

}  // namespace fr
