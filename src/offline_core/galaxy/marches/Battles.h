#pragma once

#include <deque>
#include <functional>
#include <set>

#include "core_api/Callbacks.h"
#include "offline_core/galaxy/marches/March.h"

namespace offline {

/// One second of one fight, as the map shows it.
struct LiveReport {
    struct Fighter {
        ObjectId id = 0;
        ObjectId foe = 0;
        Fleet fleet;
    };

    struct Blow {
        enum Kind { kNone, kShots, kSkill };

        ObjectId from = 0;
        ObjectId to = 0;
        Kind kind = kNone;
        int skill = 0;
        int damage = 0;
        int extra = 0;  ///< The damage struck back at shots; the captain of a skill.
    };

    enum Standing { kUndecided, kAttackerWon, kDefenderWon };

    int id = 0;
    Time time = 0;
    Standing standing = kUndecided;
    std::vector<Fighter> fighters;  ///< The attacker, then the defender.
    std::vector<Blow> blows;
};

/// How a fight ended.
struct BattleOutcome {
    const March& attacker;
    Fleet defenders;  ///< Every ship that defended, also those of the marches inside the target.
    Fleet held;       ///< The target's own ships, without those of the marches inside it.
    bool won = false;
    Goods gained{};  ///< What the attacker was given or took aboard.
    /// A base's hull as the fight found it and as it left it, in hundredths of a percent.
    int hullBefore = 10'000;
    int hullAfter = 10'000;
};

/// What one kind of attack adds to the fighting that all have in common.
struct AssaultRules {
    int fightingState = 0;
    /// Refuses a target. It is asked when the order is given, and again on arrival.
    std::function<Result(const March&, const Target&)> check{};
    std::function<void(March&, BattleOutcome&)> finish{};
};

/// What is left of the defenders of a cell. It is forgotten, and so whole again, after a while without a fight.
struct Garrison {
    ObjectId key = 0;
    Fleet fleet;
    Time fought = 0;
    FIELDS(key, fleet, fought);
};

struct BattlesState {
    std::vector<Garrison> garrisons;
    std::uint32_t lastBattle = 0;
    FIELDS(garrisons, lastBattle);
};

/// Fights on the map, a round a second. The marches that sit inside either side fight with it.
class Battles : public SavedDomain<BattlesState> {
public:
    /// Makes `orderState` an order to attack; called from a domain's `Connect`.
    void AddAssault(int orderState, AssaultRules rules);
    void OnEnded(std::function<void(const BattleOutcome&)> listener) { m_Listeners.push_back(std::move(listener)); }

    std::vector<March*> AttackersOf(ObjectId target) const;
    /// The target's own fleet as it is now, without whatever sits inside it.
    Fleet DefendersOf(const Target& target) const;
    /// One of the latest reports, or null.
    const LiveReport* FindReport(int id) const;

    void Resume() override;
    void Tick() override;
    void Reset() override;

    /// Carries the id of each report of a fight that the client knows of.
    Notification<OnRespNotifyCallBack_Int> reported;

private:
    class Side;

    void Engage(March& attacker, const AssaultRules& rules);
    void FightRound(March& attacker, const AssaultRules& rules);
    void Finish(March& attacker, const AssaultRules& rules, Fleet defenders, Fleet held, bool won);
    void Disengage(March& attacker);
    Fleet& GarrisonOf(const Target& target);
    void Publish(LiveReport report);

    /// Each fight's target and attacker.
    std::set<std::pair<ObjectId, ObjectId>> m_Fights;
    std::deque<LiveReport> m_Reports;
    int m_LastReport = 0;
    std::vector<std::function<void(const BattleOutcome&)>> m_Listeners;
};

/// The player has moved against another: the peace shield falls and war fever sets in.
void ProvokeWar();

}  // namespace offline
