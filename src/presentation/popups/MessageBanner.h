#pragma once
// A short message where the player is looking: what the board refuses shows its text just above the
// pointer (below it at the top of the screen) for a moment and then fades; a new message replaces the one
// showing. It counts real time, so a message shown while the game stands still fades all the same.
#include <string>
#include <vector>

#include "board/planting/Refusal.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"

namespace fr {

class MessageBanner final : public Behaviour {
  FR_COMPONENT(MessageBanner)
 public:
  struct Message {
    Refusal::Reason reason = Refusal::Reason::BenchFull;
    std::string text;
    void Fields(FieldVisitor& v);
  };

  std::vector<Message> messages;  // the text of each refusal; one without a text shows nothing
  Ref<RectTransform> box;         // anchored at the screen's bottom-left corner, shown while a message is
  Ref<Text> label;
  float showSeconds = 1.5f;
  float fadeSeconds = 0.5f;  // the last part of showSeconds
  float above = 70.0f;       // pixels from the pointer to the box's edge

  void Show(const std::string& text);

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void PlaceAtPointer();
  void SetOpacity(float opacity);

  std::vector<std::pair<Ref<Graphic>, float>> ownAlpha_;
  float age_ = 0.0f;
  SubscriptionId subscription_ = 0;
};

}  // namespace fr
