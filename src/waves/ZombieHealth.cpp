/*
 * Turns hits into the stages of a zombie's end. Start() derives three health limits from
 * initialHealth; TakeDamage() lets head armour take the hit first, then lowers currentHealth and
 * acts on each limit crossed: arm off, head off with Die() and BleedRoutine(), then the death
 * animation. Two flags keep the stages apart: died_ marks that loot, kill count and the wave's
 * notice are done, isDead that the death animation has begun. A zombie can therefore be out of its
 * wave while it still bleeds on screen. FadeOutAndDestroy(), bound by name in Methods(), fades the
 * body and removes the object.
 */
#include "waves/ZombieHealth.h"

#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "shared/AudioManager.h"
#include "shared/BattleEvents.h"
#include "shared/DamagePopupManager.h"
#include "shared/RunStatistics.h"
#include "shared/WarnOnce.h"
#include "shared/events/ZombieKilled.h"
#include "waves/ZombieArmor.h"
#include "waves/ZombieAttack.h"

namespace fr {

FR_REGISTER_COMPONENT(ZombieHealth);

namespace {
const int kDie = Animator::ParameterId("Die");

// The gold-light counter hears every kill; a battle without it says so once.
void TellKill() {
  if (!BattleEvents::Current().Publish(ZombieKilled{})) WarnOnce("BondJg instance not found: zombie deaths add no gold-light points.");
}
}  // namespace

// Loot is items, each entry dropping a count range that is not reversed.
Component::FieldProblem ZombieHealth::CheckFields() const {
  for (std::size_t i = 0; i < dropItems.size(); ++i) {
    const DropItem& d = dropItems[i];
    const std::string at = "/dropItems/" + std::to_string(i);
    // Equal bounds pass and give a fixed count. An entry without a prefab passes too;
    // DropRandomItem() then drops nothing for it.
    if (d.minDropCount > d.maxDropCount) {
      return {at + "/maxDropCount", Format("expected at least minDropCount ({0}), got {1}", d.minDropCount, d.maxDropCount)};
    }
    // By its registered name: items are a folder above the zombies that drop them.
    if (d.prefab && !d.prefab->GetComponent("Item")) {
      return {at + "/prefab", "expected a template of an item (with an Item), got " + d.prefab->name};
    }
  }
  return {};
}

void ZombieHealth::Fields(FieldVisitor& v) {
  Field(v, "zombieAttack", zombieAttack);
  Field(v, "slider", slider);
  Field(v, "initialHealth", initialHealth);
  Field(v, "currentHealth", currentHealth);
  Field(v, "isDead", isDead);
  Field(v, "dropItems", dropItems);
  Field(v, "hitSounds", hitSounds);
  Field(v, "headSound", headSound);
  Field(v, "handSound", handSound);
  Field(v, "firstDeathSound", firstDeathSound);
  Field(v, "secondDeathSound", secondDeathSound);
  Field(v, "highlightMultiplier", highlightMultiplier);
  Field(v, "headArmor", headArmor);
  Field(v, "zombieupper", zombieupper);
  Field(v, "zombieNoArm", zombieNoArm);
  Field(v, "zombielower", zombielower);
  Field(v, "zombiehand", zombiehand);
  Field(v, "zombiehead", zombiehead);
  Field(v, "hand", hand);
  Field(v, "head", head);
}

void ZombieHealth::Methods(MethodBinder& m) {
  m.Method("TakeDamage", &ZombieHealth::TakeDamage);
  m.Method("Die", &ZombieHealth::Die);
  m.Method("Diesj", &ZombieHealth::Diesj);
  m.Method("Attack", &ZombieHealth::Attack);
  m.Method("Tongzhi", &ZombieHealth::Tongzhi);
  m.Method("FadeOutAndDestroy", &ZombieHealth::FadeOutAndDestroy);
  m.Method("PlayFirstDeathSound", &ZombieHealth::PlayFirstDeathSound);
  m.Method("PlaySecondDeathSound", &ZombieHealth::PlaySecondDeathSound);
}

// Everything here derives from initialHealth, and a loaded currentHealth is overwritten. A change
// to initialHealth must come before this runs, as ZombieSpawner::SpawnZombie() does right after
// instantiating; later the limits would no longer fit.
void ZombieHealth::Start() {
  audioSource.Reset(AudioManager::Instance());
  currentHealth = initialHealth;
  healthThreshold66Percent = static_cast<float>(initialHealth) * 0.66f;
  healthThreshold33Percent = static_cast<float>(initialHealth) * 0.33f;
  // With 100 initial health the limits are 66, 33 and 8.
  healthThreshold07Percent = static_cast<float>(initialHealth) * 0.08f;
  // Whole numbers, as first shown; a zero initial health shows an empty bar rather than dividing by 0.
  if (slider) slider->SetValue(initialHealth != 0 ? static_cast<float>(currentHealth / initialHealth) : 0.0f);
  // Colours are recorded once, so a renderer added later neither flashes nor fades.
  for (SpriteRenderer* r : gameObject()->GetComponentsInChildren<SpriteRenderer>(true)) {
    originalMaterials.emplace_back(Ref<SpriteRenderer>(r), r->material().color);
  }
  animator.Reset(GetComponent<Animator>());
  if (!animator) Log::Error("Zombie needs an Animator component for death animation.");
}

// For 1000 initial health the limit is 330, and 330 * 0.025 = 8.25 gives 8 per step; for 100 it is
// 0.825, cut to 0 and raised to 1.
int ZombieHealth::bleedAmount() const { return std::max(1, Mathf::TruncToInt(static_cast<double>(healthThreshold33Percent) * 0.025)); }

void ZombieHealth::Play(const AudioClip* clip) {
  if (clip && audioSource) audioSource->PlaySound(clip, 1.0f);
}

void ZombieHealth::Flash() {
  const Color flash{highlightMultiplier, highlightMultiplier, highlightMultiplier, highlightMultiplier};
  for (auto& [renderer, original] : originalMaterials) {
    if (renderer && renderer->gameObject()->activeInHierarchy() && renderer->name() != "Shadow") renderer->material().color = flash;
  }
  // Each hit starts its own restore. Overlapping flashes do no harm, because the colour put back
  // is the one recorded in Start(), not the one found at the hit.
  StartCoroutine(RestoreOriginalColor());
}

Routine ZombieHealth::RestoreOriginalColor() {
  co_await WaitForSeconds{0.1f};
  for (auto& [renderer, original] : originalMaterials) {
    if (renderer && renderer->gameObject()->activeInHierarchy() && renderer->name() != "Shadow") renderer->material().color = original;
  }
}

// The sound depends on the object's name and plays when a part is switched on; hiding one is
// silent.
void ZombieHealth::SetPart(GameObject* part, bool on) {
  if (!part) return;
  part->SetActive(on);
  if (!on) return;
  if (part->name == "Head") Play(headSound);
  else if (part->name == "Hand") Play(handSound);
}

void ZombieHealth::TakeDamage(int damage) {
  if (DamagePopupManager* popups = DamagePopupManager::Instance()) popups->ShowDamage(damage, transform()->position());
  Flash();
  if (headArmor) {
    headArmor->TakeDamage(damage);
    // Armour with durability left ends the hit here. Once it is at 0 or below, the whole damage
    // goes on to health, not just what the armour could not take.
    if (headArmor->durability > 0) return;
  }
  currentHealth = Mathf::SaturatingSub(currentHealth, damage);
  if (slider && initialHealth != 0) slider->SetValue(static_cast<float>(currentHealth) / static_cast<float>(initialHealth));
  Play(AudioManager::RandomClip(hitSounds));
  // The three checks run in sequence, so one big hit can pass them all: 95 damage on 100 health
  // leaves 5, which takes arm and head, calls Die() and starts the death animation in the same
  // call. The flags keep each stage from repeating on later hits.
  if (healthThreshold66Percent >= static_cast<float>(currentHealth) && !hasProcessed170Health) {
    if (zombieupper) zombieupper->SetEnabled(false);
    if (zombielower) zombielower->SetEnabled(false);
    if (zombieNoArm) zombieNoArm->SetEnabled(true);
    SetPart(zombiehand.get(), false);
    SetPart(hand.get(), true);
    hasProcessed170Health = true;
  }
  if (healthThreshold33Percent >= static_cast<float>(currentHealth) && !hasProcessed70Health) {
    SetPart(zombiehead.get(), false);
    SetPart(head.get(), true);
    hasProcessed70Health = true;
    StartCoroutine(BleedRoutine());
    Die();
  }
  if (healthThreshold07Percent >= static_cast<float>(currentHealth) && !isDead) PlayDeathAnimation();
}

void ZombieHealth::DisableCollider() {
  if (auto* c = GetComponent<Collider2D>()) c->SetEnabled(false);
}

// Collider and attack go off on every call; the rest is done once. died_ is set before the event
// is raised, so a listener that calls Die() again finds the work done, and the event comes last so
// that listeners see loot and counts settled.
void ZombieHealth::Die() {
  DisableCollider();
  if (zombieAttack) zombieAttack->canAttack = false;
  if (died_) return;
  died_ = true;
  ++RunStatistics::Current().zombiesKilled;
  DropRandomItem();
  TellKill();
  onDestroyed_.Raise();
}

void ZombieHealth::Diesj() {
  Die();
  Destroy(gameObject());
}

void ZombieHealth::Kill() {
  Die();
  if (isDead) return;
  if (!animator) {
    Destroy(gameObject());
    return;
  }
  // Zero health also ends a BleedRoutine() still running, at its next wake.
  currentHealth = 0;
  PlayDeathAnimation();
}

void ZombieHealth::Attack() {
  if (zombieAttack) zombieAttack->OnAttackHit();
}

// Raises the event alone: no loot, no kill count, and died_ stays as it was.
void ZombieHealth::Tongzhi() { onDestroyed_.Raise(); }

void ZombieHealth::OnTriggerEnter2D(Collider2D* other) {
  if (other->CompareTag("DeathZone")) {
    // Die() goes first so that the wave hears of the zombie before the object is destroyed.
    Die();
    Destroy(gameObject());
  }
}

Routine ZombieHealth::BleedRoutine() {
  // The step is fixed for the whole bleeding. From 33 of 100 health at 1 per 0.1 s, the limit of 8
  // is reached after 25 steps, about 2.5 seconds.
  const int amount = bleedAmount();
  while (currentHealth > 0) {
    currentHealth = Mathf::SaturatingAdd(currentHealth, -amount);
    if (healthThreshold07Percent >= static_cast<float>(currentHealth) && !isDead) {
      PlayDeathAnimation();
      // Die() raises this event too, so listeners must bear hearing it more than once; the
      // spawner's finds nothing left to erase.
      onDestroyed_.Raise();
    }
    co_await WaitForSeconds{0.1f};
  }
}

void ZombieHealth::PlayDeathAnimation() {
  isDead = true;
  DisableCollider();
  if (animator) animator->SetBool(kDie, true);
}

void ZombieHealth::PlayFirstDeathSound() { Play(firstDeathSound); }
void ZombieHealth::PlaySecondDeathSound() { Play(secondDeathSound); }

void ZombieHealth::FadeOutAndDestroy() {
  // A repeated call must not start a second fade over the first.
  if (fading_) return;
  fading_ = true;
  StartCoroutine(FadeOutRoutine());
}

Routine ZombieHealth::FadeOutRoutine() {
  const float fadeTime = 1.0f;
  float elapsed = 0.0f;
  while (elapsed < fadeTime) {
    elapsed += Time::deltaTime();
    const float alpha = 1.0f - elapsed / fadeTime;
    for (auto& [renderer, original] : originalMaterials) {
      if (!renderer || !renderer->gameObject()->activeInHierarchy()) continue;
      const std::string& n = renderer->name();
      // Renderers with these two names keep their colour and vanish only with the object.
      if (n == "铁桶" || n == "橄榄帽") continue;
      renderer->material().color = Color{1, 1, 1, alpha};
    }
    co_await NextFrame{};
  }
  Destroy(gameObject());
}

void ZombieHealth::DropRandomItem() {
  float total = 0.0f;
  std::vector<float> running;
  // A weighted pick over running totals. Chances 1 and 3 give totals 1 and 4; a random 0.5 makes
  // the pick 2, which passes the first entry and takes the second. Chances need not add up to 1,
  // so a chance of no loot needs an entry of its own, without a prefab or with a count of 0.
  for (const DropItem& d : dropItems) {
    total += d.dropChance;
    running.push_back(total);
  }
  if (dropItems.empty() || total <= 0.0f) return;
  const float pick = total * Random::value();
  for (std::size_t i = 0; i < dropItems.size(); ++i) {
    // With <= an entry of zero chance is passed over even when the pick is 0.
    if (running[i] <= pick) continue;
    const DropItem& d = dropItems[i];
    // The upper bound is exclusive, hence the + 1: a range of 1 to 3 calls Range(1, 4).
    const int count = Random::Range(d.minDropCount, d.maxDropCount + 1);
    const Vector3 at = transform()->position();
    for (int k = 0; k < count; ++k) {
      if (!d.prefab) continue;
      // Loot lands no further right than x = 7.5: a zombie at 9.2 drops it at 7.5.
      Instantiate(d.prefab.get(), Vector3{std::min(at.x, 7.5f), at.y, at.z}, 0.0f);
      ++RunStatistics::Current().itemsDropped;
    }
    return;
  }
}

}  // namespace fr
