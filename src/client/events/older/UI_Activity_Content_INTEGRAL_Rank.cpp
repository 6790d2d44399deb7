/*
 * Runs the ranking view of an activity, where a row of two tabs chooses the ranking and a
 * UI_SV_Activity_RankingContent draws it. InitObj wires the content and the tabs, then SetUp
 * stores the activity and selects a tab, which leads to OnClickTab_. That either shows the empty
 * state for an announced event or registers callbacks with the shared RankMgr and asks for the
 * ranking, whose results return through them.
 */
#include "client/events/older/UI_Activity_Content_INTEGRAL_Rank.h"

#include <array>

#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/events/RankMgr.h"
#include "client/events/activity/ActivityContentRewardCtrl.h"
#include "client/events/activity/ActivityItemsMgr.h"
#include "client/events/activity/EventTimeCtrl.h"
#include "client/events/special/UI_SV_Activity_Ranking.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/lists/InfiniteScrollView.h"
#include "client/ui/widgets/tabs/TopTabCtrl.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(UI_Activity_Content_INTEGRAL_Rank);

namespace {

// The position in this array is the tab's index, which is passed on as the userOrGuild value, so
// the order matters.
constexpr std::array<TextId, 2> kTargets{TextId{204000001}, TextId{200000002}};
constexpr std::string_view kBody = "prefabs/Activity/ActivityContent/Rank/Rank_List";

}  // namespace

void UI_Activity_Content_INTEGRAL_Rank::InitObj() {
    Instance = this;
    // Replaced only when the node is found, so an emptyObj_ assigned beforehand is kept.
    if (const Ref<Node> empty = Find("EmptyObject")) emptyObj_ = empty;
    if (emptyObj_) emptyLabel_ = emptyObj_->Find<ui::Label>("EmptyLabel");
    content_ = Find<UI_SV_Activity_RankingContent>("Content");
    if (content_) {
        // Set ahead of SetUp so that the path is in place when the content sets itself up.
        content_->bodyPath = std::string(kBody);
        content_->SetUp();
        content_->SetEmptyObj(emptyObj_);
        content_->SetNoLeaguesObj(emptyLabel_);
    }
    topTabCtrl_ = Find<TopTabCtrl>("Tab/TabTop");
    if (topTabCtrl_) topTabCtrl_->SetUp(kTargets, {this, &UI_Activity_Content_INTEGRAL_Rank::OnClickTab_});
}

void UI_Activity_Content_INTEGRAL_Rank::SetUp(int activityID) {
    if (!content_ || !content_->List()) return;
    hadSetScrollView = true;
    // Has to be stored before a tab is selected, because OnClickTab_ returns at once without
    // activity data.
    currActivityData_ = SysPluginActivity::GetActivityData(activityID);
    content_->SetData(activityID);
    // The tab row runs the click once, unless the tab is chosen already.
    if (topTabCtrl_) {
        topTabCtrl_->OnTabSelect(currSelectTabIndex);
    } else {
        // With no tab row in the prefab, the handler is called directly and the ranking still
        // loads.
        OnClickTab_(currSelectTabIndex);
    }
}

void UI_Activity_Content_INTEGRAL_Rank::ResetScrollview() {
    if (content_ && content_->List()) content_->List()->ScrollToTop(false);
    RankMgr::Instance().userOrGuild_ = currSelectTabIndex;
}

// Missing activity data or a missing time controller counts as not announced.
bool UI_Activity_Content_INTEGRAL_Rank::Announced() const {
    if (!currActivityData_) return false;
    const Shared<EventTimeCtrl> time = ActivityItemsMgr::Instance().GetTimeCtrl(currActivityData_->m_ID);
    return time && time->stateType == EventTimeStateType::ANNOUNCE;
}

// The veil waits for the ranking that a tab asks for, and for nothing else: the list's rows or its empty state end it.
void UI_Activity_Content_INTEGRAL_Rank::OnClickTab_(int index) {
    if (!content_ || !content_->List() || !currActivityData_) return;
    // Stored after the checks, so a tap that is ignored leaves the chosen tab as it was.
    currSelectTabIndex = index;
    if (Announced()) {
        ShowIfPresent(emptyObj_, true);
        // No ranking is requested here; the call ends in ShowNoRank, because GenerateMyRankInfo_
        // tests Announced() too.
        GenerateMyRankInfo_(SysPluginActivity::GetScoreActivitySortType(currActivityData_->m_ID), index);
        return;
    }
    ShowIfPresent(emptyObj_, false);
    RankMgr& ranks = RankMgr::Instance();
    // All three callbacks are in place before the request below, so its results can't arrive
    // without a receiver.
    ranks.RegisterOnGenerateRankItems({content_, &UI_SV_Activity_RankingContent::GenerateRankItems_});
    ranks.RegisterOnGenerateMyRankInfo({this, &UI_Activity_Content_INTEGRAL_Rank::GenerateMyRankInfo_});
    ranks.RegisterOnShowRankEmptyObject({this, &UI_Activity_Content_INTEGRAL_Rank::ShowRankEmptyObject_});
    ranks.rowsAsked.Start(true);
    ActivityContentRankCtrl::Instance().InitIntegralRankContentItems(index, currActivityData_->m_ID);
}

void UI_Activity_Content_INTEGRAL_Rank::GenerateMyRankInfo_(int sortType, int userOrGuild) {
    if (!content_) return;
    // Tested again because this is also a RankMgr callback, and the event may have become
    // announced since the request was sent.
    if (Announced()) {
        content_->ShowNoRank(userOrGuild);
        return;
    }
    content_->GenerateMyRankInfo_(sortType, userOrGuild);
}

void UI_Activity_Content_INTEGRAL_Rank::ShowRankEmptyObject_() {
    if (content_) content_->ShowRankEmptyObject_();
}
