/*
 * Answers the game's calls about the home base, its defences and its build queues. Calls that name
 * an area and a slot turn them into a position and ask Buildings, while those about the centre and
 * the force field go to Defence. Reads of the player's state run inside Guard, and actions go
 * through Request, which takes the caller's callback. Plain table look-ups and the registering of
 * callbacks do without either.
 */
#include <algorithm>

#include "core_api/Home.h"
#include "offline_core/Rows.h"
#include "offline_core/economy/Bonuses.h"
#include "offline_core/frame/Guard.h"
#include "offline_core/galaxy/map/Neighbours.h"
#include "offline_core/home/Buildings.h"
#include "offline_core/home/Defence.h"
#include "offline_core/player/Player.h"
#include "offline_core/research/Research.h"

using namespace offline;

namespace {

// At the top level the quote is empty: zero seconds and no goods. For an empty plot it prices the
// plot's own type, not another that the area may admit.
Quote NextQuote(int area, int slot) {
    const BuildData* next = The<Buildings>().NextAt(PositionOf(area, slot));
    return next ? The<Buildings>().QuoteFor(*next) : Quote{};
}

int SecondsUntil(Time time) {
    // Times already past, and the 0 that stands for none, give 0. Subtracting before the cast
    // means that only the difference has to fit an int.
    return static_cast<int>(std::max<Time>(time - Now(), 0));
}

}  // namespace

const BuildData* core_api::GameData_GetBuildData(int id) {
    return buildTable.Find(id);
}

const BuildData* core_api::GameData_GetBuildFirstLvData(int type) {
    return BuildRow(type, 1);
}

const BuildData* core_api::GameData_GetBuildFirstLvDataByPOS(int position) {
    const BuildData* first = FirstRowAt(position);
    if (!first) return nullptr;
    // The table's row names the first of its type's positions, so a copy is changed to the one
    // asked for: a type that starts at 10 answers 12 for position 12. The copy is lent because the
    // local one ends with this call.
    BuildData row = *first;
    row.m_BuildPosition = position;
    return Lend(row);
}

const BuildEffectData* core_api::GameData_GetBuildEffectData(int id) {
    return buildEffectTable.Find(id);
}

const BuildData* core_api::GameData_GetBuildDataByIndex(int index) {
    return buildTable.At(index);
}

// Counts up to the first level without a row, so an unknown type gives 0. BuildRow's upper bound
// makes sure that the loop ends.
int core_api::GameData_GetBuildMaxLv(int type) {
    int level = 0;
    while (BuildRow(type, level + 1)) ++level;
    return level;
}

const BuildAreaData* core_api::GameData_GetBuildAreaData(int area) {
    return buildAreaTable.Find(area);
}

const BuildTypeData* core_api::GameData_GetBuildTypeData(int type) {
    return buildTypeTable.Find(type);
}

void core_api::GameData_GetAreaBuildTypeList(int area, OnResultCallBack_Intpoint callback) {
    Guard([&] {
        std::vector<int> types;
        for (const BuildData& row : buildTable) {
            // Level-1 rows alone are taken, which lists a type once. A type counts for the area of
            // its first position, whatever else the area's own row offers.
            if (row.m_BuildLV == 1 && PlotOf(row.m_BuildPosition).area == area) types.push_back(row.m_BuildType);
        }
        CallWithList(callback, types);
    });
}

int core_api::GamePlayer_GetBuildingLV(int type) {
    return Guard([&] { return The<Buildings>().Level(type); });
}

const BuildSlotInfo* core_api::GamePlayer_GetBuildSlotInfo(int area, int slot) {
    return Guard([&]() -> const BuildSlotInfo* {
        const BuildData* row = The<Buildings>().At(PositionOf(area, slot));
        // Null until the first level is finished, even while it is being built. The row id is
        // narrowed to 16 bits, so it has to stay below 65536.
        return row ? Lend(BuildSlotInfo{static_cast<uint16_t>(row->m_ID)}) : nullptr;
    });
}

void core_api::GamePlayer_GetAllBuildDataID(OnResultCallBack_Intpoint callback) {
    Guard([&] {
        std::vector<int> rows;
        // One entry for each standing building, so the same row appears twice when two buildings
        // share a type and level.
        for (const Building& building : The<Buildings>().Standing()) rows.push_back(building.row);
        CallWithList(callback, rows);
    });
}

core_api::Bool core_api::GamePlayer_IsCanBuildByBuild(int dataId, OnResultCallBack_Intpoint callback) {
    return Guard([&]() -> Bool {
        const BuildData* row = buildTable.Find(dataId);
        // An unknown id gives false without the callback being called. Only required buildings are
        // looked at here; research has its own entry below, and Raise asks for both.
        return row && ReportMissing(callback, The<Buildings>().Missing(row->m_FrontBuildID));
    });
}

core_api::Bool core_api::GamePlayer_IsCanBuildByTech(int dataId, OnResultCallBack_Intpoint callback) {
    return Guard([&]() -> Bool {
        const BuildData* row = buildTable.Find(dataId);
        return row && ReportMissing(callback, The<Research>().Missing(row->m_FrontTechID));
    });
}

int core_api::GamePlayer_Home_GetBuildTime(int dataId) {
    return Guard([&]() -> int {
        const BuildData* row = buildTable.Find(dataId);
        // The time after the player's speed bonus, for any row and without regard to a plot.
        return row ? The<Buildings>().QuoteFor(*row).seconds : 0;
    });
}

int core_api::GamePlayer_Home_GetUpgradeTime(int area, int slot) {
    return Guard([&]() -> int { return NextQuote(area, slot).seconds; });
}

int core_api::GamePlayer_GetBuildOrUpgradeResCount(int area, int slot) {
    // Tells the caller how much room the next entry needs for its two arrays.
    return Guard([&]() -> int { return static_cast<int>(NextQuote(area, slot).cost.size()); });
}

void core_api::GamePlayer_GetBuildOrUpgradeRes(int area, int slot, int capacity, int* count, int* types, int* amounts) {
    // Works the quote out anew, so it need not match a count asked for earlier; `capacity` goes
    // along for the size of the caller's arrays.
    Guard([&] { CopyOut(NextQuote(area, slot).cost, capacity, count, types, amounts); });
}

int core_api::GamePlayer_Home_GetUpgradeSpeedDoneCost(int area, int slot) {
    // Covers both cases of the button: the rest of a running job, or the whole next level when
    // none runs.
    return Guard([&] { return The<Buildings>().InstantPrice(PositionOf(area, slot)); });
}

int core_api::GamePlayer_Home_GetBuildFreeTime() {
    // Asking the first queue is enough, since Connect gives both queues the same rule for free
    // time.
    return Guard([&] { return The<Queues>().FreeTime(kBuildQueue); });
}

core_api::Bool core_api::GamePlayer_Home_IsBuildFree(int dataId) {
    const BuildData* row = buildTable.Find(dataId);
    // Goes by the table's time before bonuses and says nothing of the cost.
    return row && row->m_BuildTime == 0;
}

core_api::Bool core_api::GamePlayer_Home_IsUpgradeFree(int area, int slot) {
    return Guard([&]() -> Bool {
        const BuildData* next = The<Buildings>().NextAt(PositionOf(area, slot));
        // False at the top level, where there is nothing left to raise.
        return next && next->m_BuildTime == 0;
    });
}

core_api::Bool core_api::GamePlayer_Home_Build(int area, int slot, int dataId, Bool creditfinish,
                                               OnRespNotifyCallBack_Int callback) {
    return Request(callback, [=] { return The<Buildings>().Build(PositionOf(area, slot), dataId, creditfinish); });
}

core_api::Bool core_api::GamePlayer_Home_Upgrade(int area, int slot, Bool creditfinish,
                                                 OnRespNotifyCallBack_Int callback) {
    return Request(callback, [=] { return The<Buildings>().Upgrade(PositionOf(area, slot), creditfinish); });
}

core_api::Bool core_api::GamePlayer_Home_Cancel(int area, int slot, OnRespNotifyCallBack_Int callback) {
    return Request(callback, [=] { return The<Buildings>().Cancel(PositionOf(area, slot)); });
}

// The unnamed flag has no effect: a building with a job is refused either way.
core_api::Bool core_api::GamePlayer_Home_Remove(int area, int slot, Bool, OnRespNotifyCallBack_Int callback) {
    return Request(callback, [=] { return The<Buildings>().Remove(PositionOf(area, slot)); });
}

void core_api::GamePlayer_RespPlayerDefenseStateUpdate(OnRespNotifyCallBack_Int64 callback) {
    // Posted on each change that Defence reports for the centre: hits, repairs, a fire ending or
    // being put out, and recovery once it is whole.
    The<Defence>().centreChanged.Register(callback);
}

void core_api::GamePlayer_RespPlayerForceFieldPutOutFire(OnRespNotifyCallBack_Int64 callback) {
    // Despite its name, this is also posted when the field is hit or repaired, not only when a
    // fire goes out.
    The<Defence>().fieldChanged.Register(callback);
}

core_api::Bool core_api::GamePlayer_FixDefenseCenter(OnRespNotifyCallBack_Int callback) {
    // The free repair of a tenth, which starts the cooldown; the entry below mends everything for
    // credits and clears that cooldown.
    return Request(callback, [=] { return The<Defence>().Repair(Defence::kCentre); });
}

core_api::Bool core_api::GamePlayer_FixAllDefCenter(OnRespNotifyCallBack_Int callback) {
    return Request(callback, [=] { return The<Defence>().RepairFully(Defence::kCentre); });
}

core_api::Bool core_api::GamePlayer_PutOutDefenseCenterFire(OnRespNotifyCallBack_Void callback) {
    // This callback takes no result, so the caller is not told whether the price was paid and has
    // to read the state again.
    return Request([] { return The<Defence>().PutOutFire(Defence::kCentre); }, [callback](Result) { Call(callback); });
}

int core_api::GamePlayer_GetDefenseValue() {
    return Guard([&] { return The<Defence>().Points(Defence::kCentre); });
}

int core_api::GamePlayer_GetDefenseMaxValue() {
    return Guard([&] { return The<Defence>().MaxPoints(Defence::kCentre); });
}

int core_api::GamePlayer_GetDefenseDamage() {
    // The attack includes the base's modules and the captains assigned to it, and the cast drops
    // any fraction.
    return Guard([&] { return static_cast<int>(The<Defence>().Values().Attack()); });
}

int core_api::GamePlayer_Forcefield_GetValue() {
    return Guard([&] { return The<Defence>().Points(Defence::kField); });
}

int core_api::GamePlayer_GetForcefield_BurnTime() {
    return Guard([&] { return SecondsUntil(The<Defence>().Of(Defence::kField).burnsUntil); });
}

core_api::Bool core_api::GamePlayer_Forcefield_Fix(OnRespNotifyCallBack_Int callback) {
    return Request(callback, [=] { return The<Defence>().Repair(Defence::kField); });
}

int core_api::GamePlayer_Forcefield_FixCoolTime() {
    return Guard([&] { return SecondsUntil(The<Defence>().Of(Defence::kField).repairReady); });
}

core_api::Bool core_api::GamePlayer_Forcefield_Outfire(OnRespNotifyCallBack_Int callback) {
    // The force field's window shows the base burning on the map, and puts that fire out with the field's own.
    return Request(callback, [=] {
        const PlayerId self = The<Player>().Id();
        // A player without a base on the map gets an empty one in its place, so the field's own
        // fire can still be put out.
        const bool baseBurns = The<Neighbours>().Find(self).value_or(Base{}).BurnSecondsLeft() > 0;
        const Result result = The<Defence>().PutOutFire(Defence::kField, baseBurns);
        // The map's fire goes out only once the price has been paid, and that one payment covers
        // both fires.
        if (result == kSuccess && baseBurns) The<Neighbours>().PutOut(self);
        return result;
    });
}

core_api::Bool core_api::GamePlayer_Forcefield_GetHero(int* mainHeroID, int* subHeroID) {
    return Guard([&]() -> Bool {
        std::vector<int> captains = The<Defence>().Captains();
        // Works on a copy, so the saved list keeps its length. Resizing makes both reads valid: an
        // empty list gives 0 and 0, a single captain gives that one and 0, and a longer list is
        // cut to its first two.
        captains.resize(2);
        Store(mainHeroID, captains[0]);
        Store(subHeroID, captains[1]);
        return true;
    });
}

core_api::Bool core_api::GamePlayer_Forcefield_SetHero(int heroesSize, const int* heroes,
                                                       OnRespNotifyCallBack_Int callback) {
    // The ids are copied while the lambda is made, so the caller's array need not outlive this
    // call.
    return Request(callback, [=, heroes = CopyIn(heroesSize, heroes)] { return The<Defence>().Assign(heroes); });
}

void core_api::GamePlayer_SecondBuildQueuePrize(OnRespNotifyCallBack_Int2 callback) {
    The<Buildings>().secondQueuePrize.Register(callback);
}

core_api::Bool core_api::GamePlayer_IsSecondBuildQueueAlive() {
    return Guard([&] { return The<Buildings>().SecondQueueEnd() != 0; });
}

int core_api::GamePlayer_GetSecondBuildQueueAliveEndTime() {
    // The end as a point in time rather than seconds left; 0 once the hire has run out.
    return Guard([&] { return static_cast<int>(The<Buildings>().SecondQueueEnd()); });
}

int core_api::GamePlayer_GetSecondBuildQueueWorkingEndTime() {
    return Guard([&]() -> int {
        const Job* job = The<Queues>().First(kSecondBuildQueue);
        // The end of the job itself, whether or not the queue is still hired; 0 when it has no
        // job.
        return job ? static_cast<int>(job->end) : 0;
    });
}
