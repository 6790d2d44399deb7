/*
 * Runs the guilds' buildings on the map: bases and satellites claim square territory and yield
 * resources, and planets hold reserves to mine. Build checks limits, place and cost, pays from the
 * guild's depository and adds the building; Tick then moves construction, fire and recovery along,
 * fills depositories by the hour and removes what is lost. Territory counts only while
 * FLAG_CONNECTED is set, and Reconnect works that flag out anew when a building is added, finished
 * or removed. A lost battle only sets a building on fire; it is the fire that can destroy it.
 */
#include "offline_core/guild/Territories.h"

#include "offline_core/galaxy/GalaxyTables.h"
#include "offline_core/galaxy/map/Charts.h"
#include "offline_core/galaxy/map/MapObjects.h"
#include "offline_core/galaxy/map/Teleports.h"
#include "offline_core/galaxy/map/View.h"
#include "offline_core/galaxy/marches/Battles.h"
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/player/Player.h"
#include "offline_core/tables/Constants.h"
#include "platform/base/Strings.h"

namespace offline {

OFFLINE_DOMAIN(Territories, Stage::Progress);

namespace {

using enum GuildBuildingFlag;

constexpr int kMainBase = 20201;

// Designer constants.
constexpr int kBaseRange = 2404;
constexpr int kSatelliteRange = 2405;
constexpr int kFirstBaseCost = 2411;
constexpr int kSatelliteCostSteps = 2414;
constexpr int kFirstSatelliteCost = 2415;
constexpr int kFirstPlanetCost = 2419;
constexpr int kBaseSeconds = 2423;
constexpr int kSatelliteSeconds = 2424;
constexpr int kPlanetSeconds = 2425;

// What a guild must have, in an object row's `m_Variable`.
constexpr int kMembersVariable = 3;
constexpr int kSatellitesVariable = 4;
constexpr int kPowerVariable = 5;

// At 6 points a second a full burn costs 10,800: more than the 10,000 of a satellite, which lasts
// about 28 minutes, while a base with its full 50,000 keeps 39,200.
constexpr int kBurnSeconds = 30 * kMinute;
constexpr int kRepairCoolDown = 10 * kMinute;
constexpr int kRepairCredits = 100;
constexpr int kRepairGuildCredits = 1000;
/// A base yields as much as this many satellites.
constexpr int kBaseWorth = 5;
constexpr int kHeliumPerSatellite = 120;

std::vector<int> ListConstant(int id) {
    std::vector<int> values;
    for (const std::string& part : engine::Split(ConstantText(id), ',')) ReadCell(part, values.emplace_back());
    return values;
}

// Sets no flags: Build adds FLAG_CONSTRUCTING afterwards, while a granted building goes without
// it.
Outpost Plan(GuildId guild, const ObjectData& row, Cell cell, Cell scope) {
    Outpost outpost{.cell = cell, .dataId = row.m_ID, .type = row.m_Type, .guild = guild, .scope = scope};
    outpost.started = Now();
    outpost.hitPoints = outpost.MostHitPoints();
    if (row.m_Type == ObjectType::LEAGUE_PLANET) outpost.reserves = row.m_Variable[kReservesVariable];
    return outpost;
}

Result CheckAttack(const March& attacker, const Target& target) {
    const Outpost* outpost = The<Territories>().Find(target.id);
    const GuildId guild = The<Neighbours>().GuildOf(attacker.owner);
    if (!outpost || outpost->type == ObjectType::LEAGUE_PLANET) return kInvalid;
    if (guild == 0) return kNeedsGuild;
    return outpost->guild == guild ? kTargetIsFriendly : kSuccess;
}

void FinishAttack(March& attacker, BattleOutcome& outcome) {
    if (outcome.won) The<Territories>().SetOnFire(*The<Territories>().Find(attacker.target.id));
}

}  // namespace

Box Outpost::Square() const {
    // The scope is the corner with the smallest x and the largest y, so the square extends towards
    // larger x and smaller y.
    const int side = Territories::RangeOf(dataId) * kCellsPerTile;
    return {scope.x, scope.y - side, scope.x + side, scope.y};
}

int Outpost::BuildSeconds() const {
    if (type == ObjectType::LEAGUE_PLANET) return WholeConstant(kPlanetSeconds);
    return WholeConstant(type == ObjectType::LEAGUE_BASE ? kBaseSeconds : kSatelliteSeconds);
}

int Outpost::MostHitPoints() const {
    return type == ObjectType::LEAGUE_BASE ? 50'000 : 10'000;
}

int Outpost::HitPointsPerSecond() const {
    if (Has(FLAG_ON_FIRE)) return -6;
    return hitPoints < MostHitPoints() ? 1 : 0;
}

int Territories::RangeOf(int dataId) {
    // 0 means that the id claims no territory, as with planets and unknown ids. Build relies on it
    // to turn away what is not a guild building.
    const ObjectData* row = objectTable.Find(dataId);
    if (row && row->m_Type == ObjectType::LEAGUE_BASE) return WholeConstant(kBaseRange);
    return row && row->m_Type == ObjectType::LEAGUE_SATELLITE ? WholeConstant(kSatelliteRange) : 0;
}

std::vector<Outpost> Territories::Of(GuildId guild, int type) const {
    std::vector<Outpost> found = All();
    std::erase_if(found, [&](const Outpost& it) { return it.guild != guild || it.type != type; });
    return found;
}

bool Territories::Touches(GuildId guild, int map, const Box& box) const {
    // A planet lies in territory but adds none, and a building that is not connected claims none
    // either.
    return std::ranges::any_of(All(), [&](const Outpost& it) {
        return it.guild == guild && it.cell.map == map && it.type != ObjectType::LEAGUE_PLANET &&
               it.Has(FLAG_CONNECTED) && it.Square().Overlaps(box);
    });
}

int Territories::MostPlanets(GuildId guild) const {
    return std::ranges::count_if(Of(guild, ObjectType::LEAGUE_BASE), &Outpost::IsFinished) > 1 ? 2 : 1;
}

int Territories::Yield(GuildId guild, int resource) const {
    int worth = 0;
    for (const Outpost& it : All()) {
        if (it.guild != guild || !it.Has(FLAG_CONNECTED) || it.type == ObjectType::LEAGUE_PLANET) continue;
        worth += it.type == ObjectType::LEAGUE_BASE ? kBaseWorth : 1;
    }
    // Divides by the resource's id, so higher ids yield less: a connected base with three
    // satellites is worth 8, which gives 960 an hour for id 1 and 480 for id 2.
    return worth * kHeliumPerSatellite / resource;
}

int Territories::Earned(int resource) const {
    // Multiplies before dividing by the hour, so that part hours count: 960 an hour gives 480
    // after 30 minutes. Time past kEarningHours earns nothing.
    return Yield(OwnGuild(), resource) * std::min<Time>(Now() - m_State.collected, kEarningHours * kHour) / kHour;
}

Result Territories::CheckPlace(const Outpost& outpost) const {
    const int map = outpost.cell.map;
    const Box ground = Box::Footprint(outpost.cell, 0);
    if (!The<MapObjects>().IsFree(outpost.cell, SizeOfObject(outpost.dataId))) return kPlaceTaken;
    // Only the footprint has to be clear of other guilds' territory; the squares themselves may
    // overlap.
    for (const Guild& other : The<Guilds>().All()) {
        if (other.id != outpost.guild && Touches(other.id, map, ground)) return kForeignTerritory;
    }
    if (outpost.type == ObjectType::LEAGUE_PLANET)
        return Touches(outpost.guild, map, ground) ? kSuccess : kNotOwnTerritory;
    if (!outpost.Square().Grown(1).Contains(outpost.cell)) return kBadPosition;
    // A base starts a territory of its own, while a satellite has to reach one that is connected.
    // The square is grown by one as in Reconnect, so both judge a connection alike.
    return outpost.type == ObjectType::LEAGUE_BASE || Touches(outpost.guild, map, outpost.Square().Grown(1))
               ? kSuccess
               : kNotConnected;
}

Result Territories::CheckLimits(const Outpost& outpost) const {
    const std::vector<Outpost> alike = Of(outpost.guild, outpost.type);
    const int most = outpost.type == ObjectType::LEAGUE_PLANET ? MostPlanets(outpost.guild) : kMostSatellites;
    // A guild can have each base id only once.
    if (outpost.type == ObjectType::LEAGUE_BASE && FindBy(alike, &Outpost::dataId, outpost.dataId))
        return kBuildingLimit;
    if (std::ssize(alike) >= most) return kBuildingLimit;

    const Guild& guild = *The<Guilds>().Find(outpost.guild);
    const auto& needs = objectTable.Get(outpost.dataId).m_Variable;
    const bool grown = std::ssize(guild.members) >= needs[kMembersVariable] &&
                       PowerOf(guild) >= needs[kPowerVariable] &&
                       std::ssize(Of(guild.id, ObjectType::LEAGUE_SATELLITE)) >= needs[kSatellitesVariable];
    return grown ? kSuccess : kGuildTooSmall;
}

Stock Territories::CostOf(const Outpost& outpost) const {
    // Base ids run in step with their price constants: kMainBase is priced by 2411, the next id by
    // 2412.
    int constant = kFirstBaseCost + outpost.dataId - kMainBase;
    if (outpost.type == ObjectType::LEAGUE_PLANET) {
        constant = kFirstPlanetCost + objectTable.Get(outpost.dataId).m_Variable[kResourceVariable] - kHelium;
    } else if (outpost.type == ObjectType::LEAGUE_SATELLITE) {
        const auto owned = std::ssize(Of(outpost.guild, outpost.type));
        // Each step reached moves on to the next price: with steps at 5 and 10, the eighth
        // satellite finds 7 owned, one step passed, and uses constant 2416.
        constant = kFirstSatelliteCost +
                   std::ranges::count_if(ListConstant(kSatelliteCostSteps), [&](int step) { return step <= owned; });
    }
    Stock cost{};
    const std::vector<int> listed = ListConstant(constant);
    // A list shorter than a stock leaves the other entries at 0.
    std::copy_n(listed.begin(), std::min(listed.size(), cost.size()), cost.begin());
    std::ranges::rotate(cost, cost.begin() + 1);  // A price names the guild credits first, a stock last.
    return cost;
}

Result Territories::Build(int dataId, Cell cell, Cell scope) {
    if (const Result may = The<Guilds>().Permit(Authority::Build); may != kSuccess) return may;
    const ObjectData* row = objectTable.Find(dataId);
    if (!row || (RangeOf(dataId) == 0 && row->m_Type != ObjectType::LEAGUE_PLANET)) return kInvalid;
    Outpost outpost = Plan(OwnGuild(), *row, cell, scope);
    if (const Result allowed = CheckLimits(outpost); allowed != kSuccess) return allowed;
    if (const Result fits = CheckPlace(outpost); fits != kSuccess) return fits;

    Stock& stock = The<Guilds>().Own()->depository;
    const Stock cost = CostOf(outpost);
    // Each entry has to cover its own price. This is the last check, so a refusal leaves the
    // depository untouched.
    if (!std::ranges::equal(stock, cost, std::greater_equal{})) return kDepositoryShort;
    std::ranges::transform(stock, cost, stock.begin(), std::minus{});
    // Has to be set before Add, which stores a copy and calls Reconnect: without the flag the
    // building could connect at once.
    outpost.flags = FLAG_CONSTRUCTING;
    Add(outpost, The<Player>().Id());
    The<Guilds>().Log(OwnGuild(), LogEntry::Built, NameOf(The<Player>().Id()));
    return kSuccess;
}

void Territories::Grant(GuildId guild, int dataId, Cell cell) {
    const int side = RangeOf(dataId) * kCellsPerTile;
    // Centres the square on the cell: with a side of 10, cell (100, 100) gets its corner at (95,
    // 105), and Square spans 95 to 105 both ways. Limits, place and cost are not checked here.
    Add(Plan(guild, objectTable.Get(dataId), cell, {cell.map, cell.x - side / 2, cell.y + side / 2}), 0);
}

void Territories::Add(Outpost outpost, PlayerId builder) {
    outpost.serial = ++m_State.lastSerial;
    // May move the list, so an Outpost pointer from before the call must not be used after it.
    m_State.outposts.push_back(outpost);
    The<MapObjects>().Place(outpost.cell, outpost.dataId).value = static_cast<int>(outpost.guild);
    guildNews.buildingPlaced.Post(outpost.Key(), builder);
    Reconnect();
}

Result Territories::Demolish(Cell cell) {
    if (const Result may = The<Guilds>().Permit(Authority::Build); may != kSuccess) return may;
    const Outpost* outpost = Find(cell.Key());
    if (!outpost || outpost->guild != OwnGuild()) return kInvalid;
    Remove(cell.Key());
    return kSuccess;
}

void Territories::Remove(ObjectId key) {
    std::erase_if(m_State.outposts, [&](const Outpost& it) { return it.Key() == key; });
    The<MapObjects>().Remove(Cell::FromKey(key));
    guildNews.buildingGone.Post(key);
    // Satellites and planets that hung on this building may lose their connection now.
    Reconnect();
}

void Territories::SetOnFire(Outpost& outpost) {
    outpost.flags |= FLAG_ON_FIRE;
    outpost.burnsUntil = Now() + kBurnSeconds;
    guildNews.buildingBurns.Post(outpost.Key());
}

Result Territories::Repair(ObjectId key, bool withCredits) {
    if (const Result may = The<Guilds>().Permit(Authority::Repair); may != kSuccess) return may;
    Outpost* outpost = Find(key);
    if (!outpost || outpost->guild != OwnGuild()) return kInvalid;
    if (!outpost->Has(FLAG_ON_FIRE)) return kFail;
    const bool ready = Now() >= outpost->repaired + kRepairCoolDown;
    // Too soon after the last repair, nothing is charged and the fire goes on, but the news is
    // still posted, with 0 and the time of that last repair.
    if (ready) {
        std::int64_t& fund = The<Guilds>().Own()->depository[Guild::kCreditsSlot];
        if (withCredits && !The<Wallet>().Charge({{kCredits, kRepairCredits}}, Cause::kPrice))
            return kNotEnoughResources;
        if (!withCredits && fund < kRepairGuildCredits) return kDepositoryShort;
        if (!withCredits) fund -= kRepairGuildCredits;
        outpost->flags &= ~FLAG_ON_FIRE;
        outpost->repaired = Now();
    }
    guildNews.buildingRepaired.Post(key, The<Player>().Id(), ready ? 1 : 0, outpost->repaired);
    return ready ? kSuccess : kFail;
}

Result Territories::CollectEarnings() {
    if (OwnGuild() == 0) return kNotInGuild;
    for (int resource = kHelium; resource <= kDarkMatter; ++resource)
        The<Wallet>().Grant({{resource, Earned(resource)}}, Cause::kYield);
    // Has to follow the loop: Earned counts from this time, so an earlier reset would leave the
    // later resources with 0.
    m_State.collected = Now();
    return kSuccess;
}

void Territories::Deplete(ObjectId key, int amount) {
    if (Outpost* planet = Find(key)) planet->reserves = std::max(planet->reserves - amount, 0);
}

// Clears the flag everywhere and lets it spread from the finished bases: each pass connects one
// building that touches connected territory, so a chain of satellites follows link by link, and
// one cut off from every base stays out. A pass always sets a flag that was clear, which is why
// the loop ends. A planet is tested by its footprint and passes the connection to nobody.
void Territories::Reconnect() {
    const std::vector<Outpost> before = All();
    for (Outpost& it : m_State.outposts) it.flags &= ~FLAG_CONNECTED;
    const auto canConnect = [this](const Outpost& it) {
        const Box reach = it.type == ObjectType::LEAGUE_PLANET ? Box::Footprint(it.cell, 0) : it.Square().Grown(1);
        return it.IsFinished() && !it.Has(FLAG_CONNECTED) &&
               (it.type == ObjectType::LEAGUE_BASE || Touches(it.guild, it.cell.map, reach));
    };
    while (Outpost* next = FindBy(m_State.outposts, canConnect, true)) next->flags |= FLAG_CONNECTED;
    // Compares by place, which works because only flags change above.
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i].flags != All()[i].flags) guildNews.connectionChanged.Post(before[i].Key());
    }
}

void Territories::Advance(Outpost& outpost, int seconds) {
    // A step can outlast the fire: with 60 seconds gone and a fire that ended 20 seconds ago, only
    // 40 seconds burn, for 240 points. The flag is cleared after this sum because
    // HitPointsPerSecond reads it.
    const int harmful =
        outpost.Has(FLAG_ON_FIRE) ? std::min<Time>(seconds, outpost.burnsUntil - (Now() - seconds)) : seconds;
    outpost.hitPoints = std::min(outpost.hitPoints + outpost.HitPointsPerSecond() * harmful, outpost.MostHitPoints());
    if (outpost.Has(FLAG_ON_FIRE) && Now() >= outpost.burnsUntil) {
        outpost.flags &= ~FLAG_ON_FIRE;
        guildNews.connectionChanged.Post(outpost.Key());
    }
    if (outpost.IsFinished()) return;
    // Each march inside adds a second for every second passed, so three of them finish an hour's
    // work in 15 minutes.
    outpost.secondsSaved += seconds * std::ssize(The<Marches>().Inside(outpost.Key()));
    if (Now() < outpost.started + outpost.BuildSeconds() - outpost.secondsSaved) return;
    outpost.flags &= ~FLAG_CONSTRUCTING;
    Reconnect();
    The<MapObjects>().Edit(outpost.cell);
    The<View>().constructionFinished.Post(outpost.Key());
    // Marches that came to build are in plain support, and mining starts only on arrival, so
    // staying would not make miners of them.
    if (outpost.type != ObjectType::LEAGUE_PLANET) return;
    for (March* worker : The<Marches>().Inside(outpost.Key())) The<Marches>().SendHome(*worker);
}

void Territories::FillDepositories(int hours) {
    for (const Guild& guild : The<Guilds>().All()) {
        for (int resource = kHelium; resource <= kDarkMatter; ++resource) {
            std::int64_t& amount = The<Guilds>().Find(guild.id)->depository[resource - kHelium];
            amount = std::min(amount + std::int64_t{Yield(guild.id, resource)} * hours, kDepositoryLimit);
        }
    }
}

void Territories::Connect() {
    The<Battles>().AddAssault(FreeGoState::GO_LEAGUE_BASE, {FreeGoState::IN_LEAGUE_BASE, CheckAttack, FinishAttack});
    The<Battles>().AddAssault(FreeGoState::GO_LEAGUE_SATEL, {FreeGoState::IN_LEAGUE_SATEL, CheckAttack, FinishAttack});
    The<Teleports>().isOwnTerritory = [this](int map, const Box& box) { return Touches(OwnGuild(), map, box); };
    The<View>().OnMoved([](int, const Box&) { guildNews.buildingsListed.Post(); });
    The<Guilds>().OnLeft([this](PlayerId player) {
        // Earned pays the whole time at the current guild's yield, so time spent in the old guild
        // must not carry over to the next.
        if (IsSelf(player)) m_State.collected = Now();
    });
}

void Territories::StartNewPlayer() {
    m_State.counted = m_State.collected = Now();
    // A fixed seed puts the bases in the same places on the same map. A guild with no free cell
    // within five tiles of its seat starts without one.
    Dice dice(kMainBase);
    const std::pair<GuildId, Cell> seats[] = {{kStartGuild, kStartCell.PlusTiles(-12, -14)},
                                              {kRivalGuild, kStartCell.PlusTiles(24, -10)}};
    for (const auto& [guild, seat] : seats) {
        if (const auto cell =
                The<MapObjects>().FreeCellNear(seat, 0, 5 * kCellsPerTile, SizeOfObject(kMainBase), dice)) {
            Grant(guild, kMainBase, *cell);
        }
    }
}

void Territories::Tick() {
    const Time last = std::exchange(m_State.counted, Now());
    // A clock set back counts as 0 seconds, and a gap longer than a day as one day.
    const int seconds = std::clamp<Time>(Now() - last, 0, kDay);
    for (Outpost& outpost : m_State.outposts) Advance(outpost, seconds);
    // Counts the hour marks passed, not full hours: from 10:59 to 11:01 is one. It uses the true
    // gap, not the one cut to a day above.
    if (const int hours = Now() / kHour - last / kHour; hours > 0) FillDepositories(hours);

    const auto isLost = [](const Outpost& it) {
        return it.hitPoints <= 0 || !The<Guilds>().Find(it.guild) ||
               (it.type == ObjectType::LEAGUE_PLANET && it.reserves == 0);
    };
    // Searches anew after each removal, since Remove erases from the list that lost points into;
    // the cell is copied for the same reason.
    while (const Outpost* lost = FindBy(m_State.outposts, isLost, true)) {
        const Cell at = lost->cell;
        if (lost->hitPoints <= 0) {
            const std::string place = std::to_string(at.x / kCellsPerTile) + ":" + std::to_string(at.y / kCellsPerTile);
            The<Guilds>().Log(lost->guild, LogEntry::BuildingLost, place);
        }
        Remove(at.Key());
    }
}

}  // namespace offline
