#pragma once

#include <map>
#include <span>
#include <variant>
#include <vector>

#include "core_api/enums/BattleEnums.h"
#include "offline_core/frame/Dice.h"
#include "offline_core/simulators/Combatant.h"

struct UnitData;

namespace offline {

/// What every simulated battle's dice start from. They are not the world's, so a report always replays alike.
inline std::uint64_t battleSeed = 1;

/// What happens in a round of a skirmish. Units are named by id.
namespace happening {

/// A unit's condition changed; on its own, through a buff.
struct Change {
    int unit = 0;
    int source = 0;    ///< An `HPUpdateType`.
    Condition gained;  ///< Negative for damage.
    Condition left;
    int buffType = 0;
    bool missed = false;
};

struct Lock {
    int unit = 0;
    int target = 0;
};

struct Move {
    int unit = 0;
    int target = 0;
    Square from;
    Square to;
};

struct Shot {
    int unit = 0;
    Combatant::Module module;
    Change hit;
};

struct Cast {
    int unit = 0;
    int skill = 0;
    Change result;
};

/// A captain's passive skill takes hold of the fleet.
struct Aura {
    int unit = 0;
    int skill = 0;
    std::vector<int> targets;
};

struct Status {
    int unit = 0;
    Combatant::Effect effect;
    int state = 0;
};

/// No defending ship is left between the attackers and the base.
struct Siege {};

using Any = std::variant<Change, Lock, Move, Shot, Cast, Aura, Status, Siege>;

}  // namespace happening

/// A battle between single ships, a round a second: the rules behind the stepped and the whole-battle simulator.
/// Ships close in and fire, captains use their skills in turn, and the base is attacked once its ships are gone.
class Skirmish {
public:
    explicit Skirmish(int roundLimit = 0) : m_RoundLimit(roundLimit) {}

    /// Gives the unit's id, or 0 for an unknown design. It takes the place of the same unit of an earlier segment.
    int Add(Combatant unit);
    /// False for an unknown unit or module.
    bool Fit(int unitId, Combatant::Module module);
    void SetPlayer(int unitId, std::int64_t player);
    void SetPolicy(int unitId, int policy);
    /// The rank is the level of the captain's skills. Player 0 stands for the whole side.
    void AddCaptain(Allegiance side, int type, int level = 1, int rank = 1);
    void SetBonus(bool attacking, std::int64_t player, int type, int value);
    void ClearBonuses();
    void AddTrap(int buff) { m_Traps.push_back(buff); }
    void AddEffect(int serverId, int buff, int rounds, int interval, int stacks);
    void AddSkill(int serverId, Combatant::Skill skill);
    /// Of one unit, or of all.
    void ClearEffects(std::optional<int> serverId = {});
    void ClearSkills(std::optional<int> serverId = {});
    /// A base fires at the fleet that has done the most damage.
    void SetDamageDone(int fleet, std::int64_t damage) { m_DamageDone[fleet] = damage; }
    void Recall(int fleet);

    /// Counts the rounds from 0 again, with the units as they are.
    void NextSegment();
    /// Fixes the units' starting condition; the first round does so too.
    void Muster();
    std::vector<happening::Any> FightRound();

    int Round() const { return m_Round; }
    bool BaseReached() const { return m_BaseReached; }
    /// A `BaseWarBattleResultType`, or none while the battle goes on.
    std::optional<int> Outcome() const;
    bool IsDestroyed(int fleet) const;
    /// The power of the defenders that were destroyed.
    int Award() const;

    const std::vector<Combatant>& Units() const { return m_Units; }
    const Combatant* Find(int unitId) const;
    /// A blank unit for an unknown id.
    const Combatant& Unit(int unitId) const;
    const UnitData* DesignOf(int unitId) const;
    int CountInZone(bool attacking, int zone) const;
    /// False unless the zone has `count` units or more.
    bool ListZone(bool attacking, int zone, int count, int* units, std::int64_t* players) const;

private:
    struct Commander {
        Allegiance side;
        int type = 0;
        int level = 0;
        int skill = 0;
        std::vector<int> passives;

        bool Leads(const Combatant& unit) const;
    };

    struct PlayerBonus {
        bool attacking = false;
        std::int64_t player = 0;
        int type = 0;

        auto operator<=>(const PlayerBonus&) const = default;
    };

    Combatant* Mutable(int unitId);
    void Appraise(Combatant& unit) const;
    void AppraiseAll();
    bool HasShips(bool attacking) const;

    void ShowAuras();
    void BeginSiege();
    void RunEffects(Combatant& unit);
    void Act(Combatant& unit);
    Combatant* Aim(Combatant& unit);
    std::int64_t Reluctance(const Combatant& unit, const Combatant& enemy) const;
    bool Advance(Combatant& unit, const Combatant& target);
    void Fire(Combatant& unit, Combatant::Module& module, Combatant& target);
    void Command(const Commander& captain);
    void UseSkill(Combatant& unit, int skillId, float attack, int source);
    happening::Change Strike(int attackerId, Combatant& target, int damage, int source, int UnitStatistics::* kind);

    int m_RoundLimit = 0;
    int m_Round = 0;
    bool m_BaseReached = false;
    Dice m_Dice{battleSeed};
    std::vector<Combatant> m_Units;
    std::vector<Commander> m_Captains;
    std::map<PlayerBonus, int> m_Bonuses;
    std::map<int, std::int64_t> m_DamageDone;
    std::vector<int> m_Traps;
    std::vector<happening::Any> m_Happenings;
};

}  // namespace offline
