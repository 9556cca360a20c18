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

  static bool IsAlive(std::uint32_t slot, std::uint32_t generation);

 private:
  std::uint32_t slot_;
  std::uint32_t generation_;
};

}  // namespace fr
