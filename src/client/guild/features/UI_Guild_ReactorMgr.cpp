/*
 * Runs the guild reactor scene: charging the reactor with the player's energy and using up the
 * player's cores. A tap on a charge button or on Use all only sends a request through
 * GuildManager; its answer comes back to a handler registered in PageEnter, which fetches the new
 * records, hands them to the scene's parts and starts the effects. The handlers share one lock
 * with the other guild pages, IsUILock, which is taken when an effect starts and released when it
 * ends. OnFrame watches that lock and greys or frees the buttons. SetUp must run before PageEnter,
 * and PageLeave before the scene is unloaded.
 */
#include "client/guild/features/UI_Guild_ReactorMgr.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/guild/GuildManager.h"
#include "client/guild/core/PageManager.h"
#include "client/guild/features/CoreInfoItem.h"
#include "client/guild/features/UI_ReactorInfo.h"
#include "client/guild/views/GuildTexts.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/WindowFrame.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/rewards/UI_GetReward.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/lists/InfiniteScrollView2.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(UI_Guild_ReactorMgr);
REGISTER_COMPONENT(ReactorEnergy);
REGISTER_COMPONENT(ReactorList);
REGISTER_COMPONENT(UI_ReactorInfoWindow);

namespace {

constexpr TextId kTitle{208010010}, kHelp{569}, kNoCore{568}, kCharge{991}, kTimes{100002004}, kCores{992},
    kUseAll{993};
// The key under which SysPluginData holds the energy that one charge costs, read once in
// ReactorEnergy::SetUp.
constexpr int kChargeConstant = 612;
constexpr int kReactorEnergy = 115;
constexpr int kChargeSound = 1013;
// How long the use-core effect shows, and so how long it keeps the guild's pages locked.
constexpr float kUseCoreFxSeconds = .5f;
/// The rows that the list shows at once.
constexpr int kShownRows = 4;

GuildManager& Guild() {
    return GuildManager::Instance();
}

}  // namespace

// The scene

void UI_Guild_ReactorMgr::OnCreated() {
    // The page stays hidden until SetUp has found and wired its children; the last line of SetUp
    // shows it.
    GetNode()->SetActive(false);
}

void UI_Guild_ReactorMgr::OnDestroyed() {
    // Another page may already have put itself here in its own SetUp, and that reference must
    // survive the end of this one.
    if (instance_ == this) instance_ = nullptr;
    // The pending end of a core's effect works on this page's nodes, so it must not run once the
    // page is gone. Killing it also drops its unlocking, which is why the lock is released below.
    sequence_.Kill();
    // The guild's pages stay shut while a charge or a core's effect plays, and only their ends free them: a page
    // unloaded meanwhile, as a lost connection takes the player back to the base, must free them itself.
    Guild().IsUILock = false;
}

// The title, the reactor's figures and the energy panel each get their callbacks before their own
// SetUp runs. Every child is looked up by its node name, so renaming a node in the scene means
// changing it here too.
void UI_Guild_ReactorMgr::SetUp() {
    instance_ = this;
    ui_TitleCtrl_ = Child<UI_TitleController>("Top03");
    ui_TitleCtrl_->SetActive(true);
    ui_TitleCtrl_->RegisterOnBack({this, &UI_Guild_ReactorMgr::BackPrevPage_});
    ui_TitleCtrl_->RegisterOnClose({this, &UI_Guild_ReactorMgr::CloseGuildScene_});
    ui_TitleCtrl_->RegisterOnPromit({this, &UI_Guild_ReactorMgr::OnClickPromit_});
    ui_TitleCtrl_->SetUp(false);
    ui_TitleCtrl_->SetTitleText(Format::GetTextData(kTitle));

    ui_ReactorInfo_ = Child<UI_ReactorInfo>("ReactorInfo");
    ui_ReactorInfo_->RegisterOnFillBarComplete({this, &UI_Guild_ReactorMgr::OnFillBarComplete_});
    ui_ReactorInfo_->SetUp();
    reactorEnergy_ = Child<ReactorEnergy>("ReactorEnergy");
    // Notes which button sent the charge, because the answer in OnRecvFillEnergy_ doesn't say
    // whether it was a single or a multiple one. ReactorEnergy calls this right after sending the
    // request.
    reactorEnergy_->RegisterOnClickChargeBtn({this, [this] { isSingleCharge_ = true; }});
    reactorEnergy_->RegisterOnClickMultiChargeBtn({this, [this] { isSingleCharge_ = false; }});
    reactorEnergy_->SetUp();
    reactorList_ = Child<ReactorList>("ReactorList");
    reactorList_->SetUp();
    reactorInfoWindow_ = Child<UI_ReactorInfoWindow>("ReactorInfoWindow");
    reactorInfoWindow_->SetUp();
    GetNode()->SetActive(true);
}

// Registers for the answers first and then fills the three parts from the records that
// GuildManager holds now. It uses the parts without a check, so SetUp must have run.
void UI_Guild_ReactorMgr::PageEnter() {
    GuildManager::RegisterOnRecvAddCore({this, &UI_Guild_ReactorMgr::OnRecvAddCore_});
    GuildManager::RegisterOnRecvFillEnergy({this, &UI_Guild_ReactorMgr::OnRecvFillEnergy_});
    GuildManager::RegisterOnRecvFillEnergyReward({this, &UI_Guild_ReactorMgr::OnRecvFillEnergyReward_});
    GuildManager::RegisterOnRecvUseCore({this, &UI_Guild_ReactorMgr::OnRecvUseCore_});
    GuildManager::OnWaitRunOut(Action<>::Ownerless(&UI_Guild_ReactorMgr::OnTimeoutComplete_));
    const ReactorInfo reactor = GuildManager::GetGuildReactorInfo();
    const MyReactorInfo mine = GuildManager::GetMyReactorInfo();
    ui_ReactorInfo_->SetRecatorInfo(reactor);
    reactorEnergy_->SetData(reactor, mine);
    reactorList_->GenerateData(GuildManager::GetCoreDatas());
}

void UI_Guild_ReactorMgr::PageLeave() {
    GuildManager::RegisterOnRecvAddCore(nullptr);
    GuildManager::RegisterOnRecvFillEnergy(nullptr);
    GuildManager::RegisterOnRecvFillEnergyReward(nullptr);
    // This handler is taken off by naming it, while the others are cleared with null; it must
    // match the one given in PageEnter.
    GuildManager::UnRegisterOnRecvUseCore({this, &UI_Guild_ReactorMgr::OnRecvUseCore_});
    GuildManager::OnWaitRunOut(nullptr);
}

// Shows the current records without a level-up: the false stands where OnRecvFillEnergy_ passes
// isLvUp.
void UI_Guild_ReactorMgr::RefreshReactorInfo() {
    const ReactorInfo reactor = GuildManager::GetGuildReactorInfo();
    ui_ReactorInfo_->RefreshRecatorInfo(reactor, false);
    reactorEnergy_->SetData(reactor, GuildManager::GetMyReactorInfo());
    reactorList_->GenerateData(GuildManager::GetCoreDatas());
}

bool UI_Guild_ReactorMgr::IsBusy() {
    // The lock covers effects that are playing, the countdown a request that still waits for its
    // answer. Either one alone is enough to hold the page.
    return Guild().IsUILock || TimeoutManager::Instance().isCountdown;
}

// The lock and the countdown also change outside this page, so they are polled each frame instead
// of being reported to it.
void UI_Guild_ReactorMgr::OnFrame() {
    const bool busy = IsBusy();
    // The flag is cleared only once the page is free, as the exchange isn't reached while busy is
    // true. A help tap made meanwhile is therefore kept, and opens the window once.
    if (!busy && std::exchange(promitWaits_, false)) reactorInfoWindow_->Pop();
    // The parts hear only of changes: a charge that keeps the page busy for 60 frames greys the
    // buttons once and frees them once.
    if (busy == shownBusy_) return;
    shownBusy_ = busy;
    reactorEnergy_->ShowBusy(busy);
    reactorList_->ShowBusy(busy);
}

void UI_Guild_ReactorMgr::BackPrevPage_() {
    // The title gets IsBusy as a function, so it can ask again later. Without a title, a back
    // tapped while the page is busy is simply refused.
    if (ui_TitleCtrl_ ? ui_TitleCtrl_->StaysWhileBusyOnBack({this, &UI_Guild_ReactorMgr::IsBusy}) : IsBusy()) return;
    // The handlers go before the scene is unloaded, so that no late answer reaches a page that is
    // being taken down.
    PageLeave();
    PageManager::Instance().BackPrevPage();
    FlowMgr::instance->UnLoadScene(Scene::GuildReactor);
}

void UI_Guild_ReactorMgr::CloseGuildScene_() {
    if (ui_TitleCtrl_ ? ui_TitleCtrl_->StaysOpenWhileBusy({this, &UI_Guild_ReactorMgr::IsBusy}) : IsBusy()) return;
    PageLeave();
    // Closing drops the whole page list, where going back leaves it by one page.
    PageManager::Instance().ResetPageList();
    GuildManager::CloseGuildScene();
}

void UI_Guild_ReactorMgr::OnClickPromit_() {
    // A tap while the page is busy is kept: the help opens as soon as the page is free.
    if (IsBusy()) {
        promitWaits_ = true;
        return;
    }
    reactorInfoWindow_->Pop();
}

// Plays a charge, by this player or by another member. The lock taken here is released by
// OnFillBarComplete_ when the bars have run, or by OnTimeoutComplete_ or OnDestroyed.
void UI_Guild_ReactorMgr::OnRecvFillEnergy_(int64_t triggerUserID, int bounsTimes, int) {
    Guild().IsUILock = true;
    if (isSingleCharge_) {
        ui_ReactorInfo_->PlayCharge();
    } else {
        ui_ReactorInfo_->PlayMultiCharge();
    }
    SoundMgr::SoundPlay(kChargeSound);
    // The bars run from the figures shown so far to the new ones, so the old record must be read
    // before RefreshRecatorInfo gets the new one.
    const ReactorInfo before = ui_ReactorInfo_->GetCurrentReactorInfo();
    const ReactorInfo after = GuildManager::GetGuildReactorInfo();
    const MyReactorInfo mine = GuildManager::GetMyReactorInfo();
    const bool isLvUp = before.lv != after.lv;
    ui_ReactorInfo_->RefreshRecatorInfo(after, isLvUp);
    ui_ReactorInfo_->PlayFillExpBar(before, after, isLvUp, nullptr);
    ui_ReactorInfo_->PlayFillEnergyBar(before, after, bounsTimes, triggerUserID == SysPluginPlayer::GetUserID(),
                                       reactorUpgradeFx);
    reactorEnergy_->SetData(after, mine);
}

// The reward is only stored here; OnFillBarComplete_ shows it once the bars have finished.
void UI_Guild_ReactorMgr::OnRecvFillEnergyReward_(const std::vector<int>& items, const std::vector<int>& counts) {
    itemList_ = items;
    itemNumList_ = counts;
}

void UI_Guild_ReactorMgr::OnFillBarComplete_(bool isSelfFillEnergy) {
    // Released before the checks below, since a charge by another member or one without a reward
    // must free the pages too.
    Guild().IsUILock = false;
    if (!isSelfFillEnergy || itemList_.empty()) return;
    PopWindowManager::instance->ui_GetReward->GetReWard(itemList_, itemNumList_, false, nullptr);
}

void UI_Guild_ReactorMgr::OnTimeoutComplete_() {
    // Needs nothing of a page, which is why it can be registered without an owner.
    GuildManager::Instance().IsUILock = false;
}

void UI_Guild_ReactorMgr::OnRecvAddCore_(int, int) {
    reactorList_->SetMyReactorInfo(GuildManager::GetMyReactorInfo());
    reactorList_->GenerateData(GuildManager::GetCoreDatas());
}

void UI_Guild_ReactorMgr::OnRecvUseCore_(const std::vector<int>&, const std::vector<int>&) {
    RefreshReactorInfo();
    // Cores add to the reactor's experience too.
    ui_ReactorInfo_->SetRecatorInfo(GuildManager::GetGuildReactorInfo());
    // Without an effect there is no tween to release the lock, so it must not be taken.
    if (!useCoreFx) return;
    Guild().IsUILock = true;
    // A second use within half a second would otherwise have its effect cut short by the end of
    // the first one.
    sequence_.Kill();
    // Switching the node off and on again restarts an effect that is still showing.
    useCoreFx->SetActive(false);
    useCoreFx->SetActive(true);
    sequence_ = engine::Tween::After(kUseCoreFxSeconds, {this, [this] {
                                                             // The node may have gone during the wait, but the
                                                             // lock must be released either way.
                                                             if (useCoreFx) useCoreFx->SetActive(false);
                                                             Guild().IsUILock = false;
                                                         }});
}

// The player's energy

void ReactorEnergy::SetUp() {
    // Must be read before the button's price is set below, and before SetData divides by it.
    chargeValue_ = SysPluginData::GetModulusValue(kChargeConstant);
    selfEnergyLabel_ = Child<ui::Label>("EnergyInfo/Label");
    chargeBtnCtrl_ = Child<SingleLineButton>("ChargeButton/SingleLineButton");
    chargeBtnCtrl_->OnClickBtn = {this, &ReactorEnergy::ClickChargeBtn_};
    chargeBtnCtrl_->SetUp();
    chargeBtnCtrl_->SetStatus(ButtonEnum::GREEN);
    chargeBtnCtrl_->SetMode(ButtonEnum::ICON);
    chargeBtnCtrl_->SetIconByResType(kReactorEnergy);
    chargeBtnCtrl_->SetIconNumber(GuildTexts::Power(engine::ToInt<int64_t>(chargeValue_)));
    chargeBtnCtrl_->SetIconText(Format::GetTextData(kCharge));
    chargeBtnCtrl_->IsIconNumberEnough(true);
    multiChargeBtnCtrl_ = Child<SingleLineButton>("MultiChargeButton/SingleLineButton");
    multiChargeBtnCtrl_->OnClickBtn = {this, &ReactorEnergy::ClickMultiChargeBtn_};
    multiChargeBtnCtrl_->SetUp();
    multiChargeBtnCtrl_->SetStatus(ButtonEnum::GREEN);
    multiChargeBtnCtrl_->SetMode(ButtonEnum::ICON);
    multiChargeBtnCtrl_->SetIconByResType(kReactorEnergy);
    // This button gets its number and text in SetData, because both depend on the player's energy.
    multiChargeBtnCtrl_->IsIconNumberEnough(true);
}

void ReactorEnergy::SetData(const ReactorInfo& reactorInfo, const MyReactorInfo& myReactorInfo) {
    reactorInfo_ = reactorInfo;
    myReactorInfo_ = myReactorInfo;
    selfEnergyLabel_->SetText(GuildTexts::Power(myReactorInfo.myEnergy));
    // How many whole charges the energy pays for, held between 1 and kMostCharges. At a cost of
    // 200, an energy of 1500 gives 7.5, so 7 charges for 1400; 100 gives 0, raised to 1; 5000
    // gives 25, cut to 10. A cost of 0 skips the division and counts as 1.
    const float charges = chargeValue_ > 0 ? std::floor(static_cast<float>(myReactorInfo.myEnergy) / chargeValue_) : 1;
    multiChargeCount_ = std::clamp(charges, 1.f, static_cast<float>(kMostCharges));
    multiChargeBtnCtrl_->SetIconNumber(GuildTexts::Power(engine::ToInt<int64_t>(multiChargeCount_ * chargeValue_)));
    multiChargeBtnCtrl_->SetIconText(Format::GetTextData(kCharge) + " " +
                                     Format::Text(kTimes, engine::ToInt(multiChargeCount_)));
    ShowChargeLook();
}

void ReactorEnergy::ShowBusy(bool busy) {
    // Remembered, so that new figures arriving through SetData while the page is busy don't turn
    // the buttons green.
    busy_ = busy;
    ShowChargeLook();
}

void ReactorEnergy::ShowChargeLook() {
    // The cost of one charge decides for both buttons: once it is covered, the multiple count is
    // rounded down to what the energy pays for.
    const bool wanting = chargeValue_ > static_cast<float>(myReactorInfo_.myEnergy);
    const auto look = busy_ || wanting ? ButtonEnum::GRAY : ButtonEnum::GREEN;
    chargeBtnCtrl_->SetStatus(look);
    multiChargeBtnCtrl_->SetStatus(look);
}

void ReactorEnergy::ClickChargeBtn_() {
    // Grey as the finger came down, the button takes no tap, though the page stopped being busy while it rested.
    if (chargeBtnCtrl_->PressedGrey() || busy_ || UI_Guild_ReactorMgr::IsBusy()) return;
    // Compares with the energy of the last SetData; exactly the cost is enough.
    if (static_cast<float>(myReactorInfo_.myEnergy) < chargeValue_) return;
    GuildManager::FillEnergy(1);
    OnClickChargeBtn_();
}

void ReactorEnergy::ClickMultiChargeBtn_() {
    if (multiChargeBtnCtrl_->PressedGrey() || busy_ || UI_Guild_ReactorMgr::IsBusy()) return;
    // Checks the price of all the charges together. With too little energy for one, the count is
    // still 1, so the tap ends here.
    if (static_cast<float>(myReactorInfo_.myEnergy) < chargeValue_ * multiChargeCount_) return;
    GuildManager::FillEnergy(engine::ToInt(multiChargeCount_));
    OnClickMultiChargeBtn_();
}

// The cores

void ReactorList::SetUp() {
    const Ref<Node> cell = LoadPart(kCellPath);
    noticeObj_ = Child("Notice");
    noticeLabel_ = Child<ui::Label>("Notice/Label");
    noticeLabel_->SetText(Format::GetTextData(kNoCore));
    limitLabel_ = Child<ui::Label>("CoreLimitLabel");
    coreInfoScrollView_ = Child<InfiniteScrollView2>("CoreInfoScrollView");
    coreInfoScrollView_->RegisterOnRequestDataChange({this, &ReactorList::OnRequestDataChange_});
    coreInfoScrollView_->SetUp();
    coreInfoScrollView_->RegistPrefabPool(cell);
    useAllBtnCtrl_ = Child<SingleLineButton>("UseAllButton/SingleLineButton");
    useAllBtnCtrl_->OnClickBtn = {this, &ReactorList::OnClickUseAllBtn_};
    useAllBtnCtrl_->SetUp();
    useAllBtnCtrl_->SetStatus(ButtonEnum::BLACK);
    useAllBtnCtrl_->SetMode(ButtonEnum::ICON);
    useAllBtnCtrl_->SetIconSprite("icon_furnacechange");
    useAllBtnCtrl_->SetIconText(Format::GetTextData(kUseAll));
}

// Picks the first row so that the last four rows stay filled. With 10 entries and a cursor of 8
// the result is 6, showing entries 6 to 9; a cursor of 3 stays 3. Lists of up to four entries
// start at 0.
int ReactorList::StartIndex(int count, int cursor) {
    if (count <= kShownRows) return 0;
    return std::min(std::min(cursor, count - 1), count - kShownRows);
}

void ReactorList::GenerateData(const std::vector<Maybe<CoreData>>& coreDatas) {
    dataList_.clear();
    cores_.clear();
    coreInfoScrollView_->Clear();
    // The core may name a core that it holds no record of.
    for (const Maybe<CoreData>& core : coreDatas) {
        // Both the entry and its record are checked here, which lets OnClickUseAllBtn_ read
        // seqData without a check.
        if (core && core->seqData) cores_.push_back(*core);
    }
    // Counts what is listed, not what was handed in: five entries of which one has no record give
    // 4.
    coreDataCount_ = static_cast<int>(cores_.size());
    const bool any = coreDataCount_ > 0;
    useAllBtnCtrl_->SetStatus(any && !busy_ ? ButtonEnum::BLACK : ButtonEnum::GRAY);
    noticeObj_->SetActive(!any);
    coreInfoScrollView_->GetNode()->SetActive(any);
    limitLabel_->SetText(Format::Text(kCores, coreDataCount_, GuildManager::GetMyReactorInfo().maxCoreQty));
    // With nothing to list, the rows are already cleared and the notice stands in place of the
    // hidden list.
    if (!any) return;
    for (const CoreData& core : cores_) dataList_.emplace_back(CoreInfoItem::Data{core});
    coreInfoScrollView_->InitDataList(dataList_, StartIndex(coreDataCount_, coreInfoScrollView_->GetCursorIndex()));
}

void ReactorList::ShowBusy(bool busy) {
    // Kept for GenerateData, which sets the same button and may run while the page is still busy.
    busy_ = busy;
    useAllBtnCtrl_->SetStatus(coreDataCount_ > 0 && !busy ? ButtonEnum::BLACK : ButtonEnum::GRAY);
}

// Takes both figures from the given record, while GenerateData counts the listed cores; whichever
// runs last decides the label.
void ReactorList::SetMyReactorInfo(const MyReactorInfo& info) {
    limitLabel_->SetText(Format::Text(kCores, info.currCoreQty, info.maxCoreQty));
}

// A row's request rebuilds the whole list from GuildManager's cores, whichever row asked.
void ReactorList::OnRequestDataChange_(std::any, int) {
    GenerateData(GuildManager::GetCoreDatas());
}

void ReactorList::OnClickUseAllBtn_() {
    // The look is set once a frame: in the frame in which the page stops being busy, Use all still shows grey and
    // takes no tap, nor a tap that came down on it grey, though the page stopped being busy while the finger rested.
    if (useAllBtnCtrl_->PressedGrey() || busy_ || UI_Guild_ReactorMgr::IsBusy()) return;
    const int now = SysPlugin::CurrentTime();
    // A core counts only while its time lies after now: at 1000, a core with time 1000 has run out
    // and one with 1001 is valid. One valid core is enough to send the request; otherwise the
    // player just gets a message.
    const bool anyValid = std::ranges::any_of(
        cores_, [now](const CoreData& core) { return static_cast<int64_t>(core.seqData->time) > now; });
    if (!anyValid) return Msg::Show(kNoCore);
    GuildManager::UseCore(0, true);
}

// The help window

void UI_ReactorInfoWindow::SetUp() {
    windowFrame_ = Child<WindowFrame>("WindowFrame");
    windowFrame_->RegisterOnClickCloseBtn({this, &UI_ReactorInfoWindow::Close});
    windowFrame_->SetUp();
    windowFrame_->SetTitle(Format::GetTextData(kTitle));
    infoLabel_ = Child<ui::Label>("InfoLabel");
    infoLabel_->SetText(Format::GetTextData(kHelp));
    // Hidden from the start with its texts already set, so Pop and Close only have to switch the
    // node.
    GetNode()->SetActive(false);
}

void UI_ReactorInfoWindow::Pop() {
    GetNode()->SetActive(true);
}

void UI_ReactorInfoWindow::Close() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    GetNode()->SetActive(false);
}
