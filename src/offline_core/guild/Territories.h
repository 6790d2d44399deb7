#pragma once

#include "offline_core/galaxy/marches/March.h"
#include "offline_core/guild/Guilds.h"

namespace offline {

/// A base, a satellite or a resource planet of a guild.
struct Outpost {
    ObjectId Key() const { return cell.Key(); }
    bool Has(unsigned flag) const { return (flags & flag) != 0; }
    bool IsFinished() const { return !Has(GuildBuildingFlag::FLAG_CONSTRUCTING); }
    /// Its square of territory; empty for a planet.
    Box Square() const;
    int BuildSeconds() const;
    int MostHitPoints() const;
    int HitPointsPerSecond() const;

    Cell cell;
    int dataId = 0;
    int type = 0;
    GuildId guild = 0;
    int serial = 0;
    Cell scope{};  ///< The top left corner of its square.
    unsigned flags = 0;
    Time started = 0;
    int secondsSaved = 0;  ///< By the troops that help to build it.
    int hitPoints = 0;
    int reserves = 0;
    Time burnsUntil = 0;
    Time repaired = 0;
    FIELDS(cell, dataId, type, guild, serial, scope, flags, started, secondsSaved, hitPoints, reserves, burnsUntil,
           repaired);
};

struct TerritoriesState {
    std::vector<Outpost> outposts;
    int lastSerial = 0;
    Time counted = 0;
    Time collected = 0;  ///< When the player last took the earnings.
    FIELDS(outposts, lastSerial, counted, collected);
};

/// The buildings of all guilds. A finished base, and each finished satellite that a chain of squares ties to one, holds
/// territory and yields resources to the depository and to the members.
class Territories : public SavedDomain<TerritoriesState> {
public:
    static constexpr int kMostSatellites = 30;
    static constexpr int kEarningHours = 24;
    static constexpr std::int64_t kDepositoryLimit = 5'000'000;

    /// The side of a design's square, in tiles; 0 for a design without one.
    static int RangeOf(int dataId);

    const std::vector<Outpost>& All() const { return m_State.outposts; }
    Outpost* Find(ObjectId key) { return FindBy(m_State.outposts, &Outpost::Key, key); }
    std::vector<Outpost> Of(GuildId guild, int type) const;
    /// Whether the guild's territory touches the box.
    bool Touches(GuildId guild, int map, const Box& box) const;
    int MostPlanets(GuildId guild) const;
    /// An hour's yield of one of the four resources.
    int Yield(GuildId guild, int resource) const;
    int Earned(int resource) const;

    Result Build(int dataId, Cell cell, Cell scope);
    Result Demolish(Cell cell);
    Result Repair(ObjectId key, bool withCredits);
    Result CollectEarnings();
    /// Puts up a finished building, centred in its square, and asks for nothing.
    void Grant(GuildId guild, int dataId, Cell cell);
    void SetOnFire(Outpost& outpost);
    /// Takes what was mined out of a planet, which is gone when it is empty.
    void Deplete(ObjectId key, int amount);

    void Connect() override;
    void StartNewPlayer() override;
    void Tick() override;

private:
    Result CheckPlace(const Outpost& outpost) const;
    Result CheckLimits(const Outpost& outpost) const;
    Stock CostOf(const Outpost& outpost) const;
    void Add(Outpost outpost, PlayerId builder);
    void Remove(ObjectId key);
    void Advance(Outpost& outpost, int seconds);
    void Reconnect();
    void FillDepositories(int hours);
};

}  // namespace offline
