#pragma once

#include <map>
#include <vector>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/TextId.h"
#include "client/events/special/UI_SV_ActivityTypeBase.h"

class UniversalButton;

void SysPluginActivityClaim(int activityID, int position, OnRespNotifyCallBack_Int2 answer);
namespace ui {
class ScrollView;
}  // namespace ui

/// What the pages of score, quest and check-in activities share: the top of the page and a table of rows made from
/// "Center/MissionItem". The rows are keyed by a group and then by activity; these pages hold one activity.
class UI_SV_ActivityListPage : public UI_SV_ActivityTypeBase {
public:
    void EnterPage(const ActivityData& aData) override;
    void ExitPage() override;
    void RefreshRedPoint() override {}
    /// Every row again, but while a claim waits: its answer reads them all, and until then the claimed row stays grey.
    void RefreshContent() override;

    /// The reward pop-up, then the tab's red point and every row again.
    static void ShowRewardAnswer(int result, int dropID, Ref<UI_SV_ActivityListPage> page);
    /// The positions of the positive entries of a list.
    static std::vector<int> PositivePositions(const std::array<int, 20>& list);
    /// Sends one claim for the page's activity, unless one waits.
    template <class Page>
    void SendClaim(int position) {
        if (std::exchange(m_ClaimWaiting, true)) return;
        SysPluginActivityClaim(CurActivityData->m_ID, position, CoreCallback<&Page::OnRespGetRewardActivity>);
    }

    Ref<ui::Table> m_Table;
    /// A claim is on its way; a second one waits for its answer. Leaving the page forgets it, so that a lost
    /// answer blocks nothing.
    bool m_ClaimWaiting = false;

protected:
    /// The outer key the page files its list under, and the entries of the list.
    virtual int FilingKey() const = 0;
    virtual std::vector<int> ListEntries() const = 0;
    virtual int ReadingKey() const { return 0; }
    virtual void InitTable();
    virtual void InitObjExtra() {}
    /// Makes row k under the table.
    virtual void AddRow(int k, int entry) = 0;
    virtual void RefreshRows() = 0;

    void InitDic();
    void InitObj();
    const std::vector<int>* GetQuestList() const;
    Ref<Node> CloneRow();
    void OnFixedStep() override;

    std::map<int, std::map<int, std::vector<int>>> m_ScoreDic;
    Ref<ui::Label> m_Lbl_ActivityPeriod, m_Lbl_ActivityRemainingTime;
    Ref<Node> m_OriginalObj, m_BtnInfo;
    Ref<ui::ScrollView> m_Scrollview;
    int CurActiveMissionTabIdx = 0;
};

/// The parts of one row of these pages.
struct MissionRowParts {
    Ref<ui::Label> title, content;
    Ref<UniversalButton> button;
    Ref<Node> stateMark, rewardTemplate;

    void Find(const Ref<Node>& row);
    /// Taken: the mark in place of the button.
    void ShowTaken();
    /// Still to do once the round has ended: the mark says that the event is over, and nothing sends the player to
    /// do what no longer counts.
    void ShowOver();
    /// While a round has ended and collects its results.
    static bool RoundOver(const ActivityData& activity);
    /// A caption and an action; an empty action leaves the button without one.
    void ShowButton(int status, TextId caption, Action<> action);
};
