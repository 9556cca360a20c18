#pragma once
// Published by a plant's attribute record when it is destroyed (or a scene binding says the plant goes),
// for the item system to take the whole plant away.
namespace fr {

class GameObject;

struct PlantRecordDestroyed {
  GameObject* plant;
};

}  // namespace fr
