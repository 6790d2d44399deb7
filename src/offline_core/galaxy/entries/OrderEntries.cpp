/*
 * Turns the client's raw arguments for troop orders, route quotes, searches, gathering figures and
 * bookmarks into cells, orders and troop descriptions, and gives the work to the services reached
 * through The<>. Actions are wrapped as closures for Command, Request or RequestWith: the first
 * does the work and returns a Result, and a later one passes the outcome to the client's callback.
 * Plain questions are answered at once, through return values and output pointers. Path, gate and
 * travel time questions share Quote, so that they agree on where a march stops.
 */
#include "core_api/Map.h"
#include "offline_core/galaxy/GalaxyResults.h"
#include "offline_core/galaxy/GalaxyTables.h"
#include "offline_core/galaxy/Records.h"
#include "offline_core/galaxy/events/Hunter.h"
#include "offline_core/galaxy/map/Bookmarks.h"
#include "offline_core/galaxy/marches/Gathering.h"
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/galaxy/marches/Pirates.h"
#include "offline_core/galaxy/marches/Routes.h"
#include "offline_core/galaxy/marches/Sections.h"
#include "offline_core/player/Player.h"

using namespace offline;

namespace {

constexpr int kSearchReach = 1000;

/// What `GamePlayer_MakeTroopFreeGo` sends its new troop to.
enum Errand { kToCell, kAgainstMarch, kTransport, kHunterMatch };

// The type is tested before the owner, so a cell that now holds something else answers
// kTargetGone, whoever owns it. An object with owner 0 or one of the player's own lets the troop
// in; any other owner gives kPlaceTaken. Tech points and space bases share these rules and differ
// only in the type passed.
Result CampAt(int troopId, Cell cell, int type) {
    const MapObject* object = The<MapObjects>().Find(cell);
    if (!object || object->type != type) return kTargetGone;
    if (object->owner != 0 && !IsSelf(object->owner)) return kPlaceTaken;
    return The<Marches>().OrderTroop(troopId, Order::To(FreeGoState::IN_CAMP, cell));
}

// Every test that can refuse the base comes before the object is placed, and the charge is the
// last of them. A wrong data id or an occupied cell therefore costs no iron, and a failed charge
// leaves the map as it was.
Result BuildSpaceBase(Cell cell, int dataId, PlayerId owner) {
    const ObjectData* row = objectTable.Find(dataId);
    if (!row || row->m_Type != ObjectType::SPACE_BASE) return kInvalid;
    if (!The<MapObjects>().IsFree(cell, row->m_Size)) return kPlaceTaken;
    if (!The<Wallet>().Charge({{kIron, row->m_Variable[kPriceVariable]}}, Cause::kPrice)) return kNotEnoughResources;
    // Place gives back the new object itself, so the owner can be written to it directly. CampAt
    // reads that owner when a troop asks to enter.
    The<MapObjects>().Place(cell, dataId).owner = owner;
    return kSuccess;
}

// Pirates are marches rather than map objects, so they are looked up by march id and resolved with
// Order::Against. Everything else is matched by its table row among the map objects. A blank
// Target means that nothing was found. The order state is 0 in both branches because the order is
// only resolved here, not given to a troop.
Target Search(int type, int resource, int level) {
    if (type == ObjectType::BARBARIAN) {
        const March* pirate = The<Pirates>().Search(level);
        return pirate ? The<Marches>().Resolve(Order::Against(0, pirate->id)) : Target{};
    }
    const ObjectData* row = FindObjectRow(type, level, resource);
    // The closure reads row without testing it, which holds only because the conditional below
    // calls Nearest solely when row is not null. Objects with an occupant are passed over.
    const auto isWanted = [&](const MapObject& object) { return object.dataId == row->m_ID && object.occupant == 0; };
    const MapObject* found =
        row ? The<MapObjects>().Nearest(The<Neighbours>().Home(), kSearchReach, isWanted) : nullptr;
    return found ? The<Marches>().Resolve(Order::To(0, found->cell)) : Target{};
}

// An objType of 0 means that the caller does not know what stands at the goal, so it is looked up.
// With a type given, the caller's choice stands and only the data id is refreshed from the map.
// The type and data id matter because StandOff derives from them how far short of the goal the
// route ends. Different maps, or no route, leave the result empty.
std::optional<Path> Quote(Cell from, Cell to, bool anyGate, int objType = 0, int dataId = 0) {
    if (from.map != to.map) return std::nullopt;
    if (objType == 0) {
        // A quote for a cell stops where a march to it stops: short of the base or object that stands there.
        const Target there = The<Marches>().Resolve(Order::To(0, to));
        objType = there.type;
        // Here both values come from the resolved target, so a data id passed along with type 0 is
        // overwritten.
        dataId = there.dataId;
    } else if (const MapObject* object = The<MapObjects>().Find(to); object && object->type == objType) {
        // QuoteSeconds passes a type but leaves dataId at 0, and this fills it in. If the cell
        // holds another type or nothing, the caller's dataId is kept.
        dataId = object->dataId;
    }
    return PlanRoute(from.map, from.ToSpot(), to.ToSpot(), {OwnGuild(), anyGate}, StandOff(objType, dataId));
}

// The pace comes from the troop's ships, or is kUsualPace when the troop id is unknown, so a time
// can be quoted before the troop exists. orderState does not affect the route; it only picks the
// speed bonus. No route gives 0 seconds.
int QuoteSeconds(Cell from, Cell to, int objType, int troopId, int orderState) {
    const Troop* troop = The<Troops>().Find(troopId);
    const std::optional<Path> path = Quote(from, to, true, objType);
    const int pace = troop ? The<Troops>().MarchValue(troop->ships) : Fleet::kUsualPace;
    return path ? TravelSeconds(*path, pace, SpeedBonusFor(orderState)) : 0;
}

// The meaning of m_Variable depends on the row's type, so the gathering entries go through this
// check before reading it. Rows of another type count as not found.
const ObjectData* FieldRow(int dataId) {
    const ObjectData* row = objectTable.Find(dataId);
    return row && row->m_Type == ObjectType::RESOURCE_POINT ? row : nullptr;
}

}  // namespace

core_api::Bool core_api::GamePlayer_FreeGo_Static(uint8_t troopId, int16_t toState, int mapId, float x, float y) {
    return Command([=] { return The<Marches>().OrderTroop(troopId, {toState, mapId, {x, y}}); });
}

// The march id alone names the goal, so the unnamed integer argument is ignored.
core_api::Bool core_api::GamePlayer_FreeGo_Moving(uint8_t troopId, int16_t toState, int, int64_t marchId) {
    return Command([=] { return The<Marches>().OrderTroop(troopId, Order::Against(toState, marchId)); });
}

core_api::Bool core_api::GamePlayer_MakeTroopFreeGo(int cmdType, uint8_t troopType, int shipCount, const int* shipIds,
                                                    const int* shipCounts, int captainCount, const int* captains,
                                                    uint8_t policy, int16_t toState, int64_t objId, int mapId, float x,
                                                    float y, int resourceCount, const int* resources,
                                                    OnRespNotifyCallBack_Int2 answer) {
    // The client's arrays are read here, before the closures are built, because the pointers are
    // the caller's and need be valid only during this call. shipIds and shipCounts are parallel
    // arrays that share the length shipCount.
    const TroopOrder troop{troopType, ShipCountsOf(CopyIn(shipCount, shipIds), CopyIn(shipCount, shipCounts)),
                           CopyIn(captainCount, captains), policy};
    // Only kAgainstMarch uses objId; other commands take the map and position. For kHunterMatch
    // the order is built as well but not used, since SignUp takes just the troop.
    const Order order = cmdType == kAgainstMarch ? Order::Against(toState, objId) : Order{toState, mapId, {x, y}};
    constexpr int kCarried[] = {kHelium, kIron, kGold, kDarkMatter};
    // Cargo depends on toState and not on cmdType: unless the state is GO_TRANSPORT, the resources
    // sent by the client are dropped and the load is empty. kCarried fixes the resource order
    // against which the client's array is read, so its entries must not be rearranged.
    const Goods load =
        toState == FreeGoState::GO_TRANSPORT ? GoodsOf(kCarried, CopyIn(resourceCount, resources)) : Goods{};
    // The work fills in troopId, which RequestWith hands to the second closure. The callback takes
    // the troop id first and the result second, the reverse of what the parameter order of that
    // closure suggests.
    return RequestWith<int>(
        [=](int& troopId) {
            return cmdType == kHunterMatch ? The<Hunter>().SignUp(troop, troopId)
                                           : The<Marches>().FormAndOrder(troop, order, load, troopId);
        },
        [=](Result result, int troopId) { Call(answer, troopId, result); });
}

core_api::Bool core_api::GamePlayer_TechEnterPoint(uint8_t troopId, int mapId, int x, int y, int,
                                                   OnRespNotifyCallBack_Int answer) {
    return Request(answer, [=] { return CampAt(troopId, {mapId, x, y}, ObjectType::TECH_POINT); });
}

core_api::Bool core_api::GamePlayer_BuildSpaceBase(int x, int y, int objDataId, OnRespNotifyCallBack_Int3 answer) {
    // The client sends no map, so the base goes on the map of the player's home, read when the
    // work runs. The coordinates are returned with the result so that the client can tell which
    // site is meant.
    return Request([=] { return BuildSpaceBase({The<Neighbours>().Home().map, x, y}, objDataId, The<Player>().Id()); },
                   [=](Result result) { Call(answer, result, x, y); });
}

core_api::Bool core_api::GamePlayer_Qrn_ReqSpaceBaseEnterPoint(uint8_t troopId, int mapId, int x, int y,
                                                               OnRespNotifyCallBack_Void answer) {
    return Command([=] { return CampAt(troopId, {mapId, x, y}, ObjectType::SPACE_BASE); }, [=] { Call(answer); });
}

core_api::Bool core_api::GamePlayer_StellarEnterPoint(uint16_t troopId, int mapId, int x, int y,
                                                      OnRespNotifyCallBack_Void answer) {
    // Star orders go straight to OrderTroop, whose Result decides; the object and owner tests of
    // CampAt are not applied here.
    return Command([=] { return The<Marches>().OrderTroop(troopId, Order::To(FreeGoState::GO_STAR, {mapId, x, y})); },
                   [=] { Call(answer); });
}

core_api::Bool core_api::GamePlayer_MultiEnterPoint(int mapId, int x, int y, int count, const uint8_t* troopIds,
                                                    const int* sections, OnRespNotifyCallBack_Int answer) {
    std::vector<std::pair<int, int>> troops;
    // Pairs entry i of both arrays: ids 3 and 5 with sections 0 and 2 become (3, 0) and (5, 2). A
    // null array or a count of zero or less gives an empty list without reading anything. The
    // vector is then captured by value, so the closure does not depend on the caller's arrays.
    for (int i = 0; troopIds && sections && i < count; ++i) troops.emplace_back(troopIds[i], sections[i]);
    return Request(answer, [=] { return The<Sections>().Enter({mapId, x, y}, troops); });
}

core_api::Bool core_api::GamePlayer_SearchObj(int objType, int resType, int level,
                                              OnRespNotifyCallBack_IntArray answer) {
    // The work reports kSuccess even when nothing is found. The blank Target carries that news to
    // TellFind, which is why the second closure ignores its Result.
    return RequestWith<Target>(
        [=](Target& found) {
            found = Search(objType, resType, level);
            return kSuccess;
        },
        [=](Result, const Target& found) {
            TellFind([=](int count, const int* values) { Call(answer, count, values); }, found);
        });
}

int core_api::GamePlayer_GetDetectIdleTroopID() {
    for (const Troop* troop : The<Troops>().OfKind(TroopKind::Scout)) {
        // The first scout at home is taken. A return of 0 means that no scout is idle.
        if (troop->state == FreeGoState::IN_HOME) return troop->id;
    }
    return 0;
}

core_api::Bool core_api::GamePlayer_PathFind(int fromMapId, int fromX, int fromY, int toMapId, int toX, int toY,
                                             int speed, int decPro, int* totalTime, int* count, int16_t* points,
                                             Bool allPass, uint8_t objType, int objDataId) {
    // Unlike the troop estimates, this takes speed and bonus from the client, so it can quote for
    // a fleet that is not a troop yet.
    const std::optional<Path> path = Quote({fromMapId, fromX, fromY}, {toMapId, toX, toY}, allPass, objType, objDataId);
    Store(totalTime, path ? TravelSeconds(*path, speed, decPro) : 0);
    // A failed quote fills in an empty path and a time of 0, so the outputs do not keep values
    // from an earlier call.
    FillPath(path.value_or(Path{}), count, points);
    return path.has_value();
}

core_api::Bool core_api::GamePlayer_CheckGate(int fromMapId, int fromX, int fromY, int toMapId, int toX, int toY) {
    // anyGate is false here, while the travel time estimates pass true. A place can therefore have
    // an estimated time and still fail this check. Cells on different maps fail as well.
    return Quote({fromMapId, fromX, fromY}, {toMapId, toX, toY}, false).has_value();
}

int core_api::GamePlayer_GetTroopMoveTime(int fromMapId, int fromX, int fromY, int toMapId, int toX, int toY,
                                          int objType, uint8_t troopId) {
    // The state serves only to choose the speed bonus, so one state stands for every journey of a
    // troop that is not a scout.
    const int state = KindOfTroop(troopId) == TroopKind::Scout ? FreeGoState::GO_SCOUT : FreeGoState::GO_PLAYER;
    return QuoteSeconds({fromMapId, fromX, fromY}, {toMapId, toX, toY}, objType, troopId, state);
}

int core_api::GamePlayer_GetTransTroopEstimateMoveTime(int fromMapId, int fromX, int fromY, int toMapId, int toX,
                                                       int toY, int objType, uint8_t troopId) {
    return QuoteSeconds({fromMapId, fromX, fromY}, {toMapId, toX, toY}, objType, troopId, FreeGoState::GO_TRANSPORT);
}

core_api::Bool core_api::GameData_GetResourceGatherCompleteSec(int objDataId, int tons, int unitsLeft, int* seconds) {
    const ObjectData* field = FieldRow(objDataId);
    // A troop stops at whichever runs out first, its hold or the field. With 5000 tons of room and
    // 3200 units left, the time is that for 3200. An id that is not a resource field stores 0 and
    // returns false.
    Store(seconds, field ? GatherSeconds(*field, std::min(tons, unitsLeft), true) : 0);
    return field != nullptr;
}

core_api::Bool core_api::GameData_GetResourceGatherValue(int objDataId, int seconds, int* resType, int* amount) {
    const ObjectData* field = FieldRow(objDataId);
    Store(resType, field ? field->m_Variable[kResourceVariable] : 0);
    Store(amount, field ? GatherUnits(*field, seconds, true) : 0);
    return field != nullptr;
}

uint32_t core_api::GamePlayer_GetMiningMaxTon(uint8_t troopId) {
    const Troop* troop = The<Troops>().Find(troopId);
    return troop ? The<Troops>().Cargo(*troop) : 0;
}

// Reports on one march's harvest. The return value says whether a field was found for a harvest,
// not whether the outputs were written: a known march that is not gathering still has its outputs
// stored, but returns false.
core_api::Bool core_api::GamePlayer_GetMiningInfo(int64_t marchId, uint32_t* restSecs, uint32_t* totalSecs,
                                                  uint32_t* restUnit, uint32_t* totalUnit, uint32_t* restResPtUnit,
                                                  uint32_t* totalResPtUnit, uint32_t* gatherLimitTon,
                                                  uint32_t* gatherLimitTonOri) {
    const March* march = The<Marches>().Find(marchId);
    // An unknown march returns before any Store, so the outputs keep what the caller had in them.
    if (!march) return false;
    const Harvest harvest = HarvestOf(*march);
    // The target is looked up as a field only while there is a harvest; otherwise it may be
    // something else, and the field values below are 0.
    const MapObject* field = harvest.seconds > 0 ? The<MapObjects>().Find(march->target.id) : nullptr;
    Store(restSecs, harvest.secondsLeft);
    Store(totalSecs, harvest.seconds);
    Store(restUnit, harvest.units - harvest.gathered);
    Store(totalUnit, harvest.units);
    // The field's value is taken as the amount before this harvest, so what this march has
    // gathered is subtracted. A field of 9000 with 400 gathered shows 8600 left of 9000.
    Store(restResPtUnit, field ? field->value - harvest.gathered : 0);
    Store(totalResPtUnit, field ? field->value : 0);
    Store(gatherLimitTon, RecordOf(*march).gatherLimitTon);
    Store(gatherLimitTonOri, march->fleet.cargo);
    return field != nullptr;
}

int core_api::GamePlayer_GetGetBookMarkCount() {
    return std::ssize(The<Bookmarks>().All());
}

const BookMarkInfo* core_api::GamePlayer_GetBookMarkInfo(int index) {
    return ElementAt(The<Bookmarks>().All(), index);
}

core_api::Bool core_api::GamePlayer_AddBookMark(int page, int mapId, int x, int y, const char* desc,
                                                OnRespNotifyCallBack_Void answer) {
    // A std::string must not be built from a null pointer, so a missing description becomes an
    // empty one. The closure captures the string and not desc, which may be gone by the time it
    // runs.
    const std::string name = desc ? desc : "";
    return Command([=] { return The<Bookmarks>().Add(page, {mapId, x, y}, name); }, [=] { Call(answer); });
}

core_api::Bool core_api::GamePlayer_DelBookMark(int id, OnRespNotifyCallBack_Int answer) {
    // One closure writes the index and the other reads it, and each holds its own captures, so the
    // number lives in shared storage. A local variable captured by reference would dangle if
    // either closure ran after this function returned.
    const auto index = std::make_shared<int>();
    return Command([=] { return The<Bookmarks>().Remove(id, *index); }, [=] { Call(answer, *index); });
}

core_api::Bool core_api::GamePlayer_EditBookMark(int id, int page, int mapId, int x, int y, const char* desc,
                                                 OnRespNotifyCallBack_Int2 answer) {
    const std::string name = desc ? desc : "";
    const auto index = std::make_shared<int>();
    // Edit reports the bookmark's index through the shared integer. The callback gets it together
    // with the requested page.
    return Command([=] { return The<Bookmarks>().Edit(id, page, {mapId, x, y}, name, *index); },
                   [=] { Call(answer, *index, page); });
}
