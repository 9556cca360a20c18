#pragma once
// A player made of code: it looks at the board a few times a second and acts only through mouse and key
// events, fed into the input queue as a person's are, at a person's pace (at most three actions a
// second). It reads no clock and draws no random number, so a seed's run is the same every time.
#include <cstdint>
#include <memory>
#include <string>

#include "autoplay/Gesture.h"
#include "autoplay/Policy.h"
#include "platform/input/InputSource.h"

namespace fr::autoplay {

class Autoplayer final : public InputSource {
 public:
  enum class Skill { Full, Naive };
  explicit Autoplayer(Skill skill);
  // "" or "full" for the full player, "naive" for the newcomer; false for another name.
  static bool SkillFromName(const std::string& name, Skill& skill);

  void Poll(std::uint64_t frame, std::vector<InputEvent>& events) override;
  // The run showed its end (won or lost): the player stopped.
  bool stopped() const { return stopped_; }

  static constexpr int kFramesBetweenActions = 20;

 private:
  void Do(const Action& action);
  std::unique_ptr<Policy> policy_;
  Gesture hand_;
  std::uint64_t nextLook_ = 30;  // the scene settles first
  Action last_;
  int repeats_ = 0;
  std::uint64_t setAsideSince_ = 0;
  bool stopped_ = false;
};

}  // namespace fr::autoplay
