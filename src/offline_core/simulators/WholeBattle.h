#pragma once

#include <set>
#include <utility>
#include <vector>

#include "offline_core/simulators/BattleLog.h"
#include "offline_core/simulators/Skirmish.h"

namespace offline {

/// A skirmish with everyone in range, fought at once and written down as records.
class WholeBattle {
public:
    struct Attack {
        AtkRecord record;
        std::vector<int> updates;
    };

    struct SkillEffect {
        int skill = 0;
        std::vector<int> targets;
    };

    struct InitiativeSkill {
        int effect = 0;
        std::vector<int> updates;
    };

    /// The records, and the tables that they point into by index.
    struct Chronicle {
        std::vector<SingleBattleRecord> records;
        std::vector<Attack> attacks;
        std::vector<int> attackTargets;
        std::vector<HPUpdateRecord> updates;
        std::vector<SkillEffect> effects;
        std::vector<InitiativeSkill> initiatives;
    };

    void Start(bool withLog, int seconds);
    int Add(bool attacking, int design, bool isShip, int zone, int serverId, Condition share);
    /// Does nothing when the battle has been fought.
    void Run();
    const Chronicle& Written() const { return m_Written; }
    UnitStatistics Totals(const Combatant& unit) const;

    Skirmish fight;
    BattleLog log;

private:
    SingleBattleRecord& Note(SingleBattleRecord::Command command, int unit, int target = 0, int value = 0);
    int AddUpdate(const happening::Change& change, int weapon = 0);
    /// The place of the shot's module in its unit's list.
    int WeaponKey(const happening::Shot& shot) const;
    int AddEffect(int skill, std::vector<int> targets);
    void NoteStart(const Combatant& unit);
    void NoteChange(int unit, int update);
    void NoteBreaks(const happening::Change& change);

    void Write(const happening::Change& change);
    void Write(const happening::Lock& lock);
    void Write(const happening::Move&) {}
    void Write(const happening::Shot& shot);
    void Write(const happening::Cast& cast);
    void Write(const happening::Aura& aura);
    void Write(const happening::Status& status);
    void Write(const happening::Siege&);

    Chronicle m_Written;
    /// The (unit, weapon) pairs that have fired.
    std::set<std::pair<int, int>> m_FiredWeapons;
    bool m_WithLog = false;
};

}  // namespace offline
