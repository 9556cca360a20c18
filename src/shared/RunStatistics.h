#pragma once
// What happened in this run, for the summary a headless run ends with: one record per engine, added to
// by the behaviours as things happen, and read (not reset) by whoever reports on the run.
#include "platform/core/Services.h"

namespace fr {

struct RunStatistics {
  int shotsFired = 0;           // projectiles and line attacks the plants fired
  int shotsConverted = 0;       // shots turned into their flame version or into a sun pickup
  long long damageDealt = 0;    // what projectiles and line attacks took off zombies
  int zombiesKilled = 0;        // zombies whose death ran
  int zombiesReachedHouse = 0;  // zombies that walked into the lose zone
  int plantsEaten = 0;          // plants whose health ran out
  int plantsSet = 0;            // plants put on the board (by StartingPlants, purchases and star merging)
  int plantsDestroyed = 0;      // plants the board destroyed: shovelled, eaten
  int plantsBought = 0;         // shop cards bought
  int seedCardsPlaced = 0;      // plants seed cards put on the field
  int merges = 0;               // star merges that set their new plant
  long long sunCollected = 0;   // sun that collected pickups added to the total
  int enhancementsTaken = 0;    // enhancement cards picked at the end of waves
  int itemsDropped = 0;         // items zombies dropped
  int itemsEquipped = 0;        // items put on plants
  int waterDropsFired = 0;      // homing drops items fired on their wearers' attacks
  int trapsPlaced = 0;          // traps items put under zombies
  int pickupsShovelled = 0;     // objects items dropped on their wearers' attacks
  // The sun ledger: the total moves only by what the count routines added and what the player spent.
  long long sunCounted = 0;  // added to the total by count routines that ended
  long long sunLost = 0;     // held by count routines stopped before they added it
  long long sunSpent = 0;    // paid for refreshes, cards, experience
  // The money ledger: money moves only by what was added and by the price of each gift box made.
  long long moneyGained = 0;  // added by coins and AddMoney
  int giftBoxes = 0;          // gift boxes the money counter made, 888 money each

  // The current engine's record.
  static RunStatistics& Current() { return CurrentServices().Get<RunStatistics>(); }
};

}  // namespace fr
