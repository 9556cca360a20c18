/*
 * Decides when a battle is won or lost and stops the game behind the matching panel. Start notes
 * the clock and kill count and subscribes to the spawner, whose event leads to Win after the last
 * wave; Lose is called from outside. Both fill in the figures and then go through Halt, which sets
 * halted_ and so blocks a second ending. ContinueEndless undoes the halt after a win.
 */
#include "waves/BattleOutcome.h"

#include <cmath>

#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Graphic.h"
#include "shared/AudioManager.h"
#include "shared/RunStatistics.h"
#include "shared/SpeedRule.h"
#include "waves/ZombieSpawner.h"

namespace fr {

FR_REGISTER_COMPONENT(BattleOutcome);

void BattleOutcome::Fields(FieldVisitor& v) {
  Field(v, "loseUI", loseUI);
  Field(v, "winUI", winUI);
  Field(v, "winFiguresText", winFiguresText);
  Field(v, "loseFiguresText", loseFiguresText);
  Field(v, "figuresFormat", figuresFormat);
  Field(v, "loseSound", loseSound);
  Field(v, "winSound", winSound);
}

void BattleOutcome::Methods(MethodBinder& m) { m.Method("ContinueEndless", &BattleOutcome::ContinueEndless); }

const char* BattleOutcome::Name(Outcome o) {
  switch (o) {
    case Outcome::Lost:
      return "lost";
    case Outcome::Won:
      return "won";
    default:
      return "playing";
  }
}

void BattleOutcome::Start() {
  // The clock and the kill count run on across the battles of a session (a restart is another battle).
  startTime_ = Time::time();
  startKills_ = RunStatistics::Current().zombiesKilled;
  if (ZombieSpawner* spawner = ZombieSpawner::Instance()) {
    spawner->OnWaveStart.Subscribe(this, [this] { OnWaveCleared(); });
  } else {
    Log::Warning("BattleOutcome found no ZombieSpawner: the battle cannot be won");
  }
}

void BattleOutcome::OnWaveCleared() {
  const ZombieSpawner* spawner = ZombieSpawner::Instance();
  // Endless mode has no last wave, so a battle that was continued cannot be won again.
  if (!spawner || spawner->isEndless || spawner->waves.empty()) return;
  // Indices count from 0: with 10 waves, only index 9 wins.
  if (spawner->currentWaveIndex == static_cast<int>(spawner->waves.size()) - 1) Win();
}

void BattleOutcome::Halt(const AudioClip* sound, GameObject* panel) {
  halted_ = true;
  stoppedBehind_.Reset(panel);
  if (panel) panel->SetActive(true);
  Time::SetTimeScale(0.0f);
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->PauseMusic();
    if (sound) audio->PlaySound(sound, 1.0f);
  }
}

void BattleOutcome::ShowFigures(Text* text) const {
  if (!text) return;
  const ZombieSpawner* spawner = ZombieSpawner::Instance();
  // Whole seconds, rounded down and never negative: 125.7 becomes 125, shown as 2:05.
  const int seconds = static_cast<int>(std::floor(std::max(0.0f, Time::time() - startTime_)));
  text->text = Format(figuresFormat, spawner ? spawner->wavesCleared() : 0, RunStatistics::Current().zombiesKilled - startKills_,
                      Format("{0}:{1:D2}", seconds / 60, seconds % 60));
}

// A loss in endless mode after a win still halts behind the lose panel, but outcome_ stays Won.
void BattleOutcome::Lose() {
  if (halted_) return;
  if (outcome_ == Outcome::Playing) outcome_ = Outcome::Lost;
  Log::Info("the battle is lost");
  ShowFigures(loseFiguresText.get());
  Halt(loseSound, loseUI.get());
}

void BattleOutcome::Win() {
  if (halted_ || outcome_ != Outcome::Playing) return;
  outcome_ = Outcome::Won;
  Log::Info("the battle is won");
  ShowFigures(winFiguresText.get());
  Halt(winSound, winUI.get());
}

void BattleOutcome::ContinueEndless() {
  // The outcome alone is not enough: a won battle lost later in endless mode is still Won, so the
  // panel is compared too.
  if (!halted_ || outcome_ != Outcome::Won || stoppedBehind_.get() != winUI.get()) return;  // not from a loss
  // The wave loop is still in its pause after the last wave: in endless mode it goes on from there.
  if (ZombieSpawner* spawner = ZombieSpawner::Instance()) spawner->isEndless = true;
  if (winUI) winUI->SetActive(false);
  // Cleared so that a later Lose can stop the game again.
  halted_ = false;
  // Back at the speed the toggles show, unless the pause menu was opened over the panel meanwhile.
  const SpeedRule& speed = SpeedRule::Installed();
  if (speed.apply) speed.apply();
  // The music stays paused while the speed rule reports the game stopped.
  if (AudioManager* audio = AudioManager::Instance(); audio && !(speed.stopped && speed.stopped())) audio->ResumeMusic();
}

}  // namespace fr
