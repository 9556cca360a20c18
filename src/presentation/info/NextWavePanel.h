#pragma once
// Between waves, what the coming one brings: its name (or that the boss comes), each kind of zombie with
// its picture and number, and the seconds left until it starts sending, or that it waits on the player
// (the taco shop, an enhancement offer). Hidden while a wave is under way. It reads the spawner's plan
// and never changes it; the row markers (WavePreview) show where the same zombies will walk.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"

namespace fr {

class NextWavePanel final : public Behaviour {
  FR_COMPONENT(NextWavePanel)
 public:
  Ref<GameObject> body;  // shown between waves
  Ref<Text> title;
  std::string titleFormat = "下一波 {0}";
  std::string bossTitle = "首领来袭";
  Ref<Text> countdown;
  std::string countdownFormat = "{0} 秒后到来";
  std::string waitingText = "准备好后到来";
  std::vector<Ref<GameObject>> slots;  // one per kind, in order; each with a FigurePicture and a "Count" Text
  std::string countFormat = "×{0}";

  void Fields(FieldVisitor& v) override;
  void LateUpdate() override;

 private:
  void SetText(Text* text, std::string value);
};

}  // namespace fr
