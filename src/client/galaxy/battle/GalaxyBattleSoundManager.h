#pragma once

#include <string>

/// The sounds of the map's battles.
class GalaxyBattleSoundManager {
public:
    /// Ignores an empty id and "0".
    static void PlayBattleSkillSound(const std::string& soundID);
};
