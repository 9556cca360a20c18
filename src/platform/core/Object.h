#pragma once
// Base of everything a Ref can point at (game objects and components). Each live object owns a slot in
// one table; destroying the object bumps the slot's generation, which is how every Ref reads as absent.
#include <cstdint>
#include <vector>

namespace fr {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::uint32_t slot() const { return slot_; }
  std::uint32_t generation() const { return generation_; }

  // Inline: every read through a Ref asks it.
  static bool IsAlive(std::uint32_t slot, std::uint32_t generation) {
    return slot < slots_.size() && slots_[slot].used && slots_[slot].generation == generation;
  }

 private:
  struct Slot {
    std::uint32_t generation = 1;
    bool used = false;
  };
  // Slot 0 is never handed out, so a default Ref (slot 0, generation 0) is always absent. Constant-
  // initialised (empty until the first object), so no static's order of construction matters.
  static inline std::vector<Slot> slots_;
  static inline std::vector<std::uint32_t> freeSlots_;

  std::uint32_t slot_;
  std::uint32_t generation_;
};

}  // namespace fr
