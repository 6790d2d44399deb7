#pragma once

#include <array>
#include <span>

struct NewModuleData;

namespace offline {

class Bonuses;

enum Weapon { kCannon, kLaser, kMissile, kWeaponKinds };

/// What one ship, or the home base, is worth in a fight and on a march.
struct ShipValues {
    float hull = 0;
    float hullRecovery = 0;
    float shield = 0;
    float shieldCharge = 0;
    float precision = 0;
    float dodge = 0;
    float cargo = 0;
    float speed = 0;
    float combatPoints = 0;
    int tonnage = 0;
    std::array<float, kWeaponKinds> damagePerSecond{};
    std::array<float, kWeaponKinds> defence{};  ///< The percentage of that weapon's damage that is turned away.
    std::array<int, kWeaponKinds> special{};    ///< Cannon penetration, laser spread and missile count.

    float Attack() const { return damagePerSecond[kCannon] + damagePerSecond[kLaser] + damagePerSecond[kMissile]; }
    float Defence() const { return (defence[kCannon] + defence[kLaser] + defence[kMissile]) / 3; }
};

/// The values of a design, whoever flies it, with its built-in modules and `modules`. All zero for an unknown design.
ShipValues ValuesOfDesign(int designId, std::span<const int> modules = {});

/// What the quality of the player's blueprint multiplies a fitted module's values by.
float ModuleStrength(int moduleId);
/// The same for a module of a given quality.
float ModuleStrength(int moduleId, int quality);
void AddModule(ShipValues& values, const NewModuleData& module, float strength);

/// `values` raised by the percentages among `bonuses`.
ShipValues WithBonuses(ShipValues values, const Bonuses& bonuses);

}  // namespace offline
