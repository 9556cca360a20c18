/*
 * Turns status effects into walking speed, tint, overlays and changes of row. ApplyEffect and
 * Sicken set flags, timers and coroutines; each frame Update counts the timers down, applies the
 * charm or starts the nausea sequence, then derives currentSpeed and hands it to the animator.
 * That order matters, because expired flags must be cleared before tint and speed are worked out
 * from them. The coroutines run alongside and steer Update through isNauseous, isLaunched and
 * exTIme, while they alone write the position here.
 */
#include "waves/Zombie.h"

#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Services.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "shared/AudioManager.h"
#include "waves/ZombieAttack.h"
#include "waves/ZombieHealth.h"
#include "waves/ZombieRoster.h"

namespace fr {

FR_REGISTER_COMPONENT(Zombie);

namespace {
// Names of children that a tint skips. kShadowButter leaves out Ice, so a freeze colors the ice
// overlay along with the body.
const std::vector<std::string> kShadowButterIce{"Shadow", "Butter", "Ice"};
const std::vector<std::string> kShadowButter{"Shadow", "Butter"};
const std::vector<std::string> kShadowIce{"Shadow", "Ice"};
const int kAttack = Animator::ParameterId("Attack");
}  // namespace

Zombie::Zombie() {
  // ShowEffects reads this map through operator[], which would insert a default Color for a
  // missing key, so each effect it looks up needs an entry.
  effectToColor = {{ZombieEffect::Butter, Color{1, 1, 1, 1}},     {ZombieEffect::Freeze, Color{0.5f, 0.7f, 1, 1}},
                   {ZombieEffect::Slow, Color{0.5f, 0.7f, 1, 1}}, {ZombieEffect::Charm, Color{1, 0, 1, 1}},
                   {ZombieEffect::Nauseous, Color{1, 1, 1, 1}},   {ZombieEffect::Launch, Color{1, 1, 1, 1}}};
}

void Zombie::Fields(FieldVisitor& v) {
  Field(v, "baseSpeed", baseSpeed);
  Field(v, "currentSpeed", currentSpeed);
  Field(v, "zombieAttack", zombieAttack);
  Field(v, "zombieHealth", zombieHealth);
  Field(v, "pos_row", pos_row);
  Field(v, "isImmuneToButter", isImmuneToButter);
  Field(v, "isImmuneToFreeze", isImmuneToFreeze);
  Field(v, "isImmuneToSlow", isImmuneToSlow);
  Field(v, "isImmuneToCharm", isImmuneToCharm);
  Field(v, "isImmuneToNauseous", isImmuneToNauseous);
  Field(v, "isImmuneToLaunch", isImmuneToLaunch);
  Field(v, "isButtered", isButtered);
  Field(v, "isFrozen", isFrozen);
  Field(v, "isSlowed", isSlowed);
  Field(v, "isCharming", isCharming);
  Field(v, "isNauseous", isNauseous);
  Field(v, "isLaunched", isLaunched);
  Field(v, "Sounds", Sounds);
  Field(v, "butterDuration", butterDuration);
  Field(v, "freezeDuration", freezeDuration);
  Field(v, "slowDuration", slowDuration);
  Field(v, "nauseousDuration", nauseousDuration);
  Field(v, "launchHeight", launchHeight);
  Field(v, "launchDuration", launchDuration);
}

// Searches depth first and tests the parent itself, so with repeated names the first match in
// child order wins.
GameObject* Zombie::FindChildByName(GameObject* parent, const std::string& name) {
  if (!parent) return nullptr;
  if (parent->name == name) return parent;
  for (Transform* child : parent->transform()->children()) {
    if (GameObject* found = FindChildByName(child->gameObject(), name)) return found;
  }
  return nullptr;
}

std::string Zombie::CheckContent(const ProjectSettings& project) const { return LayerMask::CheckDeclared(project, {"Plant"}); }

void Zombie::Awake() { ZombieRoster::Current().Join(this); }

void Zombie::OnDestroy() {
  // The object can be destroyed when there are no current services, and then there is no roster to
  // leave.
  if (HasCurrentServices()) ZombieRoster::Current().Leave(this);
}

void Zombie::Start() {
  plantLayer_ = LayerMask::NameToLayer("Plant");
  animator.Reset(GetComponent<Animator>());
  spriteRenderer.Reset(GetComponent<SpriteRenderer>());
  originalScale = transform()->localScale();
  butterObject.Reset(FindChildByName(gameObject(), "Butter"));
  iceObject.Reset(FindChildByName(gameObject(), "Ice"));
  exObject.Reset(FindChildByName(gameObject(), "Ex"));
  for (const Ref<GameObject>* o : {&butterObject, &iceObject, &exObject}) {
    if (*o) (*o)->SetActive(false);
  }
  // A baseSpeed of exactly 0 means none was given, and the zombie gets a random one between 1 and
  // 2.
  if (baseSpeed == 0.0f) {
    baseSpeed = Random::Range(1.0f, 2.0f);
    currentSpeed = baseSpeed;
  }
}

// Butter, freeze and slow restart their timer at the given duration instead of adding to it: with
// 3 seconds left, a new 1 second effect leaves 1. Charm has no timer, and nausea and launch ignore
// the argument, use their own duration fields and are refused while already running.
void Zombie::ApplyEffect(ZombieEffect effect, float duration) {
  auto immune = [&](bool flag) {
    if (flag) Log::Info("Zombie is immune to {0} effect.", EnumNames<ZombieEffect>::names[static_cast<std::size_t>(effect)]);
    return flag;
  };
  switch (effect) {
    case ZombieEffect::Butter:
      if (immune(isImmuneToButter)) return;
      isButtered = true;
      butterTimer = duration;
      break;
    case ZombieEffect::Freeze:
      if (immune(isImmuneToFreeze)) return;
      isFrozen = true;
      freezeTimer = duration;
      break;
    case ZombieEffect::Slow:
      if (immune(isImmuneToSlow)) return;
      isSlowed = true;
      slowTimer = duration;
      break;
    case ZombieEffect::Charm:
      if (immune(isImmuneToCharm)) return;
      isCharming = true;
      break;
    case ZombieEffect::Nauseous:
      if (immune(isImmuneToNauseous) || isNauseous) return;
      isNauseous = true;
      StartCoroutine(ResetAfter(nauseousDuration));
      break;
    case ZombieEffect::Launch:
      if (immune(isImmuneToLaunch) || isLaunched) return;
      isLaunched = true;
      StartCoroutine(Launch());
      break;
    default:
      break;
  }
}

void Zombie::Sicken() {
  if (isNauseous) return;
  isNauseous = true;
  StartCoroutine(ResetAfter(nauseousDuration));
}

// Ends nausea on its own clock, so the flag also clears on a zombie whose freeze, slow, butter or
// charm kept ApplyNauseousEffect from starting.
Routine Zombie::ResetAfter(float delay) {
  co_await WaitForSeconds{delay};
  isNauseous = false;
}

void Zombie::Update() {
  UpdateTimers();
  ApplyEffects();
  UpdateAnimationSpeed();
  if (animator) animator->speed = currentSpeed;
}

void Zombie::UpdateTimers() {
  const float dt = Time::deltaTime();
  if (isButtered) butterTimer -= dt;
  if (isFrozen) freezeTimer -= dt;
  if (isSlowed) slowTimer -= dt;
  // Tested even when the effect was never timed: a flag loaded as true with its timer still at 0
  // is cleared on the first Update. Only a duration above zero makes these three last.
  if (butterTimer <= 0.0f) isButtered = false;
  if (freezeTimer <= 0.0f) isFrozen = false;
  if (slowTimer <= 0.0f) isSlowed = false;
}

void Zombie::ApplyEffects() {
  if (isCharming) ApplyCharmEffect();
  else if (!isFrozen && !isSlowed && !isButtered && isNauseous && !wasNauseous) StartCoroutine(ApplyNauseousEffect());
  // Remembers the flag so that the sequence starts only on the frame nausea begins. If a freeze,
  // slow, butter or charm blocks that frame, the sequence is not started later when the block
  // ends.
  wasNauseous = isNauseous;
  ShowEffects();
}

void Zombie::ShowEffects() {
  // Frozen and buttered gives 2 + 8 = 10. While this value and the subtree's change count both
  // stay the same, the recursive tint below is skipped.
  const unsigned effects = (isCharming ? 1u : 0u) | (isFrozen ? 2u : 0u) | (isSlowed ? 4u : 0u) | (isButtered ? 8u : 0u);
  if (effectsShown_ && effects == shownEffects_ && gameObject()->subtreeChanges() == shownParts_) return;
  // The strongest effect tints; the overlays are tinted only by their own effect.
  if (isCharming) SetColor(effectToColor[ZombieEffect::Charm], kShadowButterIce);
  else if (isFrozen) SetColor(effectToColor[ZombieEffect::Freeze], kShadowButter);
  else if (isSlowed) SetColor(effectToColor[ZombieEffect::Slow], kShadowButterIce);
  else if (isButtered) SetColor(effectToColor[ZombieEffect::Butter], kShadowIce);
  else SetColor(Color{1, 1, 1, 1}, kShadowButterIce);
  // Butter shows while it lasts, unless both a freeze and a slow took hold before it came; ice shows while
  // frozen, and a charm leaves it as it was.
  if (butterObject) {
    if (!isButtered) butterObject->SetActive(false);
    else if (!isFrozen || !isSlowed) butterObject->SetActive(true);
  }
  if (iceObject) {
    if (!isFrozen) iceObject->SetActive(false);
    else if (!isCharming) iceObject->SetActive(true);
  }
  shownEffects_ = effects;
  // Read after the SetActive calls above, so that a count moved by them does not force another
  // pass on the next frame.
  shownParts_ = gameObject()->subtreeChanges();
  effectsShown_ = true;
}

// A zombie without a zombieHealth counts as fighting until it is charmed.
bool Zombie::StillFighting() const { return !isCharming && !(zombieHealth && (zombieHealth->HasDied() || zombieHealth->isDead)); }

// Runs on every frame while isCharming holds, so its steps must bear repeating, and listeners of
// OnDestroyed must accept being raised more than once.
void Zombie::ApplyCharmEffect() {
  if (zombieAttack) zombieAttack->isCharming = true;
  if (zombieHealth) zombieHealth->OnDestroyed().Raise();
  gameObject()->tag = "Plant";
  ChangeLayerRecursively(gameObject(), plantLayer_);
  // Built from originalScale and its absolute x, not from the current scale, so repetition keeps
  // the zombie mirrored instead of flipping it back: an x of 1.2 gives -1.2 each time.
  transform()->SetLocalScale(Vector3{-std::fabs(originalScale.x), originalScale.y, originalScale.z});
}

void Zombie::UpdateAnimationSpeed() {
  if (isButtered || isFrozen || isLaunched) currentSpeed = 0.0f;
  else currentSpeed = isSlowed ? baseSpeed * 0.5f : baseSpeed;
  // Set last, so nausea overrides butter, freeze, launch and slow. With baseSpeed 1.5 a slowed
  // zombie plays at 0.75, but a nauseous one at exTIme, which ApplyNauseousEffect sets to 0 for
  // the halt and then to baseSpeed.
  if (isNauseous) currentSpeed = exTIme;
}

void Zombie::ChangeLayerRecursively(GameObject* obj, int layer) {
  obj->SetLayer(layer);
  for (Transform* child : obj->transform()->children()) ChangeLayerRecursively(child->gameObject(), layer);
}

bool Zombie::IsExcluded(const std::string& name, const std::vector<std::string>& excludedNames) {
  return std::find(excludedNames.begin(), excludedNames.end(), name) != excludedNames.end();
}

void Zombie::SetColor(Color color, const std::vector<std::string>& excludedNames) {
  SetChildColorsRecursively(transform(), color, excludedNames);
}

// Begins below the given transform, so a SpriteRenderer on the zombie's own object keeps its
// color. A child with an excluded name is not tinted, but its own children are still visited.
void Zombie::SetChildColorsRecursively(Transform* parent, Color color, const std::vector<std::string>& excludedNames) {
  for (Transform* child : parent->children()) {
    auto* r = child->gameObject()->GetComponent<SpriteRenderer>();
    if (r && !IsExcluded(child->gameObject()->name, excludedNames)) r->color = color;
    SetChildColorsRecursively(child, color, excludedNames);
  }
}

// Puts the looks back without touching effect flags or timers, so the next Update derives
// currentSpeed from them again.
void Zombie::ResetState() {
  currentSpeed = baseSpeed;
  for (const Ref<GameObject>* o : {&butterObject, &iceObject, &exObject}) {
    if (*o) (*o)->SetActive(false);
  }
  SetColor(Color{1, 1, 1, 1}, kShadowButterIce);
  transform()->SetLocalScale(originalScale);
  effectsShown_ = false;  // the effects still running show again on the next frame
}

void Zombie::PlayRandomExSound() {
  const AudioClip* clip = AudioManager::RandomClip(Sounds);
  AudioManager* audio = clip ? AudioManager::Instance() : nullptr;
  if (audio) audio->PlaySound(clip, 1.0f);
}

// Halts the zombie for a second, moves it one row over during the next, then ends the nausea. The
// range collider stays off for nauseousDuration beyond that, about 3 seconds in all with the
// default of 1, so the zombie reaches its new row before it can pick up targets again.
Routine Zombie::ApplyNauseousEffect() {
  if (exObject) exObject->SetActive(true);
  PlayRandomExSound();
  exTIme = 0.0f;
  // Held as a Ref across the waits, because the collider may be gone by the time it is to be
  // enabled again.
  Ref<Collider2D> range(zombieAttack ? zombieAttack->rangeCollider.get() : nullptr);
  if (range) range->SetEnabled(false);
  co_await WaitForSeconds{1.0f};
  exTIme = baseSpeed;
  if (animator) animator->SetBool(kAttack, false);
  co_await MoveZombiePosition(1.0f);
  if (exObject) exObject->SetActive(false);
  isNauseous = false;
  co_await WaitForSeconds{nauseousDuration};
  if (range) range->SetEnabled(true);
}

Transform* Zombie::GetTargetParent(int targetRow) {
  const std::string name = "Row" + std::to_string(targetRow);
  GameObject* row = GameObject::Find(name);
  if (!row) {
    Log::Error("Row {0} not found!", name);
    return nullptr;
  }
  return row->transform();
}

Routine Zombie::MoveZombiePosition(float duration) {
  // Rows 1 and 5 are the edges and have one neighbor each, 2 and 4. A zombie in row 3 goes to 2
  // when the random value is above 0.5, otherwise to 4.
  int target = pos_row == 5 ? 4 : pos_row == 1 ? 2 : (Random::value() > 0.5f ? pos_row - 1 : pos_row + 1);
  Transform* row = GetTargetParent(target);
  if (!row) co_return;
  Ref<Transform> rowRef(row);
  const std::string& rowName = row->gameObject()->name;
  // Takes the row from the fourth character of the name, "Row4" giving 4, so only single-digit
  // rows work. pos_row changes before the move begins, so readers see the new row while the zombie
  // is still between the two.
  if (rowName.find("Row") != std::string::npos && rowName.size() > 3) pos_row = rowName[3] - '0';
  const double start = Time::timeAsDouble();
  transform()->SetParent(row, true);
  const Vector3 from = transform()->position();
  while (Time::timeAsDouble() - start < duration) {
    // The row may be removed during a wait; the move then stops at the height it has reached.
    if (!rowRef) co_return;
    const float t = Mathf::Clamp01(static_cast<float>((Time::timeAsDouble() - start) / duration));
    // x is read afresh each frame because the walk animation goes on moving the zombie; only y is
    // interpolated, toward the row's present height.
    const Vector3 now = transform()->position();
    transform()->SetPosition(Vector3{now.x, Mathf::Lerp(from.y, rowRef->position().y, t), from.z});
    UpdateSortLayer(rowRef.get());
    co_await NextFrame{};
  }
  if (!rowRef) co_return;
  const Vector3 now = transform()->position();
  // The loop ends without a step at t = 1, so this puts the zombie exactly on the row's height.
  transform()->SetPosition(Vector3{now.x, rowRef->position().y, now.z});
  UpdateSortLayer(rowRef.get());
}

void Zombie::UpdateSortLayer(Transform* targetParent) {
  auto* rowRenderer = targetParent->gameObject()->GetComponent<SpriteRenderer>();
  if (!rowRenderer || !spriteRenderer) return;
  spriteRenderer->SetSortingLayerIndex(rowRenderer->sortingLayerIndex());
  // One above the row, so a row order of 10 gives 11; the saturating add keeps the largest int
  // from overflowing.
  spriteRenderer->SetSortingOrder(Mathf::SaturatingAdd(rowRenderer->sortingOrder(), 1));
}

Routine Zombie::Launch() {
  const float riseTime = 0.15f;
  // The rise and the fall take 0.15 seconds each, so the default launchDuration of 4 leaves 3.7 at
  // the top.
  const float holdTime = launchDuration - 0.3f;
  double start = Time::timeAsDouble();
  const Vector3 from = transform()->position();
  while (Time::timeAsDouble() - start < riseTime) {
    const float t = Mathf::Clamp01(static_cast<float>((Time::timeAsDouble() - start) / riseTime));
    const Vector3 now = transform()->position();
    transform()->SetPosition(Vector3{now.x, Mathf::Lerp(from.y, from.y + launchHeight, t), from.z});
    co_await NextFrame{};
  }
  currentSpeed = 0.0f;
  co_await WaitForSeconds{holdTime};
  start = Time::timeAsDouble();
  while (Time::timeAsDouble() - start < riseTime) {
    const float t = Mathf::Clamp01(static_cast<float>((Time::timeAsDouble() - start) / riseTime));
    const Vector3 now = transform()->position();
    transform()->SetPosition(Vector3{now.x, Mathf::Lerp(from.y + launchHeight, from.y, t), from.z});
    co_await NextFrame{};
  }
  // Held until the fall is over, so ApplyEffect refuses a second launch in the air, which would
  // take the raised height as its ground.
  isLaunched = false;
  currentSpeed = baseSpeed;
}

}  // namespace fr
