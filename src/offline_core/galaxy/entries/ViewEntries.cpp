/*
 * Registers the client's map notifications and hands out records of the bases, objects, marches
 * and stars it draws. The client queries a place, then reads lists by count and index, or looks
 * things up by id or position. Positions that come without a map are taken on the map that View
 * holds. Records are built when asked for, from the current state of the services, and a missing
 * item gives a null pointer. Count and index calls each ask for the list again, so an index holds
 * only while that list is unchanged.
 */
#include "core_api/Galaxy.h"
#include "offline_core/frame/Core.h"
#include "offline_core/galaxy/Records.h"
#include "offline_core/galaxy/events/Stellars.h"
#include "offline_core/galaxy/map/Teleports.h"
#include "offline_core/galaxy/map/View.h"
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/galaxy/marches/Pirates.h"
#include "offline_core/galaxy/marches/Routes.h"
#include "offline_core/galaxy/marches/Standing.h"

using namespace offline;

namespace {

// Index, id and position lookups of bases all end here, so they give the same record for the same
// player and null for an unknown one.
const MapPlayerData* LendBase(PlayerId id) {
    const std::optional<Base> base = The<Neighbours>().Find(id);
    return base ? Lend(RecordOf(*base)) : nullptr;
}

const core_api::MapObjectData* LendObject(Cell cell) {
    const MapObject* object = The<MapObjects>().Find(cell);
    return object ? Lend(RecordOf(*object)) : nullptr;
}

// The order is kept, so key i belongs to cell i of the list, and the key lists line up with
// lookups by index.
std::vector<ObjectId> KeysOf(const std::vector<Cell>& cells) {
    std::vector<ObjectId> keys;
    for (const Cell cell : cells) keys.push_back(cell.Key());
    return keys;
}

}  // namespace

void core_api::GamePlayer_RespQueryObjInfoEnd(OnRespNotifyCallBack_Int3 notify) {
    The<View>().queryEnded.Register(notify);
}

void core_api::GamePlayer_RespMoveMapPlayer(OnRespNotifyCallBack_Int3 notify) {
    // The outcome of the teleport entries arrives here. A first value of -1 marks a failure, with
    // the result code in the second; otherwise the three values are the base's new cell.
    The<Teleports>().answered.Register(notify);
}

void core_api::GamePlayer_RespNotifyPlayerMove(OnRespNotifyCallBack_Int64_2Int notify) {
    The<View>().baseMoved.Register(notify);
}

void core_api::GamePlayer_RespUpdateSetBaseLv(OnRespNotifyCallBack_Int64 notify) {
    The<View>().baseChanged.Register(notify);
}

void core_api::GamePlayer_RespUpdateMapObjInfo(OnRespNotifyCallBack_Int3 notify) {
    The<View>().cellChanged.Register(notify);
}

void core_api::GamePlayer_RespNotifyGuildChange(OnRespNotifyCallBack_Int64 notify) {
    The<View>().guildChanged.Register(notify);
}

void core_api::GamePlayer_RespSetMapInfo(OnRespNotifyCallBack_Int3 notify) {
    The<View>().homeSet.Register(notify);
}

void core_api::GamePlayer_RegistConquerNotify(OnRespNotifyCallBack_IntArray notify) {
    The<Stellars>().conquered.Register(notify);
}

void core_api::GamePlayer_RegistSummonObjCallBack(OnRespNotifyCallBack_IntArray notify) {
    The<Pirates>().summoned.Register(notify);
}

core_api::Bool core_api::GamePlayer_ReqQueryObjInfo(int mapId, int x, int y, int level) {
    // False means that nothing was asked because there is no connection, so the client should not
    // wait for an end to the query.
    if (!Core::Instance().IsConnected()) return false;
    The<View>().Query({mapId, x, y}, level);
    return true;
}

core_api::Bool core_api::GamePlayer_QuerySingleObjInfo(int mapId, int x, int y, OnRespNotifyCallBack_Int2 answer) {
    // Only the map goes to Peek; x and y are just returned to the client. The inner closure
    // borrows from the outer one, so Peek must call it before returning and must not keep it.
    return Inquire([=] { The<View>().Peek(mapId, [&] { Call(answer, x, y); }); });
}

void core_api::GamePlayer_ReqExitMap() {
    The<View>().Close();
}

const UserMapInfo* core_api::GamePlayer_GetUserMapInfo() {
    const Cell home = The<Neighbours>().Home();
    // Map 0 stands for having no home yet, which the client sees as null.
    return home.map != 0 ? Lend(UserMapInfo(home.map, home.x, home.y)) : nullptr;
}

int core_api::GamePlayer_GetMapObjectDataCount() {
    return std::ssize(The<View>().Objects());
}

const core_api::MapObjectData* core_api::GamePlayer_GetMapObjectDataByIndex(int index) {
    return LendObject(ElementOrBlank(The<View>().Objects(), index));
}

const core_api::MapObjectData* core_api::GamePlayer_GetMapObjectData(int x, int y) {
    return LendObject({The<View>().Map(), x, y});
}

int core_api::GamePlayer_GetMapPlayerDataCount() {
    return std::ssize(The<View>().Bases());
}

const MapPlayerData* core_api::GamePlayer_GetMapPlayerDataByIndex(int index) {
    return LendBase(ElementOrBlank(The<View>().Bases(), index));
}

const MapPlayerData* core_api::GamePlayer_GetMapPlayerDataByID(int64_t playerId) {
    return LendBase(playerId);
}

const MapPlayerData* core_api::GamePlayer_GetMapPlayerData(int x, int y) {
    return LendBase(The<Neighbours>().OwnerAt({The<View>().Map(), x, y}));
}

int core_api::GamePlayer_GetMarchDataCount() {
    return std::ssize(The<View>().KnownMarches());
}

void core_api::GamePlayer_GetMarchDataID(int capacity, int* count, int64_t* ids) {
    FillList(The<View>().KnownMarches(), capacity, count, ids);
}

const MarchObjectData* core_api::GamePlayer_GetMarchObjData(int64_t marchId) {
    // Real marches come first. A troop that is standing somewhere may have no march of its own, so
    // StandingTroop supplies one in the same form, and both go through RecordOf.
    if (const March* march = The<Marches>().Find(marchId)) return Lend(RecordOf(*march));
    const std::optional<March> standing = StandingTroop(marchId);
    return standing ? Lend(RecordOf(*standing)) : nullptr;
}

int core_api::GamePlayer_GetMarchPathPointMaxSize() {
    // GamePlayer_GetMarchPathPoint takes no capacity, so this is the size by which the client has
    // to allot its points.
    return kMaxRoutePoints;
}

void core_api::GamePlayer_GetMarchPathPoint(int64_t marchId, int* count, int16_t* points) {
    const March* march = The<Marches>().Find(marchId);
    // A march that has stopped is treated like an unknown one and gets an empty path, even if it
    // still holds its old route.
    FillPath(march && march->moving ? march->path : Path{}, count, points);
}

int64_t core_api::GamePlayer_MakeStaticMapObjId(int16_t mapId, int16_t x, int16_t y) {
    // Stars and other places are known by this key, which also serves as the target id of a march.
    // GamePlayer_GetStaticMapObjPos takes it apart again.
    return Cell{mapId, x, y}.Key();
}

void core_api::GamePlayer_GetStaticMapObjPos(int64_t objId, int16_t* mapId, int16_t* x, int16_t* y) {
    const Cell cell = Cell::FromKey(objId);
    Store(mapId, cell.map);
    Store(x, cell.x);
    Store(y, cell.y);
}

core_api::Bool core_api::GamePlayer_IsPlayer_Shield(int homeFlag) {
    // homeFlag packs several facts into one number, so each bit is tested by its mask and other
    // bits may be set at the same time.
    return (homeFlag & kShieldFlag) != 0;
}

core_api::Bool core_api::GamePlayer_IsPlayer_Battle(int homeFlag) {
    return (homeFlag & kBattleFlag) != 0;
}

int core_api::GamePlayer_GetMapPlayerFireDefeatCount(int homeFlag) {
    // The cast keeps the low eight bits only, so anything stored above them cannot leak into the
    // count. For 0x1A0 it leaves 0xA0, and the shift then drops the flags below the defeats.
    return static_cast<uint8_t>(homeFlag) >> kDefeatsShift;
}

int core_api::GamePlayer_GetPlayerSmokeLeftTime(int64_t playerId) {
    // An unknown player is answered as a blank Base, so the call needs no separate error value.
    return The<Neighbours>().Find(playerId).value_or(Base{}).SmokeSecondsLeft();
}

int core_api::GamePlayer_GetPlayerBurnLeftTime(int64_t playerId) {
    return The<Neighbours>().Find(playerId).value_or(Base{}).BurnSecondsLeft();
}

core_api::Bool core_api::GamePlayer_IsPlayer_BattlePhaseWin(int winLose) {
    return winLose > 0;
}

int core_api::GamePlayer_GetPlayerBattlePhaseLevel(int winLose) {
    constexpr int kHighestPhase = 3;
    // winLose is positive for wins and negative for losses, and the level is its size up to 3: 2
    // gives 2, and -5 gives 3. Clamping comes first because std::abs of the lowest int would
    // overflow.
    return std::abs(std::clamp(winLose, -kHighestPhase, kHighestPhase));
}

const StellarInfo* core_api::GamePlayer_GetStellarInfoByKey(int64_t key) {
    return LendIfAny(The<Stellars>().Describe(Cell::FromKey(key)));
}

int core_api::GamePlayer_GetStellarCount() {
    return std::ssize(The<Stellars>().OnMap(The<View>().Map()));
}

void core_api::GamePlayer_GetStellarInfoID(int capacity, int* count, int64_t* keys) {
    // Uses the same list as GamePlayer_GetStellarCount. If the viewed map changes between the two
    // calls, the count no longer fits.
    FillList(KeysOf(The<Stellars>().OnMap(The<View>().Map())), capacity, count, keys);
}

int core_api::GamePlayer_GetGuildStellarListCount() {
    return std::ssize(The<Stellars>().HeldBy(OwnGuild()));
}

const StellarInfo* core_api::GamePlayer_GetGuildStellarInfoByIndex(int index) {
    // The index counts through HeldBy, in the same order as the keys from
    // GamePlayer_GetGuildStellarKeyList.
    return LendIfAny(The<Stellars>().Describe(ElementOrBlank(The<Stellars>().HeldBy(OwnGuild()), index)));
}

void core_api::GamePlayer_GetGuildStellarKeyList(int capacity, int* count, int64_t* keys) {
    FillList(KeysOf(The<Stellars>().HeldBy(OwnGuild())), capacity, count, keys);
}
