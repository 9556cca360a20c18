/*
 * Turns a policy's decisions into input events. Each Poll either continues the gesture under way
 * or, when the next look is due, shows the policy a fresh BoardView and starts the action it
 * returns. Timing rests on the frame number alone, which keeps runs repeatable.
 */
#include "autoplay/Autoplayer.h"

#include "autoplay/FullPolicy.h"
#include "autoplay/NaivePolicy.h"

namespace fr::autoplay {
namespace {

constexpr int kRepeatsBeforeSettingAside = 3;
constexpr std::uint64_t kSetAsideFrames = 600;

bool Same(const Action& a, const Action& b) { return a.kind == b.kind && a.from == b.from && a.to == b.to && a.key == b.key; }

}  // namespace

Autoplayer::Autoplayer(Skill skill) {
  if (skill == Skill::Naive) policy_ = std::make_unique<NaivePolicy>();
  else policy_ = std::make_unique<FullPolicy>();
}

bool Autoplayer::SkillFromName(const std::string& name, Skill& skill) {
  if (name.empty() || name == "full") skill = Skill::Full;
  else if (name == "naive") skill = Skill::Naive;
  else return false;
  return true;
}

void Autoplayer::Poll(std::uint64_t frame, std::vector<InputEvent>& events) {
  if (hand_.busy()) {
    hand_.Emit(events);
    return;
  }
  if (stopped_ || frame < nextLook_) return;
  // Set-aside moves are forgotten together, at most once per 600 frames. One set aside at frame
  // 590 can be tried again soon after frame 600.
  if (frame - setAsideSince_ >= kSetAsideFrames) {
    policy_->ForgetSetAside();
    setAsideSince_ = frame;
  }
  const Action action = policy_->Decide(BoardView::Look());
  if (action.kind == Action::Kind::Stop) {
    stopped_ = true;
    return;
  }
  if (action.kind == Action::Kind::Wait) {
    // Waiting costs half the pause: 10 frames instead of 20.
    nextLook_ = frame + kFramesBetweenActions / 2;
    return;
  }
  // Waits return earlier and do not break a row of equal actions. The third equal drag is set
  // aside, yet still carried out this once.
  repeats_ = Same(action, last_) ? repeats_ + 1 : 1;
  last_ = action;
  if (repeats_ >= kRepeatsBeforeSettingAside && action.kind == Action::Kind::Drag) policy_->SetAside(action);
  Do(action);
  nextLook_ = frame + kFramesBetweenActions;
  hand_.Emit(events);
}

void Autoplayer::Do(const Action& action) {
  switch (action.kind) {
    case Action::Kind::Click:
      hand_.Click(action.from);
      break;
    case Action::Kind::Drag:
      hand_.Drag(action.from, action.to);
      break;
    case Action::Kind::Key:
      hand_.Key(action.key);
      break;
    case Action::Kind::Shovel:
      // The key goes first, since the click needs the shovel in hand.
      hand_.Key(KeyCode::E);
      hand_.Click(action.from);
      break;
    case Action::Kind::Wait:
    case Action::Kind::Stop:
      break;
  }
}

}  // namespace fr::autoplay
