#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core_api/Callbacks.h"
#include "platform/base/Fields.h"

// What goes into the battle simulators and what comes out.

/// Full hit points or a full shield, where a unit's condition is given as a share.
constexpr int kFullCondition = 10000;
/// The two states of a buff, in events and records alike.
constexpr int kBuffBegins = 1;
constexpr int kBuffEnds = 2;

/// A unit of the stepped simulator, and the order that it was following when its report began.
struct UnitSetting {
    int HPPercent = 0;
    int ShieldPercent = 0;
    uint8_t IsShip = 0;
    int DataID = 0;
    int Quality = 0;
    int ServerID = 0;  ///< Its id in the report.
    int Px = 0;
    int Py = 0;
    int FleetID = 0;
    int nextPosInfoTag = 0;  ///< 0 when there is no order.
    int nextPx = 0;
    int nextPy = 0;
    int moveWaitSec = 0;
    int nextPosFinishTag = 0;
    int targetServerId = 0;
    int stopAndFireTag = 0;
    int percentTag = 0;

    static UnitSetting CreateDefault() {
        return {.HPPercent = kFullCondition, .ShieldPercent = kFullCondition, .Quality = 1, .percentTag = 1};
    }
};
static_assert(sizeof(UnitSetting) == 68 && offsetof(UnitSetting, DataID) == 12);

/// A unit locks on to a target and flies from the cell `Ox`, `Oy` to the cell `Px`, `Py`.
struct BattleRecordMove {
    int UnitID = 0;
    int UnitFleetID = 0;
    int Ox = 0;
    int Oy = 0;
    int Px = 0;
    int Py = 0;
    int Sec = 0;
    int TargetID = 0;
    int TargetFleetID = 0;
};
static_assert(sizeof(BattleRecordMove) == 36);

struct BattleRecordAtk {
    int AttackerID = 0;
    int AttackerFleetID = 0;
    int TargetID = 0;
    int TargetFleetID = 0;
    int ModuleID = 0;
    int ModuleQuality = 0;
    float AtkTime = 0;
};
static_assert(sizeof(BattleRecordAtk) == 28);

struct BattleRecordSkill {
    int CastUnitID = 0;
    int CastFleetID = 0;
    int TargetID = 0;
    int TargetFleetID = 0;
    int SkillID = 0;
    float Speed = 0;
};
static_assert(sizeof(BattleRecordSkill) == 24);

/// A unit's new values; it is destroyed when `HP` is 0 or less.
struct BattleRecordHpUpdate {
    int UnitID = 0;
    int UnitFleetID = 0;
    int HP = 0;
    int Shield = 0;
};
static_assert(sizeof(BattleRecordHpUpdate) == 16);

struct BattleRecordBuff {
    int CastID = 0;
    int CastFleetID = 0;
    int TargetID = 0;
    int TargetFleetID = 0;
    int BuffTypeID = 0;
    int State = 0;
    int BuffID = 0;
    int SkillID = 0;
};
static_assert(sizeof(BattleRecordBuff) == 32);

/// One event of a whole battle.
struct SingleBattleRecord {
    enum Command {
        kAttack = 1,           ///< `m_Val1` is an attack record.
        kSkillEffect = 2,      ///< `m_Val1` is a skill-effect record.
        kBreak = 3,            ///< `m_Val1` is `kShieldBroken` or `kDestroyed`.
        kState = 4,            ///< The state, whether it begins or ends, and two skills to show with it.
        kHPUpdate = 5,         ///< `m_Val1` is a hit-point record of the target.
        kPhase = 6,            ///< `m_Val1` is a `BattleState`; at the end `m_Val3` is 1 if the attackers won.
        kDogfight = 7,         ///< The unit takes on the target.
        kInitiativeSkill = 8,  ///< `m_Val1` is an initiative-skill record.
        kAttackBase = 10,      ///< `m_Val1` goes on to attack the base.
    };
    enum Break { kDestroyed, kShieldBroken };

    int m_Round = 0;
    int m_CMD = 0;
    uint8_t m_IsOur = 0;
    int m_UnitID = 0;
    int m_TargetUnitID = 0;
    int m_Level = 0;
    int m_Val1 = 0;
    int m_Val2 = 0;
    int m_Val3 = 0;
    int m_Val4 = 0;

    /// Whether the event belongs to the attacking side.
    bool IsOur() const { return m_IsOur != 0; }
    /// A dump of every field; the client alone has it.
    std::string ToString() const;

    FIELDS(m_Round, m_CMD, m_IsOur, m_UnitID, m_TargetUnitID, m_Level, m_Val1, m_Val2, m_Val3, m_Val4);
};
static_assert(sizeof(SingleBattleRecord) == 40 && offsetof(SingleBattleRecord, m_UnitID) == 12);

#pragma pack(push, 4)
/// One attack of a whole battle.
struct AtkRecord {
    int ModuleDataID = 0;
    int TargetStartIdx = 0;  ///< Its first target in the core's list of target ids.
    int TargetsCount = 0;
    const void* HPUpdateIdxList = nullptr;  ///< The core's own; not for the client to read.
};
#pragma pack(pop)
static_assert(sizeof(AtkRecord) == 20 && offsetof(AtkRecord, HPUpdateIdxList) == 12);

/// A change of a unit's hit points and shield: the damage of a hit, what a buff adds, or the values at the start.
struct HPUpdateRecord {
    /// In `WpnDataID` of the values at the start: they are the unit's maximum ones.
    static constexpr int kMaximumValues = 1;

    int HP = 0;
    int Shield = 0;
    int WpnDataID = 0;
    int State = 0;
    int Source = 0;  ///< An `HPUpdateType`.
    int TargetID = 0;
    int BuffTypeID = 0;
};
static_assert(sizeof(HPUpdateRecord) == 28);

/// What one unit did in a whole battle.
struct UnitStatistics {
    int DMG_PHY = 0;
    int DMG_OPT = 0;
    int DMG_DOT = 0;
    int UNIT_DESTROY = 0;
    int DMG_TO_BASE = 0;
    int DPS = 0;
};
static_assert(sizeof(UnitStatistics) == 24);

/// The round, counted from the start of the segment, and the event.
using OnRespMoveCallback = core_api::Callback<int, BattleRecordMove>;
using OnRespAtkCallback = core_api::Callback<int, BattleRecordAtk>;
using OnRespBuffCallback = core_api::Callback<int, BattleRecordBuff>;
using OnRespSkillCallback = core_api::Callback<int, BattleRecordSkill>;
using OnRespHpUpdateCallback = core_api::Callback<int, BattleRecordHpUpdate>;
/// A piece of a battle's log, and its length.
using OnLogSendCallBack = core_api::Callback<const char*, int>;
