#pragma once

#include <string>

/// The backdrop of the ship battle replay.
class BattleSceneCtrl {
public:
    enum SceneID { PVP, MONSTER1, MONSTER2, MONSTER3, MONSTER4, MONSTER5 };

    static inline int Idx = PVP;
    /// From the stage name of a level row.
    static void SetIdxByString(const std::string& stage);
};
