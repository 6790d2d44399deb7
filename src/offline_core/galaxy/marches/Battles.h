#pragma once

#include <deque>
#include <functional>
#include <map>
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
    /// False for a fight that another fight at the same target ended: its fleet fought and has its report, but the
    /// spoils, the kills and the target's fall belong to the fight that struck the last blow.
    bool lastBlow = true;
    Goods gained{};     ///< What the attacker was given or took aboard.
    Goods ownGained{};  ///< What of that the player's own troops were given or took aboard.
    Goods lost{};       ///< What a beaten fleet carried, whether the attacker took it or not.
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

/// What is left of the defenders of a cell. It is forgotten, and so whole again, after a while without a fight. A
/// neighbour's base is defended by the ships that it has at home: those that it sends out leave the garrison and those
/// that come back rejoin it, and after a while without a fight it is rebuilt to its whole fleet less what is out.
struct Garrison {
    ObjectId key = 0;
    Fleet fleet;
    Time fought = 0;
    FIELDS(key, fleet, fought);
};

/// A fleet that went home while it was being fought, as it left, for the report that ends each of those fights.
struct GoneFleet {
    ObjectId march = 0;
    Fleet fleet;
    FIELDS(march, fleet);
};

struct BattlesState {
    std::vector<Garrison> garrisons;
    std::uint32_t lastBattle = 0;
    std::vector<GoneFleet> gone;
    FIELDS(garrisons, lastBattle, gone);
};

/// Where a neighbour's ships are: its whole fleet is those at home, those out on the map and those lost, until the
/// garrison is rebuilt. In a world that adds up none is lost twice, so that `Lost` is never below 0.
struct Forces {
    int whole = 0;
    int atHome = 0;
    int out = 0;
    int Lost() const { return whole - atHome - out; }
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
    /// The ships that a neighbour has at home: its whole fleet less what it has lost and has out.
    Fleet AtHome(PlayerId neighbour) const;
    /// A neighbour's march that sets out takes its ships from those at home, and no more than are there.
    void Muster(March& march);
    /// What is left of a neighbour's march comes home, or did not set out, and joins the garrison, up to its whole
    /// fleet.
    void Rejoin(const March& march);
    Forces ForcesOf(PlayerId neighbour) const;
    /// One of the latest reports, or null.
    const LiveReport* FindReport(int id) const;

    void Connect() override;
    void Resume() override;
    void Tick() override;
    void Reset() override;

    /// Carries the id of each report of a fight that the client knows of.
    Notification<OnRespNotifyCallBack_Int> reported;

private:
    class Side;

    void Engage(March& attacker, const AssaultRules& rules);
    void FightRound(March& attacker, const AssaultRules& rules);
    /// Ends the fight, files its report and sends the attacker home.
    void Finish(March& attacker, const AssaultRules& rules, Fleet defenders, Fleet held, bool won,
                bool lastBlow = true);
    /// What ending a fight does but for the attacker's going home: the spoils, the report, the helpers sent home.
    void Conclude(March& attacker, const AssaultRules& rules, Fleet defenders, Fleet held, bool won, bool lastBlow);
    /// The other fleets fighting a target that a fight has just beaten: those that fought end with it, those that
    /// had not yet fired turn back.
    void EndOtherFights(const March& victor, const Fleet& defenders, const Fleet& held);
    /// The attacker takes another order, or is removed: a fight that it has begun ends there.
    void Disengage(March& attacker);
    /// Ends unwon, and reports, the fight of an attacker that leaves it for another order.
    void CallOff(March& attacker);
    /// Takes the attacker out of its fight and lets its target go on.
    void StopFighting(March& attacker);
    Fleet& GarrisonOf(const Target& target);
    /// A neighbour's garrison long out of a fight is whole again but for the ships that are out.
    void Rebuild(Garrison& garrison, PlayerId neighbour);
    void Publish(LiveReport report);
    /// The fleet of a march that went home while it was being fought, or null.
    Fleet* GoneFleetOf(ObjectId march);

    /// Each fight's target and attacker.
    std::set<std::pair<ObjectId, ObjectId>> m_Fights;
    /// Each kind of attack by the state of its order.
    std::map<int, AssaultRules> m_Assaults;
    std::deque<LiveReport> m_Reports;
    int m_LastReport = 0;
    std::vector<std::function<void(const BattleOutcome&)>> m_Listeners;
};

/// The id that a fight decided before it is fought gives its attacker: the opening tutorial's hero.
constexpr ObjectId kScriptedHero = 1;
/// A fight whose end is known before it is fought, as the opening tutorial's against its scripted pirates, which the
/// client plays out with the tutorial's own reports: the fleet wins, and is paid and told as for a pirate beaten on
/// the map.
void WinScriptedFight(const Fleet& fleet, const Target& pirate);

/// The player has moved against another: the peace shield falls and war fever sets in.
void ProvokeWar();

}  // namespace offline
