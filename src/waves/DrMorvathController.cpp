/*
 * Counts animation beats, turns every third one into a choice of position, and makes drops at the
 * position last chosen. Control arrives through the methods bound in Methods: jiShuqi leads
 * through RandomSelectAndPlay to SelectPosition, which stores currentSelectedPositionIndex, and
 * SpawnZombie reads it later, so a selection has to come before the first drop.
 * isSpecialSequenceActive switches both the trigger list and the prefab; SpawnZombie sets it and
 * jiShuqi clears it once tuWanl has been called.
 */
#include "waves/DrMorvathController.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/Animator.h"
#include "waves/WaveData.h"
#include "waves/ZombieSpawner.h"

namespace fr {

FR_REGISTER_COMPONENT(DrMorvathController);

namespace {
// The drops stand apart from the waves' own: their own wave index, their multiplied health, and 3.5
// units in front of the position that drops them.
constexpr int kDropWaveIndex = 99;
constexpr float kDropXOffset = -3.5f;
constexpr int kDropsBeforeFireballs = 10;
constexpr const char* kTriggersMismatch = "动画触发器列表与位置数量不匹配！";
constexpr const char* kFireballTriggersShort = "火球触发器列表比位置少！";
}  // namespace

void DrMorvathController::Fields(FieldVisitor& v) {
  Field(v, "zombiePrefabs", zombiePrefabs);
  Field(v, "fireall", fireall);
  Field(v, "spawnPositions", spawnPositions);
  Field(v, "animationTriggers", animationTriggers);
  Field(v, "fireballTriggers", fireballTriggers);
  Field(v, "dropHealthMultiplier", dropHealthMultiplier);
}

void DrMorvathController::Methods(MethodBinder& m) {
  m.Method("jiShuqi", &DrMorvathController::jiShuqi);
  m.Method("RandomSelectAndPlay", &DrMorvathController::RandomSelectAndPlay);
  m.Method("SelectPosition", &DrMorvathController::SelectPosition);
  m.Method("SpawnZombie", &DrMorvathController::SpawnZombie);
  m.Method("tuWanl", &DrMorvathController::tuWanl);
}

void DrMorvathController::Start() {
  animator.Reset(GetComponent<Animator>());
  // These checks only report. SelectPosition tests its index against the lists again, so a short
  // list costs the choice of that position, not a read out of range.
  if (spawnPositions.size() != 5) Log::Error("请确保 spawnPositions 数组包含 5 个位置！");
  if (animationTriggers.size() != spawnPositions.size()) Log::Error(kTriggersMismatch);
  if (fireballTriggers.size() < spawnPositions.size()) Log::Error(kFireballTriggersShort);
}

void DrMorvathController::Trigger(const std::string& name) {
  if (animator) animator->SetTrigger(name);
}

void DrMorvathController::jiShuqi() {
  // The counter runs 1, 2, 3: two calls return early, the third resets it to 0 and acts.
  if (jiShu <= 2) ++jiShu;
  if (jiShu != 3) return;
  jiShu = 0;
  if (!tuWan) {
    RandomSelectAndPlay();
    return;
  }
  // With tuWan set, the third beat ends fireball mode instead of picking a position. Both flags
  // are cleared together, so the next third beat selects again from the zombie animations.
  Trigger("ft");
  Log::Info("播放 ft 动画。");
  isSpecialSequenceActive = false;
  tuWan = false;
}

void DrMorvathController::RandomSelectAndPlay() {
  if (spawnPositions.empty()) {
    Log::Error("spawnPositions 数组为空，请检查！");
    return;
  }
  SelectPosition(Random::Range(0, static_cast<int>(spawnPositions.size())));
}

void DrMorvathController::SelectPosition(int positionIndex) {
  if (positionIndex < 0 || positionIndex >= static_cast<int>(spawnPositions.size())) {
    Log::Error("无效的位置索引！");
    return;
  }
  const auto index = static_cast<std::size_t>(positionIndex);
  if (index >= animationTriggers.size()) {
    Log::Error(kTriggersMismatch);
    return;
  }
  // A short fireball list is skipped, never read past.
  if (isSpecialSequenceActive && index >= fireballTriggers.size()) {
    Log::Error(kFireballTriggersShort);
    return;
  }
  // Stored only after the checks, so a refused index leaves the earlier position in force for the
  // next drop.
  currentSelectedPositionIndex = positionIndex;
  const std::string& trigger = isSpecialSequenceActive ? fireballTriggers[index] : animationTriggers[index];
  Trigger(trigger);
  Log::Info("选择了位置 {0}，播放动画 {1}", positionIndex + 1, trigger);
}

void DrMorvathController::SpawnZombie() {
  if (zombiePrefabs.empty()) {
    Log::Error("僵尸预制体列表为空，请检查！");
    return;
  }
  if (currentSelectedPositionIndex == -1) {
    Log::Error("尚未选择有效位置！");
    return;
  }
  const Ref<GameObject>& prefab =
      isSpecialSequenceActive ? fireall : zombiePrefabs[static_cast<std::size_t>(Random::Range(0, static_cast<int>(zombiePrefabs.size())))];
  ZombieSpawner* spawner = ZombieSpawner::Instance();
  if (!spawner) {
    Log::Error("找不到 ZombieSpawner，无法生成僵尸！");
    return;
  }
  const WaveData::WavePrefab drop{prefab, 1};
  Transform* point = spawnPositions[static_cast<std::size_t>(currentSelectedPositionIndex)].get();
  spawner->SpawnZombie(point, drop, kDropWaveIndex, dropHealthMultiplier, kDropXOffset);
  Log::Info("在位置 {0} 生成了僵尸。", currentSelectedPositionIndex + 1);
  // Tested before the increment: at zombieCount 9 this is the tenth drop, already made above, so
  // the new mode starts with the next one. Fireballs count as well, and leaving the mode does not
  // reset the count: 4 fireballs leave 6 more drops until the next switch.
  const bool tenth = zombieCount == kDropsBeforeFireballs - 1;
  ++zombieCount;
  if (!tenth) return;
  isSpecialSequenceActive = true;
  zombieCount = 0;
  Trigger("st");
  Log::Info("播放 st 动画。");
  Log::Info("特殊动画序列结束，继续生成僵尸。");
}

// Only records the report; fireball mode lasts until jiShuqi reaches its next third beat.
void DrMorvathController::tuWanl() { tuWan = true; }

}  // namespace fr
