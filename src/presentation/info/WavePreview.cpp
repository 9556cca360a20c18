/*
 * Mirrors the spawner's plan onto the row markers on each LateUpdate, writing visibility and text
 * only where they differ from what is shown.
 */
#include "presentation/info/WavePreview.h"

#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "waves/ZombieSpawner.h"

namespace fr {

FR_REGISTER_COMPONENT(WavePreview);

void WavePreview::Fields(FieldVisitor& v) {
  Field(v, "markers", markers);
  Field(v, "counts", counts);
  Field(v, "countFormat", countFormat);
}

void WavePreview::LateUpdate() {
  const ZombieSpawner* spawner = ZombieSpawner::Instance();
  const bool ahead = spawner && spawner->waveAhead();
  for (std::size_t i = 0; i < markers.size(); ++i) {
    if (!markers[i]) continue;
    // Rows count from 1, the vector from 0: markers[2] asks for row 3. Without a spawner or a
    // coming wave the count is 0, which hides the marker.
    const int count = ahead ? spawner->PlannedZombiesInRow(static_cast<int>(i) + 1) : 0;
    if (markers[i]->activeSelf() != (count > 0)) markers[i]->SetActive(count > 0);
    if (count > 0 && i < counts.size() && counts[i]) {
      std::string text = Format(countFormat, count);
      if (counts[i]->text != text) counts[i]->text = std::move(text);
    }
  }
}

}  // namespace fr
