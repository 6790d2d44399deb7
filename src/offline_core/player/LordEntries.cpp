/*
 * Gives the client its calls on lords, portraits, names, experience and players' public figures.
 * Table rows and the player's own values are returned at once. Actions go to the Lord domain,
 * through Request if they change the world and through Read if they only look, and the outcome
 * comes in a callback. A detail or statistics callback carries no data: it tells the client to
 * fetch the record with the matching getter.
 */
#include <memory>
#include <optional>

#include "core_api/Callbacks.h"
#include "core_api/Entry.h"
#include "core_api/Lord.h"
#include "core_api/records/LordRecords.h"
#include "offline_core/frame/Guard.h"
#include "offline_core/player/Account.h"
#include "offline_core/player/Lord.h"
#include "offline_core/player/Player.h"
#include "offline_core/tables/SharedRows.h"

using namespace offline;

namespace {

// Empty until a first answer and again after one that found no such player, when the getters
// return null. The getters lend pointers into these two, so the next answer overwrites or ends a
// record that the client still holds.
std::optional<QueryLordDetailInfo> latestDetail;
std::optional<QueryLordStatistics> latestStatistics;

/// The record is replaced just before its own answer, so that queries in one pump do not overwrite each other. A query
/// only reads the world.
template <class Record, class Query>
bool Ask(std::optional<Record>& latest, Query query, OnRespNotifyCallBack_Void answer) {
    // Shared because the query fills it and the answer reads it from a separate closure. `latest`
    // is captured by reference, which holds only because both callers pass a variable of namespace
    // scope.
    auto found = std::make_shared<std::optional<Record>>();
    return Read([query, found] { return (*found = query()) ? kSuccess : kInvalid; },
                [&latest, answer, found](Result) {
                    latest = *found;
                    Call(answer);
                });
}

}  // namespace

const LordData* core_api::GameData_GetLordData(int id) {
    return lordTable.Find(id);
}

int core_api::GameData_GetLordDataCount() {
    return lordTable.Count();
}

int core_api::GamePlayer_GetCommanderDataCount() {
    return portraitTable.Count();
}

const CommanderData* core_api::GamePlayer_GetCommanderDataByIndex(int index) {
    return portraitTable.At(index);
}

const CommanderData* core_api::GamePlayer_GetCommanderDataByID(int id) {
    return portraitTable.Find(id);
}

void core_api::GamePlayer_GetLordInfo(int16_t* level, int* maxExp, int* currExp) {
    const int own = The<Player>().Profile().level;
    // `level` is both question and reply: null, 0 or less asks for the player's own. At own level
    // 5, asking 0 stores 5, the total of level 5, and the total of level 4 plus what was earned
    // since; asking 3 stores the totals of levels 3 and 2.
    const int asked = level && *level > 0 ? *level : own;
    Store(level, asked);
    Store(maxExp, Lord::ExperienceOf(asked));
    Store(currExp, asked == own ? The<Lord>().Experience() : Lord::ExperienceOf(asked - 1));
}

int core_api::GamePlayer_GetLordExpFrom(int16_t level) {
    // A level starts at the total that completes the one before, so level 4 reads row 3.
    return Lord::ExperienceOf(level - 1);
}

int core_api::GamePlayer_GetLordID() {
    return The<Player>().Profile().portrait;
}

core_api::Bool core_api::GamePlayer_SetLord(int lordId, OnRespNotifyCallBack_Int2 answer) {
    return Request([=] { return The<Lord>().Wear(lordId); }, [=](Result result) { Call(answer, result, lordId); });
}

core_api::Bool core_api::GamePlayer_IsLordUnlock(int lordId) {
    return The<Account>().HasPortrait(lordId);
}

core_api::Bool core_api::GamePlayer_LordUnlock(int lordId, OnRespNotifyCallBack_Int2 answer) {
    return Request([=] { return The<Lord>().Unlock(lordId); }, [=](Result result) { Call(answer, result, lordId); });
}

core_api::Bool core_api::GamePlayer_SetLordName(uint8_t nameType, Bool isCredit, const char* name,
                                                OnRespNotifyCallBack_Int answer) {
    // The name is copied so that the closure does not keep the client's pointer. Type 0 is the
    // name and 1 the nickname; Rename refuses others.
    return Request(answer, [=, text = CopyIn(name)] { return The<Lord>().Rename(nameType, text, isCredit); });
}

core_api::Bool core_api::GamePlayer_CheckNewName(const char* name, OnRespNotifyCallBack_Int answer) {
    // A check of a name being typed only reads the world, however often the window asks.
    return Read([text = CopyIn(name)] { return The<Lord>().CheckName(text); },
                [answer](Result result) { Call(answer, result); });
}

void core_api::GamePlayer_RegistLordAddExp(OnRespNotifyCallBack_Int2 notify) {
    // The second number is 1 when the gain completed a level and 0 for a gain within one.
    The<Lord>().experienceGained.Register(notify);
}

void core_api::GamePlayer_RegistCombatPointChange(OnRespNotifyCallBack_Int notify) {
    The<Lord>().powerChanged.Register(notify);
}

core_api::Bool core_api::GamePlayer_QueryLordDetail(int64_t userId, OnRespNotifyCallBack_Void answer) {
    return Ask(latestDetail, [=] { return The<Lord>().DetailOf(userId); }, answer);
}

const QueryLordDetailInfo* core_api::GamePlayer_GetQueryLordDetailInfo() {
    return latestDetail ? &*latestDetail : nullptr;
}

core_api::Bool core_api::GamePlayer_QueryLordStatistics(int64_t userId, OnRespNotifyCallBack_Void answer) {
    return Ask(latestStatistics, [=] { return The<Lord>().StatisticsOf(userId); }, answer);
}

const QueryLordStatistics* core_api::GamePlayer_GetQueryLordStatistics() {
    return latestStatistics ? &*latestStatistics : nullptr;
}
