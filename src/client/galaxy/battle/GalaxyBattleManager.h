#pragma once

#include <cstdint>

/// Plays the live battle reports of the map on its views.
class GalaxyBattleManager {
public:
    static GalaxyBattleManager& Instance();
    /// Whether a battle report is held for the march or object.
    bool IsAtk(int64_t key);
    /// The march or object that it fights, or 0.
    int64_t GetGalaxyBattleTarget(int64_t key);
};
