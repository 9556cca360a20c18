#pragma once
// A shot that flies by itself (straight, homing, or along an arc to a target point), hurts the zombies
// it touches, passes them its status effect, may push them back or fly on, and ends once: a second call
// to DestroyProjectile in the same frame does nothing, so one projectile hits and splits only once.
#include "platform/core/Fwd.h"
#include "platform/physics/Rigidbody2D.h"
#include "waves/ZombieEffect.h"

namespace fr {

class AudioManager;
class Zombie;

class Projectile final : public Behaviour {
  FR_COMPONENT(Projectile)
 public:
  std::string code = "Default";
  float launchAngle = 0.0f;
  bool hasSetFlightDistance = false;
  float flightDistance = 20.0f;
  bool canKnockback = false;
  float knockbackDistance = 1.0f;
  float knockbackDuration = 0.5f;
  ZombieEffect zombieEffect = ZombieEffect::None;
  float lifeTime = 5.0f;
  float speed = 10.0f;
  int damage = 1;
  float damageMultiplier = 1.0f;
  bool isTracking = false;
  Vector2 direction;
  float maxTurnAngle = 5.0f;
  float trackingDelay = 0.15f;
  float trackingTimer = 0.0f;
  Ref<Rigidbody2D> rb;
  Ref<Collider2D> closestTarget;
  Ref<GameObject> hitEffect;
  bool useProjectileArc = false;
  float rotationSpeed = -250.0f;
  bool canPenetrate = false;
  float penetrationProbability = 0.2f;
  Vector3 initialPos;
  float a = 0.0f;
  float b = 0.0f;
  int targetRow = 0;
  float traveledDistance = 0.0f;
  Ref<GameObject> shadowPrefab;
  float shadowYOffset = -0.5f;
  bool spawnAnotherProjectileOnDestroy = false;
  Ref<GameObject> secondaryProjectilePrefab;
  Ref<GameObject> shadowInstance;
  const AudioClip* hitSound1 = nullptr;
  const AudioClip* hitSound2 = nullptr;
  float startTime = 0.0f;
  float totalTime = 0.0f;
  Vector3 targetPosition;
  Ref<AudioManager> audioManager;

  void InitializeProjectile(Vector3 target, int row);
  void DestroyProjectile();
  // DestroyProjectile has run: whatever touches the shot later in the frame leaves it alone.
  bool ended() const { return ended_; }
  // A shot made from another: its flame version, or what it left behind when it ended. No plant converts
  // it (into a flame version or a sun), so one shot is converted at most once.
  bool derived() const { return derived_; }
  void MarkDerived() { derived_ = true; }
  static float CalculateTotalFlightTime(Vector3 startPos, Vector3 endPos);

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  std::string CheckContent(const ProjectSettings& project) const override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  void CalculateParabolaParameters(Vector3 target);
  void FindClosestTarget();
  void PlayHitEffect();
  void PlayHitSound();
  void HandleKnockback(Zombie* zombie);
  bool ended_ = false;
  bool derived_ = false;
  unsigned zombieMask_ = 0;
};

// Plays one of its launch sounds when its projectile starts.
class RandomProjectileSound final : public Behaviour {
  FR_COMPONENT(RandomProjectileSound)
 public:
  std::vector<const AudioClip*> projectileSounds;
  Ref<AudioManager> audioSource;

  void PlayRandomSound();
  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Start() override { PlayRandomSound(); }
};

}  // namespace fr
