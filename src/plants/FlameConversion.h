#pragma once
// What the torch stump and the lantern flower share: the map from a projectile's code to its flame
// version, and the conversion of one passing shot. They differ only in the flight mode they take.
#include <map>
#include <string>
#include <vector>

#include "plants/ProjectilePair.h"

namespace fr {

class Plantsx;
class Projectile;

using FlameMap = std::map<std::string, Ref<GameObject>>;

// In list order; pairs without a code or a template are skipped, and a later pair replaces an earlier one.
FlameMap BuildFlameMap(const std::vector<ProjectilePair>& pairs);

// The flight state a flame version continues from: where it is going and how, not what it is.
void CopyProjectileProperties(const Projectile& source, Projectile& target);

// Replaces `shot` by its flame version when its code is in the map and its flight mode is `arc`; the flame
// damage grows by 2.5 % per point of the converter's attack (saturating). A shot that already ended (another
// plant took it this step) or was made from another shot is left alone. The flame projectile, or null.
Projectile* ConvertToFlame(const FlameMap& map, bool arc, Projectile* shot, const Plantsx* plantsx);

}  // namespace fr
