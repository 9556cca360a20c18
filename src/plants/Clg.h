#pragma once
// The magnet mushroom: pulls an iron armour piece (a descendant of a zombie with the iron tag) off the
// nearest zombie in range, holds it and wears it down, then searches again. Its animation calls
// Zaixi (start the pull), Xishou (one wear step) and Huifu (ready for the next pull).
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"

namespace fr {

class Plantsx;
class ZombieArmor;
class ZombieHealth;

class Clg final : public Behaviour {
  FR_COMPONENT(Clg)
 public:
  float detectionRadius = 5.0f;
  Ref<Transform> holdPoint;  // where the pulled armour is held
  Ref<Transform> rayOrigin;
  std::string tieTag = "Tie";
  float smoothTime = 1.0f;
  Ref<Animator> animator;
  bool startJc = true;
  Ref<Plantsx> plantsxScript;
  bool hasBeenCalled = false;
  Ref<GameObject> nearestZombieWithTie;
  Ref<Transform> nearestTieTransform;
  Ref<ZombieArmor> zombieArmor;

  void Zaixi();
  void Xishou();
  void Huifu();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  std::string CheckContent(const ProjectSettings& project) const override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void CheckForZombies();
  void SearchForTie(Transform* parent, float& shortestDistance, Ref<GameObject>& nearestZombie, Ref<Transform>& nearestTie);
  void Xi();
  static ZombieHealth* FindZombieHealthInAncestors(Transform* startTransform);
  Routine SmoothMoveToTarget(Ref<Transform> tie, Ref<Transform> targetPosition);
  // The chosen piece or its zombie went away before it was held: drop the pull and search again.
  void ReturnToSearching();

  unsigned zombieMask_ = 0;
  Coroutine pull_;
  Ref<Transform> inFlight_;  // the piece on its way, belonging to nobody
};

}  // namespace fr
