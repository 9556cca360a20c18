/*
 * Gives each new object a slot, reusing the most recently freed one first; destruction raises the
 * slot's generation, so Refs to the former occupant stop matching.
 */
#include "platform/core/Object.h"

namespace fr {

Object::Object() {
  if (slots_.empty()) slots_.emplace_back();  // slot 0, never handed out
  if (freeSlots_.empty()) {
    slot_ = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  } else {
    slot_ = freeSlots_.back();
    freeSlots_.pop_back();
  }
  slots_[slot_].used = true;
  generation_ = slots_[slot_].generation;
}

Object::~Object() {
  Slot& s = slots_[slot_];
  s.used = false;
  ++s.generation;
  freeSlots_.push_back(slot_);
}

}  // namespace fr
