/*
 * Fills the panel anew each frame from what the spawner says about the coming wave: first whether
 * to show at all, then title and countdown, then one slot per kind of zombie. It stores nothing
 * about the wave, and objects and texts are touched only when their value changes.
 */
#include "presentation/info/NextWavePanel.h"

#include <cmath>

#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "presentation/info/FigurePicture.h"
#include "waves/ZombieSpawner.h"

namespace fr {

FR_REGISTER_COMPONENT(NextWavePanel);

void NextWavePanel::Fields(FieldVisitor& v) {
  Field(v, "body", body);
  Field(v, "title", title);
  Field(v, "titleFormat", titleFormat);
  Field(v, "bossTitle", bossTitle);
  Field(v, "countdown", countdown);
  Field(v, "countdownFormat", countdownFormat);
  Field(v, "waitingText", waitingText);
  Field(v, "slots", slots);
  Field(v, "countFormat", countFormat);
}

void NextWavePanel::SetText(Text* text, std::string value) {
  if (text && text->text != value) text->text = std::move(value);
}

void NextWavePanel::LateUpdate() {
  const ZombieSpawner* spawner = ZombieSpawner::Instance();
  const bool ahead = spawner && spawner->waveAhead();
  if (body && body->activeSelf() != ahead) body->SetActive(ahead);
  // Everything below uses the spawner without a check, which holds because `ahead` is true only
  // when there is one.
  if (!ahead) return;
  SetText(title.get(), spawner->comingBossWave() ? bossTitle : Format(titleFormat, spawner->comingWaveName()));
  // A negative value means no countdown is running, and waitingText is shown. Otherwise 2.1 reads
  // as 3 and 0.4 as 1.
  const float seconds = spawner->secondsToComingWave();
  // Whole seconds, rounded up: the number reads 0 only as the wave comes.
  SetText(countdown.get(), seconds < 0.0f ? waitingText : Format(countdownFormat, static_cast<int>(std::ceil(seconds))));
  const std::vector<ZombieSpawner::ComingKind> kinds = spawner->ComingKinds();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    GameObject* slot = slots[i].get();
    if (!slot) continue;
    // With five slots and three kinds, slots 0 to 2 are filled and the other two switched off.
    // Kinds beyond the last slot are not shown.
    const bool used = i < kinds.size();
    if (slot->activeSelf() != used) slot->SetActive(used);
    if (!used) continue;
    // Cheap to call every frame: Show returns at once while the figure is the same.
    if (auto* picture = slot->GetComponentInChildren<FigurePicture>(true)) picture->Show(kinds[i].figure);
    if (Transform* count = slot->transform()->Find("Count"))
      SetText(count->gameObject()->GetComponent<Text>(), Format(countFormat, kinds[i].count));
  }
}

}  // namespace fr
