/*
 * Answers questions about technologies from the core's rows and the player's snapshot, sends
 * research requests and passes the core's answers to the registered callbacks. Page queries walk
 * GroupIDList, so GetAllGroupID has to run first; queries for the player's level walk mytechID,
 * which is as fresh as the last RefreshMyTech. Each request gives the core a static function that
 * checks the result, tells the player of a refusal and, on success, runs the one callback held for
 * that kind of answer.
 */
#include "client/research/TechnologyManager.h"

#include <algorithm>

#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/core_bridge/facades/home/SysPluginTech.h"
#include "client/research/UI_Tech_Mgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/GameResult.h"
#include "platform/base/Format.h"

namespace {

constexpr TextId kResearchComplete{203030008};
constexpr TextId kResearchCancelled{102003005};
constexpr TextId kResearchFirst{202030008};

// The research groups that open the gathering of a resource: Gold Refining and Dark Matter Traps.
constexpr int kGoldResource = 3;
constexpr int kDarkMatterResource = 4;
constexpr int kGoldRefining = 7;
constexpr int kDarkMatterTraps = 9;

// Pages beyond those of `TechGather`.
constexpr int kFirstStationPage = 31;
constexpr int kLastStationPage = 35;
constexpr int kFirstHomeTab = 101;
constexpr int kSecondHomeTab = 102;

// The veil over a research started, which its answer ends, a refusal or a late one included: the window that sent it
// has closed, and until the answer the tree would read the level as not begun and take a second request.
TimeoutManager::Waits g_ResearchSent;

/// Sends a research under the veil; one that could not be sent lets the player go on at once.
bool SentUnderVeil(int id, OnRespNotifyCallBack_Int2 answer) {
    // The wait begins before the request goes out, so an answer that arrives during the call
    // already finds one to end. If nothing was sent, no answer will come, and the wait has to be
    // ended here.
    g_ResearchSent.Start(true);
    if (SysPluginTech::TechResearch(id, answer, false)) return true;
    g_ResearchSent.EndLast();
    return false;
}

// Keeps the order in which values are first met and drops repeats.
void AppendOnce(std::vector<int>& list, int value) {
    if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

// Gives at most one row for each group, in the order of GroupIDList. The page is read from the
// first level alone, and a group without such a row is skipped. Before the groups are loaded the
// result is empty.
std::vector<TechData> FirstLevelsOnPage(int gather) {
    std::vector<TechData> rows;
    for (const int group : TechnologyManager::GroupIDList) {
        const Maybe<TechData> first = SysPluginTech::GetTechFirstLvDataByGroup(group);
        if (first && first->m_Gather == gather) rows.push_back(*first);
    }
    return rows;
}

}  // namespace

TechnologyManager& TechnologyManager::Instance() {
    static TechnologyManager instance_;
    return instance_;
}

void TechnologyManager::RefreshMyTech() {
    // The snapshot is rebuilt from nothing, so an id that a higher level has replaced does not
    // linger beside the new one.
    mytechID.clear();
    for (int index = 0, count = SysPluginTech::GetPlayerTechInfoCount(); index < count; ++index) {
        if (const Maybe<TechInfo> held = SysPluginTech::GetPlayerTechInfoByIndex(index)) mytechID.push_back(held->ID);
    }
}

void TechnologyManager::GetAllGroupID() {
    SysPluginTech::GetTechAllGroupID(CoreCallback<&OnGetAllGroupID>);
}

// The span only refers to the caller's memory, so the ids are copied. Count and list are both
// filled before the callback runs, which lets it use the page queries at once.
void TechnologyManager::OnGetAllGroupID(std::span<const int> groups) {
    GroupCount = CountOf(groups);
    GroupIDList.assign(groups.begin(), groups.end());
    OnGetAllGroupIDComplete(GroupIDList);
}

Maybe<TechData> TechnologyManager::GetTechDataByID(int _ID) {
    return SysPluginTech::GetTechDataByID(_ID);
}

Maybe<TechData> TechnologyManager::GetTechDataByIndex(int index) {
    return SysPluginTech::GetTechDataByIndex(index);
}

Maybe<TechData> TechnologyManager::GetTechFirstLvDataByGroup(int group) {
    return SysPluginTech::GetTechFirstLvDataByGroup(group);
}

Maybe<TechData> TechnologyManager::GetNextLevelData(int ID) {
    return SysPluginTech::GetNextTechDataByID(ID);
}

void TechnologyManager::GetTechGroupLv(int group, int& out_min_lv, int& out_max_lv) {
    SysPluginTech::GetTechGroupLv(group, out_min_lv, out_max_lv);
}

std::vector<TechData> TechnologyManager::GetDataListByGroup(int group) {
    int lowest = 0;
    int highest = 10;
    GetTechGroupLv(group, lowest, highest);
    std::vector<TechData> levels;
    // Levels are counted from 1 whatever the lowest is: a range of 1 to 10 asks for levels 1 to
    // 10. A level without a row is left out, so a position in the result need not equal the level
    // minus one.
    for (int level = 1; level <= highest - lowest + 1; ++level) {
        if (const Maybe<TechData> row = GetDataByGroupAndLv(group, level)) levels.push_back(*row);
    }
    return levels;
}

// Relies on a group's ids being consecutive: if the first level has id 501, level 3 is 501 + 3 - 1
// = 503. The id is not checked against the group, so lv has to lie within the group's levels.
Maybe<TechData> TechnologyManager::GetDataByGroupAndLv(int group, int lv) {
    const Maybe<TechData> first = GetTechFirstLvDataByGroup(group);
    return first ? GetTechDataByID(first->m_ID + lv - 1) : std::nullopt;
}

std::vector<int> TechnologyManager::GetNextTechDataByGroup(int group) {
    std::vector<int> next;
    for (const TechData& level : GetDataListByGroup(group)) {
        for (const int id : level.m_BackTechID) {
            // A 0 marks an unused slot. Several levels may lead to the same technology, which is
            // then listed once.
            if (id != 0) AppendOnce(next, id);
        }
    }
    return next;
}

std::vector<int> TechnologyManager::GetSubGatherList(int _gather) {
    std::vector<int> subPages;
    for (const TechData& row : FirstLevelsOnPage(_gather)) AppendOnce(subPages, row.m_SubGather);
    return subPages;
}

std::vector<int> TechnologyManager::GetTechListByGather(int gather) {
    std::vector<int> ids;
    for (const TechData& row : FirstLevelsOnPage(gather)) ids.push_back(row.m_ID);
    return ids;
}

// Page 33 gives STATION_TECH, pages 1 to 6 and the two home tabs give TECH, and a guild page such
// as 21 gives MAX.
SequenceType::Type TechnologyManager::GetSeqTypeByTechData(const TechData& techData) {
    const int page = techData.m_Gather;
    if (page >= kFirstStationPage && page <= kLastStationPage) return SequenceType::STATION_TECH;
    const bool isOwnTree =
        page >= static_cast<int>(TechGather::Economic) && page <= static_cast<int>(TechGather::Talent);
    return isOwnTree || page == kFirstHomeTab || page == kSecondHomeTab ? SequenceType::TECH : SequenceType::MAX;
}

// Returns the first match, which is enough because the snapshot holds one level for each group
// begun. A group not begun gives none.
Maybe<TechData> TechnologyManager::GetCurrentLevelTechDataByGroup(int group) const {
    for (const int id : mytechID) {
        const Maybe<TechData> held = GetTechDataByID(id);
        if (held && held->m_Group == group) return held;
    }
    return std::nullopt;
}

bool TechnologyManager::MayGather(int resourceType, bool say) {
    const int group = resourceType == kGoldResource         ? kGoldRefining
                      : resourceType == kDarkMatterResource ? kDarkMatterTraps
                                                            : 0;
    // Resource types other than the two above need no research, so they are allowed without
    // touching the snapshot.
    if (group == 0) return true;
    // Renewed here so that a research finished since the last snapshot counts. Holding any level
    // of the group is enough.
    RefreshMyTech();
    if (GetCurrentLevelTechDataByGroup(group)) return true;
    if (say) {
        const Maybe<TechData> research = GetTechFirstLvDataByGroup(group);
        Msg::Show(Format::Text(kResearchFirst, research ? Format::GetTextData(research->m_NameID) : std::string()));
    }
    return false;
}

// A group of -1 stands for no group and skips the search. SelfLevelByGroup turns an empty result
// into a default row's level.
Maybe<TechData> TechnologyManager::SelfDataByGroup(int group) const {
    return group == -1 ? std::nullopt : GetCurrentLevelTechDataByGroup(group);
}

// Compares the snapshot's level with the top one, so a level gained since the last RefreshMyTech
// is not yet seen.
bool TechnologyManager::CheckMaxLV(int group) const {
    int lowest = 0;
    int highest = 0;
    GetTechGroupLv(group, lowest, highest);
    return SelfLevelByGroup(group) == highest;
}

bool TechnologyManager::CheckPreparation(int nextid) {
    return SysPluginTech::Tech_IsCanResearch(nextid);
}

bool TechnologyManager::IsCanResearchByBuild(int TechID) {
    return SysPluginTech::Tech_IsCanResearchByBuild(TechID, CoreCallback<&CheckFrontByBuild>);
}

bool TechnologyManager::IsCanResearchByTech(int TechID) {
    return SysPluginTech::Tech_IsCanResearchByTech(TechID, CoreCallback<&CheckFrontByTech>);
}

// An empty list is not passed on, so it does not clear a list that an earlier check gave the
// window.
void TechnologyManager::CheckFrontByBuild(std::span<const int> missing) {
    if (!missing.empty() && UI_Tech_Mgr::instance)
        UI_Tech_Mgr::instance->SetFrontBuildList({missing.begin(), missing.end()});
}

void TechnologyManager::CheckFrontByTech(std::span<const int> missing) {
    if (!missing.empty() && UI_Tech_Mgr::instance)
        UI_Tech_Mgr::instance->SetFrontTechList({missing.begin(), missing.end()});
}

bool TechnologyManager::ResourceCheck(const TechData& _data) {
    for (size_t slot = 0; slot < _data.m_TechCostType.size(); ++slot) {
        const int type = _data.m_TechCostType[slot];
        // Type 0 is an unused cost slot. Holding exactly the cost is enough: 500 in stock pays for
        // 500.
        if (type != 0 && SysPlugin::instance->Resource->GetResourceValue(type) < _data.m_TechCostValue[slot])
            return false;
    }
    return true;
}

int TechnologyManager::GetTechFreeTime() {
    return SysPluginTech::GetTechResearchFreeTime();
}

bool TechnologyManager::isResearching() {
    const Maybe<SequenceData> job = SysPluginSequence::GetSequenceData(SequenceType::TECH);
    if (!job) return false;
    sqdata = job;
    ResearchingID = job->id;
    return true;
}

// Unlike the overload without a type, this only asks and leaves sqdata and ResearchingID alone.
bool TechnologyManager::isResearching(SequenceType::Type seqType) {
    return static_cast<bool>(SysPluginSequence::GetSequenceData(seqType));
}

bool TechnologyManager::TechResearch(int ID) {
    return SentUnderVeil(ID, CoreCallback<&ShowTechResearchResult>);
}

bool TechnologyManager::TechQuickResearch(int ID) {
    return SysPluginTech::TechResearch(ID, CoreCallback<&ShowQuickResearchResult>, true);
}

bool TechnologyManager::TechQuickResearch(int ID, Action<int, int> onAnswer) {
    // Stored before sending, so an answer during the call finds it. When nothing was sent it is
    // dropped again, or the answer to a later quick request would run it. There is one slot, so a
    // newer request replaces an action still waiting.
    quickAnswer = std::move(onAnswer);
    if (TechQuickResearch(ID)) return true;
    quickAnswer = nullptr;
    return false;
}

// Sends the same request as TechResearch; the difference lies in the answer, which announces the
// completion and runs the quick-finish callback.
bool TechnologyManager::TechFreeResearch(int ID) {
    return SentUnderVeil(ID, CoreCallback<&ShowFreeResearchResult>);
}

bool TechnologyManager::CancelTechResearch(int ID) {
    return SysPluginTech::CancelTechResearch(ID, CoreCallback<&CancelTechResearchResult>);
}

void TechnologyManager::LoadTechScene() {
    FlowMgr::instance->LoadScene(Scene::Tech);
}

// quickAnswer stays as well: it belongs to a single request and not to a registered listener.
void TechnologyManager::UnregisterAllCallBack() {
    QuickResearchcb = TechResearchcb = nullptr;
    Seqcb = cancelresearch = nullptr;
}

void TechnologyManager::RegisterSeqCompleteNotifyResp() {
    SysPluginSequence::Instance()->RegistSeqCompleteNotify(&SeqCompleteNotifyResp);
}

void TechnologyManager::RemoveSeqCompleteNotifyResp() {
    SysPluginSequence::Instance()->RemoveSeqCompleteNotify(&SeqCompleteNotifyResp);
}

// BASIC_SUCCESS alone passes; BASIC_CHECK_SUCCESS, despite its name, is treated as a refusal here.
bool TechnologyManager::CheckSuccess(int result) {
    // A refusal is told in the words of its code ("That level cannot be researched now."), not by the code.
    if (result != GameResult::BASIC_SUCCESS) Msg::ShowResult(result);
    return result == GameResult::BASIC_SUCCESS;
}

void TechnologyManager::ShowTechResearchResult(int tech_id, int result) {
    g_ResearchSent.EndOne();
    if (CheckSuccess(result)) TechResearchcb(tech_id, result);
}

// Ends no wait, because a quick request starts none. quickAnswer stands outside the check so that
// the requester also learns of a refusal, which the shared callback never hears.
void TechnologyManager::ShowQuickResearchResult(int tech_id, int result) {
    if (CheckSuccess(result)) QuickResearchcb(tech_id, result);
    quickAnswer.CallOnce(tech_id, result);
}

void TechnologyManager::ShowFreeResearchResult(int tech_id, int result) {
    // Has to come before the early return below, or a refusal would leave the veil up.
    g_ResearchSent.EndOne();
    if (!CheckSuccess(result)) return;
    // The row is needed for the message alone; the callback runs even if the id is unknown.
    if (const Maybe<TechData> tech = GetTechDataByID(tech_id)) {
        Msg::Show(
            Format::Fill(SysPlugin::Sys_GetTextData(kResearchComplete), SysPlugin::Sys_GetTextData(tech->m_NameID)));
    }
    QuickResearchcb(tech_id, result);
}

// The core's answer carries no technology id, so the callback receives the result code and its
// owner has to know which research was cancelled.
void TechnologyManager::CancelTechResearchResult(int result) {
    Debuger::Log(fmt::format("CancelTechResult!!! : {} , {}", result, ResulttoString(result)));
    if (!CheckSuccess(result)) return;
    Msg::Show(kResearchCancelled);
    cancelresearch(result);
}

void TechnologyManager::SeqCompleteNotifyResp(std::span<const int> triples) {
    // The first number is the queue type and the second the job's id; anything shorter is ignored,
    // and later numbers are not read.
    if (triples.size() < 2) return;
    const int id = triples[1];
    Debuger::Log(fmt::format("TechSeqCompleteNotifyResp ID: {}", id));
    switch (triples[0]) {
        case SequenceType::TECH:
        case SequenceType::DRAWING_TECH_SHIP:
        case SequenceType::DRAWING_TECH_MODULE:
        // The four research queues share one callback, which gets the id but not the queue it came
        // from.
        case SequenceType::STATION_TECH: Seqcb(id); break;
        default: break;
    }
}

// Serves the log; a code not listed here appears as its number.
std::string TechnologyManager::ResulttoString(int result) {
    switch (result) {
        case GameResult::BASIC_NONE: return "BASIC_NONE";
        case GameResult::BASIC_ERROR: return "BASIC_ERROR";
        case GameResult::BASIC_FAIL: return "BASIC_FAIL";
        case GameResult::BASIC_SUCCESS: return "BASIC_SUCCESS";
        case GameResult::BASIC_CHECK_SUCCESS: return "BASIC_CHECK_SUCCESS";
        case GameResult::BASIC_INVALID: return "BASIC_INVALID";
        default: return std::to_string(result);
    }
}
