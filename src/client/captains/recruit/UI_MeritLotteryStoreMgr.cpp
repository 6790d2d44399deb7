/*
 * Runs the window where merit buys draws from one of several pools. PageEnter hooks the manager's
 * callbacks and asks for the pool list; the answer fills storeIDs_, and RefreshMeritLotteryStore_
 * hands the current pool, its schedule state and the merit to the labels and the draw area.
 * OnFrame reads the schedule again and repeats that refresh when the state changes. The draw area
 * sets its buttons by that state, the free draws and any awaited draw, and its click handlers test
 * the conditions again before sending. A finished draw opens the reveal and refreshes the window.
 */
#include "client/captains/recruit/UI_MeritLotteryStoreMgr.h"

#include <algorithm>

#include "client/captains/recruit/LotteryAnimManager.h"
#include "client/captains/recruit/UI_SV_CrestLottery_MainPage.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/economy/SysPluginStore.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/shop/MeritLotteryStoreManager.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/rewards/UI_GetReward.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "core_api/enums/ResourceType.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(UI_MeritLotteryStoreMgr);

namespace {

constexpr TextId kTitle{900441}, kInfoTitle{651}, kRuleTitle{901141}, kRuleMsg{901142}, kDraw{900442}, kFree{900380},
    kOpensIn{900783}, kTimeLeft{100000014}, kClosed{900975}, kNextFree{901398}, kTimesN{100002004},
    kFreeLeft{992000100}, kDrops{992000101};
constexpr int kMultiCapConstant = 261, kDailyFreeDrawsConstant = 262, kSilverPool = 1;

// A schedule id of 0 means a pool without a time limit. A missing pool gives false as well, so
// IsInfinity_ would hold for it; the code that asks has tested the pool first.
bool Scheduled(const Maybe<MeritLotteryData>& pool) {
    return pool && pool->m_ScheduleDataID != 0;
}
bool Announced(EventTimeStateType state) {
    return state == EventTimeStateType::NOTICE || state == EventTimeStateType::ANNOUNCE;
}
// PREPARE already counts as running, so draws are open in that state as in ONGOING.
bool Running(EventTimeStateType state) {
    return state == EventTimeStateType::PREPARE || state == EventTimeStateType::ONGOING;
}
// NULL_ is also what the window's SetUp starts from, so a scheduled pool counts as closed until
// its schedule has been read.
bool Ended(EventTimeStateType state) {
    return state == EventTimeStateType::NULL_ || state == EventTimeStateType::END;
}
int Merit() {
    return SysPluginResource::Instance()->GetResourceValue(ResourceType::WAR_ACHIEVEMENT);
}
// The cast cuts off a fraction, and the result may be 0 or less; MultiCount takes care of that.
int MultiCap() {
    return static_cast<int>(SysPluginData::GetModulusValue(kMultiCapConstant));
}

}  // namespace

// The merit display

void UI_MeritInfo::SetUp() {
    label_ = Child<ui::Label>("Label");
}

// The free text wins over the number when isFree is set; otherwise numericFormat chooses between
// the formatted value and bare digits.
void UI_MeritInfo::SetMerit(int meritValue, bool isFree, const std::string& freeText) {
    if (!label_) return;
    label_->SetText(isFree ? freeText : numericFormat ? Format::ValueFormat(meritValue) : std::to_string(meritValue));
}

void UI_MeritInfo::SetMeritLabelColor(Color color) {
    if (label_) label_->SetColor(color);
}

// The free-draw panel

void UI_Merit_FreeLotteryInfo::SetUp() {
    lotteryAmountLabel_ = Find<ui::Label>("LotteryAmountLabel");
    cooldownTimeLabel_ = Find<ui::Label>("CooldownTimeLabel");
    resetTimeLabel_ = Find<ui::Label>("ResetTimeLabel");
    // Written once here; Refresh only decides whether the label is shown.
    if (resetTimeLabel_) resetTimeLabel_->SetText(SysPlugin::GetResetTimeUI());
    Refresh();
}

void UI_Merit_FreeLotteryInfo::Refresh() {
    const Ref<SysPluginResource> wallet = SysPluginResource::Instance();
    currentFreeAmount_ = wallet->GetResourceValue(ResourceType::MERITLOTTERY_FREE);
    // The same daily draws as the recruitment window's silver pool, the building's share included.
    maxFreeAmount_ = UI_SV_CrestLottery_MainPage::DailyFreeDraws().Or(
        static_cast<float>(static_cast<int>(SysPluginData::GetModulusValue(kDailyFreeDrawsConstant))));
    serverTime_ = static_cast<int>(SysPlugin::GetServerTime());
    // The free draw's cooldown ends at the time the core keeps beside the free draws.
    cdCompleteTime_ = wallet->GetResourceValue(ResourceType::MERITLOTTERY_FREE_CD);
    // An end that has passed gives 0 rather than a negative time: with the end at 1000, a server
    // time of 940 leaves 60 and one of 1010 leaves 0.
    cdRemainTime_ = std::max(cdCompleteTime_ - serverTime_, 0);
    // The figures above are brought up to date even when a label is missing; only the display
    // needs all three.
    if (!lotteryAmountLabel_ || !cooldownTimeLabel_ || !resetTimeLabel_) return;
    // The free draws are the silver recruitment's, so the panel names that pool: a draw here leaves one fewer there.
    const Maybe<MeritLotteryData> silver = SysPluginStore::GetMeritLotteryData(kSilverPool);
    lotteryAmountLabel_->SetText(Format::Text(kFreeLeft, currentFreeAmount_, fmt::format("{}", maxFreeAmount_),
                                              silver ? Format::GetTextData(TextId{silver->m_NameID}) : ""));
    cooldownTimeLabel_->SetText(Format::Text(kNextFree, Format::ConvertToTimeFormat(cdRemainTime_)));
    // Exactly one of the three labels shows. With 2 draws left and no cooldown it is the amount,
    // with 2 left and 60 seconds to go the cooldown, and with none left the reset time, whatever
    // the cooldown says.
    const bool left = currentFreeAmount_ > 0;
    lotteryAmountLabel_->GetNode()->SetActive(left && cdRemainTime_ <= 0);
    cooldownTimeLabel_->GetNode()->SetActive(left && cdRemainTime_ > 0);
    resetTimeLabel_->GetNode()->SetActive(!left);
}

// The draw buttons

void UI_Merit_LotteryArea::SetUp() {
    // The component is added when the layout's node lacks it. Its SetUp has to follow, or its
    // label stays unbound and SetMerit shows nothing.
    currentMeritInfo_ = Child("CurrentMerit")->GetOrAddComponent<UI_MeritInfo>();
    currentMeritInfo_->SetUp();
    singleLotteryBtnCtrl_ = Child<SingleLineButton>("SingleLotteryButton/SingleLineButton");
    singleLotteryBtnCtrl_->SetUp();
    singleLotteryBtnCtrl_->OnClickBtn = {this, &UI_Merit_LotteryArea::OnSingleLotteryBtnClick_};
    singleLotteryBtnCtrl_->SetStatus(ButtonEnum::BLUE);
    singleLotteryBtnCtrl_->SetMode(ButtonEnum::ICON);
    singleLotteryBtnCtrl_->SetIconByResType(ResourceType::WAR_ACHIEVEMENT);
    singleLotteryBtnCtrl_->SetIconText(Format::GetTextData(kDraw));
    // Unlike the single button it gets no icon text here, because its text carries the number of
    // draws and RefreshMeritLottery writes it.
    multiLotteryBtnCtrl_ = Child<SingleLineButton>("MultiLotteryButton/SingleLineButton");
    multiLotteryBtnCtrl_->SetUp();
    multiLotteryBtnCtrl_->OnClickBtn = {this, &UI_Merit_LotteryArea::OnMultiLotteryBtnClick_};
    multiLotteryBtnCtrl_->SetStatus(ButtonEnum::GREEN);
    multiLotteryBtnCtrl_->SetMode(ButtonEnum::ICON);
    multiLotteryBtnCtrl_->SetIconByResType(ResourceType::WAR_ACHIEVEMENT);
    freeLotteryInfo_ = Child("FreeLotteryInfo")->GetOrAddComponent<UI_Merit_FreeLotteryInfo>();
    freeLotteryInfo_->SetUp();
}

// How many draws the merit pays for, from 1 up to the cap. Merit 2500 at cost 300 affords 8, so a
// cap of 10 gives 8 and a cap of 5 gives 5. Merit 100 affords none but still gives 1, so the
// button has a count to show; whether that one can be paid is for the caller to test. A cost of 0
// is kept out of the division and gives 1 too. The cap is raised to at least 1 because std::clamp
// needs an upper bound no lower than its lower one.
int UI_Merit_LotteryArea::MultiCount(int merit, int cost, int cap) {
    const int affordable = cost > 0 ? merit / cost : 0;
    return std::clamp(affordable, 1, std::max(cap, 1));
}

int UI_Merit_LotteryArea::MultiCount_() const {
    return MultiCount(currentMerit_, meritLotteryData_ ? meritLotteryData_->m_Cost : 0, MultiCap());
}

bool UI_Merit_LotteryArea::IsInfinity_() const {
    return !Scheduled(meritLotteryData_);
}
// True for NOTICE and ANNOUNCE, not for the PREPARE state, which IsExecuting_ covers.
bool UI_Merit_LotteryArea::IsPrepare_() const {
    return Announced(eventTimeStateType_);
}
bool UI_Merit_LotteryArea::IsExecuting_() const {
    return Running(eventTimeStateType_);
}
bool UI_Merit_LotteryArea::IsEnd_() const {
    return Ended(eventTimeStateType_);
}

void UI_Merit_LotteryArea::RefreshMeritLottery(int currentMerit, int storeID,
                                               const Maybe<MeritLotteryData>& meritLotteryData) {
    // The merit is shown even without a pool; everything after the next line needs the pool's row.
    currentMeritInfo_->SetMerit(currentMerit, false, "");
    if (!meritLotteryData) return;
    // Stored before the calls below, since MultiCount_ and IsInfinity_ read these members and not
    // the arguments. OnFrame also passes them back in when it redraws.
    currentMerit_ = currentMerit;
    storeID_ = storeID;
    meritLotteryData_ = meritLotteryData;
    const int cost = meritLotteryData->m_Cost;
    const int draws = MultiCount_();
    isSingleLotteryEnough_ = currentMerit >= cost;
    const bool open = IsInfinity_() || IsExecuting_();
    // While a draw's answer is awaited, here or in the recruitment, the draw buttons show that they take no other.
    drawAwaited_ = MeritLotteryStoreManager::ClubDrawAwaited();
    const bool live = open && !drawAwaited_;

    // The closed case is tested first, so a free draw that is ready is not offered on a pool that
    // is not open. The price stays readable on the grey button.
    if (!open) {
        singleLotteryBtnCtrl_->SetStatus(ButtonEnum::GRAY);
        singleLotteryBtnCtrl_->SetIconNumber(Format::ValueFormat(cost));
        singleLotteryBtnCtrl_->IsIconNumberEnough(isSingleLotteryEnough_);
    } else if (freeLotteryInfo_->IsFreeLotteryReady()) {
        // A free draw needs no merit, so only an awaited draw turns the button grey here.
        singleLotteryBtnCtrl_->SetStatus(live ? ButtonEnum::BLUE : ButtonEnum::GRAY);
        singleLotteryBtnCtrl_->SetIconNumber(Format::GetTextData(kFree));
        singleLotteryBtnCtrl_->IsIconNumberEnough(true);
    } else {
        singleLotteryBtnCtrl_->SetStatus(live && isSingleLotteryEnough_ ? ButtonEnum::BLUE : ButtonEnum::GRAY);
        singleLotteryBtnCtrl_->SetIconNumber(Format::ValueFormat(cost));
        singleLotteryBtnCtrl_->IsIconNumberEnough(isSingleLotteryEnough_);
    }
    // With merit 2500, cost 300 and a cap of 5 the button reads 1500 for five draws; with merit
    // 100 it reads 300, the price of one.
    multiLotteryBtnCtrl_->SetIconNumber(Format::ValueFormat(cost * (isSingleLotteryEnough_ ? draws : 1)));
    multiLotteryBtnCtrl_->IsIconNumberEnough(isSingleLotteryEnough_);
    multiLotteryBtnCtrl_->SetIconText(Format::GetTextData(kDraw) + " " + Format::Text(kTimesN, draws));
    // A ready free draw does not light this button, which goes by merit alone.
    multiLotteryBtnCtrl_->SetStatus(live && isSingleLotteryEnough_ ? ButtonEnum::GREEN : ButtonEnum::GRAY);
}

// Polls the two things that can change without a call to this area: the free draw becoming ready
// or being used up, and a draw starting or ceasing to be awaited. The buttons are redrawn only
// when one of them differs from what was drawn last. The redraw uses the merit last handed in, not
// a fresh reading.
void UI_Merit_LotteryArea::OnFrame() {
    if (!freeLotteryInfo_) return;
    if (freeLotteryInfo_->IsFreeLotteryReady() == isFreeLotteryReady_ &&
        MeritLotteryStoreManager::ClubDrawAwaited() == drawAwaited_)
        return;
    isFreeLotteryReady_ = freeLotteryInfo_->IsFreeLotteryReady();
    RefreshMeritLottery(currentMerit_, storeID_, meritLotteryData_);
}

void UI_Merit_LotteryArea::OnSingleLotteryBtnClick_() {
    if (!meritLotteryData_) return;
    // A pool that has ended tells the player so; one that is only announced falls to the next test
    // and the tap does nothing.
    if (!IsInfinity_() && IsEnd_()) return Msg::Show(kClosed);
    if (!IsInfinity_() && !IsExecuting_()) return;
    // Grey as the finger came down, while a draw waited, a draw draws nothing, though a refusal lit it meanwhile.
    if (singleLotteryBtnCtrl_->PressedGrey()) return;
    // Either way of paying is enough: a free draw that is ready, or merit for one draw.
    if (!freeLotteryInfo_->IsFreeLotteryReady() && !isSingleLotteryEnough_) return;
    // The pool's cost goes along for a free draw as well; nothing in this call marks the draw as
    // free.
    MeritLotteryStoreManager::Instance().UseMeritLottery(static_cast<uint16_t>(storeID_),
                                                         static_cast<uint16_t>(meritLotteryData_->m_Cost), 1);
}

void UI_Merit_LotteryArea::OnMultiLotteryBtnClick_() {
    if (!meritLotteryData_) return;
    if (!IsInfinity_() && IsEnd_()) return Msg::Show(kClosed);
    if (!IsInfinity_() && !IsExecuting_()) return;
    if (multiLotteryBtnCtrl_->PressedGrey()) return;
    // A free draw does not help here, as several draws are paid with merit.
    if (!isSingleLotteryEnough_) return;
    // The same count that the button's text is written from, so for five draws at 300 the request
    // carries 1500 and 5.
    const int draws = MultiCount_();
    MeritLotteryStoreManager::Instance().UseMeritLottery(static_cast<uint16_t>(storeID_),
                                                         static_cast<uint16_t>(meritLotteryData_->m_Cost * draws),
                                                         static_cast<uint8_t>(draws));
}

// The window

void UI_MeritLotteryStoreMgr::SetUp() {
    ui_TitleCtrl_ = Find<UI_TitleController>("Page/Top03");
    if (ui_TitleCtrl_) {
        ui_TitleCtrl_->GetNode()->SetActive(true);
        ui_TitleCtrl_->SetBackButtonEnable(false);
        // Opened from the recruitment, its back button and the back key go back to it.
        if (FlowMgr::instance && FlowMgr::instance->IsOverAnotherPage(Scene::MeritLotteryStore)) {
            ui_TitleCtrl_->RegisterOnBack({this, [this] {
                                               // Leaving comes before unloading, so a pool list
                                               // that arrives in between finds no callback. Only
                                               // this scene is unloaded, while Close_ takes down
                                               // all of the UI.
                                               PageLeave();
                                               FlowMgr::instance->UnLoadScene(Scene::MeritLotteryStore);
                                           }});
        }
        ui_TitleCtrl_->RegisterOnClose({this, &UI_MeritLotteryStoreMgr::Close_});
        ui_TitleCtrl_->SetUp(false);
        ui_TitleCtrl_->SetTitleText(Format::GetTextData(kTitle));
    }
    ui_MeritPoolBG_ = Find<ui::Sprite>("Page/Pool/MeritPoolBG");
    ui_InfoTitleLabel_ = Find<ui::Label>("Page/Pool/MeritPoolInfo/InfoTitleLabel");
    ui_InfoMsgLabel_ = Find<ui::Label>("Page/Pool/MeritPoolInfo/InfoMsgLabel");
    ui_RuleTitleLabel_ = Find<ui::Label>("Page/Pool/MeritPoolInfo/RuleTitleLabel");
    ui_RuleMsgLabel_ = Find<ui::Label>("Page/Pool/MeritPoolInfo/RuleMsgLabel");
    ui_TimeLabel_ = Find<ui::Label>("Page/Pool/MeritPoolInfo/TimeLabel");
    ui_InfoTitleLabel_->SetText(Format::GetTextData(kInfoTitle));
    ui_RuleTitleLabel_->SetText(Format::GetTextData(kRuleTitle));
    ui_RuleMsgLabel_->SetText(Format::GetTextData(kRuleMsg));
    ui::Listen(Find("Page/Pool/MeritPoolInfo/DetailButton")).click = {this,
                                                                      &UI_MeritLotteryStoreMgr::OnDetailBtnClick_};
    ui_PrevStoreButton_ = Find("Page/PrevStoreButton");
    ui_NextStoreButton_ = Find("Page/NextStoreButton");
    ui::Listen(ui_PrevStoreButton_).click = {this, &UI_MeritLotteryStoreMgr::OnPrevStoreBtnClick_};
    ui::Listen(ui_NextStoreButton_).click = {this, &UI_MeritLotteryStoreMgr::OnNextStoreBtnClick_};
    // Both arrows stay hidden until RefreshMeritLotteryStore_ knows that there is more than one
    // pool.
    ui_PrevStoreButton_->SetActive(false);
    ui_NextStoreButton_->SetActive(false);
    ui_MeritLotteryArea_ = Find("Page/Pool/LotteryArea")->GetOrAddComponent<UI_Merit_LotteryArea>();
    ui_MeritLotteryArea_->SetUp();
    eventTimeCtrl_ = EventTimeCtrl{};
    eventTimeStateType_ = EventTimeStateType::NULL_;
    // The window shows no pool, nor its controls, until the pool list has come.
    ShowPool_(false);
    GetNode()->SetActive(true);
}

void UI_MeritLotteryStoreMgr::ShowPool_(bool shown) {
    for (const char* part : {"Page/Pool/MeritPoolInfo", "Page/Pool/LotteryArea"}) {
        if (const Ref<Node> node = Find(part)) node->SetActive(shown);
    }
}

void UI_MeritLotteryStoreMgr::PageEnter() {
    // The callbacks are set before the query goes out, so an answer that comes at once still finds
    // them.
    MeritLotteryStoreManager::OnQueryMeritLotteryStoreComplete = {
        this, &UI_MeritLotteryStoreMgr::OnQueryMeritLotteryStoreComplete_};
    MeritLotteryStoreManager::OnUseMeritLotteryComplete = {this, &UI_MeritLotteryStoreMgr::OnUseMeritLotteryComplete_};
    MeritLotteryStoreManager::Instance().QueryMeritLotteryStore();
}

void UI_MeritLotteryStoreMgr::PageLeave() {
    // Only the pool list's callback is cleared; the one for a finished draw stays as PageEnter set
    // it.
    MeritLotteryStoreManager::OnQueryMeritLotteryStoreComplete = nullptr;
}

void UI_MeritLotteryStoreMgr::Close_() {
    PageLeave();
    if (FlowMgr::instance) FlowMgr::instance->CloseAllUI(true);
}

void UI_MeritLotteryStoreMgr::OnQueryMeritLotteryStoreComplete_() {
    storeIDs_ = MeritLotteryStoreManager::Instance().GetMeritLotteryStoreIDs();
    // An empty list changes nothing: a window just opened goes on showing no pool.
    if (storeIDs_.empty()) return;
    // Built anew with each list, so the art of a pool that has left it does not linger. A pool
    // without data gets no entry.
    storeBgTextureMap_.clear();
    for (const int id : storeIDs_) {
        if (const Maybe<MeritLotteryData> pool = MeritLotteryStoreManager::Instance().GetMeritLotteryDataByID(id))
            storeBgTextureMap_[id] = std::string(pool->m_IconName.view());
    }
    // Keeps the player's place when a new list comes, as far as it reaches: index 4 in a list of 3
    // becomes 2. The list is known not to be empty here, otherwise the upper bound would be -1,
    // below the lower one.
    currentStroeIndex_ = std::clamp(currentStroeIndex_, 0, static_cast<int>(storeIDs_.size()) - 1);
    RefreshMeritLotteryStore_();
}

// Redraws the window for the current index. The pool list, the arrows, a change of schedule state
// and a finished draw all come through here, so whatever depends on the pool belongs in this
// method.
void UI_MeritLotteryStoreMgr::RefreshMeritLotteryStore_() {
    if (storeIDs_.empty()) return;
    const int id = storeIDs_.at(currentStroeIndex_);
    currentMeritLotteryData_ = MeritLotteryStoreManager::Instance().GetMeritLotteryDataByID(id);
    if (!currentMeritLotteryData_) return;
    ShowPool_(true);
    // The schedule has to be set before its text is asked for. GetTimeText returns the text and
    // also updates the state passed to it, on which the label and the draw area below rely.
    eventTimeCtrl_.GetScheduleUnit(currentMeritLotteryData_->m_ScheduleDataID);
    eventTimeStr_ = eventTimeCtrl_.GetTimeText(eventTimeStateType_);
    if (ui_MeritPoolBG_) {
        const auto art = storeBgTextureMap_.find(id);
        // A pool without an art name leaves the background sprite as it is.
        if (art != storeBgTextureMap_.end() && !art->second.empty()) ui_MeritPoolBG_->SetSprite(art->second);
    }
    ui_InfoMsgLabel_->SetText(Format::GetTextData(TextId{currentMeritLotteryData_->m_DescriptionID}));
    RefreshTimeLabel_();
    const bool browsable = storeIDs_.size() > 1;
    ui_PrevStoreButton_->SetActive(browsable);
    ui_NextStoreButton_->SetActive(browsable);
    // The state has to be handed over before RefreshMeritLottery, which takes no state as argument
    // and judges a scheduled pool by the one stored.
    ui_MeritLotteryArea_->SetEventTimeStateType(eventTimeStateType_);
    ui_MeritLotteryArea_->RefreshMeritLottery(Merit(), id, currentMeritLotteryData_);
}

// Chooses the line by state: opening and remaining time get a prefix before the time text, an
// ended pool gets a fixed text without a time, and an unscheduled one gets none. A state outside
// the three groups keeps the previous text, so the label does not go blank.
std::string UI_MeritLotteryStoreMgr::TimeText(bool scheduled, EventTimeStateType state, const std::string& timeText,
                                              const std::string& previous) {
    if (!scheduled) return {};
    if (Announced(state)) return Format::GetTextData(kOpensIn) + timeText;
    if (Running(state)) return Format::GetTextData(kTimeLeft) + timeText;
    if (Ended(state)) return Format::GetTextData(kClosed);
    return previous;
}

void UI_MeritLotteryStoreMgr::RefreshTimeLabel_() {
    ui_TimeLabel_->SetText(TimeText(Scheduled(currentMeritLotteryData_), eventTimeStateType_, eventTimeStr_,
                                    std::string(ui_TimeLabel_->Text())));
}

// The time text is renewed each frame, but the whole window only when the state changes, as from
// ANNOUNCE to ONGOING, when the draw buttons have to light. The previous state is stored last
// because the refresh reads the state again, and the next frame should compare with the newest
// one.
void UI_MeritLotteryStoreMgr::OnFrame() {
    if (!currentMeritLotteryData_) return;
    eventTimeStr_ = eventTimeCtrl_.GetTimeText(eventTimeStateType_);
    RefreshTimeLabel_();
    if (eventTimeStateType_ != prevEventTimeStateType_) RefreshMeritLotteryStore_();
    prevEventTimeStateType_ = eventTimeStateType_;
}

void UI_MeritLotteryStoreMgr::OnPrevStoreBtnClick_() {
    if (storeIDs_.empty()) return;
    const int count = static_cast<int>(storeIDs_.size());
    // Adding the count before taking the remainder keeps the index from going negative: with 3
    // pools, index 0 leads to (0 + 3 - 1) % 3 = 2.
    currentStroeIndex_ = (currentStroeIndex_ + count - 1) % count;
    RefreshMeritLotteryStore_();
}

void UI_MeritLotteryStoreMgr::OnNextStoreBtnClick_() {
    if (storeIDs_.empty()) return;
    // Past the last pool it wraps to the first: index 2 of 3 leads to 0. The test for an empty
    // list above also keeps the remainder from dividing by zero.
    currentStroeIndex_ = (currentStroeIndex_ + 1) % static_cast<int>(storeIDs_.size());
    RefreshMeritLotteryStore_();
}

void UI_MeritLotteryStoreMgr::OnDetailBtnClick_() {
    if (!currentMeritLotteryData_) return;
    std::vector<int> items, counts, equipment, equipmentCounts;
    SysPluginData::GetDropListArrayByDropGroupID(currentMeritLotteryData_->m_DropGroupID, items, counts, equipment,
                                                 equipmentCounts);
    // Ids and counts are matched by position, so the equipment is appended to both lists in the
    // same order.
    items.insert(items.end(), equipment.begin(), equipment.end());
    counts.insert(counts.end(), equipmentCounts.begin(), equipmentCounts.end());
    if (PopWindowManager::instance && PopWindowManager::instance->ui_GetReward)
        PopWindowManager::instance->ui_GetReward->ShowPage(items, counts, Format::GetTextData(kDrops), false, "", 0);
}

void UI_MeritLotteryStoreMgr::OnUseMeritLotteryComplete_(const std::vector<int>& itemIDs,
                                                         const std::vector<int>& itemNums) {
    // The store's reveal plays as a draw of several, whatever the recruitment under it drew last.
    LotteryAnimManager::Instance().ShowLotteryAnim(itemIDs, itemNums, MeritLotteryStoreManager::kRevealDepth, {});
    // Reads the merit anew and hands it to the draw area, whose own redraws would go on using the
    // earlier figure.
    RefreshMeritLotteryStore_();
}
