/*
 * Answers the client's calls about the buildings a guild puts on the map, their mining and the
 * earnings they bring. Outposts are picked from Territories by a filter, by id or by type, then
 * turned into a client record by one of the converters and lent out. The query entries change
 * nothing and just answer the callback, while the getters work from the present state on each
 * call, so an index or count holds for as long as the outposts do not change. Building,
 * demolishing, repairing and collecting go through Command.
 */
#include "core_api/GuildTerritory.h"
#include "offline_core/galaxy/events/Stellars.h"
#include "offline_core/galaxy/map/View.h"
#include "offline_core/galaxy/marches/Battles.h"
#include "offline_core/galaxy/marches/Gathering.h"
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/guild/Territories.h"
#include "offline_core/guild/entries/Entries.h"

using namespace offline;

namespace {

// Keys come in the order of All(). A count entry and its id entry pass the same filter, so the two
// agree unless an outpost changes in between.
std::vector<ObjectId> KeysWhere(const std::function<bool(const Outpost&)>& wanted) {
    std::vector<ObjectId> keys;
    for (const Outpost& outpost : The<Territories>().All()) {
        if (wanted(outpost)) keys.push_back(outpost.Key());
    }
    return keys;
}

// Takes in the outposts of every guild on the map, unlike the two filters below.
bool IsOnViewedMap(const Outpost& outpost) {
    return outpost.cell.map == The<View>().Map();
}

bool IsOwnSite(const Outpost& outpost) {
    return outpost.guild == OwnGuild() && !outpost.IsFinished();
}

// Finished satellites and planets are left out, since the type must be LEAGUE_BASE.
bool IsOwnFinishedBase(const Outpost& outpost) {
    return outpost.guild == OwnGuild() && outpost.IsFinished() && outpost.type == ObjectType::LEAGUE_BASE;
}

std::vector<Outpost> Own(int type) {
    return The<Territories>().Of(OwnGuild(), type);
}

int OwnYield(int resource) {
    return The<Territories>().Yield(OwnGuild(), resource);
}

// A guild that Neighbours does not know gets a blank banner, so callers can read tag and colour
// without a check.
Banner BannerOf(const Outpost& outpost) {
    const Banner* banner = The<Neighbours>().FindBanner(outpost.guild);
    return banner ? *banner : Banner{};
}

// The attack flag is worked out from the battles on each call and added to the stored flags, so it
// goes away by itself once no attackers are left.
unsigned FlagsOf(const Outpost& outpost) {
    return outpost.flags |
           (The<Battles>().AttackersOf(outpost.Key()).empty() ? 0u : GuildBuildingFlag::FLAG_UNDER_ATTACK);
}

/// What a planet's miners have taken but not yet carried off, and what they take in a second.
std::pair<int, float> MiningOf(const Outpost& outpost) {
    // The pair starts as 0 and 0, so a planet without miners reports nothing taken and no rate.
    std::pair<int, float> mining;
    for (const March* miner : The<Marches>().Inside(outpost.Key())) {
        const Harvest harvest = HarvestOf(*miner);
        mining.first += harvest.gathered;
        // The floor of 1 second prevents a division by zero. A miner taking 600 units in 300
        // seconds adds 2.0, and another taking 150 in 300 adds 0.5, for a total of 2.5.
        mining.second += static_cast<float>(harvest.units) / static_cast<float>(std::max(harvest.seconds, 1));
    }
    return mining;
}

/// The fields that the overview's records have in common.
template <class Record>
Record OverviewOf(const Outpost& outpost) {
    Record record;
    record.ObjDataId = outpost.dataId;
    record.X = outpost.cell.x;
    record.Y = outpost.cell.y;
    record.Flag = FlagsOf(outpost);
    record.DataTime = Now();
    record.ConstructionStart = outpost.started;
    record.ConstructionReduced = outpost.secondsSaved;
    record.HasTroopInside = !The<Marches>().Inside(outpost.Key()).empty();
    return record;
}

// Serves bases and satellites alike, as both have hit points.
GuildTerritoryBase HolderOf(const Outpost& outpost) {
    auto record = OverviewOf<GuildTerritoryBase>(outpost);
    record.ObjId = outpost.Key();
    record.MaxHp = outpost.MostHitPoints();
    record.Hp = outpost.hitPoints;
    record.HpChangeRate = outpost.HitPointsPerSecond();
    return record;
}

GuildTerritoryResourcePlanet PlanetOf(const Outpost& outpost) {
    auto record = OverviewOf<GuildTerritoryResourcePlanet>(outpost);
    const auto [taken, rate] = MiningOf(outpost);
    // The miners' share is still part of the reserves and has to be taken off here: with reserves
    // of 1000 and 150 gathered, 850 remain.
    record.RemainingResource = outpost.reserves - taken;
    // Negative because the planet is being drained. The cast drops the fraction, so 2.5 a second
    // becomes -2, and anything below 1 a second shows as 0.
    record.ResourceChangeRate = -static_cast<int>(rate);
    return record;
}

GuildBuildingObjInfo MarkerOf(const Outpost& outpost) {
    GuildBuildingObjInfo info;
    info.DataId = outpost.dataId;
    info.MapX = outpost.cell.x;
    info.MapY = outpost.cell.y;
    info.GuildId = outpost.guild;
    info.GuildColor = BannerOf(outpost).Colour();
    info.ShortName = BannerOf(outpost).tag;
    info.Sn = outpost.serial;
    info.ScopeX = outpost.scope.x;
    info.ScopeY = outpost.scope.y;
    info.Flag = FlagsOf(outpost);
    return info;
}

GuildBuildingClickInfo DetailsOf(const Outpost& outpost) {
    GuildBuildingClickInfo info;
    info.DataTime = Now();
    info.DataId = outpost.dataId;
    info.MapX = outpost.cell.x;
    info.MapY = outpost.cell.y;
    info.GuildId = outpost.guild;
    info.ShortName = BannerOf(outpost).tag;
    info.IsConnected = outpost.Has(GuildBuildingFlag::FLAG_CONNECTED);
    info.IsUnderConstruction = !outpost.IsFinished();
    info.ConstructionStartTime = outpost.started;
    info.ConstructionReducedTime = outpost.secondsSaved;
    // Started at 1000 with 600 seconds to build and 120 saved, it is finished at 1480.
    info.ConstructionFinishTime = outpost.started + outpost.BuildSeconds() - outpost.secondsSaved;
    info.TroopCount = std::ssize(The<Marches>().Inside(outpost.Key()));
    info.Hp = outpost.hitPoints;
    info.MaxHp = outpost.MostHitPoints();
    info.HpChangePerSec = outpost.HitPointsPerSecond();
    const auto [taken, rate] = MiningOf(outpost);
    info.RemainResource = outpost.reserves - taken;
    info.ResourceChangeRate = -rate;
    info.LastTimeRepair = outpost.repaired;
    return info;
}

}  // namespace

core_api::Bool core_api::GamePlayer_CreateGuildBuilding(uint16_t DataId, int16_t MapX, int16_t MapY, int16_t ScopeX,
                                                        int16_t ScopeY) {
    // The client names no map, so the one in view is meant. It is read before the command is made,
    // which ties the command to the map seen at the time of the call.
    const int map = The<View>().Map();
    return Command(
        [=] { return The<Territories>().Build(DataId, Cell{map, MapX, MapY}.TileCentre(), {map, ScopeX, ScopeY}); });
}

core_api::Bool core_api::GamePlayer_DestroyGuildBuilding(int16_t MapX, int16_t MapY) {
    return Command([cell = Cell{The<View>().Map(), MapX, MapY}] { return The<Territories>().Demolish(cell); });
}

int core_api::GamePlayer_GetGuildBuildingObjRange(int ObjID) {
    return Territories::RangeOf(ObjID);
}

int core_api::GamePlayer_GetGuildBuildingCount() {
    return std::ssize(KeysWhere(IsOnViewedMap));
}

const GuildBuildingObjInfo* core_api::GamePlayer_GetGuildBuildingObjInfo(int64_t ID) {
    return LendRecord(The<Territories>().Find(ID), MarkerOf);
}

void core_api::GamePlayer_GetGuildBuildingObjInfoID(int capacity, int* count, int64_t* ids) {
    FillList(KeysWhere(IsOnViewedMap), capacity, count, ids);
}

core_api::Bool core_api::GamePlayer_IsGuildBuildingUnderConstruction(int64_t ID) {
    const Outpost* outpost = The<Territories>().Find(ID);
    // An unknown id gives false, just as a finished building does.
    return outpost && !outpost->IsFinished();
}

void core_api::GamePlayer_QueryGuildConstruction(OnRespNotifyCallBack_Void callback) {
    Echo(callback);
}

int core_api::GamePlayer_GetGuildConstructionDataCount() {
    return std::ssize(KeysWhere(IsOwnSite));
}

void core_api::GamePlayer_GetGuildConstructionDataID(int capacity, int64_t* ids, int* count) {
    // The client passes ids before count here, the other way round from GetGuildBuildingObjInfoID,
    // while FillList takes count first.
    FillList(KeysWhere(IsOwnSite), capacity, count, ids);
}

const GuildBuildingConstructionInfo* core_api::GamePlayer_GetGuildConstructionDataByID(int64_t ID) {
    const Outpost* site = The<Territories>().Find(ID);
    // The filter is applied again because the client may ask with an old id: once the site is
    // finished, or if it is another guild's, there is no record.
    if (!site || !IsOwnSite(*site)) return nullptr;
    GuildBuildingConstructionInfo info;
    info.GuildId = site->guild;
    info.ObjDataId = site->dataId;
    info.MapId = site->cell.map;
    info.X = site->cell.x;
    info.Y = site->cell.y;
    info.StartTime = site->started;
    info.ReducedTime = site->secondsSaved;
    return Lend(info);
}

void core_api::GamePlayer_GetQueryGuildOwnBuilding(OnRespNotifyCallBack_Void callback) {
    Echo(callback);
}

int core_api::GamePlayer_GetGuildConstructedBaseInfoCount() {
    return std::ssize(KeysWhere(IsOwnFinishedBase));
}

void core_api::GamePlayer_GetGuildConstructedBaseID(int capacity, int64_t* ids, int* count) {
    FillList(KeysWhere(IsOwnFinishedBase), capacity, count, ids);
}

core_api::Bool core_api::GamePlayer_GetGuildConstructedBaseInfoByID(GuildConstructedBaseInfo* record, int64_t id) {
    const Outpost* base = The<Territories>().Find(id);
    // Here the record belongs to the caller and is filled in place rather than lent. It is left
    // untouched when the result is false.
    if (!record || !base || !IsOwnFinishedBase(*base)) return false;
    record->m_dataId = base->dataId;
    record->m_mapId = base->cell.map;
    record->m_x = base->cell.x;
    record->m_y = base->cell.y;
    record->m_flag = FlagsOf(*base);
    return true;
}

int core_api::GamePlayer_QueryGuildStellar(OnRespNotifyCallBack_Void callback) {
    return Echo(callback);
}

void core_api::GamePlayer_QueryStellarOwner(int64_t objID, OnRespNotifyCallBack_UInt callback) {
    // The object id is read as a cell key, and the owner is found by place.
    Echo(callback, The<Stellars>().OwnerOf(Cell::FromKey(objID)));
}

void core_api::GamePlayer_QueryGuildBuildingClickInfo(int64_t a_objId, OnRespNotifyCallBack_Int64 callback) {
    Echo(callback, a_objId);
}

const GuildBuildingClickInfo* core_api::GamePlayer_GetGuildBuildingClickInfo(int64_t a_objId) {
    return LendRecord(The<Territories>().Find(a_objId), DetailsOf);
}

core_api::Bool core_api::GamePlayer_RequestRepairGuildBuilding(int64_t a_objId, Bool a_useGem) {
    return Command([=] { return The<Territories>().Repair(a_objId, a_useGem); });
}

core_api::Bool core_api::GamePlayer_QueryGuildTerritoryInfo(OnRespNotifyCallBack_Void callback) {
    return Echo(callback);
}

int core_api::GamePlayer_GetGuildTerritoryBaseInfoCount() {
    return std::ssize(Own(ObjectType::LEAGUE_BASE));
}

const GuildTerritoryBase* core_api::GamePlayer_GetGuildTerritoryBaseInfoByIndex(int a_index) {
    // The list from Own is a temporary that lives until the end of this statement, and ElementAt
    // points into it. The record must therefore be made in the same statement; keeping the pointer
    // in a variable first would leave it dangling.
    return LendRecord(ElementAt(Own(ObjectType::LEAGUE_BASE), a_index), HolderOf);
}

int core_api::GamePlayer_GetGuildTerritorySatelliteInfoCount() {
    return std::ssize(Own(ObjectType::LEAGUE_SATELLITE));
}

const GuildTerritorySatellite* core_api::GamePlayer_GetGuildTerritorySatelliteInfoByIndex(int a_index) {
    return LendRecord(ElementAt(Own(ObjectType::LEAGUE_SATELLITE), a_index), HolderOf);
}

int core_api::GamePlayer_GetGuildTerritoryCurrentSatelliteCount() {
    return GamePlayer_GetGuildTerritorySatelliteInfoCount();
}

int core_api::GamePlayer_GetGuildTerritoryMaxSatelliteCount() {
    return Territories::kMostSatellites;
}

int core_api::GamePlayer_GetGuildTerritoryPlanetInfoCount() {
    return std::ssize(Own(ObjectType::LEAGUE_PLANET));
}

const GuildTerritoryResourcePlanet* core_api::GamePlayer_GetGuildTerritoryPlanetInfoByIndex(int a_index) {
    return LendRecord(ElementAt(Own(ObjectType::LEAGUE_PLANET), a_index), PlanetOf);
}

const GuildTerritoryResourceStar* core_api::GamePlayer_GetGuildTerritoryStarInfoByIndex(int a_index) {
    // There is one record for the whole guild, at index 0, and none for a player without a guild.
    if (a_index != 0 || OwnGuild() == 0) return nullptr;
    // This galaxy has no resource stars: the whole yield comes from the buildings.
    return Lend(
        GuildTerritoryResourceStar{OwnYield(kHelium), OwnYield(kIron), OwnYield(kGold), OwnYield(kDarkMatter), 0});
}

const GuildTerritoryEarning* core_api::GamePlayer_GetGuildTerritoryEarningInfoByIndex(int a_index) {
    if (a_index != 0 || OwnGuild() == 0) return nullptr;
    // Writes through references, so one lambda serves the three fields of each resource. The rate
    // must be set before the ceiling that is derived from it: at a rate of 50, a kEarningHours of
    // 10 would give a ceiling of 500.
    const auto fill = [](int resource, int& earned, int& rate, int& most) {
        earned = The<Territories>().Earned(resource);
        rate = OwnYield(resource);
        most = rate * Territories::kEarningHours;
    };
    GuildTerritoryEarning info;
    fill(kHelium, info.He3, info.He3ChangeRate, info.He3Max);
    fill(kIron, info.Iron, info.IronChangeRate, info.IronMax);
    fill(kGold, info.Gold, info.GoldChangeRate, info.GoldMax);
    fill(kDarkMatter, info.DarkMatter, info.DarkMatterChangeRate, info.DarkMatterMax);
    info.DataTime = Now();
    return Lend(info);
}

void core_api::GamePlayer_TakeTerritoryEarning(OnRespNotifyCallBack_Void callback) {
    Command([] { return The<Territories>().CollectEarnings(); }, [=] { Call(callback); });
}

core_api::Bool core_api::GamePlayer_CanBuildSecondGuildResourcePlanet() {
    // The second planet depends on the guild's limit alone; how many it already holds is not
    // looked at.
    return The<Territories>().MostPlanets(OwnGuild()) > 1;
}

const GuildMinerProgress* core_api::GamePlayer_GetGuildMinerProgress() {
    // Testing march.state rather than the order leaves out miners that are still flying there or
    // back. Should several match, the first one is reported.
    const std::vector<March*> miners = The<Marches>().Where([](const March& march) {
        return march.IsOwn() && march.state == FreeGoState::IN_MINING && march.target.type == ObjectType::LEAGUE_PLANET;
    });
    if (miners.empty()) return nullptr;
    const Harvest harvest = HarvestOf(*miners.front());
    const Cell planet = miners.front()->target.GetCell();
    GuildMinerProgress info;
    info.MinerObjId = miners.front()->id;
    info.GuildMineMapId = planet.map;
    info.GuildMineX = planet.x;
    info.GuildMineY = planet.y;
    // The maximum is the whole load of this trip and the current value the part already gathered,
    // such as 150 of 600.
    info.MaxMining = harvest.units;
    info.CurrentMining = harvest.gathered;
    info.DataTime = Now();
    info.MiningRate = static_cast<float>(harvest.units) / static_cast<float>(harvest.seconds);
    return Lend(info);
}
