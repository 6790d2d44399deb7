#pragma once

#include "offline_core/simulators/BattleLog.h"
#include "offline_core/simulators/Skirmish.h"

namespace offline {

/// A skirmish on a field of 60 by 60 squares that is fought as time passes, and told to the client event by event.
class SteppedBattle {
public:
    static constexpr Square kCentre{30, 30};

    /// Where the nth ship of a side starts. Sections lie round the centre, the attackers' further out.
    static Square StartingSquare(bool attacking, int section, int index);

    void Start(bool withLog, int seconds);
    void Continue();
    int Add(bool attacking, const UnitSetting& setting);
    void Update(float seconds);
    void Close();
    bool IsOver() const;
    /// A `BattleState`.
    int State() const;

    Skirmish fight;
    bool stopsWithKeyFleet = false;
    int keyFleet = 0;

    OnRespMoveCallback onMove = nullptr;
    OnRespAtkCallback onAttack = nullptr;
    OnRespBuffCallback onBuff = nullptr;
    OnRespSkillCallback onSkill = nullptr;
    OnRespHpUpdateCallback onCondition = nullptr;
    BattleLog log;

private:
    int FleetOf(int unitId) const { return fight.Unit(unitId).side.fleet; }
    void Tell(const happening::Change& change) const;
    void Tell(const happening::Move& move) const;
    void Tell(const happening::Shot& shot) const;
    void Tell(const happening::Cast& cast) const;
    void Tell(const happening::Status& status) const;
    /// The other happenings have no event.
    void Tell(const auto&) const {}

    float m_Unspent = 0;
    bool m_WithLog = false;
    bool m_Closed = false;
};

}  // namespace offline
