/*
 * Offers the tutorial's progress and its tables as flat functions. Questions about progress go to
 * the shared Tutorial domain, while the other lookups read the tables directly. Finishing a step
 * is the one entry that changes the player's progress. Casts and guide pages are fetched in two
 * steps, a count and then a copy, so that the caller can size its array in between.
 */
#include <algorithm>
#include <span>
#include <vector>

#include "core_api/Callbacks.h"
#include "core_api/Entry.h"
#include "core_api/Tutorial.h"
#include "core_api/records/TutorialRecords.h"
#include "offline_core/frame/Guard.h"
#include "offline_core/tutorial/Tutorial.h"

using namespace offline;

namespace {

std::span<const int> Cast(int id) {
    const TutorialCast* row = tutorialCastTable.Find(id);
    // The span views the table's own row without copying it. A missing row gives an empty span, so
    // it counts as 0 pieces and needs no check by the callers.
    return row ? std::span<const int>(row->m_Pieces) : std::span<const int>();
}

int CastCount(int id) {
    return static_cast<int>(Cast(id).size());
}

void CopyCast(int id, int capacity, int* count, int* ids) {
    // With 5 pieces, a capacity of 3 copies 3, one of 9 copies 5, and a negative one copies none.
    // A null array also copies none, and the count stored is then 0 rather than the number
    // available.
    const int copied = ids ? std::clamp(capacity, 0, CastCount(id)) : 0;
    std::copy_n(Cast(id).begin(), copied, ids);
    Store(count, copied);
}

/// The pages with which the guides of one type begin.
std::vector<int> FirstPages(int guideType) {
    std::vector<int> pages;
    for (const TutorData& page : guideTable) {
        // Pages numbered 0 and 1 both count as a beginning; later pages are left out.
        if (page.m_GuideType == guideType && page.m_Page <= 1) pages.push_back(page.m_ID);
    }
    return pages;
}

}  // namespace

int core_api::GamePlayer_GetTutorialFlag() {
    // This is a step group, not a step id; GameData_Tutorial_GetFirstIDByGroupID leads from it to
    // a step.
    return The<Tutorial>().CurrentGroup();
}

core_api::Bool core_api::GamePlayer_CheckTutorialFnish(int tutorialID) {
    return The<Tutorial>().IsFinished(tutorialID);
}

core_api::Bool core_api::GamePlayer_CheckTutorialFlag(OnRespNotifyCallBack_Int2 callback, int flag) {
    // Checks nothing: the work just succeeds, and the flag goes back to the callback as it came.
    return Read([] { return kSuccess; }, [=](Result result) { Call(callback, result, flag); });
}

core_api::Bool core_api::GamePlayer_StartTutorial(int tutorialID, OnRespNotifyCallBack_Int callback) {
    // Only checks that the step exists and records nothing; progress moves on in
    // GamePlayer_FinishTutorial.
    return Read(callback, [=] { return tutorialStepTable.Find(tutorialID) ? kSuccess : kInvalid; });
}

core_api::Bool core_api::GamePlayer_FinishTutorial(int tutorialID, OnRespNotifyCallBack_Int2 callback) {
    constexpr int kNoReward = 0;
    // Finishing one step marks its whole group, and repeating it succeeds without adding the group
    // again. An unknown step gives kInvalid.
    return Request([=] { return The<Tutorial>().Finish(tutorialID); },
                   [=](Result result) { Call(callback, result, kNoReward); });
}

int core_api::GameData_Tutorial_GetFirstIDByGroupID(int groupID) {
    const TutorialData* first =
        tutorialStepTable.FindIf([=](const auto& row) { return row.m_EventGroupID == groupID; });
    return first ? first->m_ID : 0;
}

const TutorialData* core_api::GameData_GetTutorialData(int id) {
    return tutorialStepTable.Find(id);
}

const TutorialData* core_api::GameData_GetStepData(int tutorialID, int step) {
    // Here tutorialID is compared with m_EventID, while GameData_GetTutorialData takes a row's id,
    // so the two expect different numbers.
    return tutorialStepTable.FindIf(
        [=](const auto& row) { return row.m_EventID == tutorialID && row.m_StepID == step; });
}

core_api::Bool core_api::GameData_GetEventStepCount(int tutorialID, int* stepCount) {
    // Steps are rows that share an event id, so an event without rows stores 0 and returns false.
    const auto count = static_cast<int>(std::ranges::count(tutorialStepTable, tutorialID, &TutorialData::m_EventID));
    Store(stepCount, count);
    return count > 0;
}

core_api::Bool core_api::GameData_GetNextEventGroupID(int tutorialID, int* nextEventGroup) {
    const TutorialData* step = tutorialStepTable.Find(tutorialID);
    // Takes a row with a greater group id, not the nearest one by comparison, so it relies on the
    // table listing groups in rising order: from group 1 in 1, 1, 2, 3 it gives 2. Testing step
    // inside the condition makes an unknown step match nothing.
    const TutorialData* next =
        tutorialStepTable.FindIf([=](const auto& row) { return step && row.m_EventGroupID > step->m_EventGroupID; });
    Store(nextEventGroup, next ? next->m_EventGroupID : 0);
    return next != nullptr;
}

const TutorialTextData* core_api::GameData_GetTutorialTextData(int id) {
    return tutorialTextTable.Find(id);
}

const TutorialShip* core_api::GameData_GetTutorialShip(int id) {
    return tutorialShipTable.Find(id);
}

int core_api::GameData_GetTutorialSpineSec1Count() {
    // All casts share one table, and the row's id tells them apart. This count is the capacity
    // that the matching copy entry needs to deliver everything.
    return CastCount(TutorialCast::kSpineSection1);
}

int core_api::GameData_GetTutorialSpineSec2Count() {
    return CastCount(TutorialCast::kSpineSection2);
}

int core_api::GameData_GetTutorialStory1Count() {
    return CastCount(TutorialCast::kStory1);
}

int core_api::GameData_GetTutorialStory2Count() {
    return CastCount(TutorialCast::kStory2);
}

int core_api::GameData_GetTutorialStory3Count() {
    return CastCount(TutorialCast::kStory3);
}

void core_api::GameData_GetTutorialSpineSec1(int capacity, int* count, int* ids) {
    CopyCast(TutorialCast::kSpineSection1, capacity, count, ids);
}

void core_api::GameData_GetTutorialSpineSec2(int capacity, int* count, int* ids) {
    CopyCast(TutorialCast::kSpineSection2, capacity, count, ids);
}

void core_api::GameData_GetTutorialStory1(int capacity, int* count, int* ids) {
    CopyCast(TutorialCast::kStory1, capacity, count, ids);
}

void core_api::GameData_GetTutorialStory2(int capacity, int* count, int* ids) {
    CopyCast(TutorialCast::kStory2, capacity, count, ids);
}

void core_api::GameData_GetTutorialStory3(int capacity, int* count, int* ids) {
    CopyCast(TutorialCast::kStory3, capacity, count, ids);
}

const TutorData* core_api::GameData_GetTutorData(int id) {
    return guideTable.Find(id);
}

void core_api::GameData_GetTutorNumByGroupID(int groupID, int* count) {
    // Counts with the same FirstPages that the list entry copies from, so the two agree.
    Guard([&] { Store(count, static_cast<int>(FirstPages(groupID).size())); });
}

core_api::Bool core_api::GameData_GetTutorListByGroupID(int groupID, int* ids) {
    return Guard([&]() -> Bool {
        const std::vector<int> pages = FirstPages(groupID);
        // Returning here leaves the array untouched, so false means that there is nothing in it to
        // read.
        if (!ids || pages.empty()) return false;
        // No capacity is passed in, so the array must have room for as many ids as
        // GameData_GetTutorNumByGroupID reports for the group.
        std::ranges::copy(pages, ids);
        return true;
    });
}
