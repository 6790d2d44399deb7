/*
 * Builds and drives the activity pages: a main page with a row per activity, and a detail page
 * with one such row as its heading above the content. A row is cloned from the template of its
 * type, bound to its controllers by InitObj and filled by SetUp, in that order, and then refreshes
 * itself about once a second. The controllers belong to ActivityItemsMgr and are shared by the
 * main row and the heading of the same activity. Pages and rows reach each other through the
 * static Instance pointers, which are empty while a page is closed and so are tested before use.
 * Claim answers come back through RefreshPagesAfterClaim.
 */
#include "client/events/older/ActivityPages.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/events/ActivityMgr.h"
#include "client/events/activity/ActivityItemsMgr.h"
#include "client/events/activity/EventTimeCtrl.h"
#include "client/events/older/UI_Activity_Content_INTEGRAL_Rank.h"
#include "client/events/special/UI_SV_ActivityType13.h"
#include "client/hud/MainUIMgr.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/publisher_sdk/wrappers/VYXSDK.h"
#include "client/publisher_sdk/wrappers/VYXSession.h"
#include "client/settings/help/SettingPageParts.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/sound/AudioManager.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/icons/UIItemIcon.h"
#include "client/ui/widgets/tabs/TopTabCtrl.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/scene/Time.h"
#include "platform/ui/Element.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Picture.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(ActivityItemBase);
REGISTER_COMPONENT(UI_Activity_Item_Promote);
REGISTER_COMPONENT(UI_Activity_Item_ItemGather);
REGISTER_COMPONENT(UI_Activity_Item_DemandReduction);
REGISTER_COMPONENT(UI_Activity_Item_KillMob);
REGISTER_COMPONENT(UI_Activity_Item_NewEntrance);
REGISTER_COMPONENT(UI_Activity_Content_INTEGRAL);
REGISTER_COMPONENT(UI_Activity_Content_DESIGNATE);
REGISTER_COMPONENT(UI_Activity_Content_DAILY_CHECK_IN);
REGISTER_COMPONENT(UI_Activity_MainPage);
REGISTER_COMPONENT(UI_Activity_DetailPage);

namespace {

constexpr TextId kTitle{211000009}, kAnnounce{211000016}, kRunning{100000014}, kEnded{211000017}, kReceive{100006030},
    kAllTaken{100006035}, kGo{100004003}, kBonus{997000005}, kRewardView{211010005}, kRankView{997000004},
    kNotOpenYet{199000099}, kEntranceTitle{211000001};
constexpr int kClickSound = 1003;
// The seconds between two layout passes of an opening content page, and the alpha it has until the
// last one.
constexpr float kFadeStep = 0.1f, kFadeAlpha = 0.01f;

// The name completes the template paths of rows and contents, so INTEGRAL leads to
// "Activity_Item_INTEGRAL" and "Activity_Content_INTEGRAL". An empty name means that nothing is
// built for the type.
std::string_view TypeName(int type) {
    switch (type) {
        case ActivityType::NEWS: return "NEWS";
        case ActivityType::PROMOTE: return "PROMOTE";
        case ActivityType::INTEGRAL: return "INTEGRAL";
        case ActivityType::DESIGNATE: return "DESIGNATE";
        case ActivityType::DAILY_CHECK_IN: return "DAILY_CHECK_IN";
        case ActivityType::ITEM_GATHER: return "ITEM_GATHER";
        case ActivityType::DEMAND_REDUCTION: return "DEMAND_REDUCTION";
        case ActivityType::KILL_MOB: return "KILL_MOB";
        case ActivityType::NEW_ENTRANCE: return "NEW_ENTRANCE";
        default: return {};
    }
}

/// The types with pages of rewards; the others have a row only.
bool HasContent(int type) {
    return type == ActivityType::INTEGRAL || type == ActivityType::DESIGNATE || type == ActivityType::DAILY_CHECK_IN;
}

// A type left out here gets neither a timer nor a progress bar, because both the refresh by the
// second and the first one in SetUp ask this.
bool Refreshes(int type) {
    return HasContent(type) || type == ActivityType::NEW_ENTRANCE;
}

/// The entry of a type: the kinds that act on their own, or the rows of rewards.
Ref<ActivityItemBase> AddKind(const Ref<Node>& node, int type) {
    switch (type) {
        case ActivityType::PROMOTE: return node->GetOrAddComponent<UI_Activity_Item_Promote>();
        case ActivityType::ITEM_GATHER: return node->GetOrAddComponent<UI_Activity_Item_ItemGather>();
        case ActivityType::DEMAND_REDUCTION: return node->GetOrAddComponent<UI_Activity_Item_DemandReduction>();
        case ActivityType::KILL_MOB: return node->GetOrAddComponent<UI_Activity_Item_KillMob>();
        case ActivityType::NEW_ENTRANCE: return node->GetOrAddComponent<UI_Activity_Item_NewEntrance>();
        // Types without a class of their own share the plain row, whose tap opens the news page or
        // the detail page.
        default: return node->GetOrAddComponent<ActivityItemBase>();
    }
}

// The result is a yes or no carried as an int; the number of rewards comes back in count. It is
// cleared first, so a type without rewards reports 0 and not the caller's old number.
int ReceivableOf(ActivityItemCtrl& ctrl, int& count) {
    count = 0;
    switch (ctrl.itemType) {
        case ActivityType::DAILY_CHECK_IN: return ctrl.GetDailyCheckInReceiveBtnStatus(count);
        case ActivityType::DESIGNATE: return ctrl.GetDesignateReceiveBtnStatus(count);
        case ActivityType::INTEGRAL: return ctrl.GetIntegralReceiveBtnStatus(count);
        default: return false;
    }
}

}  // namespace

// Building the rows

Ref<ActivityItemBase> ActivityItemsMgr::InitActivityItemObj(const ActivityData& data, const Ref<Node>& parent,
                                                            int showTo) {
    const std::string_view type = TypeName(data.m_ActivityType);
    // Activities of a group have no row of their own; the entrance row counts what waits in some
    // of them.
    if (type.empty() || data.m_ActGroupID > 0) return nullptr;
    const Ref<Node> source = LoadPart(Format::Fill("prefabs/Activity/ActivityItem/{0}{1}", prefabCommonName_, type));
    if (!source) return nullptr;
    const Ref<Node> node = source->Clone(parent);
    PlaceUnder(node, nullptr);
    node->SetName(Format::Fill("{0}({1})_{2}", data.ActivityName(), data.m_ID, type));
    const Ref<ActivityItemBase> item = AddKind(node, data.m_ActivityType);
    // The scene has to be known before the next two calls: InitObj listens for taps on the main
    // page only, and SetUp chooses the timer style, the picture and the buttons by it.
    item->currScene = static_cast<ActivityItemShowTo>(showTo);
    item->InitObj(data);
    item->SetUp(data);
    // The row built last takes this place, so opening the detail page moves it from the main
    // page's row to the heading.
    if (const Shared<ActivityItemCtrl> ctrl = GetItemCtrl(data.m_ID)) ctrl->itemBase = item;
    return item;
}

// A row

void ActivityItemBase::InitObj(const ActivityData& data) {
    // Controllers already set are kept. A row that is given to another activity must therefore
    // have both cleared beforehand, or it would write the new data into the old activity's
    // controller.
    if (!itemCtrl) itemCtrl = ActivityItemsMgr::Instance().GetItemCtrl(data.m_ID);
    if (!timeCtrl) timeCtrl = ActivityItemsMgr::Instance().GetTimeCtrl(data.m_ID);
    if (itemCtrl) {
        itemCtrl->itemData = data;
        itemCtrl->itemType = static_cast<ActivityType>(data.m_ActivityType);
    }
    // Parts are looked up and buttons wired on the first call only. A later call has done its work
    // by now: it has bound the controllers and handed them the new data.
    if (std::exchange(m_Found, true)) return;
    FindParts();
    titleLabel_ = Find<ui::Label>("Title/TitleLabel");
    newObj_ = Find("New");
    redPointObj_ = Find("RedPoint");
    redPointLabel_ = Find<ui::Label>("RedPoint/Label");
    tagLabel_ = Find<ui::Label>("SearchBtn/Label");
    progressObj_ = Find("Progress");
    ShowIfPresent(progressObj_, false);
    progressbar_ = Find<ui::ProgressBar>("Progress/Bar");
    progressLabel_ = Find<ui::Label>("Progress/ProgressLabel");
    recieveButtonObj_ = Find("Buttons/RecieveButton");
    recieveButtonSLB_ = Find<UniversalButton>("Buttons/RecieveButton/UniversalButton");
    if (recieveButtonSLB_) {
        recieveButtonSLB_->SetUp(ButtonEnum::GREEN, {this, &ActivityItemBase::OnClickRecieveBtn_});
        recieveButtonSLB_->ShowText(Format::GetTextData(kReceive));
    }
    // Each kind of event has the buttons it uses: a points event its rewards and ranking, others a Go; only some a
    // discount badge.
    const engine::OptionalParts optional;
    discountObj_ = Find("Discount");
    for (auto [path, button, content] :
         {std::tuple{"Buttons/RewardButton", &rewardButtonObj_, ActivityIntegralContent::REWARD},
          std::tuple{"Buttons/RankButton", &rankButtonObj_, ActivityIntegralContent::RANK}}) {
        *button = Find(path);
        const Ref<UniversalButton> press = *button ? (*button)->Find<UniversalButton>("UniversalButton") : nullptr;
        if (!press) continue;
        // The content page is looked up at the press, not here, because the detail page builds
        // this heading before the content exists.
        press->SetUp(ButtonEnum::BLUE, {this, [content] {
                                            if (UI_Activity_Content_INTEGRAL::Instance)
                                                UI_Activity_Content_INTEGRAL::Instance->SwitchIntegralContent(content);
                                        }});
        press->ShowText(Format::GetTextData(content == ActivityIntegralContent::RANK ? kRankView : kRewardView));
        // Both stay hidden until the content page reports which view it shows, through
        // SetButtonIntegralInDetailScene.
        ShowIfPresent(*button, false);
    }
    goButtonObj_ = Find("Buttons/GoButton");
    if (const Ref<UniversalButton> go = Find<UniversalButton>("Buttons/GoButton/UniversalButton")) {
        go->SetUp(ButtonEnum::BLUE, {this, &ActivityItemBase::OnClickGoBtn_});
        go->ShowText(Format::GetTextData(kGo));
    }
    // SetUp shows it again on the page of a quest event.
    ShowIfPresent(goButtonObj_, false);
    // On the event's own page the row is its heading, which leads nowhere further.
    if (currScene == ActivityItemShowTo::MAIN_SCENE)
        ui::Listen(GetNode()).click = {this, [this](Ref<Node>) { OnClickItemBtn_(); }};
}

void ActivityItemBase::FindParts() {
    bgObj_ = Find("Bg");
    bgTexture_ = Find<ui::Picture>("Bg/Bg");
    upMask_ = Find("Bg/UpMask");
    downMask1_ = Find("Bg/DownMask1");
    downMask2_ = Find("Bg/DownMask2");
    timerObj_ = Find("Timer");
    for (size_t i = 0; i < timerStyles_.size(); ++i) {
        TimerStyle& style = timerStyles_.at(i);
        // The nodes count from 1 and the array from 0, so "Timer/Style1" lands in entry 0. A style
        // that is missing stays empty, which makes SetTimer leave the whole timer alone.
        style.obj = Find(engine::Concat("Timer/Style", i + 1));
        if (!style.obj) continue;
        style.table = style.obj->GetComponent<ui::Table>();
        style.hint = style.obj->Find<ui::Label>("TimerHintLabel");
        style.time = style.obj->Find<ui::Label>("TimerLabel");
    }
}

// Sets the picture and the masks together. An empty name keeps the template's picture but still
// applies the masks, as the check-in's page needs; down masks that match neither style are both
// hidden.
void ActivityItemBase::SetBg(std::string_view name, bool upMask, ActivityBgDownMaskStyle downMaskStyle) {
    if (!bgObj_ || !bgTexture_ || !upMask_) return;
    bgObj_->SetActive(true);
    if (!name.empty()) {
        // A name without its picture leaves the template's art and masks as they are.
        const Ref<engine::Texture> texture = LoadPart<engine::Texture>(Format::Fill("UI/Activity/{0}", name));
        if (!texture) return;
        bgTexture_->SetTexture(texture);
    }
    ShowIfPresent(downMask1_, downMaskStyle == ActivityBgDownMaskStyle::STYLE1);
    ShowIfPresent(downMask2_, downMaskStyle == ActivityBgDownMaskStyle::STYLE2);
    upMask_->SetActive(upMask);
}

void ActivityItemBase::SetTitle(std::string_view text) {
    ShowIfPresent(Find("Title"), true);
    SetTextIfPresent(titleLabel_, text);
}

// Shows the button that leads to the other view: the rewards offer the ranking, and the ranking
// offers the rewards. An event that is only announced has no ranking button. The state is the one
// the last timer refresh left in the time controller, so the heading must have been set up before.
void ActivityItemBase::SetButtonIntegralInDetailScene(ActivityIntegralContent content) {
    const bool announced = timeCtrl && timeCtrl->stateType == EventTimeStateType::ANNOUNCE;
    ShowIfPresent(rankButtonObj_, content == ActivityIntegralContent::REWARD && !announced);
    ShowIfPresent(rewardButtonObj_, content == ActivityIntegralContent::RANK);
    if (content != ActivityIntegralContent::REWARD || !announced) return;
    ShowIfPresent(upMask_, true);
    // Only the first two styles move; the third, used by the check-in's page, keeps its place.
    for (size_t i = 0; i < 2; ++i) {
        if (const Ref<Node> style = timerStyles_.at(i).obj) {
            const Vec3 at = style->LocalPosition();
            style->SetLocalPosition({at.x, kAnnouncedTimerY, at.z});
        }
    }
}

void ActivityItemBase::OnClickGoBtn_() {
    if (!itemCtrl || !FlowMgr::instance) return;
    // The list is worked out at the press and its first quest gives the destination; without
    // quests the press does nothing.
    const std::vector<QuestData>& quests = itemCtrl->GetActivityDesignateQuestDataList(itemCtrl->itemData);
    if (quests.empty()) return;
    FlowMgr::instance->QuestGotoFunc(quests.front().m_GotoType, quests.front().m_GotoRef, nullptr);
}

void ActivityItemBase::SetUp(const ActivityData& data) {
    const bool main = currScene == ActivityItemShowTo::MAIN_SCENE;
    // The main page uses the first timer style for all types. On the detail page a check-in gets
    // the third and the others the second. RefreshActivityItem_ below reads this, so it is set
    // first.
    currTimeStyle = main                                                  ? ActivityTimeLabelStyle::STYLE1
                    : data.m_ActivityType == ActivityType::DAILY_CHECK_IN ? ActivityTimeLabelStyle::STYLE3
                                                                          : ActivityTimeLabelStyle::STYLE2;
    if (HasContent(data.m_ActivityType)) {
        // A check-in's page shows its picture with the second down mask.
        const bool checkInPage = !main && data.m_ActivityType == ActivityType::DAILY_CHECK_IN;
        SetBg(checkInPage ? std::string_view{} : std::string_view{data.m_IconName}, false,
              checkInPage ? ActivityBgDownMaskStyle::STYLE2 : ActivityBgDownMaskStyle::STYLE1);
    }
    SetTextIfPresent(titleLabel_, data.ActivityName());
    SetTextIfPresent(tagLabel_, ActivityItemCtrl::GetLevelTagText(data.m_LevelTag));
    SetDiscount(data.m_RewardRate);
    // This also marks the controller as read. The main page sets the true value for its rows
    // afterwards, in DetectActvitiyItemReadStatus.
    SetNew(false);
    RefreshActivityItem_();
    if (currScene == ActivityItemShowTo::MAIN_SCENE) {
        // The button and red point are worked out once now; the callback registered next keeps the
        // button in step with later changes.
        DetectOneKeyButtonStatus();
        if (itemCtrl)
            itemCtrl->RegisterOnRefreshOneKeyReceiveBtn({this, [this](bool ready) { SetButtonInMainScene(ready); }});
    } else {
        SetButtonInMainScene(false);
        // The page of a quest event leads to its first quest.
        ShowIfPresent(goButtonObj_, data.m_ActivityType == ActivityType::DESIGNATE);
        DetectActivityAllRewardsStatus();
        // With both pages open, a change to the claims on the detail page also refreshes the
        // buttons and red points of the rows behind it.
        if (UI_Activity_DetailPage::Instance && UI_Activity_MainPage::Instance)
            UI_Activity_DetailPage::Instance->OnRefreshOneKeyReceiveBtn = {
                UI_Activity_MainPage::Instance.Get(), &UI_Activity_MainPage::DetectAllOneKeyButtonStatus};
    }
}

// The rate counts in whole hundreds of percent: 1 is written as 100 percent and 2 as 200. Below 1
// the badge is hidden and its labels are left as they are.
void ActivityItemBase::SetDiscount(int rate) {
    ShowIfPresent(discountObj_, rate >= 1);
    if (!discountObj_ || rate < 1) return;
    SetTextAt(discountObj_, "DiscountLabel", Format::Percent(rate * 100));
    SetTextAt(discountObj_, "BonusLabel", Format::GetTextData(kBonus));
}

// The badge and the controller's isRead are opposites and change together here.
void ActivityItemBase::SetNew(bool shown) {
    ShowIfPresent(newObj_, shown);
    if (itemCtrl) itemCtrl->isRead = !shown;
}

void ActivityItemBase::SetRedPoint(int count) {
    // The number is cleared as well as hidden, so that a point shown later on its own, as on the
    // entrance, carries no old count.
    SetTextIfPresent(redPointLabel_, count < 1 ? std::string() : std::to_string(count));
    ShowIfPresent(redPointObj_, count >= 1);
}

void ActivityItemBase::SetButtonInMainScene(bool ready) {
    // The heading of the detail page never shows this button, whatever is ready; rewards are taken
    // from the list there.
    ShowIfPresent(recieveButtonObj_, ready && currScene == ActivityItemShowTo::MAIN_SCENE);
}

// Without a controller both arguments stay untouched, so callers have to start them at false and
// 0.
void ActivityItemBase::GetAllReceiveBtnStatus(bool& show, int& count) const {
    if (!itemCtrl) return;
    show = ReceivableOf(*itemCtrl, count) != 0;
}

void ActivityItemBase::DetectOneKeyButtonStatus() {
    bool show = false;
    int count = 0;
    GetAllReceiveBtnStatus(show, count);
    SetButtonInMainScene(show);
    SetRedPoint(count);
}

// The heading's variant of DetectOneKeyButtonStatus: it updates the red point and leaves the
// receive button alone.
void ActivityItemBase::DetectActivityAllRewardsStatus() {
    bool show = false;
    int count = 0;
    GetAllReceiveBtnStatus(show, count);
    SetRedPoint(count);
}

// True tells the caller that this row was the destination and its search can stop. The row is
// opened by the same path as a tap, with the click sound and the kind's own OnTap.
bool ActivityItemBase::CheckGoToFunction(int id) {
    if (!itemCtrl || itemCtrl->itemData.m_ID != id) return false;
    OnClickItemBtn_();
    return true;
}

// Only the events of rewards and the entrance count down; the kinds that are only named stand still.
void ActivityItemBase::OnFrame() {
    if (!itemCtrl || !Refreshes(itemCtrl->itemData.m_ActivityType)) return;
    // Frame times add up until a second is full. The sum then starts again at 0 and drops the
    // excess, so two refreshes are at least one second apart.
    refreshTimeCount_ += Time::Delta();
    if (refreshTimeCount_ < 1) return;
    refreshTimeCount_ = 0;
    RefreshActivityItem_();
}

// SetUp calls this directly, so a new row has its time and progress at once and does not wait for
// the first second.
void ActivityItemBase::RefreshActivityItem_() {
    if (!itemCtrl || !Refreshes(itemCtrl->itemData.m_ActivityType)) return;
    SetTimer(currScene, currTimeStyle);
    if (HasContent(itemCtrl->itemData.m_ActivityType)) SetProgress();
    OnRefresh();
}

std::string ActivityItemBase::TimerHint(EventTimeStateType state) {
    switch (state) {
        case EventTimeStateType::ANNOUNCE: return Format::GetTextData(kAnnounce);
        case EventTimeStateType::PREPARE:
        case EventTimeStateType::ONGOING: return Format::GetTextData(kRunning);
        case EventTimeStateType::END: return Format::GetTextData(kEnded);
        default: return {};
    }
}

void ActivityItemBase::SetTimer(ActivityItemShowTo scene, ActivityTimeLabelStyle style) {
    if (!timeCtrl || !timerObj_) return;
    for (const TimerStyle& each : timerStyles_) {
        // All three styles must be there before anything changes, since the loops below use them
        // without a further test.
        if (!each.obj) return;
    }
    timerObj_->SetActive(true);
    // The styles lie in the same timer, so all are hidden and GetTimer turns the chosen one back
    // on.
    for (const TimerStyle& each : timerStyles_) each.obj->SetActive(false);
    if (scene == ActivityItemShowTo::MAIN_SCENE) {
        GetTimer(timerStyles_[0]);
    } else if (style == ActivityTimeLabelStyle::STYLE3) {
        GetTimer(timerStyles_[2]);
    } else if (style == ActivityTimeLabelStyle::STYLE2) {
        GetTimer(timerStyles_[1]);
    }
    EventTimeStateType state = EventTimeStateType::NULL_;
    // Only the state is wanted here; the text was already written by GetTimer.
    if (itemCtrl) timeCtrl->GetTimeText(state, itemCtrl->itemData.m_ID);
    const bool announced = state == EventTimeStateType::ANNOUNCE;
    ShowIfPresent(upMask_, announced);
    // This can only hide the button. Showing it is left to SetButtonIntegralInDetailScene, which
    // knows whether the rewards or the ranking are open.
    if (announced) ShowIfPresent(rankButtonObj_, false);
    // The height is set at each refresh, so the timer moves back by itself once the event begins.
    for (size_t i = 0; i < 2; ++i) {
        const Vec3 at = timerStyles_.at(i).obj->LocalPosition();
        timerStyles_.at(i).obj->SetLocalPosition({at.x, announced ? kAnnouncedTimerY : kTimerY, at.z});
    }
}

void ActivityItemBase::GetTimer(TimerStyle& style) {
    if (!style.obj || !style.table || !style.hint || !style.time) return;
    // A row without controllers shows an empty timer, so that a reused row does not keep the text
    // of its former activity.
    if (!timeCtrl || !itemCtrl) {
        style.hint->SetText("");
        style.time->SetText("");
        style.obj->SetActive(true);
        return;
    }
    EventTimeStateType state = EventTimeStateType::NULL_;
    const std::string time = timeCtrl->GetTimeText(state, itemCtrl->itemData.m_ID);
    style.time->SetText(time);
    if (state == EventTimeStateType::TERMINATE) {
        // The test lets an event that is gone hide its row once. The main page is only asked to
        // sort: it does so in its next frame, after the rows have finished their own refresh.
        if (GetNode()->IsActive()) {
            GetNode()->SetActive(false);
            if (UI_Activity_MainPage::Instance) UI_Activity_MainPage::Instance->DirtyTable = true;
        }
    } else {
        // An event without a countdown has no caption for it either.
        style.hint->SetText(time.empty() ? std::string() : TimerHint(state));
    }
    style.table->Reposition();
    style.obj->SetActive(true);
}

void ActivityItemBase::SetProgress() {
    if (!progressObj_ || !itemCtrl) return;
    // The heading and news have no progress bar, so nothing is worked out for them.
    if (currScene == ActivityItemShowTo::DETAIL_SCENE || itemCtrl->itemType == ActivityType::NEWS)
        return ShowIfPresent(progressObj_, false);
    EventTimeStateType state = EventTimeStateType::NULL_;
    if (timeCtrl) timeCtrl->GetTimeText(state, itemCtrl->itemData.m_ID);
    // The bar is hidden before the event begins and after it ends. Without a time controller the
    // state stays NULL and the bar is shown.
    ShowIfPresent(progressObj_, state != EventTimeStateType::END && state != EventTimeStateType::ANNOUNCE);
    float value = 0;
    std::string text;
    if (itemCtrl->itemType == ActivityType::DAILY_CHECK_IN) {
        value = itemCtrl->GetDailyCheckInProgressValue(text);
    } else {
        int stage = 0, current = 0, max = 0, questState = 0;
        value = itemCtrl->DetectActvitiyProgress(itemCtrl->itemData, stage, current, max, questState);
        // Quest state 3 replaces the numbers with the text that all is taken; otherwise 3 of 10
        // reads "3 / 10".
        text = questState == 3 ? Format::GetTextData(kAllTaken) : Format::Fill("{0} / {1}", current, max);
    }
    // Progress can pass its goal: 30 of 20 gives 1.5, which fills the bar to 1.
    if (progressbar_) progressbar_->SetValue(std::clamp(value, 0.0f, 1.0f));
    SetTextIfPresent(progressLabel_, text);
}

// The sound belongs to each tap; what follows is up to the kind, which overrides OnTap.
void ActivityItemBase::OnClickItemBtn_() {
    AudioManager::Instance().PlayAudio(kClickSound);
    OnTap();
}

void ActivityItemBase::OnTap() {
    // The scene is tested again because CheckGoToFunction gets here without the tap listener.
    if (!itemCtrl || currScene != ActivityItemShowTo::MAIN_SCENE) return;
    if (itemCtrl->itemType == ActivityType::NEWS) return OpenEventPage();
    ActivityMgr::Instance().LoadActivityDetailScene(itemCtrl->itemData, itemCtrl->itemData.m_ActivityType, 1000);
}

// The kinds

void UI_Activity_Item_Toast::SetUp(const ActivityData& data) {
    ActivityItemBase::SetUp(data);
    // With no progress, time or button to show, the row says what the event is about.
    if (data.m_DescriptionID != 0) SetTextAt(GetNode(), "Description", data.ActivityDescription());
}

// These kinds open no page, so a tap answers with a message only.
void UI_Activity_Item_Toast::OnTap() {
    Msg::Show(kNotOpenYet);
}

void UI_Activity_Item_NewEntrance::SetUp(const ActivityData& data) {
    // The base goes first. It writes the activity's own name as the title, which is replaced
    // below, and it sets no picture for this type, because HasContent is false for it.
    ActivityItemBase::SetUp(data);
    SetBg(data.m_IconName.view(), false, ActivityBgDownMaskStyle::STYLE1);
    SetTitle(Format::GetTextData(kEntranceTitle));
    RefreshRedPoint();
}

void UI_Activity_Item_NewEntrance::OnTap() {
    // The main page is hidden and not unloaded, so its rows are still there when it is shown
    // again.
    if (UI_Activity_MainPage::Instance) UI_Activity_MainPage::Instance->GetNode()->SetActive(false);
    ActivityMgr::Instance().LoadSV_ActivityScene();
}

// Adds up what waits behind the entrance over two types. If one activity has day counts of 2, 0
// and 1 and a store has two trades that can be exchanged, the sum is 5.
int UI_Activity_Item_NewEntrance::WaitingCount() {
    int sum = 0;
    for (const ActivityData& data : ActivityMgr::Instance().activityDataList) {
        if (data.m_ActivityType == ActivityType::KIND_11) {
            if (const Maybe<GroupActivityRewardRedPoint> points =
                    SysPluginActivity::GetGroupActivityRedPoint(data.m_ID))
                for (const int count : points->DayRewardCount) sum += count;
        } else if (data.m_ActivityType == ActivityType::KIND_13 && data.m_ConditionType.front() > 0) {
            // The first condition type is the store's id here, and 0 or less means there is no
            // store to ask. Both trade items are looked up once and serve for all trades of that
            // store.
            const int store = data.m_ConditionType.front();
            const int first = UI_SV_ActivityType13::GetTradeItemID(store, 0);
            const int second = UI_SV_ActivityType13::GetTradeItemID(store, 1);
            for (const TradeData& trade : UI_SV_ActivityType13::TradesOf(store))
                sum += UI_SV_ActivityType13_Content::CanExchange(trade, first, second) ? 1 : 0;
        }
    }
    return sum;
}

void UI_Activity_Item_NewEntrance::RefreshRedPoint() {
    // SetRedPoint(0) empties the label and hides the point, so it has to come before the line that
    // may show the point again.
    SetRedPoint(0);
    // The entrance only says that something waits; its number stays empty.
    ShowIfPresent(Find("RedPoint"), WaitingCount() > 0);
}

// Fills the page's pattern, with the game id for {0} and the access key for {1}. An empty result
// means that nothing may be opened: the pattern does not begin with https, has nothing after the
// scheme, or puts the key before the '?' or has no '?' for it.
std::string ActivityItemBase::EventPageAddress(std::string_view pattern, std::string_view gameId,
                                               std::string_view accessKey) {
    constexpr std::string_view kScheme = "https://";
    const size_t query = pattern.find('?');
    const size_t key = pattern.find("{1}");
    if (!pattern.starts_with(kScheme) || pattern.size() <= kScheme.size()) return {};
    // Whatever is logged of a page's address stops at its query.
    if (key != std::string_view::npos && (query == std::string_view::npos || key < query)) return {};
    const std::string address = engine::Compose(pattern, gameId, accessKey);
    // The filled text is tested once more, since this and not the pattern is what gets opened.
    return address.starts_with(kScheme) ? address : std::string();
}

void ActivityItemBase::OpenEventPage() {
    if (!VYXGameSDK::instance) return;
    const std::string address = EventPageAddress(VYXGameSDK::instance->ServerConfig().pageLink.event,
                                                 VYXSDK::getGameId(), VYXSession::currentSession().getAccesskey());
    // The warning leaves the address out, and the tap ends without opening a page.
    if (address.empty()) {
        engine::Log::Warning("The news page's address is not an https page; it is not opened");
        return;
    }
    OpenInWebView(m_WebView, GetNode(), address);
}

void ActivityItemBase::OnClickRecieveBtn_() {
    AudioManager::Instance().PlayAudio(kClickSound);
    if (!itemCtrl) return;
    // The heading of a detail page may have taken this place since the row was built, so the
    // pressed row claims it back.
    itemCtrl->itemBase = this;
    if (!itemCtrl->receiveRewardDataList.empty())
        ActivityContentRewardCtrl::Instance().UseTheKeyToReceiveReward(itemCtrl->itemData,
                                                                       itemCtrl->receiveRewardDataList);
    // The button goes at once, without waiting for the answer, so a second press cannot send the
    // same claims again. The next DetectOneKeyButtonStatus brings it back if something is still
    // ready.
    SetButtonInMainScene(false);
}

// Content pages

void ActivityContentBase::SetUp(const ActivityData&) {
    // The page opens almost invisible and stays so while its tables are laid out. OnFrame counts
    // the passes, and EndFading reveals the page and ends the wait begun here.
    if (const auto widget = GetNode()->GetComponent<ui::Element>()) widget->SetAlpha(kFadeAlpha);
    m_FadeWait.Start(true);
    delayCnt = 0;
    m_StepLeft = 0;
    m_Fading = true;
}

void ActivityContentBase::OnFrame() {
    if (!m_Fading) return;
    m_StepLeft -= Time::Delta();
    if (m_StepLeft > 0) return;
    // Five passes raise delayCnt from 0 to 1 in steps of 0.2, a tenth of a second or more apart,
    // and the sixth step ends the fade. The page thus appears after about half a second, with its
    // tables placed.
    if (delayCnt < 1) {
        for (const Ref<ui::Table>& table : GetNode()->FindAllInChildren<ui::Table>()) table->Reposition();
        delayCnt += 0.2f;
        m_StepLeft = kFadeStep;
        return;
    }
    EndFading();
}

// A disabled page gets no more frames to finish in, so the wait is ended here; otherwise it would
// stay on.
void ActivityContentBase::OnDisabled() {
    if (m_Fading) EndFading();
}

void ActivityContentBase::EndFading() {
    if (const auto widget = GetNode()->GetComponent<ui::Element>()) widget->SetAlpha(1);
    m_FadeWait.End();
    delayCnt = 0;
    m_Fading = false;
}

void UI_Activity_Content_Rewards::FindRewardList() {
    if (rewardInfo_) return;
    // The three reward lists use the same node name and differ by their component, so each kind is
    // tried in turn and the first match is kept.
    if (!(rewardInfo_ = Find<UI_Activity_Content_DAILY_CHECK_IN_Reward>("RewardInfo")) &&
        !(rewardInfo_ = Find<UI_Activity_Content_DESIGNATE_Reward>("RewardInfo"))) {
        rewardInfo_ = Find<UI_Activity_Content_INTEGRAL_Reward>("RewardInfo");
    }
}

void UI_Activity_Content_Rewards::SetUp(const ActivityData& data) {
    // The data has to be stored before ShowRewardList, which takes the activity's id from it.
    m_Data = data;
    ActivityContentBase::SetUp(data);
    ShowRewardList();
}

void UI_Activity_Content_Rewards::ShowRewardList() {
    if (!m_Data || !rewardInfo_) return;
    // The scroll view is prepared before the list is filled, and it returns to its first row only
    // after the list is active. The heading's red point comes last, once the rewards have been set
    // up.
    rewardInfo_->InitInfiniteScrollView_();
    rewardInfo_->SetUp(m_Data->m_ID);
    rewardInfo_->SetActive(true);
    rewardInfo_->ResetScrollview();
    if (UI_Activity_DetailPage::Instance && UI_Activity_DetailPage::Instance->activityItemBase)
        UI_Activity_DetailPage::Instance->activityItemBase->DetectActivityAllRewardsStatus();
}

// Fills the list again for the same activity without ResetScrollview, which ShowRewardList calls
// to return to the first row.
void UI_Activity_Content_Rewards::Rebuild() {
    if (m_Data && rewardInfo_) rewardInfo_->SetUp(m_Data->m_ID);
}

void UI_Activity_Content_Rewards::RedrawRows() {
    if (rewardInfo_) rewardInfo_->RedrawRows();
}

void UI_Activity_Content_INTEGRAL::InitObj() {
    // The reward and ranking buttons of the heading find the page through this.
    Instance = this;
    FindRewardList();
    rankInfo_ = Find<UI_Activity_Content_INTEGRAL_Rank>("RankInfo");
    m_Switch = Find<TopTabCtrl>("Switch");
    // Tab 0 is the rewards and tab 1 the ranking. The callback below and SwitchIntegralContent
    // both count on this order, so the three have to change together.
    static constexpr std::array<TextId, 2> kContents{TextId{211010005}, TextId{997000004}};
    if (m_Switch)
        m_Switch->SetUp(kContents,
                        {this, [this](int index) {
                             ShowContent_(index == 0 ? ActivityIntegralContent::REWARD : ActivityIntegralContent::RANK);
                         }});
}

void UI_Activity_Content_INTEGRAL::SetUp(const ActivityData& data) {
    m_ActivityID = data.m_ID;
    m_Data = data;
    // The base's fade is started directly, past UI_Activity_Content_Rewards::SetUp, because
    // switching to the rewards below already builds the list. Going through it would build the
    // list twice.
    ActivityContentBase::SetUp(data);
    SwitchIntegralContent(ActivityIntegralContent::REWARD);
}

void UI_Activity_Content_INTEGRAL::SwitchIntegralContent(ActivityIntegralContent content) {
    if (content != ActivityIntegralContent::REWARD && content != ActivityIntegralContent::RANK) return;
    if (!m_Switch) return ShowContent_(content);
    // The switch goes through the tabs, so that the marked tab and the view agree; the tab's
    // callback then calls ShowContent_. Without tabs the view is changed directly.
    m_Switch->ClickType(content == ActivityIntegralContent::RANK ? 1 : 0);
}

void UI_Activity_Content_INTEGRAL::ShowContent_(ActivityIntegralContent content) {
    const bool rank = content == ActivityIntegralContent::RANK;
    if (UI_Activity_DetailPage::Instance && UI_Activity_DetailPage::Instance->activityItemBase)
        UI_Activity_DetailPage::Instance->activityItemBase->SetButtonIntegralInDetailScene(content);
    ShowIfPresent(Find("RewardInfo"), !rank);
    // Every return to the rewards builds the list again from the groups, from its first row.
    if (!rank) ShowRewardList();
    if (!rankInfo_) return;
    rankInfo_->GetNode()->SetActive(rank);
    if (!rank) return;
    // The ranking is set up when it is first opened, not with the page. Later visits keep its rows
    // and only return to the top.
    if (!rankInfo_->hadSetScrollView) {
        rankInfo_->InitObj();
        rankInfo_->SetUp(m_ActivityID);
    }
    rankInfo_->ResetScrollview();
}

ActivityContentsMgr& ActivityContentsMgr::Instance() {
    static ActivityContentsMgr instance;
    return instance;
}

std::string ActivityContentsMgr::TemplateOf(int activityType) {
    const std::string_view type = TypeName(activityType);
    return type.empty() ? std::string() : Format::Fill("prefabs/Activity/ActivityContent/Activity_Content_{0}", type);
}

Ref<ActivityContentBase> ActivityContentsMgr::InitActivityContentObj(const ActivityData& data,
                                                                     const Ref<Node>& parent) {
    // A type without a name gives an empty path, and then no template is asked for.
    const std::string path = TemplateOf(data.m_ActivityType);
    const Ref<Node> source = path.empty() ? nullptr : LoadPart(path);
    if (!source || !parent) return nullptr;
    const Ref<Node> node = source->Clone(parent);
    PlaceUnder(node, nullptr);
    // Unlike a row, a content page gets no component added here; its template has to carry the
    // right one.
    const Ref<ActivityContentBase> content = node->GetComponent<ActivityContentBase>();
    if (!content) return nullptr;
    // InitObj finds the lists that SetUp fills, so the order is fixed. The page becomes active
    // only when both are done.
    content->InitObj();
    content->SetUp(data);
    node->SetActive(true);
    return content;
}

// The claim answers refresh the pages

void RewardMgr::RefreshPagesAfterClaim(bool granted) {
    if (!granted) {
        // The answer names no group and one-key claims go out together: every status is worked out again.
        ActivityContentRewardCtrl::Instance().RebuildCurrent();
        if (UI_Activity_DetailPage::Instance) {
            // Only pages with a reward list have rows to redraw; the cast gives null for other
            // contents and for none.
            if (const auto content = dynamic_cast<UI_Activity_Content_Rewards*>(
                    UI_Activity_DetailPage::Instance->activityContentBase.Get()))
                content->RedrawRows();
        }
        return;
    }
    // After a granted claim the heading updates its red point, and the main page's rows their
    // buttons too. Each page is tested for itself, as the claim may come from either.
    if (UI_Activity_DetailPage::Instance && UI_Activity_DetailPage::Instance->activityItemBase)
        UI_Activity_DetailPage::Instance->activityItemBase->DetectActivityAllRewardsStatus();
    if (UI_Activity_MainPage::Instance) UI_Activity_MainPage::Instance->DetectAllOneKeyButtonStatus();
}

// The main page

void UI_Activity_MainPage::InitObj(bool overAnotherPage) {
    Instance = this;
    const Ref<Node> top = Find("Top04");
    if (top) top->SetActive(true);
    if (const Ref<UI_TitleController> title = top ? top->GetComponent<UI_TitleController>() : nullptr) {
        title->SetUp(false);
        // A Back button makes sense only with a page beneath this one; otherwise no callback is
        // registered and Close is the way out.
        title->RegisterOnBack(overAnotherPage ? Action<>(&UI_Activity_MainPage::OnClickBackBtn_) : nullptr);
        title->RegisterOnClose({this, &UI_Activity_MainPage::OnClickCloseBtn_});
        title->SetTitleText(Format::GetTextData(kTitle));
    }
    activityTable_ = Find("ActivityInfo/ScrollViewPanel/Table");
    // The page starts with no rows, so the first refresh has none to reuse and builds what it
    // needs.
    activityItemList_.clear();
}

void UI_Activity_MainPage::SetUp() {
    RefreshAllActivityInfo_();
}

void UI_Activity_MainPage::RefreshAllActivityInfo_() {
    if (!activityTable_) return;
    // The order matters: all rows are freed and hidden, each activity takes a free row or builds
    // one, the read marks need the full list of ids, and a pending destination is opened last,
    // when its row exists.
    ResetAllActivityItemList_(false);
    for (const ActivityData& data : ActivityMgr::Instance().activityDataList) ReuseExistActivityItemObj(data);
    DetectActvitiyItemReadStatus();
    SortActivityItems();
    CheckGoToFunction();
}

void UI_Activity_MainPage::ResetAllActivityItemList_(bool bSetting) {
    for (const Ref<ActivityItemBase>& item : activityItemList_) {
        if (!item || !item->itemCtrl) continue;
        // On this page bSetting means that a row is taken in the current refresh. With false a row
        // is free for the next activity of its type; rows that nobody takes stay hidden.
        item->itemCtrl->bSetting = bSetting;
        item->GetNode()->SetActive(false);
        item->currTimeStyle = ActivityTimeLabelStyle::STYLE1;
    }
}

void UI_Activity_MainPage::ReuseExistActivityItemObj(const ActivityData& data) {
    if (data.m_ActivityType < 1 || data.m_ActivityType > ActivityType::NEW_ENTRANCE) return;
    if (data.m_ActGroupID <= 0) {
        for (const Ref<ActivityItemBase>& item : activityItemList_) {
            if (!item || !item->itemCtrl || item->itemCtrl->bSetting) continue;
            // A row can pass only to an activity of the same type, because its template and its
            // component belong to that type.
            if (item->itemCtrl->itemType != data.m_ActivityType) continue;
            // Both are cleared because InitObj looks up controllers only where none are set.
            item->itemCtrl = nullptr;
            item->timeCtrl = nullptr;
            item->InitObj(data);
            item->SetUp(data);
            if (item->itemCtrl) item->itemCtrl->bSetting = true;
            item->GetNode()->SetActive(true);
            return;
        }
    }
    // The controllers come before the row, which looks them up by the activity's id while it is
    // built.
    if (!ActivityMgr::Instance().SetCtrlData(data)) return;
    const Ref<ActivityItemBase> item = ActivityItemsMgr::Instance().InitActivityItemObj(
        data, activityTable_, static_cast<int>(ActivityItemShowTo::MAIN_SCENE));
    if (!item) return;
    if (item->itemCtrl) item->itemCtrl->bSetting = true;
    activityItemList_.push_back(item);
}

void UI_Activity_MainPage::SortActivityItemList(std::vector<Ref<ActivityItemBase>>& list) {
    const auto key = [](const Ref<ActivityItemBase>& item) {
        // A row without a controller has nothing to sort by and gets the largest possible key,
        // which puts it at the end.
        if (!item || !item->itemCtrl) return std::numeric_limits<int32_t>::max();
        const int state = item->timeCtrl ? static_cast<int>(item->timeCtrl->stateType) : 0;
        return SortKey(state, item->itemCtrl->itemData.m_Sequence, item->itemCtrl->itemData.m_ID);
    };
    std::ranges::sort(list, {}, key);
}

void UI_Activity_MainPage::SortActivityItems() {
    if (!activityTable_ || activityItemList_.empty()) return;
    SortActivityItemList(activityItemList_);
    // The table is laid out by the order of its child nodes, so they are put in the order of the
    // list first.
    for (int i = 0; i < std::ssize(activityItemList_); ++i) {
        if (activityItemList_[i]) activityItemList_[i]->GetNode()->SetSiblingIndex(i);
    }
    if (const auto layout = activityTable_->GetComponent<ui::Table>()) layout->Reposition();
}

void UI_Activity_MainPage::OnFrame() {
    // However many rows ended since the last frame, they cost a single sort.
    if (std::exchange(DirtyTable, false)) SortActivityItems();
}

void UI_Activity_MainPage::DetectAllOneKeyButtonStatus() {
    // The loop runs over a copy, so a call that changes the page's list cannot break it.
    const std::vector<Ref<ActivityItemBase>> items = activityItemList_;
    for (const Ref<ActivityItemBase>& item : items) {
        if (!item) continue;
        if (!item->GetNode()->IsActive()) {
            if (const auto layout = activityTable_ ? activityTable_->GetComponent<ui::Table>() : nullptr)
                layout->Reposition();
            continue;
        }
        if (item->itemCtrl) item->DetectOneKeyButtonStatus();
    }
}

// Rows that are hidden but still have a controller are listed too. CheckJsonData keeps marks for
// just these ids.
std::vector<int> UI_Activity_MainPage::ListedIds() const {
    std::vector<int> ids;
    for (const Ref<ActivityItemBase>& item : activityItemList_) {
        if (item && item->itemCtrl) ids.push_back(item->itemCtrl->itemData.m_ID);
    }
    return ids;
}

bool UI_Activity_MainPage::CheckActivityReadTrigger_(int activityID) {
    // The flags are loaded once the rows are built, so that every listed activity has its record.
    if (!std::exchange(m_FlagsLoaded, true))
        activityJsonDataList_ = ActivityJsonMgr::Instance().CheckJsonData(SysPluginPlayer::GetUserID(), ListedIds());
    return !ActivityJsonMgr::CheckExecuteActivityYet(activityID, activityJsonDataList_);
}

void UI_Activity_MainPage::DetectActvitiyItemReadStatus() {
    // Clearing the flag makes the first row of this pass load the marks again; the others use the
    // same list, so the preferences are read once per pass.
    m_FlagsLoaded = false;
    for (const Ref<ActivityItemBase>& item : activityItemList_) {
        if (!item || !item->itemCtrl) continue;
        item->SetNew(CheckActivityReadTrigger_(item->itemCtrl->itemData.m_ID));
    }
}

void UI_Activity_MainPage::UpdateActivityJson(int activityID) {
    // The listener is registered before the update, since the update itself calls it for the row
    // that loses its badge.
    ActivityJsonMgr::Instance().RegisterOnUpdateActivityItemIsRead(
        {this, &UI_Activity_MainPage::UpdateActivityItemIsRead});
    // The returned list replaces the page's own, so later questions about read marks see the
    // change without loading again.
    activityJsonDataList_ =
        ActivityJsonMgr::Instance().UpdateActivityJson(SysPluginPlayer::GetUserID(), activityID, activityJsonDataList_);
}

void UI_Activity_MainPage::UpdateActivityItemIsRead(int activityID) {
    for (const Ref<ActivityItemBase>& item : activityItemList_) {
        if (item && item->itemCtrl && item->itemCtrl->itemData.m_ID == activityID) item->SetNew(false);
    }
    SortActivityItems();
}

bool UI_Activity_MainPage::DeleteActivityJson() {
    return ActivityJsonMgr::Instance().InitActivityInPlayerPrefs(SysPluginPlayer::GetUserID());
}

void UI_Activity_MainPage::CheckGoToFunction() {
    // The reference is an activity's id only when the pending destination is an activity; other
    // destinations are left for their own pages.
    if (FlowMgr::QuestGotoType != FlowMgr::GotoActivity) return;
    const int reference = FlowMgr::QuestGotoRef;
    for (const Ref<ActivityItemBase>& item : activityItemList_) {
        if (item && item->CheckGoToFunction(reference)) break;
    }
    // The destination is cleared even if no row matched, so that the next refresh does not try it
    // again.
    FlowMgr::ClearGoToPara();
}

// Close leaves all pages at once, while Back unloads just this scene.
void UI_Activity_MainPage::OnClickCloseBtn_() {
    if (FlowMgr::instance) FlowMgr::instance->CloseAllUI(true);
}

void UI_Activity_MainPage::OnClickBackBtn_() {
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(ActivityMgr::ACTIVITY_MAIN_SCENE);
}

void UI_Activity_MainPage::OnDestroyed() {
    // If a newer page has already taken the pointer, it must stay.
    if (Instance.Get() == this) Instance = nullptr;
    // Claims and opened activities may have changed what waits, so the main screen's red point is
    // refreshed on leaving.
    if (MainUIMgr::instance) MainUIMgr::instance->ShowActivityRedPoint();
}

// The detail page

void UI_Activity_DetailPage::InitObj() {
    Instance = this;
    activityItemGroupObj_ = Find("ActivityItem");
    activityContentGroupObj_ = Find("ActivityContent");
    const Ref<UI_TitleController> title = Find<UI_TitleController>("Top04");
    if (!title) return;
    title->SetUp(false);
    title->RegisterOnBack({this, &UI_Activity_DetailPage::OnClickBackBtn_});
    // The callback uses nothing of this page, so it is not tied to the page as its owner.
    title->RegisterOnClose(Action<>::Ownerless([] {
        if (FlowMgr::instance) FlowMgr::instance->CloseAllUI(true);
    }));
    title->SetTitleText(Format::GetTextData(kTitle));
}

void UI_Activity_DetailPage::SetUp(int activityID) {
    const Maybe<ActivityData> data = SysPluginActivity::GetActivityData(activityID);
    // An id the core does not know leaves the page with its title bar only.
    if (!data) return;
    if (activityItemGroupObj_) {
        if (!ActivityItemsMgr::Instance().GetItemCtrl(activityID)) ActivityMgr::Instance().SetCtrlData(*data);
        // The heading is built before the content: setting up the content already updates the
        // heading's red point and buttons through activityItemBase.
        activityItemBase = ActivityItemsMgr::Instance().InitActivityItemObj(
            *data, activityItemGroupObj_, static_cast<int>(ActivityItemShowTo::DETAIL_SCENE));
    }
    if (activityContentGroupObj_)
        activityContentBase = ActivityContentsMgr::Instance().InitActivityContentObj(*data, activityContentGroupObj_);
}

void UI_Activity_DetailPage::OnClickBackBtn_() {
    if (const Ref<UI_Activity_MainPage> main = UI_Activity_MainPage::Instance) {
        // Rewards may have been taken here, so the main page is shown, sorted and its claim
        // buttons worked out again before this scene is unloaded.
        main->GetNode()->SetActive(true);
        main->SortActivityItems();
        main->DetectAllOneKeyButtonStatus();
    }
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(ActivityMgr::ACTIVITY_DETAIL_SCENE);
}

void UI_Activity_DetailPage::OnDestroyed() {
    if (Instance.Get() == this) Instance = nullptr;
}
