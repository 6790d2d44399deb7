/*
 * Answers the client's calls about technologies. The GameData calls read the static tables, while
 * the GamePlayer calls ask the Research domain and the queues what the player has reached or is
 * researching. Starting and cancelling go through Request; the other player calls run inside Guard
 * and answer directly.
 */
#include <algorithm>

#include "core_api/Tech.h"
#include "offline_core/Rows.h"
#include "offline_core/frame/Guard.h"
#include "offline_core/home/Buildings.h"
#include "offline_core/research/Research.h"

using namespace offline;

namespace {

const TechInfo* LendInfo(int techId) {
    // The id is narrowed to 16 bits, so row ids must stay below 65536.
    return Lend(TechInfo{static_cast<uint16_t>(techId)});
}

std::vector<int> GroupsWhere(auto&& matches) {
    std::vector<int> groups;
    for (const TechData& row : techTable) {
        // Looking only at level 1 lists a group once instead of once per level. The test therefore
        // sees the first row's page, and groups come out in table order.
        if (row.m_LV == 1 && matches(row)) groups.push_back(row.m_Group);
    }
    return groups;
}

}  // namespace

const TechData* core_api::GameData_GetTechData(int id) {
    return techTable.Find(id);
}

const TechData* core_api::GameData_GetTechDataByIndex(int index) {
    return techTable.At(index);
}

const TechData* core_api::GameData_GetTechFirstLvData(int group) {
    return TechRow(group, 1);
}

// Null both for an unknown id and for a row already at the top of its group.
const TechData* core_api::GameData_GetTechNextLvData(int id) {
    const TechData* row = techTable.Find(id);
    return row ? TechRow(row->m_Group, row->m_LV + 1) : nullptr;
}

const TechData* core_api::GameData_GetTechDataByLv(int group, int lv) {
    return TechRow(group, lv);
}

const TechTypeData* core_api::GameData_GetTechTypeData(int id) {
    return techTypeTable.Find(id);
}

const TechTypeData* core_api::GameData_GetTechTypeDataByIndex(int index) {
    return techTypeTable.At(index);
}

// An unknown group stores 0 for both levels, as no real level is 0.
void core_api::GameData_GetTechGroupLv(int group, int* minLv, int* maxLv) {
    Store(minLv, TechRow(group, 1) ? 1 : 0);
    Store(maxLv, TopTechLevel(group));
}

void core_api::GameData_GetTechAllGroupID(OnResultCallBack_Intpoint callback) {
    Guard([&] { CallWithList(callback, GroupsWhere([](const TechData&) { return true; })); });
}

// Both the page and the sub-page must match.
void core_api::GameData_GetGatherGroupID(int gather, int subGather, OnResultCallBack_Intpoint callback) {
    Guard([&] {
        CallWithList(callback, GroupsWhere([&](const TechData& row) {
                         return row.m_Gather == gather && row.m_SubGather == subGather;
                     }));
    });
}

int core_api::GamePlayer_GetTechInfoCount() {
    return Guard([&] { return static_cast<int>(The<Research>().Held().size()); });
}

const TechInfo* core_api::GamePlayer_GetTechInfoByIndex(int index) {
    return Guard([&]() -> const TechInfo* {
        const std::vector<int>& held = The<Research>().Held();
        // The index counts through the held rows; outside them the answer is null.
        return index >= 0 && index < std::ssize(held) ? LendInfo(held[index]) : nullptr;
    });
}

// Describes the row asked for, not the one held: with level 3 reached, the id of level 1 still
// gives level 1. A row above the level reached gives null.
const TechInfo* core_api::GamePlayer_GetTechInfo(int id) {
    return Guard([&] { return The<Research>().Has(id) ? LendInfo(id) : nullptr; });
}

// An unbegun group has a current level of 0, yet still reports its top level.
void core_api::GamePlayer_GetTechLv(int group, int* currLv, int* maxLv) {
    Guard([&] {
        Store(currLv, The<Research>().Level(group));
        Store(maxLv, TopTechLevel(group));
    });
}

// The full duration after the research speed bonus, not what is left of a running job.
int core_api::GamePlayer_GetTechResearchTime(int id) {
    return Guard([&]() -> int {
        const TechData* row = techTable.Find(id);
        return row ? The<Research>().QuoteFor(*row).seconds : 0;
    });
}

// Once the row's job is running, the price is that of finishing it, unlike the time above, which
// stays that of the full research.
int core_api::GamePlayer_GetTechResearchSpeedDoneCost(int id) {
    return Guard([&]() -> int {
        const TechData* row = techTable.Find(id);
        return row ? The<Research>().InstantPrice(*row) : 0;
    });
}

// One queue can answer for both, because Research::Connect gives them the same free time.
int core_api::GamePlayer_GetTechResearchFreeTime() {
    return Guard([&] { return The<Queues>().FreeTime(kResearchQueue); });
}

core_api::Bool core_api::GamePlayer_GetTechOrStationRes(int id, int capacity, int* count, int* types, int* amounts) {
    return Guard([&]() -> Bool {
        const TechData* row = techTable.Find(id);
        // An unknown id still copies out an empty list; the return value tells it from a known row
        // without cost.
        CopyOut(row ? The<Research>().QuoteFor(*row).cost : Goods{}, capacity, count, types, amounts);
        return row != nullptr;
    });
}

// Covers the level order, buildings and technologies only. A row can pass here and still be
// refused by Start because its queue is busy.
core_api::Bool core_api::GamePlayer_IsCanResearch(int id) {
    return Guard([&]() -> Bool {
        const TechData* row = techTable.Find(id);
        return row && The<Research>().CheckPrerequisites(*row) == kSuccess;
    });
}

// Reports the buildings alone; the call below does the same for technologies. An unknown id
// returns false without reaching the callback.
core_api::Bool core_api::GamePlayer_IsCanResearchByBuild(int id, OnResultCallBack_Intpoint callback) {
    return Guard([&]() -> Bool {
        const TechData* row = techTable.Find(id);
        return row && ReportMissing(callback, The<Buildings>().Missing(row->m_FrontBuildID));
    });
}

core_api::Bool core_api::GamePlayer_IsCanResearchByTech(int id, OnResultCallBack_Intpoint callback) {
    return Guard([&]() -> Bool {
        const TechData* row = techTable.Find(id);
        return row && ReportMissing(callback, The<Research>().Missing(row->m_FrontTechID));
    });
}

// True only for a job already in its queue whose finishing price has come down to 0, the same
// condition under which Start finishes it without credits.
core_api::Bool core_api::GamePlayer_IsTechFree(int id) {
    return Guard([&]() -> Bool {
        const TechData* row = techTable.Find(id);
        const int queue = row ? QueueOf(*row) : kResearchQueue;
        return The<Queues>().Find(queue, id) && The<Queues>().FinishPrice(queue, id) == 0;
    });
}

core_api::Bool core_api::GamePlayer_IsTechRunning(int gather, int* sequenceID) {
    return Guard([&]() -> Bool {
        const Job* job = nullptr;
        for (const int queue : {kResearchQueue, kStationTechQueue}) {
            // Only the first job of each queue is looked at. A page belongs to a single queue, so
            // at most one of the two can match.
            if (const Job* running = The<Queues>().First(queue);
                running && techTable.Get(running->id).m_Gather == gather)
                job = running;
        }
        // With nothing running on the page, the out parameter is left untouched.
        if (!job) return false;
        Store(sequenceID, job->id);
        return true;
    });
}

// The answer carries the id beside the result, so the client can tell which research it concerns.
// This same call also finishes a research that is already running.
core_api::Bool core_api::GamePlayer_TechResearch(int id, Bool isCredit, OnRespNotifyCallBack_Int2 callback) {
    return Request([=] { return The<Research>().Start(id, isCredit); },
                   [=](Result result) { Call(callback, id, result); });
}

core_api::Bool core_api::GamePlayer_CanelTechResearch(int id, OnRespNotifyCallBack_Int callback) {
    return Request(callback, [=] {
        const TechData* row = techTable.Find(id);
        // The row is needed only to choose the queue; an unknown id is passed on to the ordinary
        // one.
        return The<Queues>().Cancel(row ? QueueOf(*row) : kResearchQueue, id);
    });
}
