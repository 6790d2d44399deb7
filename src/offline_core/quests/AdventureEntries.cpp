/*
 * Answers the client's calls about adventure and race stages. Table lookups read stageTable and
 * forceTable directly, while the player's progress comes from Adventures and Quests. An adventure
 * and its race are separate rows joined by zone and group, so a lookup of one stage by that pair
 * also names the type. Orders go through Request, and a stage counts as complete once its quest
 * has been claimed.
 */
#include <vector>

#include "core_api/Callbacks.h"
#include "core_api/Entry.h"
#include "core_api/Pve.h"
#include "core_api/Quest.h"
#include "core_api/records/ActivityRecords.h"
#include "core_api/records/BattleRecords.h"
#include "core_api/records/MapRecords.h"
#include "offline_core/frame/Guard.h"
#include "offline_core/quests/Adventures.h"

using namespace offline;

namespace {

constexpr auto kAdventure = PveStageData::TYPE_PVE;
constexpr auto kRace = PveStageData::TYPE_FORCE;

// Matches one column given as a member pointer, so the zone and group lists share the scan. Ids
// are gathered in table order, adventures and races mixed.
void ListStages(int PveStageData::* field, int value, int capacity, int* count, int* ids) {
    Guard([=] {
        std::vector<int> found;
        for (const PveStageData& row : stageTable) {
            if (row.*field == value) found.push_back(row.m_ID);
        }
        CopyOutCounting(found, capacity, count, ids);
    });
}

const PveStageData* ActiveStage(PveStageData::Type type) {
    return Guard([=] { return The<Adventures>().Active(type); });
}

const QuestInfo* ActiveQuest(PveStageData::Type type) {
    const PveStageData* stage = ActiveStage(type);
    return stage ? core_api::GamePlayer_GetQuestInfo(stage->m_QuestID) : nullptr;
}

// A null stage counts as not complete, so the result of a lookup that may fail can be passed in
// directly.
bool IsComplete(const PveStageData* stage) {
    return stage && The<Quests>().IsClaimed(stage->m_QuestID);
}

}  // namespace

int core_api::GameData_GetForceTypeDataCount() {
    return forceTable.Count();
}

const ForceTypeData* core_api::GameData_GetForceTypeData(int id) {
    return forceTable.Find(id);
}

const ForceTypeData* core_api::GameData_GetForceTypeDataByIndex(int index) {
    return forceTable.At(index);
}

int core_api::GameData_GetPveStageDataCount() {
    return stageTable.Count();
}

const PveStageData* core_api::GameData_GetPPveStageData(int id) {
    return stageTable.Find(id);
}

const PveStageData* core_api::GameData_PveStageDataByIndex(int index) {
    return stageTable.At(index);
}

void core_api::GameData_GetStageDataByZone(int zone, int capacity, int* count, int* ids) {
    ListStages(&PveStageData::m_ZoneID, zone, capacity, count, ids);
}

// Matches the group number in every zone, since the zone is not compared.
void core_api::GameData_GetStageDataByGroup(int group, int capacity, int* count, int* ids) {
    ListStages(&PveStageData::m_GroupID, group, capacity, count, ids);
}

int core_api::GameData_GetStageDataByZoneAndGroup(int zone, int group) {
    const PveStageData* stage = StageAt(zone, group, kAdventure);
    // -1 stands for no adventure at that zone and group; a race there does not count.
    return stage ? stage->m_ID : -1;
}

const PveStageData* core_api::GameData_GetStageDataByQuestId(int questId) {
    return StageOfQuest(questId);
}

const ObjectData* core_api::GameData_GetObjectDataByZoneAndGroup(int zone, int group) {
    const PveStageData* stage = StageAt(zone, group, kAdventure);
    return stage ? EnemyOf(*stage) : nullptr;
}

core_api::Bool core_api::GamePlayer_StartPveQuest(int questId, OnRespNotifyCallBack_Int2 answer) {
    return Request([=] { return The<Adventures>().StartAdventure(questId); },
                   [=](Result result) { Call(answer, result, questId); });
}

const QuestInfo* core_api::GamePlayer_GetActivePveQuest() {
    return ActiveQuest(kAdventure);
}

core_api::Bool core_api::GamePlayer_IsPveQuestCompleteByZoneAndGroup(int zone, int group) {
    return IsComplete(StageAt(zone, group, kAdventure));
}

const PveStageData* core_api::GamePlayer_GetNextPveQuestStageData() {
    return The<Adventures>().NextAdventure();
}

void core_api::GamePlayer_GetObjectPosByQuestDataID(int questId, int* x, int* y) {
    const PveStageData* stage = StageOfQuest(questId);
    // An unknown quest leaves x and y as the caller set them.
    if (!stage) return;
    const Cell place = Guard([=] { return PlaceOf(*stage); });
    Store(x, place.x);
    Store(y, place.y);
}

int core_api::GamePlayer_GetPveTroopId() {
    return Guard([] { return The<Adventures>().TroopId(); });
}

void core_api::GamePlayer_GetMapPVEObjectInfo(int objectId, int* affiliation, int* isDoingRace, int* isComplete) {
    // Takes null because a stage may lack an outpost or an enemy.
    const auto standsFor = [=](const ObjectData* row) { return row && row->m_ID == objectId; };
    const PveStageData* race = stageTable.FindIf([=](const PveStageData& row) {
        return row.m_Type == kRace && (standsFor(PointOf(row)) || standsFor(EnemyOf(row)));
    });
    Store(affiliation, race ? race->m_Affiliation : 0);
    // Both pointers lead into stageTable, so comparing them compares rows. Without the null check,
    // an object of no race would pass as under way whenever no race is active, as null equals
    // null.
    Store(isDoingRace, race && race == ActiveStage(kRace));
    Store(isComplete, IsComplete(race));
}

core_api::Bool core_api::GamePlayer_GetPveBattleResult(Bool* isWin) {
    // The outcome of the latest battle, adventure or race. Fight stores it when the battle starts,
    // so it is known before the battle's job ends.
    Store(isWin, The<Adventures>().WonLast());
    return The<Adventures>().HasFought();
}

// Goes from the adventure's quest to its row, then to the race row with the same zone and group.
const PveStageData* core_api::GamePlayer_GetRaceQuestStageData(int pveQuestId) {
    const PveStageData* stage = StageOfQuest(pveQuestId);
    return stage ? StageAt(stage->m_ZoneID, stage->m_GroupID, kRace) : nullptr;
}

core_api::Bool core_api::GamePlayer_GetStageHasRaceQuest(int pveQuestId) {
    return GamePlayer_GetRaceQuestStageData(pveQuestId) != nullptr;
}

const QuestInfo* core_api::GamePlayer_GetActivePveRaceQuest() {
    return ActiveQuest(kRace);
}

core_api::Bool core_api::GamePlayer_StartPveRaceQuest(int questId, OnRespNotifyCallBack_Int2 answer) {
    // The client gets back the id it sent, even where StartRace goes on with the race's own quest.
    return Request([=] { return The<Adventures>().StartRace(questId); },
                   [=](Result result) { Call(answer, result, questId); });
}

core_api::Bool core_api::GamePlayer_DoPveRaceQuest(OnRespNotifyCallBack_Int answer) {
    return Request(answer, [] { return The<Adventures>().FightRace(); });
}

core_api::Bool core_api::GamePlayer_AbortPveRaceQuest(OnRespNotifyCallBack_Int answer) {
    return Request(answer, [] {
        const PveStageData* race = ActiveStage(kRace);
        return race ? The<Adventures>().Abort(race->m_QuestID) : kFail;
    });
}

int core_api::GamePlayer_GetPveRaceQuestObjArrayDataId(int* objectId, int* x, int* y) {
    const PveStageData* race = ActiveStage(kRace);
    // 0 means no active race or one without an enemy, and then nothing is stored.
    if (!race || !EnemyOf(*race)) return 0;
    Store(objectId, EnemyOf(*race)->m_ID);
    // The position is that of the race's outpost, though the id stored above is its enemy's.
    GamePlayer_GetObjectPosByQuestDataID(race->m_QuestID, x, y);
    return race->m_ID;
}

core_api::Bool core_api::GamePlayer_GetPveRaceQuestProgress(int* count, int* goal, int16_t* isDone, int* result) {
    const QuestInfo* quest = ActiveQuest(kRace);
    if (!quest) return false;
    Store(count, quest->m_Count);
    Store(goal, quest->m_Goal);
    Store(isDone, quest->m_State != QuestInfo::STATE_COUNTING);
    // This may be an adventure's outcome, if one was fought after the race's last battle.
    Store(result, The<Adventures>().WonLast());
    return true;
}

void core_api::GamePlayer_GetForceRaceStageProgress(int force, int* complete, int* total) {
    int done = 0, all = 0;
    for (const PveStageData& row : stageTable) {
        if (row.m_Type != kRace || row.m_Affiliation != force) continue;
        ++all;
        // Adds 1 for a claimed race and 0 otherwise: three races with one claimed give 1 of 3.
        done += IsComplete(&row);
    }
    Store(complete, done);
    Store(total, all);
}
