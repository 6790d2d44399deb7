#pragma once

#include <string>
#include <vector>

#include "core_api/records/ActivityRecords.h"
#include "platform/base/Task.h"
#include "platform/scene/Component.h"

class InfiniteScrollView;
class UI_Rank_RankItem1;
namespace ui {
class Label;
}  // namespace ui

/// The list of an activity's ranking, which loads further pages as it is scrolled to its end, and the pinned row of
/// the player's own rank. The special activity window and the score event's page both show their rankings with it.
class UI_SV_Activity_RankingContent : public engine::Component {
public:
    /// Loads the list's body (`bodyPath`: "RankInfo/InfiniteScrollView" and "RankInfo/MyInfo") under this node.
    void SetUp();
    void SetNoLeaguesObj(Ref<ui::Label> label) { Lbl_NoLeagues = std::move(label); }
    /// An empty state of its own (an icon and the label): shown for a ranking without rows, kept while the own row
    /// is drawn.
    void SetEmptyObj(Ref<Node> empty) { emptyObj_ = std::move(empty); }
    void SetData(int activityID) { ActivityDataID = activityID; }

    void GenerateRankItems_(int sortType, int target);
    void GenerateMyRankInfo_(int sortType, int target);
    void ShowRankEmptyObject_();
    /// The own row as one without a rank (before the event opens).
    void ShowNoRank(int target);
    void OnScrollButtom();
    void OnNextRankDetailCallback();
    /// The cached rows from first to last; a short list whole.
    std::vector<RankingData> GetRankingData(int start, int end);

    int ActivityDataID = 0;
    int SortType = -1;
    int UserOrGuild = -1;
    int currentLoadDataIndex = 0;
    bool bLoadingRankdata = false;
    std::string bodyPath;
    Ref<InfiniteScrollView> List() const { return infiniteScrollView_; }
    Ref<UI_Rank_RankItem1> MyRow() const { return m_MyRow; }

private:
    void SetUpMy(const Ref<Node>& body);
    void GetRankData(int start, int end);
    Task AppendRows(int start, int end);
    void SetEmptyObjLabel_(int target);
    void SetUpNoRank_(int target);

    Ref<InfiniteScrollView> infiniteScrollView_;
    Ref<ui::Label> Lbl_NoLeagues;
    Ref<Node> emptyObj_;
    Ref<UI_Rank_RankItem1> m_MyRow;
};

/// The ranking panel of the special activity window: a personal tab and a guild tab over the list, and a button to
/// the rank prizes. Every tab click registers the list's handlers again, as other screens take the single slots.
/// While shown it is on the window stack, so the back key closes it and not the page under it.
class UI_SV_Activity_Ranking : public engine::Component {
public:
    void SetUp();
    void SetDataID(int activityID);
    void CloseUI();
    void OnSelectTab(Ref<Node> tab, int target);

    Ref<UI_SV_Activity_RankingContent> RankingContent;
    int ActivityDataID = 0;
    int currSelectTabIndex = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Ref<Node> SetTab(int target);
    void OnClickTab_(int target);

    Ref<Node> TabGrid, Obj_Tab;
    Ref<ui::Label> Lbl_NoLeagues;
};
