/*
 * Passes the client's calls about the monster event, the hunter match and the incoming-attack
 * warnings on to the objects that hold that state. The `Regist` functions attach a callback to a
 * notification, the getters copy current values into the caller's out-parameters or lend a record,
 * and the requests make the notifications fire. Nothing is stored here, so each getter reads the
 * state as it is at the moment of the call.
 */
#include "core_api/MapEvents.h"
#include "offline_core/galaxy/Records.h"
#include "offline_core/galaxy/events/Hunter.h"
#include "offline_core/galaxy/events/MonsterEvent.h"
#include "offline_core/galaxy/events/Warnings.h"
#include "offline_core/galaxy/map/Charts.h"

using namespace offline;

void core_api::GamePlayer_RegistUSEInfoUpdate(OnRespNotifyCallBack_Int4 notify) {
    The<MonsterEvent>().progressed.Register(notify);
}

void core_api::GamePlayer_RegistUSEMonsterList(OnRespNotifyCallBack_Int notify) {
    The<MonsterEvent>().listed.Register(notify);
}

void core_api::GamePlayer_RegistUSEMonsterUpdate(OnRespNotifyCallBack_2Int64 notify) {
    The<MonsterEvent>().monsterChanged.Register(notify);
}

void core_api::GamePlayer_GetUSEInfo(int* percent, int* group, int* gradation, int* status) {
    const MonsterEvent& event = The<MonsterEvent>();
    Store(percent, event.State().percent);
    Store(group, MonsterEvent::kGroup);
    Store(gradation, event.State().gradation);
    Store(status, event.Status());
}

void core_api::GamePlayer_GetUSEMonsterIDList(int capacity, int* count, int64_t* ids) {
    std::vector<ObjectId> monsters;
    for (const auto& monster : The<MonsterEvent>().State().monsters) monsters.push_back(monster.march);
    // The count is withheld from `FillList` because that would store only the number written. The
    // line after it stores the full total instead: with 5 monsters and a capacity of 3, three ids
    // are written and `count` is 5.
    FillList(monsters, capacity, nullptr, ids);
    Store(count, monsters.size());
}

const USEMonsterInfo* core_api::GamePlayer_GetUSEMonsterByID(int64_t id) {
    return LendIfAny(The<MonsterEvent>().Describe(id));
}

// Answers through notifications, not a return value, so the callbacks must be registered before
// this is called.
void core_api::GamePlayer_RequestUSEInfo() {
    The<MonsterEvent>().PostProgress();
    The<MonsterEvent>().listed.Post(0);
}

int16_t core_api::GamePlayer_GetPlayerHunterMapId() {
    return The<Hunter>().MatchMap();
}

int16_t core_api::GamePlayer_GetHunterSysMapId() {
    return kHunterSystemMap;
}

void core_api::GamePlayer_RegistResHunterMapId(OnRespNotifyCallBack_Int3 notify) {
    The<Hunter>().placed.Register(notify);
}

void core_api::GamePlayer_CheckPlayerHunterMapStatus() {
    The<Hunter>().PostPosition();
}

void core_api::GamePlayer_GetHunterMatchTime(int* secondsLeft, int* seconds) {
    const Hunter& hunter = The<Hunter>();
    Store(secondsLeft, hunter.SecondsLeft());
    // Without a match map there is no match, and its length reads as 0 too.
    Store(seconds, hunter.MatchMap() != 0 ? Hunter::kMatchSeconds : 0);
}

core_api::Bool core_api::GamePlayer_GetHunterMatchTally(int* score, int* gems, int* alive, int* fallen) {
    const Hunter& hunter = The<Hunter>();
    const HunterTally& tally = hunter.Tally();
    Store(score, tally.score);
    Store(gems, tally.gems);
    Store(alive, hunter.HuntersLeft());
    Store(fallen, tally.fallen);
    return tally.over;
}

core_api::Bool core_api::GamePlayer_CancelHunter() {
    // No `done` is passed, so success runs nothing more from here.
    return Command([] { return The<Hunter>().Cancel(); });
}

void core_api::GamePlayer_RegistRespNotifyEarLyWarning(OnRespNotifyCallBack_Int2 notify) {
    The<Warnings>().changed.Register(notify);
}

int core_api::GamePlayer_GetEarLyWarningCount() {
    return std::ssize(The<Warnings>().Incoming());
}

const EarlyWarningInfo* core_api::GamePlayer_GetEarLyWarningInfoByIndex(int index) {
    // The list holds pointers, so its blank element is a null one and has to be tested before it
    // is described.
    const March* march = ElementOrBlank(The<Warnings>().Incoming(), index);
    return march ? Lend(Warnings::Describe(*march)) : nullptr;
}
