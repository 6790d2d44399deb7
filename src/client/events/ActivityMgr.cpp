#include "client/events/ActivityMgr.h"

#include <algorithm>
#include <cmath>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/events/RankMgr.h"
#include "client/events/activity/ActivityContentRewardCtrl.h"
#include "client/events/activity/ActivityItemsMgr.h"
#include "client/events/older/ActivityPages.h"
#include "client/events/special/UI_SV_Activity.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"

namespace {

constexpr TextId kItemDropped{211022999};
constexpr int kNoviceLevelTag = 2;
constexpr int kActivityDayConstant = 1822;
// The veil over the special activity window's list, which its answer ends, a refusal or a late one included, and no
// other part's.
TimeoutManager::Waits g_ListAsked;

}  // namespace

ActivityMgr& ActivityMgr::Instance() {
    static ActivityMgr manager;
    return manager;
}

bool ActivityMgr::HasNoviceCheckIn() const {
    return svActivityCount > 0 && !svActivityDataList.empty();
}

bool ActivityMgr::IsActivityStarted(int activityId) const {
    const bool listed =
        std::ranges::any_of(activityDataList, [&](const ActivityData& data) { return data.m_ID == activityId; });
    return listed && SysPluginActivity::IsActivityStart(activityId);
}

// Asking

void ActivityMgr::GetActivityAllRedPoint() {
    Unawaited(SysPluginActivity::GetActivity(CoreCallback<&ActivityMgr::OnRespGetActivity>));
    if (SysPlugin::instance && SysPlugin::instance->Quest) {
        SysPlugin::instance->Quest->RegistDailyResetNotify(&ActivityMgr::OnDailyReset);
        SysPlugin::instance->Quest->RegistMissionStateChangeNotify(&ActivityMgr::OnQuestsChanged);
    }
}

void ActivityMgr::OnDailyReset() {
    Instance().GetActivityAllRedPoint();
}

// An event made of quests has a reward more to take, or one fewer, as soon as one of its quests is done or claimed.
void ActivityMgr::OnQuestsChanged() {
    Instance().RankToUpdateRewardStatus();
}

void ActivityMgr::RegisterOnRefreshActivityRedPointRewardCount(Action<int> action) {
    OnRefreshActivityRedPointRewardCount = std::move(action);
}

// The lists

bool ActivityMgr::CheckIsSvActivityDone(int activityId, bool remove) {
    int maxDays = 0, lastDay = 0;
    SysPluginActivity::GetActivityCheckinStatus(activityId, maxDays, lastDay);
    const bool done = lastDay >= maxDays;
    if (done && remove) {
        const auto found = std::ranges::find(svActivityDataList, activityId, &ActivityData::m_ID);
        if (found != svActivityDataList.end()) {
            svActivityDataList.erase(found);
            --svActivityCount;
        }
    }
    return done;
}

void ActivityMgr::GetActivityList(int& newCount, int& newSvCount) {
    activityDataList.clear();
    svActivityDataList.clear();
    int size = 0;
    std::vector<int> ids;
    SysPluginActivity::GetActivityList(size, ids);
    newCount = newSvCount = 0;
    for (int id : ids) {
        const Maybe<ActivityData> data = SysPluginActivity::GetActivityData(id);
        if (!data) continue;
        if (data->m_ActivityType == ActivityType::DAILY_CHECK_IN && data->m_LevelTag == kNoviceLevelTag) {
            if (CheckIsSvActivityDone(id, false)) continue;
            svActivityDataList.push_back(*data);
            ++newSvCount;
        } else {
            activityDataList.push_back(*data);
            ++newCount;
        }
    }
}

void ActivityMgr::GetActivity() {
    int count = 0, svCount = 0;
    GetActivityList(count, svCount);
    if (count != activityCount) ReTurnToMainPage_();
    activityCount = count;
    UpdateActivity();
    svActivityCount = svCount;
    UpdateSvActivity();
    if (!std::exchange(IsRegisterActivityType12DropCB, true)) {
        SysPluginActivity::RegistActivityDrop(CoreCallback<&ActivityMgr::GetActivityType12ItemCallback>);
    }
}

void ActivityMgr::UpdateSvActivity() {
    if (MainUIMgr::instance) MainUIMgr::instance->RefreshSvActivityBtns();
}

// Controllers and red points

Shared<ActivityItemCtrl> ActivityMgr::SetCtrlData(const Maybe<ActivityData>& data) {
    if (!data) return nullptr;
    const Shared<ActivityItemCtrl> item = MakeShared<ActivityItemCtrl>(*data);
    const Shared<EventTimeCtrl> time = MakeShared<EventTimeCtrl>();
    time->GetScheduleUnit(data->m_ScheduleDataID);
    time->ServerCheckEventTimeStateType(data->m_ID);
    ActivityItemsMgr::Instance().AddCtrl(data->m_ID, item, time);
    return item;
}

unsigned ActivityMgr::DaysBegun(const ActivityData& data) {
    const Maybe<ScheduleUnit> schedule = SysPluginActivity::GetAllSchedule(data.m_ScheduleDataID);
    const uint32_t now = SysPlugin::GetServerTime();
    if (!schedule || now < schedule->beginTime) return 1;
    const float dayLength = SysPluginData::GetModulusValue(kActivityDayConstant);
    if (dayLength <= 0) return 1;
    return static_cast<unsigned>(std::floor(static_cast<float>(now - schedule->beginTime) / dayLength)) + 1;
}

bool ActivityMgr::IsDayAhead(const ActivityData& data) const {
    if (data.m_ActGroupID <= 0) return false;
    for (const std::vector<ActivityData>* list : {&activityDataList, &svActivityDataList}) {
        for (const ActivityData& group : *list) {
            if (group.m_ActivityType != ActivityType::KIND_11) continue;
            const auto day = std::ranges::find(group.m_ConditionType, data.m_ActGroupID);
            if (day == group.m_ConditionType.end()) continue;
            return day - group.m_ConditionType.begin() >= static_cast<std::ptrdiff_t>(DaysBegun(group));
        }
    }
    return false;
}

int ActivityMgr::CountReceivable(bool fresh) {
    int total = 0;
    for (const ActivityData& data : activityDataList) {
        const Shared<ActivityItemCtrl> item =
            fresh ? SetCtrlData(data) : ActivityItemsMgr::Instance().GetItemCtrl(data.m_ID);
        int count = 0;
        if (item) {
            switch (data.m_ActivityType) {
                case ActivityType::DAILY_CHECK_IN: item->GetDailyCheckInReceiveBtnStatus(count); break;
                case ActivityType::DESIGNATE:
                    // A group event's day still to come offers nothing yet, whatever its quests have earned.
                    item->GetDesignateReceiveBtnStatus(count);
                    if (IsDayAhead(data)) count = 0;
                    break;
                case ActivityType::INTEGRAL: {
                    // Only the thresholds reached: the rank prizes are given by no window that the HUD's button
                    // opens, so counting them would leave a red point that the player can never clear.
                    std::vector<ReceiveRewardData> ready;
                    ActivityContentRewardCtrl::Instance().DetectIntegralArchievementReward(data, ready, count);
                    break;
                }
                default: break;
            }
        }
        total += count;
        engine::Log::Debug("================================= {}", total);
    }
    return total;
}

void ActivityMgr::OnRespGetActivity(int) {
    ActivityMgr& self = Instance();
    self.GetActivity();
    ActivityItemsMgr::Instance().ClearCtrlMap();
    self.CountReceivable(true);
    self.RankToUpdateRewardStatus();
}

void ActivityMgr::RankToUpdateRewardStatus() {
    const int total = CountReceivable(false);
    OnRefreshActivityRedPointRewardCount(total);
}

void ActivityMgr::GenerateMyRankRewardStatus_(int, int) {
    RankToUpdateRewardStatus();
}

// Own ranks, which decide the rank prizes of score activities

void ActivityMgr::UpdateActivity() {
    RankMgr& ranks = RankMgr::Instance();
    ranks.RegisterOnGenerateMyRankInfo(Action<int, int>::Ownerless(
        [](int sortType, int userOrGuild) { Instance().GenerateMyRankRewardStatus_(sortType, userOrGuild); }));
    ranks.InitMyClassifyRankDataList();
    for (const ActivityData& data : std::vector<ActivityData>(activityDataList))
        if (data.m_ActivityType == ActivityType::INTEGRAL) InitIntegralDetail(data.m_ID);
}

void ActivityMgr::InitIntegralDetail(int activityID) {
    const Maybe<UserMapInfo> map = SysPluginGalaxy::GetUserMapInfo();
    if (!map) return;
    const int sortType = SysPluginActivity::GetScoreActivitySortType(activityID);
    RankMgr::Instance().GetRankDetail(map->map_id, sortType, PERSONAL, ONLY_ME, 0);
    RankMgr::Instance().GetRankDetail(map->map_id, sortType, GUILD, ONLY_ME, 0);
}

// The special activity window

void ActivityMgr::LoadSV_ActivityScene() {
    if (!FlowMgr::instance) return;
    if (!FlowMgr::instance->IsLoadingOrLoaded(ACTIVITY_MAIN_SCENE_SV))
        return FlowMgr::instance->LoadScene(ACTIVITY_MAIN_SCENE_SV, nullptr, &ActivityMgr::OnSvSceneLoaded);
    // Asked for again while it is up: shown, it comes over what was opened after it; still waiting for its list, as
    // once the wait notice has gone on a slow line, the list is asked for once more under the notice and the window
    // shows with the first answer. One still loading goes on with the first request.
    const Ref<UI_SV_Activity> page = m_SV_ActivityPage;
    if (!page) return;
    if (page->GetNode()->IsActive()) return FlowMgr::instance->LoadOrRaiseScene(ACTIVITY_MAIN_SCENE_SV, {});
    g_ListAsked.Start(true);
    if (!SentOrTold(SysPluginActivity::GetActivity(CoreCallback<&ActivityMgr::OnRespGetActivity_SV>))) LetSvSceneGo();
}

void ActivityMgr::OnSvSceneLoaded(Ref<engine::Scene> scene) {
    g_ListAsked.Start(true);
    m_SV_ActivityPage = nullptr;
    for (const Ref<Node>& root : scene->Roots()) {
        if (const Ref<UI_SV_Activity> page = root->GetComponent<UI_SV_Activity>()) {
            m_SV_ActivityPage = page;
            break;
        }
    }
    if (!m_SV_ActivityPage) {
        if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(ACTIVITY_MAIN_SCENE_SV);
        return;
    }
    if (!SentOrTold(SysPluginActivity::GetActivity(CoreCallback<&ActivityMgr::OnRespGetActivity_SV>))) LetSvSceneGo();
}

// A list that was never asked for never comes: the window, which shows only with it, goes unshown, and the veil with
// it.
void ActivityMgr::LetSvSceneGo() {
    g_ListAsked.End();
    m_SV_ActivityPage = nullptr;
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(ACTIVITY_MAIN_SCENE_SV);
}

// The window shows only once its list has come. A page opened meanwhile, such as the lord's page from the HUD, is where
// the player has gone: the window would come up over it while the page's panels, opening later, stack themselves on
// top of it, so the window is let go unshown.
void ActivityMgr::OnRespGetActivity_SV(int) {
    Instance().GetActivity();
    if (m_SV_ActivityPage && FlowMgr::instance && FlowMgr::GetCurrUIIdx() != ACTIVITY_MAIN_SCENE_SV) {
        m_SV_ActivityPage = nullptr;
        FlowMgr::instance->UnLoadScene(ACTIVITY_MAIN_SCENE_SV);
    } else if (m_SV_ActivityPage && m_SV_ActivityPage->CurrentIndex() == -1) {
        // The window shows with the first answer, of the list asked for once more as the window was asked for again:
        // the next would close it.
        m_SV_ActivityPage->ShowPage();
    }
    g_ListAsked.End();
}

void ActivityMgr::GetActivityType12ItemCallback(int ItemID, int ItemNums) {
    const Maybe<ItemData> item = SysPluginData::GetItemData(ItemID);
    if (!item) return;
    Msg::Show(Format::Text(kItemDropped, ItemNums, Format::GetTextData(TextId{item->m_NameID})), 0);
}

// The older activity pages

void ActivityMgr::LoadActivityMainScene(int) {
    if (!FlowMgr::instance) return;
    const bool overAnotherPage = FlowMgr::GetCurrUIIdx() != -1;
    FlowMgr::instance->LoadScene(
        ACTIVITY_MAIN_SCENE, nullptr,
        Action<Ref<engine::Scene>>::Ownerless([overAnotherPage](Ref<engine::Scene> scene) {
            SentOrTold(SysPluginActivity::GetActivity(CoreCallback<&ActivityMgr::OnRespGetActivityAndSetUpMainPage>));
            if (scene && !scene->Roots().empty())
                Instance().LoadActivityMainPage_(scene->Roots().front(), overAnotherPage);
        }));
}

void ActivityMgr::LoadActivityMainPage_(const Ref<Node>& root, bool overAnotherPage) {
    mainPage_ = root->Find<UI_Activity_MainPage>("MainPage");
    if (mainPage_) mainPage_->InitObj(overAnotherPage);
}

void ActivityMgr::OnRespGetActivityAndSetUpMainPage(int) {
    Instance().GetActivity();
    if (!mainPage_) return;
    mainPage_->SetUp();
    mainPage_->GetNode()->SetActive(true);
}

void ActivityMgr::LoadActivityDetailScene(const ActivityData& data, int, int) {
    if (!FlowMgr::instance) return;
    const int id = data.m_ID;
    FlowMgr::instance->LoadScene(ACTIVITY_DETAIL_SCENE, nullptr,
                                 Action<Ref<engine::Scene>>::Ownerless([id](Ref<engine::Scene> scene) {
                                     if (!scene || scene->Roots().empty()) return;
                                     const Ref<Node> root = scene->Roots().front();
                                     Instance().UpdateActivityJson(root, id);
                                     Instance().LoadActivityDetailPage_(root, id);
                                 }));
}

void ActivityMgr::UpdateActivityJson(const Ref<Node>& root, int activityID) {
    if (!mainPage_ && root) mainPage_ = root->Find<UI_Activity_MainPage>("MainPage");
    if (mainPage_) mainPage_->UpdateActivityJson(activityID);
}

void ActivityMgr::LoadActivityDetailPage_(const Ref<Node>& root, int activityID) {
    detailPage_ = root->Find<UI_Activity_DetailPage>("DetailPage");
    if (!detailPage_) return;
    detailPage_->InitObj();
    detailPage_->SetUp(activityID);
    if (mainPage_) mainPage_->GetNode()->SetActive(false);
}

void ActivityMgr::ReTurnToMainPage_() {
    const Ref<UI_Activity_DetailPage> page = UI_Activity_DetailPage::Instance;
    if (page && page->GetNode()->Name() == "DetailPage") page->OnClickBackBtn_();
}
