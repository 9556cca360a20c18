#pragma once
// Published by a zombie's health when the zombie dies (once per zombie), after its loot has dropped.
namespace fr {

struct ZombieKilled {};

}  // namespace fr
