#pragma once
// The boss of the wave "5-7", driven by its own animation: every third beat it picks one of its five
// positions, plays that position's animation, and the animation drops a zombie there through the wave
// spawner. The tenth drop since the last switch turns it to fireball mode (fireballs instead of
// zombies, and the fireball animations) until the animation reports the fireballs done.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"

namespace fr {

class DrMorvathController final : public Behaviour {
  FR_COMPONENT(DrMorvathController)
 public:
  std::vector<Ref<GameObject>> zombiePrefabs;
  Ref<GameObject> fireall;
  std::vector<Ref<Transform>> spawnPositions;
  std::vector<std::string> animationTriggers;
  std::vector<std::string> fireballTriggers;
  // A drop's health is its template's times this, so the drops' templates stay small; content gives it,
  // where the bestiary reads it too.
  float dropHealthMultiplier = 100.0f;
  Ref<Animator> animator;
  int currentSelectedPositionIndex = -1;
  int zombieCount = 0;
  bool isSpecialSequenceActive = false;
  int jiShu = 0;
  bool tuWan = false;

  // Animation events.
  void jiShuqi();
  void RandomSelectAndPlay();
  void SelectPosition(int positionIndex);
  void SpawnZombie();
  void tuWanl();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void Start() override;

 private:
  void Trigger(const std::string& name);
};

}  // namespace fr
