#pragma once
// For tests that run the real battle's wave loop on an empty lawn: zombies that reach the house leave
// through it, as through a death zone, instead of ending the battle.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "waves/Gameover.h"

namespace fr::test {

inline void OpenTheHouse() {
  GameObject* zone = GameObject::Find("/LoseZone");
  ASSERT_NE(zone, nullptr);
  zone->GetComponent<Gameover>()->loseUI.Reset();  // the zone then lets every zombie pass
  zone->tag = "DeathZone";
}

}  // namespace fr::test
