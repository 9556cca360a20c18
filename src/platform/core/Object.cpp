/*
 * Gives each object a slot and generation on construction and takes the slot back on destruction.
 * IsAlive checks a remembered pair against the shared table.
 */
#include "platform/core/Object.h"

namespace fr {
namespace {

struct Slot {
  std::uint32_t generation = 1;
  bool used = false;
};

// Slot 0 is never handed out, so a default Ref (slot 0, generation 0) is always absent.
struct SlotTable {
  std::vector<Slot> slots{Slot{}};
  std::vector<std::uint32_t> freeSlots;
};

SlotTable& Table() {
  static SlotTable table;
  return table;
}

}  // namespace

Object::Object() {
  SlotTable& t = Table();
  if (t.freeSlots.empty()) {
    slot_ = static_cast<std::uint32_t>(t.slots.size());
    t.slots.push_back(Slot{});
  } else {
    slot_ = t.freeSlots.back();
    t.freeSlots.pop_back();
  }
  t.slots[slot_].used = true;
  generation_ = t.slots[slot_].generation;
}

Object::~Object() {
  SlotTable& t = Table();
  Slot& s = t.slots[slot_];
  s.used = false;
  // Freed slots are reused, and the new generation tells the occupants apart: after slot 5 with
  // generation 1 is freed, its next object gets generation 2, so the old pair no longer matches.
  ++s.generation;
  t.freeSlots.push_back(slot_);
}

bool Object::IsAlive(std::uint32_t slot, std::uint32_t generation) {
  const SlotTable& t = Table();
  return slot < t.slots.size() && t.slots[slot].used && t.slots[slot].generation == generation;
}

}  // namespace fr
