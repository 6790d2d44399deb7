/*
 * Describes the settled maps, moves the player's base within and between maps, and answers
 * questions about guild banners and construction workers. Map descriptions are worked out anew
 * from the neighbours' bases on each request. Both teleport entries go through RequestMove, which
 * reports through the answered notification of Teleports rather than a callback of their own. Two
 * values persist between calls: the listeners for the map count, and the last banner, which a
 * query fills and GamePlayer_ReceiveGuildMapInfo then reads.
 */
#include <source_location>

#include "core_api/Map.h"
#include "offline_core/galaxy/GalaxyResults.h"
#include "offline_core/galaxy/GalaxyTables.h"
#include "offline_core/galaxy/Records.h"
#include "offline_core/galaxy/map/Charts.h"
#include "offline_core/galaxy/map/Teleports.h"
#include "offline_core/galaxy/map/View.h"
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/player/Player.h"

using namespace offline;

namespace {

constexpr int kBasesPerDensity = 150;

// Entries are added but not removed, so a callback registered here must stay valid for as long as
// queries can be made.
std::vector<OnRespNotifyCallBack_Int> universeListeners;
std::optional<GuildMapInfo> lastBanner;

// The map id can come straight from the client, so it is checked against the settled maps first;
// any other id gives no description.
std::optional<UniverseMapInfo> DescribeMap(int map) {
    if (std::ranges::count(The<Charts>().SettledMaps(), map) == 0) return std::nullopt;
    const Neighbours& neighbours = The<Neighbours>();
    int bases = 0;
    const Base* master = nullptr;
    for (const Base& base : neighbours.All()) {
        if (base.cell.map != map) continue;
        ++bases;
        // The map's master is the strongest base that belongs to a guild. Bases without a guild
        // count towards the density but cannot be master. The strict comparison keeps the first of
        // two equals: with powers 900 (no guild), 700 and 700 (both in guilds), the first 700
        // wins.
        if (base.guild != 0 && (!master || base.power > master->power)) master = &base;
    }
    UniverseMapInfo info;
    info.m_MapID = map;
    // Whole steps of 150 bases, capped at 2: 149 bases give 0, 150 give 1, and 300 or more give 2.
    info.m_PopDensity = std::min(bases / kBasesPerDensity, 2);
    // The guild and master names are set together or not at all: without a master, or without a
    // banner for its guild, both stay blank.
    if (const Banner* banner = master ? neighbours.FindBanner(master->guild) : nullptr) {
        info.m_GuildName = banner->name;
        info.m_MasterName = master->name;
    }
    // Every map has the same creation time, thirty days before the player's profile was created,
    // so no map is younger than the player.
    info.m_CreateTime = The<Player>().Profile().created - 30 * kDay;
    info.m_State = 1;
    info.m_NpcSearchLv = HighestObjectLevel(ObjectType::BARBARIAN);
    return info;
}

/// Stellar objects and guild buildings are matters between guilds.
Result CheckTerritory(Cell cell) {
    // An empty cell is reported before the guild is considered, so kOutOfTerritory implies that
    // something does stand there.
    if (!The<MapObjects>().Find(cell)) return kTargetGone;
    return OwnGuild() != 0 ? kSuccess : kOutOfTerritory;
}

// The default for by is evaluated at the call, so it names the entry that called this helper. It
// has to be passed on to Request, whose own default would name this function instead.
bool RequestMove(std::function<Result()> move, std::source_location by = std::source_location::current()) {
    return Request(
        std::move(move),
        [](Result result) {
            // The notification has room for a cell only, so a failure is packed into one: map -1,
            // the result code as x, and 0 as y. On success Home is read after the move, so the
            // client gets the new position.
            const Cell answer = result == kSuccess ? The<Neighbours>().Home() : Cell{-1, result, 0};
            The<Teleports>().answered.CallNow(answer.map, answer.x, answer.y);
        },
        by);
}

}  // namespace

void core_api::GamePlayer_RespUniverseMapInfo(OnRespNotifyCallBack_Int notify) {
    if (notify && std::ranges::count(universeListeners, notify) == 0) universeListeners.push_back(notify);
}

void core_api::GamePlayer_GetUniverseMapInfo() {
    Inquire([] {
        // The loop runs over a copy because a listener may register another one, and growing the
        // vector would invalidate the iteration. A listener added that way is first told at the
        // next query.
        const auto listeners = universeListeners;
        for (const auto listener : listeners) listener(std::ssize(The<Charts>().SettledMaps()));
    });
}

const UniverseMapInfo* core_api::GamePlayer_GetUniverseMapInfoByIndex(int index) {
    return LendIfAny(DescribeMap(ElementOrBlank(The<Charts>().SettledMaps(), index)));
}

const UniverseMapInfo* core_api::GamePlayer_GetMapDetail(int16_t mapId) {
    return LendIfAny(DescribeMap(mapId));
}

void core_api::GamePlayer_GetMapIdList(int capacity, int16_t* ids, int* count) {
    FillList(The<Charts>().SettledMaps(), capacity, count, ids);
}

int core_api::GamePlayer_IsChangeMapInfo() {
    const Result ready = The<Teleports>().CheckReady();
    // The client expects BASIC_CHECK_SUCCESS where the core says kSuccess. Other results pass
    // through unchanged.
    return ready == kSuccess ? GameResult::BASIC_CHECK_SUCCESS : ready;
}

core_api::Bool core_api::GamePlayer_ReqMoveMapPlayer2(int mapId, int x, int y, uint8_t moveType) {
    return RequestMove([=] { return The<Teleports>().Teleport({mapId, x, y}, static_cast<TeleportKind>(moveType)); });
}

core_api::Bool core_api::GamePlayer_IsNewPlayerMoveOk(int mapId, int x, int y) {
    return The<Teleports>().CheckNewPlayerMove({mapId, x, y}) == kSuccess;
}

core_api::Bool core_api::GamePlayer_IsCrossMapMoveValid(int conditionType, int16_t mapId, int* result) {
    const Result verdict = The<Teleports>().CheckCrossing(conditionType, mapId);
    Store(result, verdict);
    return verdict == kSuccess;
}

uint32_t core_api::GamePlayer_GetCrossMapCDTime() {
    return The<Teleports>().CrossingCoolDown();
}

core_api::Bool core_api::GamePlayer_ReqCrossMapMove(int mapId, int areaId, int* result) {
    // The verdict is not known yet, so the output gets a neutral value now. The real result comes
    // through the answered notification.
    Store(result, GameResult::BASIC_NONE);
    return RequestMove([=] { return The<Teleports>().Cross(mapId, areaId); });
}

void core_api::GamePlayer_GetCrossMapMoveLimitResLength(int* length) {
    // Each limit takes two integers, so three limits would give a length of 6. The client must
    // size the buffer for GamePlayer_GetCrossMapMoveLimitRes by this, since that entry takes no
    // capacity and writes id and amount in turn.
    Store(length, 2 * Teleports::CrossingLimits().size());
}

void core_api::GamePlayer_GetCrossMapMoveLimitRes(int* values) {
    if (!values) return;
    for (const auto [id, amount] : Teleports::CrossingLimits()) {
        *values++ = id;
        *values++ = amount;
    }
}

core_api::Bool core_api::GamePlayer_FreeGo_CheckTerrory(int16_t, int mapId, float x, float y,
                                                        OnRespNotifyCallBack_Int answer) {
    // The client sends a free position; Resolve turns it into a target, and the test is made on
    // that target's cell.
    return Request(answer, [=] { return CheckTerritory(The<Marches>().Resolve({0, mapId, {x, y}}).GetCell()); });
}

void core_api::GamePlayer_RespConstructionFinished(OnRespNotifyCallBack_Int64 notify) {
    The<View>().constructionFinished.Register(notify);
}

void core_api::GamePlayer_RegisterGuildMapInfoChange(OnRespNotifyCallBack_UInt notify) {
    The<Neighbours>().bannerChanged.Register(notify);
}

void core_api::GamePlayer_QueryGuildMapInfo(uint32_t guildId, OnRespNotifyCallBack_UInt answer) {
    Inquire([=] {
        // Clearing first means that an unknown guild leaves nothing to receive, rather than the
        // banner of the guild asked for before. The callback comes in both cases.
        lastBanner.reset();
        if (const Banner* banner = The<Neighbours>().FindBanner(guildId)) {
            lastBanner = GuildMapInfo{guildId, banner->name, banner->tag};
            // std::ranges::copy does not check the destination, so Icon must have room for the
            // whole badge.
            std::ranges::copy(banner->badge, lastBanner->Icon.begin());
        }
        Call(answer, guildId);
    });
}

const GuildMapInfo* core_api::GamePlayer_ReceiveGuildMapInfo() {
    return LendIfAny(lastBanner);
}

void core_api::GamePlayer_QueryConstructionWorkers(int64_t objId, OnRespNotifyCallBack_2Int64_Uint answer) {
    Inquire([=] {
        // Only keys of cells are answered. Otherwise there is one callback per worker, so a site
        // without workers produces none.
        if (!IsCellKey(objId)) return;
        for (const March* worker : The<Marches>().Inside(objId))
            Call(answer, objId, worker->owner, static_cast<uint32_t>(worker->since));
    });
}
