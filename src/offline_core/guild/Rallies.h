#pragma once

#include "offline_core/galaxy/marches/March.h"
#include "offline_core/guild/Guilds.h"

namespace offline {

/// A joint attack. Its fleets gather at the creator's base and then travel inside the creator's march.
struct Rally {
    Time Departure() const { return opened + wait; }

    int id = 0;
    PlayerId creator = 0;
    ObjectId leader = 0;  ///< The creator's march.
    Order attack;
    Target target;
    Time opened = 0;
    int wait = 0;
    int marchSeconds = 0;
    int capacity = 0;
    bool marching = false;
    FIELDS(id, creator, leader, attack, target, opened, wait, marchSeconds, capacity, marching);
};

struct RalliesState {
    std::vector<Rally> rallies;
    int lastId = 0;
    FIELDS(rallies, lastId);
};

/// The rallies of all guilds. Nobody may join who would arrive after the departure, so a rally never waits beyond it.
class Rallies : public SavedDomain<RalliesState> {
public:
    /// The order to attack whatever is at a cell, or is that march; its state is 0 when that cannot be attacked.
    static Order AttackOn(ObjectId target);
    /// The most ships of a rally that these captains of the player's lead.
    static int CapacityUnder(const std::vector<int>& captains);
    /// The leader's march first.
    static std::vector<March*> MembersOf(const Rally& rally);
    static int ShipsIn(const Rally& rally);

    const std::vector<Rally>& All() const { return m_State.rallies; }
    Rally* Find(int id) { return FindBy(m_State.rallies, &Rally::id, id); }
    /// Those of the player's guild.
    std::vector<Rally> Friendly() const;
    /// Those against a member of the player's guild.
    std::vector<Rally> Hostile() const;

    Result Open(const TroopOrder& troop, const Order& attack, int wait);
    Result OpenAsNeighbour(PlayerId neighbour, const Order& attack, int wait);
    /// The order with which a fleet joins.
    static Order JoinOrder(const Rally& rally);
    Result JoinAsNeighbour(PlayerId neighbour, const Rally& rally);
    Result CallOff(int id);
    Result Kick(int id, PlayerId player);

    void Connect() override;
    void Greet() override;
    void Tick() override;

private:
    enum Ending { kOver, kCalledOff };

    Result Start(March leader, const Order& attack, int wait, int capacity);
    Rally* GatheringAt(const Target& target);
    Result CheckJoin(const March& march, const Target& target);
    void Arrive(March& march);
    void Leave(March& march);
    void SetOut(Rally& rally);
    void FollowTarget(Rally& rally);
    /// Forgets the rally and returns its marches, for the caller to send on.
    std::vector<March*> Close(int id, Ending ending);
    void Disband(int id, Ending ending);
};

}  // namespace offline
