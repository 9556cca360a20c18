#pragma once
// How the battle ends. A zombie in the house loses it; clearing the last configured wave (the boss of
// "5-7" is fought before that wave's own zombies) wins it. Either way the game stops behind its panel
// (time scale 0, music paused); after a win the player may go on in endless mode. A won battle stays
// won, even if the endless waves that follow break through.
#include <string>

#include "platform/core/Fwd.h"
#include "platform/core/Singleton.h"

namespace fr {

class BattleOutcome final : public Singleton<BattleOutcome> {
  FR_COMPONENT(BattleOutcome)
 public:
  enum class Outcome { Playing, Lost, Won };

  Ref<GameObject> loseUI;
  Ref<GameObject> winUI;
  // Both panels show the run's figures the same way.
  Ref<Text> winFiguresText;
  Ref<Text> loseFiguresText;
  std::string figuresFormat = "{0} {1} {2}";  // waves cleared, zombies killed, time as m:ss
  const AudioClip* loseSound = nullptr;
  const AudioClip* winSound = nullptr;

  void Lose();
  void Win();
  void ContinueEndless();

  Outcome outcome() const { return outcome_; }
  static const char* Name(Outcome o);
  bool halted() const { return halted_; }
  // The panel the game is stopped behind; null while it runs.
  GameObject* stoppedBehind() const { return halted_ ? stoppedBehind_.get() : nullptr; }

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void Start() override;

 private:
  void OnWaveCleared();
  void Halt(const AudioClip* sound, GameObject* panel);
  void ShowFigures(Text* text) const;

  Outcome outcome_ = Outcome::Playing;
  bool halted_ = false;
  Ref<GameObject> stoppedBehind_;
  float startTime_ = 0.0f;
  int startKills_ = 0;
};

}  // namespace fr
