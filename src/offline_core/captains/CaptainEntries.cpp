/*
 * Answers the client's calls about captains through Captains, Troops and the tables, and keeps no
 * state of its own. Questions about the player's captains run inside Guard, while plain table
 * lookups mostly read the rows directly. Actions hand Request two steps: the first does the work
 * and yields a Result, and the second passes that to the client's callback with the captain's id.
 * Captain records go out through Lend from a copy built here, so the client holds no pointer into
 * the state of Captains.
 */
#include <algorithm>

#include "core_api/Captain.h"
#include "offline_core/Rows.h"
#include "offline_core/captains/Captains.h"
#include "offline_core/fleet/Troops.h"
#include "offline_core/frame/Guard.h"

using namespace offline;

namespace {

// Null in gives null out, so callers pass the result of Find straight on. Groups and levels are
// both laid out by slot, so entry k of one belongs to entry k of the other.
const CaptainInstance* LendCaptain(const Captain* captain) {
    if (!captain) return nullptr;
    CaptainInstance record{captain->id, captain->experience, captain->starExperience};
    std::ranges::copy(The<Captains>().SkillGroups(captain->id), record.m_SkillGroup.begin());
    for (int slot = 0; slot < kSkillSlots; ++slot) record.m_SkillLv[slot] = captain->skillLevels.at(slot);
    return Lend(record);
}

/// `column` is 0, 1 or 2 for the qualities 3, 4 and 5.
const CaptainLevel* LendLevel(int level, int column) {
    // A level that the table lacks gives the client null. The column is not checked, so callers
    // must keep to 0, 1 or 2.
    const CaptainLevelRow* row = captainLevelTable.Find(level);
    if (!row) return nullptr;
    return Lend(CaptainLevel{static_cast<uint16_t>(level), row->m_TroopsCapacity, row->m_TotalExp[column]});
}

// Follows the order of the table, so the list stays the same from call to call until a captain is
// recruited. The lookup by index relies on that.
std::vector<int> LockedCaptainTypes() {
    std::vector<int> locked;
    for (const CaptainTypeData& type : captainTable) {
        if (!The<Captains>().Find(type.m_ID)) locked.push_back(type.m_ID);
    }
    return locked;
}

std::vector<int> IdleCaptains() {
    std::vector<int> idle;
    for (const Captain& captain : The<Captains>().Owned()) {
        // Being assigned to a troop is enough to make a captain busy, even while that troop is in
        // state 0.
        if (!The<Troops>().WithCaptain(captain.id)) idle.push_back(captain.id);
    }
    return idle;
}

}  // namespace

// Hears of every promotion that succeeds, with the star experience gained, besides the callback
// given to GamePlayer_CaptainRankUp itself.
void core_api::GamePlayer_RegistCaptainRankUp(OnRespNotifyCallBack_Int3 callback) {
    The<Captains>().promoted.Register(callback);
}

// The list holds the owned captains, then the others of the table as bare records, for the windows that show both.
int core_api::GamePlayer_GetCaptainInstanceCount() {
    return Guard([&] { return static_cast<int>(LockedCaptainTypes().size() + The<Captains>().Owned().size()); });
}

const CaptainInstance* core_api::GamePlayer_GetCaptainInstance(int captainID) {
    return Guard([&] { return LendCaptain(The<Captains>().Find(captainID)); });
}

const CaptainInstance* core_api::GamePlayer_GetCaptainInstanceByIndex(int index) {
    return Guard([&]() -> const CaptainInstance* {
        const std::vector<Captain>& owned = The<Captains>().Owned();
        // Must come before the signed comparison below: -1 is less than the owned count too, and
        // would read in front of the vector.
        if (index < 0) return nullptr;
        if (index < std::ssize(owned)) return LendCaptain(&owned[index]);
        // With 4 owned captains, index 3 is the last of them and index 4 the first locked type.
        // Recruiting one shifts the places after it, so an index is no lasting name for a captain.
        const std::vector<int> locked = LockedCaptainTypes();
        const size_t place = index - owned.size();
        return place < locked.size() ? Lend(CaptainInstance{.m_DataID = locked[place]}) : nullptr;
    });
}

core_api::Bool core_api::GamePlayer_IsCaptainLock(int captainID) {
    // An id that the table does not know counts as locked too.
    return Guard([&] { return !The<Captains>().Find(captainID); });
}

int core_api::GamePlayer_GetIdleCaptainCount() {
    return Guard([&]() -> int { return static_cast<int>(IdleCaptains().size()); });
}

void core_api::GamePlayer_GetIdleCaptains(int capacity, int* count, int* ids) {
    Guard([&] { Store(count, CopyOut(IdleCaptains(), capacity, ids)); });
}

// The troop's id is written only when a troop has the captain; for an idle one the client's
// variable keeps its value. State 0 of the troop means in use, and every other state reads as in
// battle.
int core_api::GamePlayer_GetCaptainState(int, int captainID, int* troopId) {
    return Guard([&]() -> int {
        const Troop* troop = The<Troops>().WithCaptain(captainID);
        if (!troop) return static_cast<int>(CaptainState::CAPTAIN_STATE_IDLE);
        Store(troopId, troop->id);
        return static_cast<int>(troop->state == 0 ? CaptainState::CAPTAIN_STATE_IN_USE
                                                  : CaptainState::CAPTAIN_STATE_IN_BATTLE);
    });
}

int core_api::GameData_GetStarExperienceCount() {
    return starTable.Count();
}

const StarExperienceLV* core_api::GameData_GetStarExperience(int stars) {
    return starTable.Find(stars);
}

const StarExperienceLV* core_api::GameData_GetStarExperienceByIndex(int index) {
    return starTable.At(index);
}

const CaptainBlueLV* core_api::GameData_GetCaptainBlueLV(int lv) {
    return LendLevel(lv, 0);
}

const CaptainPurpleLV* core_api::GameData_GetCaptainPurpleLV(int lv) {
    return LendLevel(lv, 1);
}

const CaptainOrangeLV* core_api::GameData_GetCaptainOrangeLV(int lv) {
    return LendLevel(lv, 2);
}

// The cap that the captain's stars allow now, which a promotion can raise; 0 when the captain is
// not owned.
int core_api::GamePlayer_GetCaptainMaxLV(int captainID) {
    return Guard([&]() -> int {
        const Captain* captain = The<Captains>().Find(captainID);
        return captain ? The<Captains>().LevelCap(*captain) : 0;
    });
}

// The top of the level table, the same for every captain, and so the argument is ignored.
int core_api::GamePlayer_GetCaptainTableMaxLV(int) {
    return Guard([&] { return The<Captains>().TopLevel(); });
}

int core_api::GamePlayer_GetCaptainCombatPoint(int captainID) {
    return Guard([&]() -> int {
        const Captain* captain = The<Captains>().Find(captainID);
        return captain ? The<Captains>().CombatPoints(*captain) : 0;
    });
}

int core_api::GamePlayer_GetCaptainMaxShipCount(int captainsSize, const int* captains) {
    return Guard([&] { return The<Troops>().CapacityBeyondCentre(CopyIn(captainsSize, captains)); });
}

// A captain's type is also its data id, so a known type comes back unchanged and an unknown one
// gives 0.
int core_api::GamePlayer_GetCaptainDataID(int captainType, int, int) {
    return captainTable.Find(captainType) ? captainType : 0;
}

core_api::Bool core_api::GamePlayer_GetCaptainIdByRankItem(int itemID, int* captainID) {
    const CaptainTypeData* type =
        captainTable.FindIf([=](const CaptainTypeData& row) { return row.m_MedalItem == itemID; });
    // Without a match the client's variable is left alone, and only the returned value tells.
    if (type) Store(captainID, type->m_ID);
    return type != nullptr;
}

core_api::Bool core_api::GamePlayer_GetSkill_SLG(int captainID, int skillType, int capacity, int* count, int* ids) {
    return Guard([&]() -> Bool {
        const Captain* captain = The<Captains>().Find(captainID);
        std::vector<int> skills = captain ? The<Captains>().Skills(*captain) : std::vector<int>{};
        // The ids name the row of a skill at its present level, and the type is read from that
        // row.
        std::erase_if(skills, [=](int skill) { return skillTable.Get(skill).m_SkillType != skillType; });
        Store(count, CopyOut(skills, capacity, ids));
        return captain != nullptr;
    });
}

// A captain not yet owned is shown as level 1 with no experience. Only an id outside the table
// fails, and then nothing is written.
core_api::Bool core_api::GamePlayer_GetGaptainExpRange(int captainID, int* level, int* from, int* to, int* showExp) {
    return Guard([&]() -> Bool {
        if (!captainTable.Find(captainID)) return false;
        const Captains& captains = The<Captains>();
        const Captain* captain = captains.Find(captainID);
        const int reached = captain ? captains.Level(*captain) : 1;
        const int start = captains.ExperienceFor(captainID, reached);
        Store(level, reached);
        Store(from, start);
        // At the top level ExperienceFor clamps the next level back, so both ends of the range are
        // equal.
        Store(to, captains.ExperienceFor(captainID, reached + 1));
        // Counts from the start of the level: a total of 250 where the level starts at 200 shows
        // 50.
        Store(showExp, captain ? captain->experience - start : 0);
        return true;
    });
}

// Two answers in one: the experience still missing up to the star cap is returned, and the number
// of these items that covers it goes to `number`. Both are 0 for a captain not owned.
int core_api::GamePlayer_GetGaptainGoTopExp(int captainID, int itemID, int* number) {
    return Guard([&]() -> int {
        const Captains& captains = The<Captains>();
        const Captain* captain = captains.Find(captainID);
        Store(number, captains.ItemsToCap(captainID, itemID));
        return captain ? captains.ExperienceFor(captainID, captains.LevelCap(*captain)) - captain->experience : 0;
    });
}

core_api::Bool core_api::GamePlayer_CaptainUnlock(int captainID, int itemID, int, OnRespNotifyCallBack_Int3 callback) {
    return Request([=] { return The<Captains>().Unlock(captainID, itemID); },
                   [=](Result result) { Call(callback, result, captainID, itemID); });
}

core_api::Bool core_api::GamePlayer_CaptainAddExp(int captainID, int itemID, int number,
                                                  OnRespNotifyCallBack_Int3 callback) {
    return Request([=] { return The<Captains>().UseExperienceItems(captainID, itemID, number); },
                   [=](Result result) { Call(callback, result, captainID, itemID); });
}

core_api::Bool core_api::GamePlayer_CaptainSkillLvUp(int captainID, int itemID, int,
                                                     OnRespNotifyCallBack_Int3 callback) {
    // The skill that rises is drawn at random in RaiseSkill, and the callback does not name it;
    // the client finds it in the captain's record.
    return Request([=] { return The<Captains>().RaiseSkill(captainID, itemID); },
                   [=](Result result) { Call(callback, result, captainID, itemID); });
}

core_api::Bool core_api::GamePlayer_CaptainSkillWakeUp(int captainID, OnRespNotifyCallBack_Int2 callback) {
    return Request([=] { return The<Captains>().Awaken(captainID); },
                   [=](Result result) { Call(callback, result, captainID); });
}

core_api::Bool core_api::GamePlayer_CaptainItemTrade(int captainID, int itemID, int number,
                                                     OnRespNotifyCallBack_Int2 callback) {
    return Request([=] { return The<Captains>().TradeMedals(captainID, itemID, number); },
                   [=](Result result) { Call(callback, result, captainID); });
}

core_api::Bool core_api::GamePlayer_CaptainRankUp(int captainID, int itemsSize, const int* items,
                                                  OnRespNotifyCallBack_Int3 callback) {
    // The client's array is copied into the closure here, so the work does not depend on that
    // pointer later. `gained` carries the star experience from the first step to the second, and
    // Promote sets it only when it succeeds.
    return RequestWith<int>([=, items = CopyIn(itemsSize, items)](
                                int& gained) { return The<Captains>().Promote(captainID, items, gained); },
                            [=](Result result, int& gained) { Call(callback, result, captainID, gained); });
}

core_api::Bool core_api::GamePlayer_IsCaptainSkillWakeUp(int captainID) {
    return Guard([&] { return The<Captains>().CanAwaken(captainID); });
}

core_api::Bool core_api::GamePlayer_IsCaptainItemTrade(int captainID, int itemID, int number) {
    // The same check that TradeMedals begins with, so the answer agrees with the trade as long as
    // the wallet does not change between.
    return Guard([&] { return The<Captains>().CheckMedalTrade(captainID, itemID, number) == kSuccess; });
}
