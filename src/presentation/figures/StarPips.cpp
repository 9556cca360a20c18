/*
 * Lays the pips out once, on start, from the star read at that moment.
 */
#include "presentation/figures/StarPips.h"

#include "board/planting/SjplantManager.h"
#include "plants/Plantsx.h"

namespace fr {

FR_REGISTER_COMPONENT(StarPips);

void StarPips::Fields(FieldVisitor& v) {
  Field(v, "plant", plant);
  Field(v, "pips", pips);
  Field(v, "spacing", spacing);
}

void StarPips::Start() {
  if (!plant) plant.Reset(GetComponent<Plantsx>());
  // Without a plant the star is 0, which hides every pip.
  const int star = plant ? SjplantManager::GetStarLevel(plant->plantname) : 0;
  // Centres the visible pips: with 3 stars and spacing 0.2 they stand at -0.2, 0 and 0.2.
  const float first = -0.5f * spacing * static_cast<float>(star - 1);
  for (int i = 0; i < static_cast<int>(pips.size()); ++i) {
    GameObject* pip = pips[static_cast<std::size_t>(i)].get();
    if (!pip) continue;
    pip->SetActive(i < star);
    const Vector3 at = pip->transform()->localPosition();
    pip->transform()->SetLocalPosition({first + spacing * static_cast<float>(i), at.y, at.z});
  }
}

}  // namespace fr
