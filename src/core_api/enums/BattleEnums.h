#pragma once

// The values of the battle simulators.

namespace core_api {

struct BattleState {
    enum Value : int { SHIP = 1, FORTRESS, END };
};

struct BattleType {
    enum Value : int { ALL, MONSTER, LARGE_MONSTER, RACE_MISSION, MISSION };
};

/// What changed a unit's hit points.
struct HPUpdateType {
    enum Value : int { SRC_ATK = 1, SRC_CAPSKILL, SRC_SKILL, SRC_BUFF, SRC_INIT };
};

struct BaseWarBattleResultType {
    enum Value : int { ATK_WIN = 1, ATK_LOSE, MAX_WAVE };
};

}  // namespace core_api
