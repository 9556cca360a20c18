/*
 * Keeps an attacking plant's settings beside the state of its running cycle. Plantsx changes
 * attackLines, lineLength, circularTracking and other switches while the plant is in play, so the
 * code reads them at the time of use instead of caching them. The two coroutine handles belong to
 * this component and are cleared together by StopAttackRoutine.
 */
#pragma once
// Makes a plant on the field fight on its own: looks for zombies along its attack lines (and all around
// when tracking), paces attacks by its attack speed, starts the shoot animation, and when the animation
// reports the shot, fires its projectiles or line attacks.
#include <vector>

#include "plants/AttackLine.h"
#include "platform/render/Animator.h"
#include "shared/AttackListener.h"

namespace fr {

class Plantsx;
class Projectile;
class Zombie;
class ZombieHealth;

class PlantAttack final : public Behaviour {
  FR_COMPONENT(PlantAttack)
 public:
  bool hasSetFlightDistance = false;
  // Found in Start. Without it the plant acts with attack speed 1 and attack power 0, and its own
  // shots are never critical.
  Ref<Plantsx> plantAttributes;
  // Seconds between attacks at attack speed 1, and also the wait after enabling.
  float attackCooldown = 1.0f;
  float actualCooldown = 0.0f;
  Ref<GameObject> projectilePrefab;
  Ref<Transform> firePoint;
  // Start of the search rays and centre of the tracking circle; when unset, the plant's own
  // position serves.
  Ref<Transform> rayOrigin;
  float damageIncreasePerUnit = 0.0f;
  bool useProjectileArc = false;
  std::vector<AttackLine> attackLines;
  float lineLength = 13.0f;
  bool circularTracking = false;
  bool hasExtraProjectiles = false;
  float extraProjectileProbability = 0.1f;
  // Volleys added to the basic one when the extra roll succeeds, not the total.
  int projectilesPerAttack = 1;
  float projectileInterval = 0.1f;
  bool canPenetrate = false;
  float penetrationProbability = 0.2f;
  bool hasAlternativeProjectile = false;
  float alternativeProjectileProbability = 0.1f;
  Ref<GameObject> alternativeProjectilePrefab;
  // Turns on the counting of attacks towards attackThreshold.
  bool coun = false;
  int attackCount = 0;
  int attackThreshold = 5;
  // Result of the latest search, exposed through the getters; shots find their own aim and do not
  // read it.
  Ref<Zombie> detectedTarget;
  Ref<ZombieHealth> detectedTargetHealth;
  Ref<Animator> animator;
  // The length in use for rays, circles and flight distance; Update copies lineLength into it
  // every frame.
  float attackLineLength = 0.0f;
  Ref<AttackListener> equipmentManager;

  void AddAttackLine(float angle) { attackLines.push_back(AttackLine{angle}); }
  void RemoveAttackLine(int index);
  void ClearAttackLines() { attackLines.clear(); }
  void ResetAttackLineLength() { attackLineLength = lineLength; }
  void StartAttackRoutine();
  void StopAttackRoutine();
  float CalculateActualCooldown();
  Zombie* GetDetectedTarget() const { return detectedTarget.get(); }
  ZombieHealth* GetDetectedTargetHealth() const { return detectedTargetHealth.get(); }
  void OnShootAnimationComplete();
  void OnAttackThresholdReached();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  std::string CheckContent(const ProjectSettings& project) const override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  Routine StartAttackWithDelay();
  Routine AttackRoutine();
  Routine ShootProjectiles();
  void UpdateAnimationSpeedMultiplier();
  bool ShouldAttack();
  void PerformAttack();
  void ShootProjectile(Vector2 origin, Vector2 direction, GameObject* prefab, bool isTracking, float launchAngle);
  void ShootLineProjectile(Vector2 origin);
  Transform* FindNearestTarget(Vector2 origin) const;
  static float CalculateAngleToTarget(Vector2 origin, Vector2 targetPosition);
  static float GetDefaultAttackAngle() { return 0.0f; }
  void InitializeProjectile(Projectile& p, int damage, bool isTracking, Vector2 direction, float launchAngle);
  Vector2 RayOrigin() const;
  Vector2 FirePoint() const;

  unsigned zombieMask_ = 0;
  Coroutine attackCycle_;
  Coroutine startDelay_;
};

}  // namespace fr
