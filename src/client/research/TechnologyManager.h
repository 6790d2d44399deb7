#pragma once

#include <span>
#include <string>
#include <vector>

#include "core_api/enums/SequenceType.h"
#include "core_api/records/HomeRecords.h"
#include "core_api/records/TechRecords.h"
#include "platform/base/Delegate.h"
#include "platform/base/Maybe.h"

/// The pages of the technology trees.
enum class TechGather { None, Economic, PVE, Home, Ship, Army, Talent, GuildPolicy = 21, GuildArmy, GuildBuild };
enum class TechSubGather { None, Page1, Page2, Page3, Page4, Page5, Page6 };
/// How a technology shows in its tree.
enum class TechStatus { Lock, Developing, Normal, Upgradable, MaxLV };

/// The one way to the player's research. A technology is a group of rows, one for each level, with consecutive ids.
/// Levels are answered from a snapshot, which only RefreshMyTech renews.
class TechnologyManager {
public:
    static TechnologyManager& Instance();

    void RefreshMyTech();
    /// Loads the groups, which the page queries need, before it returns.
    void GetAllGroupID();
    int GetAllTechGroupCount() const { return GroupCount; }

    // The designer's rows

    static Maybe<TechData> GetTechDataByID(int _ID);
    static Maybe<TechData> GetTechDataByIndex(int index);
    static Maybe<TechData> GetTechFirstLvDataByGroup(int group);
    /// None at the top level.
    static Maybe<TechData> GetNextLevelData(int ID);
    static Maybe<TechData> GetNextLevelData(const TechData& current) { return GetNextLevelData(current.m_ID); }
    /// 0 for an unknown id.
    static int GetGroupByID(int ID) { return GetTechDataByID(ID).Or({}).m_Group; }
    static int GetGroupPositionByID(int ID) { return GetTechDataByID(ID)->m_GroupPosition; }
    static bool IsSameGroup(int techid1, int techid2) { return GetGroupByID(techid1) == GetGroupByID(techid2); }
    static void GetTechGroupLv(int group, int& out_min_lv, int& out_max_lv);
    static std::vector<TechData> GetDataListByGroup(int group);
    static Maybe<TechData> GetDataByGroupAndLv(int group, int lv);
    /// The technologies that any level of the group leads to.
    static std::vector<int> GetNextTechDataByGroup(int group);
    static std::vector<int> GetSubGatherList(int _gather);
    /// The first levels of the page's groups.
    static std::vector<int> GetTechListByGather(int gather);
    /// `MAX` for one that is not researched in a queue.
    static SequenceType::Type GetSeqTypeByTechData(const TechData& techData);

    // The player's state

    int SelfLevelByGroup(int group) const { return SelfDataByGroup(group).Or({}).m_LV; }
    Maybe<TechData> GetCurrentLevelTechDataByGroup(int group) const;
    Maybe<TechData> SelfDataByGroup(int group) const;
    /// Whether fleets may gather the resource of this type: gold and dark matter each wait for their research. When
    /// they may not and `say` is set, a toast names the research to make first.
    bool MayGather(int resourceType, bool say);
    bool CheckMaxLV(int group) const;
    static bool CheckPreparation(int nextid);
    /// These two hand what is missing to the technology window, if it is open.
    static bool IsCanResearchByBuild(int TechID);
    static bool IsCanResearchByTech(int TechID);
    static bool ResourceCheck(const TechData& _data);
    static bool CheckCost(const TechData& /*m_data*/) { return true; }
    static int GetTechFreeTime();
    /// Notes a running research in `sqdata` and `ResearchingID`; without one they stay as they were.
    bool isResearching();
    static bool isResearching(SequenceType::Type seqType);
    void UpdateSequenceData() { isResearching(); }

    // Requests. They say whether they were sent. A refusal is shown to the player and runs no callback.

    static bool TechResearch(int ID);
    /// Paid with credits, and finished at once.
    static bool TechQuickResearch(int ID);
    /// The same, and `onAnswer` hears the answer to this request, success or not, after the shared callback.
    static bool TechQuickResearch(int ID, Action<int, int> onAnswer);
    static bool TechFreeResearch(int ID);
    static bool CancelTechResearch(int ID);
    static void LoadTechScene();

    // Each of these holds one callback.

    void RegisterOnGetAllGroupIDComplete(Action<const std::vector<int>&> callback) {
        OnGetAllGroupIDComplete = std::move(callback);
    }
    /// The technology and the result of a quick or a free finish.
    void RegisterQuickResearchcb(Action<int, int> Quickcb) { QuickResearchcb = std::move(Quickcb); }
    void UnRegisterQuickResearchcb() { QuickResearchcb = nullptr; }
    void RegisterTechResearchcb(Action<int, int> TRcb) { TechResearchcb = std::move(TRcb); }
    void UnRegisterTechResearchcb() { TechResearchcb = nullptr; }
    /// The id of a finished research job of any kind; needs RegisterSeqCompleteNotifyResp.
    void RegisterUIseqcb(Action<int> UIcb) { Seqcb = std::move(UIcb); }
    void UnRegisterUIseqcb() { Seqcb = nullptr; }
    void RegisterCancelResearchcb(Action<int> cancelresearchcb) { cancelresearch = std::move(cancelresearchcb); }
    void UnRegisterCancelResearchcb() { cancelresearch = nullptr; }
    /// All but the group list's.
    void UnregisterAllCallBack();
    static void RegisterSeqCompleteNotifyResp();
    static void RemoveSeqCompleteNotifyResp();

    // The core's answers

    static void ShowTechResearchResult(int tech_id, int result);
    static void ShowQuickResearchResult(int tech_id, int result);
    static void ShowFreeResearchResult(int tech_id, int result);
    static void CancelTechResearchResult(int result);
    static void OnGetAllGroupID(std::span<const int> groups);
    static void CheckFrontByBuild(std::span<const int> missing);
    static void CheckFrontByTech(std::span<const int> missing);
    static void SeqCompleteNotifyResp(std::span<const int> triples);

    /// For each group begun, the id of the level held.
    static inline std::vector<int> mytechID;
    static inline bool isTechPageOpen = false;
    static inline bool isTechWindowOpen = false;
    static inline std::vector<int> GroupIDList;
    static inline int GroupCount = 0;
    static inline int ResearchingID = 0;
    Maybe<SequenceData> sqdata;

private:
    static std::string ResulttoString(int result);
    /// Tells the player when it is not.
    static bool CheckSuccess(int result);

    static inline Action<const std::vector<int>&> OnGetAllGroupIDComplete;
    static inline Action<int, int> QuickResearchcb;
    static inline Action<int, int> TechResearchcb;
    static inline Action<int> Seqcb;
    static inline Action<int> cancelresearch;
    static inline Action<int, int> quickAnswer;
};
