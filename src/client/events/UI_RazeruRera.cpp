/*
 * Fills a season pass window from the data tables and the core, and carries its pass from tap to
 * payment. InitObjs loads the season's rows, binds the widgets and calls RefreshUI; the refresh
 * methods then draw from the fields those steps left behind. Score and level have to be current
 * before the purchase area is drawn, because the area compares the level with the grand prize's. A
 * purchase passes through OnBuyRazeruReraClick, the order's answer and the payment's answer, with
 * the button grey in between. Those answers reach the window through `instance`, not through a
 * captured pointer.
 */
#include "client/events/UI_RazeruRera.h"

#include <algorithm>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/core_bridge/facades/economy/SyspluginRazeruRera.h"
#include "client/events/ActivityMgr.h"
#include "client/events/activity/ActivityContentRewardCtrl.h"
#include "client/events/season_pass/SeasonPassPages.h"
#include "client/hud/touch/TouchBase.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/publisher_sdk/VYXSDKResponse.h"
#include "client/shop/cash_shop/ShopInfoMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/rewards/UI_GetReward.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/tabs/UITabRightScrollView.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(UI_RazeruRera);

namespace {

constexpr TextId kBuy{211010001}, kPointsForPrize{997000001}, kBuyHint{211010003}, kEndsIn{211010004},
    kRewardsTab{211010005}, kChallengesTab{211010006}, kPrizeCaption{211010007}, kBank{211011004}, kClaim{100004005},
    kPrizeTaken{100004006}, kEventList{997000003}, kMany{100004012}, kBought{203070007};
// These serve as page numbers and also as the tabs' class and index, so a clicked tab's index can
// go straight to SetSubPage.
constexpr int kChallenges = 0, kRewards = 1;
constexpr int kBankSwitch = 2094;
// Both the order's answer and the purchase result are compared with this value; anything else
// counts as a failure.
constexpr int kSuccess = 53;

// The handler is built once and names no window. It looks `instance` up when the answer arrives,
// so an answer that comes after the window is destroyed does nothing.
Action<int, int>& OrderHandler() {
    static Action<int, int> handler = Action<int, int>::Ownerless([](int result, int id) {
        if (UI_RazeruRera::instance) UI_RazeruRera::instance->OnCallBackBuyRazeruRera_SDK(result, id);
    });
    return handler;
}

}  // namespace

// Life of the window

void UI_RazeruRera::OnCreated() {
    // Set before InitObjs, since the pages that InitObjs finds and refreshes read the season's
    // state from it.
    instance = this;
    InitObjs();
    UIManager::Instance().AddUI(GetNode(), {this, &UI_RazeruRera::CloseUI}, true);
}

void UI_RazeruRera::OnDestroyed() {
    TouchBase::SwitchZoomAndCamMove(true);
    UIManager::Instance().RemoveUI(GetNode(), false);
    // Cleared only while it still points here, so a newer window that has already taken the place
    // keeps it.
    if (instance.Get() == this) instance = nullptr;
}

void UI_RazeruRera::ShowPage() {
    if (FlowMgr::instance) FlowMgr::RefreshDepth(GetNode());
    GetNode()->SetActive(true);
    InitObjs();
    // Comes after InitObjs, which finds the two pages. When the challenges page is already the
    // current one, this call changes nothing.
    SetSubPage(kChallenges);
}

void UI_RazeruRera::CloseUI() {
    UIManager::Instance().RemoveUI(GetNode(), false);
    if (FlowMgr::instance) FlowMgr::instance->CloseAllUI(true);
}

// The season

void UI_RazeruRera::SetUpWindowTitleCode() {
    // Splits the table for the current period: rows of Type 0 are the season's header with the
    // grand prize, the others are its levels. Everything derived from an earlier period is reset
    // first, so a season without a header ends with title 0 and an empty prize.
    m_GP_DataList = DataTableManager::GetRazeruReraDataList();
    m_CurPeriod = SyspluginRazeruRera::GetRazeruReraCurrentPeriod();
    m_RewardDataList.clear();
    WindowTitleCode = 0;
    BigPrizeData = {};
    // With period 3 current, a row of period 3 and Type 0 becomes BigPrizeData, one of period 3
    // and Type 1 joins the levels, and one of period 2 is passed over.
    for (const Designer_RazeruReraData& row : m_GP_DataList) {
        if (row.Period != m_CurPeriod) continue;
        if (row.Type != 0) {
            m_RewardDataList.push_back(row);
        } else {
            BigPrizeData = row;
        }
    }
    const auto header = std::ranges::find_if(m_GP_DataList, [this](const Designer_RazeruReraData& row) {
        return row.Type == 0 && row.Period == m_CurPeriod;
    });
    if (header != m_GP_DataList.end()) WindowTitleCode = header->NameID;
}

// Needs the rows in rising order of target, as the walk stops at the first target not reached.
// With targets 100, 250 and 500 for levels 1 to 3, a score of 300 passes two rows and gives 2,
// while 99 gives 0.
uint32_t UI_RazeruRera::LevelOf(uint32_t score, const std::vector<Designer_RazeruReraData>& rows) {
    uint32_t level = 0;
    for (const Designer_RazeruReraData& row : rows) {
        // A negative target is raised to 0 before the cast; as an unsigned number -1 would be
        // 4294967295 and would end the walk there.
        if (score < static_cast<uint32_t>(std::max(row.TargetScore, 0))) break;
        level = static_cast<uint32_t>(std::max(row.Level, 0));
    }
    return level;
}

// 99 is still written as a number; from 100 on the fixed text stands in its place.
std::string UI_RazeruRera::RedPointText(int count) {
    return count > 99 ? Format::GetTextData(kMany) : std::to_string(count);
}

// Runs from OnCreated and again from each ShowPage. Handlers and tabs are therefore set up only
// the first time, behind null checks or flags, while texts and visibility are written anew on each
// run.
void UI_RazeruRera::InitObjs() {
    // Must come first: the title and the grand prize's texts and picture below are read from the
    // fields it fills.
    SetUpWindowTitleCode();
    if (!m_Top) m_Top = Find<UI_TitleController>("Panel_Main/Static/Top04");
    if (m_Top) {
        m_Top->SetUp(false);
        m_Top->SetTitleText(Format::GetTextData(TextId{WindowTitleCode}));
        m_Top->RegisterOnBack(nullptr);
        m_Top->RegisterOnClose({this, &UI_RazeruRera::CloseUI});
    }
    if (!m_TabRightScrollView) {
        m_TabRightScrollView = Find<UITabRightScrollView>("Panel_Main/TabRightScrollView");
        if (m_TabRightScrollView) {
            m_TabRightScrollView->SetUp();
            // The lists run in parallel, one entry for each tab, in the same order as the titles
            // and clicks below.
            const std::vector<int> classes{kChallenges, kRewards}, indexes{kChallenges, kRewards}, expiries{0, 0};
            const std::vector<std::string> titles{Format::GetTextData(kChallengesTab),
                                                  Format::GetTextData(kRewardsTab)};
            const std::vector<UITabRightItem::ClickCallback> clicks(2, {this, &UI_RazeruRera::SwitchSubPage});
            m_TabRightScrollView->GenerateTabRightItems(classes, indexes, expiries, titles, clicks);
        }
    }
    m_Lbl_OperationLeftTime = Find<ui::Label>("Panel_Main/Upper/Lbl_OperationLeftTime");
    m_Lbl_BuyRazeruReraHint = Find<ui::Label>("Panel_Main/Upper/Lbl_BuyRazeruReraHint");
    m_Lbl_SR_Content01 = Find<ui::Label>("Panel_Main/Upper/Obj_SpecialReward/Lbl_SR_Content01");
    m_Lbl_SR_Content02 = Find<ui::Label>("Panel_Main/Upper/Obj_SpecialReward/Lbl_SR_Content02");
    m_Banner = Find<ui::Picture>("Panel_Main/Upper/Obj_SpecialReward/Banner");
    SetTextIfPresent(m_Lbl_BuyRazeruReraHint, Format::GetTextData(kBuyHint));
    SetTextIfPresent(m_Lbl_SR_Content01, Format::GetTextData(TextId{BigPrizeData.Name_1}));
    SetTextIfPresent(m_Lbl_SR_Content02, Format::GetTextData(kPrizeCaption));
    // Without a picture name the path would end at the folder, so the banner then keeps what it
    // shows.
    if (m_Banner && !BigPrizeData.Image_1.empty())
        m_Banner->SetTexture(LoadPart<engine::Texture>(Format::Fill("UI/RazeruRera/{0}", BigPrizeData.Image_1)));

    if (!m_Obj_BuyRazeruRera) {
        m_Obj_BuyRazeruRera = Find("Panel_Main/Upper/Obj_BuyRazeruRera");
        if (m_Obj_BuyRazeruRera) {
            m_BtnPurchase = m_Obj_BuyRazeruRera->Find<UniversalButton>("Wid_BuyRazeruRera/UniversalButton");
            if (m_BtnPurchase) m_BtnPurchase->SetUp();
            m_Obj_Effect01 = m_Obj_BuyRazeruRera->Find("Effect01");
            m_Obj_Effect02 = m_Obj_BuyRazeruRera->Find("Effect02");
            m_Obj_RazeruReraUnlock = m_Obj_BuyRazeruRera->Find("RazeruReraUnlock");
        }
        // Reached only while the purchase area had not been found before. Opening the window again
        // thus leaves the button as it is, and one that is grey for a running order does not
        // become tappable.
        SetPurchaseHandlers(true);
    }
    if (!m_UI_GP_SeasonReward) m_UI_GP_SeasonReward = Find<UI_GP_SeasonReward>("Panel_Main/Obj_SeasonReward");
    if (!m_UI_GP_SeasonChallenge)
        m_UI_GP_SeasonChallenge = Find<UI_GP_SeasonChallenge>("Panel_Main/Obj_SeasonChallenge");
    if (!m_GpBigPrizeEffect) m_GpBigPrizeEffect = Find("Panel_Main/Upper/Obj_SpecialReward/Effect01");
    if (!m_GP_Bank) m_GP_Bank = Find<UI_GP_Bank>("Panel_Main/Obj_Bank");
    if (!m_Wid_Bank) m_Wid_Bank = Find("Panel_Main/Btn_Bank");
    // The flag is raised only once the node exists, because && skips the exchange otherwise. After
    // that the handler and caption are not attached a second time.
    if (m_Wid_Bank && !std::exchange(m_BankSetUp, true)) {
        if (const auto button = m_Wid_Bank->FindInChildren<UniversalButton>()) {
            button->SetUp(ButtonEnum::GREEN, {this, &UI_RazeruRera::OnBtnBankClick});
            button->ShowText(Format::GetTextData(kBank));
        }
    }
    // Decided on each run, so a changed switch takes effect the next time the window is shown. A
    // value of 0 or less hides the button.
    ShowIfPresent(m_Wid_Bank, SysPluginData::GetModulusValue(kBankSwitch, 0) > 0);
    // The older list of events opens from here, over the window.
    if (const Ref<Node> events = Find("Panel_Main/Btn_Activity"); events && !std::exchange(m_EventsSetUp, true)) {
        if (const auto button = events->FindInChildren<UniversalButton>()) {
            button->SetUp(ButtonEnum::BLUE,
                          Action<>::Ownerless([] { ActivityMgr::Instance().LoadActivityMainScene(); }));
            button->ShowText(Format::GetTextData(kEventList));
        }
    }
    // Comes after the tabs and the purchase area are bound, because it sets a red point on the one
    // and draws the other.
    RefreshUI();
    if (m_TabRightScrollView) {
        // Selects the challenges tab on every run, whichever tab was selected when the window was
        // last shown.
        m_TabRightScrollView->SetSelectedTabRightItem(kChallenges, kChallenges, true);
        m_TabRightScrollView->SetRedPoint(kChallenges, false, "");
    }
}

// RefreshLV goes first, as RefreshPurchaseBtn reads m_CurLv. The rewards page is redrawn only
// while it is the current one.
void UI_RazeruRera::RefreshUI() {
    RefreshLV();
    RefreshRedPoint();
    RefreshPurchaseBtn();
    if (m_CurPageIdx == kRewards && m_UI_GP_SeasonReward) m_UI_GP_SeasonReward->RefreshUI();
}

void UI_RazeruRera::RefreshLV() {
    SyspluginRazeruRera::GetRazeruReraLevelInfo(m_CurScore, m_CurLv);
    // Replaces the level the facade has just filled in, so the level shown follows from the score
    // and the table's rows alone.
    m_CurLv = LevelOf(m_CurScore, m_RewardDataList);
}

void UI_RazeruRera::RefreshRedPoint() {
    if (!m_TabRightScrollView) return;
    const int count = SyspluginRazeruRera::GetRazeruReraRewardCount();
    m_TabRightScrollView->SetRedPoint(kRewards, count > 0, count > 0 ? RedPointText(count) : "");
}

// Pages

void UI_RazeruRera::SwitchSubPage(int, int Idx, int) {
    SetSubPage(Idx);
}

void UI_RazeruRera::SetSubPage(int page) {
    // m_CurPageIdx starts at -1, so the first call gets through; later calls for the page already
    // shown stop here.
    if (page == m_CurPageIdx) return;
    m_CurPageIdx = page;
    // Any number other than kRewards shows the challenges page.
    if (page == kRewards) {
        if (m_UI_GP_SeasonReward) m_UI_GP_SeasonReward->ShowPage(true);
        if (m_UI_GP_SeasonChallenge) m_UI_GP_SeasonChallenge->ShowPage(false);
    } else {
        if (m_UI_GP_SeasonChallenge) m_UI_GP_SeasonChallenge->ShowPage(true);
        if (m_UI_GP_SeasonReward) m_UI_GP_SeasonReward->ShowPage(false);
    }
}

void UI_RazeruRera::OnBtnBankClick() {
    if (m_GP_Bank) m_GP_Bank->Setup();
}

// The pass and its grand prize

void UI_RazeruRera::RefreshPurchaseBtn() {
    // Draws the purchase area for one of four states: no pass, pass held below the grand prize's
    // level, prize ready to claim, and prize taken. The fields set here, m_BuyGP,
    // IsRazeruReraReward and m_NoPrize, also decide what a tap does, so the caption and the tap
    // agree only if both come from the same refresh.
    m_BuyGP = SyspluginRazeruRera::GetRazeruReraValidInfo(m_EndTime);
    uint32_t begin = 0;
    // Handed m_EndTime as well, so where both calls write it, the value from this one is what the
    // countdown uses.
    SyspluginRazeruRera::GetRazeruReraTimeInfo(begin, m_EndTime);
    IsRazeruReraReward = SyspluginRazeruRera::IsRazeruReraReward(static_cast<uint8_t>(BigPrizeData.Level), true,
                                                                 SyspluginRazeruRera::kBigPrize);
    // During the order the button was made grey and lost its handlers. Once the pass is held it is
    // given back, since the same button then claims the grand prize.
    if (m_JustBuyGPSuccess && m_BuyGP) RefreshPurchaseBtn(true);
    const Ref<Node> buttonHolder = m_BtnPurchase ? m_BtnPurchase->GetNode()->Parent() : nullptr;
    const auto status = m_Obj_RazeruReraUnlock ? m_Obj_RazeruReraUnlock->FindInChildren<ui::Label>() : nullptr;
    if (m_BuyGP) {
        if (m_CurLv < static_cast<uint32_t>(std::max(BigPrizeData.Level, 0))) {
            ShowIfPresent(m_GpBigPrizeEffect, false);
            ShowIfPresent(m_Obj_RazeruReraUnlock, true);
            ShowIfPresent(buttonHolder, false);
            // Levels count from 1 and the list from 0, so a prize at level 30 reads row 29. This
            // relies on the rows being in level order without gaps; an index outside the list
            // gives a target of 0.
            const int index = BigPrizeData.Level - 1;
            const int target =
                index >= 0 && index < std::ssize(m_RewardDataList) ? m_RewardDataList[index].TargetScore : 0;
            SetTextIfPresent(status, Format::Text(kPointsForPrize, Format::ValueFormat(target)));
        } else {
            // The level is reached: either the status label says the prize is taken or the button
            // offers the claim, but the two are not shown together.
            ShowIfPresent(m_GpBigPrizeEffect, true);
            ShowIfPresent(m_Obj_RazeruReraUnlock, IsRazeruReraReward);
            ShowIfPresent(buttonHolder, !IsRazeruReraReward);
            if (IsRazeruReraReward) {
                SetTextIfPresent(status, Format::GetTextData(kPrizeTaken));
            } else if (m_BtnPurchase) {
                m_BtnPurchase->ShowText(Format::GetTextData(kClaim));
            }
        }
        SetTextIfPresent(m_Lbl_BuyRazeruReraHint, "");
        ShowIfPresent(m_Obj_Effect01, false);
        ShowIfPresent(m_Obj_Effect02, true);
        return;
    }
    ShowIfPresent(buttonHolder, true);
    const CashData cash = SysPluginMall::GetCashData(RAZERURERA_CASHDATA_ID);
    const std::string price = VYXGameSDK::GetPurchasePrice(std::to_string(cash.m_CashID));
    // Kept for the tap: without a price OnBuyRazeruReraClick only says that the purchase is not
    // possible and places no order.
    m_NoPrize = price == VYXGameSDK::NoPriceStr();
    if (m_BtnPurchase) m_BtnPurchase->ShowText(Format::GetTextData(kBuy) + price);
    ShowIfPresent(m_Obj_RazeruReraUnlock, false);
    ShowIfPresent(m_Obj_Effect01, true);
    ShowIfPresent(m_Obj_Effect02, false);
}

// Switches only the button's colour and handlers. Caption and visibility belong to the overload
// without an argument.
void UI_RazeruRera::RefreshPurchaseBtn(bool isShow) {
    if (!m_BtnPurchase || !m_Obj_RazeruReraUnlock) return;
    // The status must be set before the handlers, because SetPurchaseHandlers passes the button's
    // present status back into SetUp.
    m_BtnPurchase->SetStatus(isShow ? ButtonEnum::GREEN : ButtonEnum::GRAY);
    SetPurchaseHandlers(isShow);
}

// The button and the area around it both start the same action, so they gain and lose it together.
// If only the button were switched off, a tap beside it could still start another order.
void UI_RazeruRera::SetPurchaseHandlers(bool enabled) {
    const Action<> tap = enabled ? Action<>{this, &UI_RazeruRera::OnBuyRazeruReraClick} : Action<>{};
    if (m_BtnPurchase) m_BtnPurchase->SetUp(m_BtnPurchase->GetStatus(), tap);
    if (m_Obj_BuyRazeruRera)
        ui::Listen(m_Obj_BuyRazeruRera).click =
            enabled ? Action<Ref<Node>>{this, [this](Ref<Node>) { OnBuyRazeruReraClick(); }} : Action<Ref<Node>>{};
}

// One tap has several meanings, chosen from the state of the last refresh: nothing when the prize
// is taken, its contents while the level is too low, the claim once the level is reached, and an
// order when there is no pass.
void UI_RazeruRera::OnBuyRazeruReraClick() {
    if (IsRazeruReraReward) return;
    if (m_BuyGP) {
        if (m_CurLv < static_cast<uint32_t>(std::max(BigPrizeData.Level, 0))) {
            ShowBigPrizeInfo();
        } else {
            SentOrTold(SyspluginRazeruRera::RequestRewardRazeruRera(static_cast<uint8_t>(BigPrizeData.Level), true,
                                                                    SyspluginRazeruRera::kBigPrize));
        }
        return;
    }
    if (m_NoPrize) {
        VYXGameSDK::ShowCannotBuyPurchase();
        return;
    }
    // The pass is bought as the shop's packs are, one purchase at a time, and hears only its own order's answer. Its
    // delivery ends the purchase; the window hears of the pass from the core's notice.
    ShopInfoMgr::PurchaseWait().Start(true);
    if (!ShopInfoMgr::BuySDK(RAZERURERA_MALLCASHPACKDATA_ID, OrderHandler(),
                             Action<int, int, int>::Ownerless([](int, int, int) {}))) {
        // The wait was started before the order was tried, so an order that did not start has to
        // take it back. The message is for the case where another purchase is still running.
        ShopInfoMgr::PurchaseWait().EndLast();
        if (ShopInfoMgr::Instance().IsPurchaseInFlight()) VYXGameSDK::ShowCannotBuyPurchase();
        return;
    }
    // The button stays grey until the order is refused, the payment fails or the pass is held.
    RefreshPurchaseBtn(false);
}

void UI_RazeruRera::OnCallBackBuyRazeruRera_SDK(int result, int) {
    engine::Log::Info("OnCallBackBuyRazeruRera_SDK");
    // Ends the purchase at this point: the button is given back and the wait started by the tap is
    // closed. An accepted order leaves the wait open, and OnGooglePaymentFinish closes it.
    if (result != kSuccess) {
        // A refused order says so, as the shop's packs do, where the tap on Buy seemed to do nothing.
        VYXGameSDK::ShowCannotBuyPurchase();
        RefreshPurchaseBtn(true);
        ShopInfoMgr::PurchaseWait().EndOne();
        return;
    }
    // The same cash entry gave the price on the button, so what is paid for is what was shown.
    const CashData cash = SysPluginMall::GetCashData(RAZERURERA_CASHDATA_ID);
    if (VYXSDKResponse::instance)
        VYXSDKResponse::instance->OnGooglePaymentCallback =
            Action<const std::string&>::Ownerless([](const std::string& paid) {
                if (UI_RazeruRera::instance) UI_RazeruRera::instance->OnGooglePaymentFinish(paid);
            });
    // The payment callback is in place before the payment starts, so its answer finds a handler.
    VYXGameSDK::BuyItem(std::to_string(cash.m_CashID));
}

void UI_RazeruRera::OnGooglePaymentFinish(const std::string& result) {
    ShopInfoMgr::OnPaymentFinished(result);
    // Only the exact text "true" counts as paid; with any other the button becomes tappable again.
    if (result == "true") {
        OnCallBackBuyRazeruRera(kSuccess, RAZERURERA_MALLCASHPACKDATA_ID, 0);
    } else {
        RefreshPurchaseBtn(true);
    }
    // Closes the wait on both paths, paid or not.
    ShopInfoMgr::PurchaseWait().EndOne();
}

void UI_RazeruRera::OnCallBackBuyRazeruRera(int result, int, int) {
    engine::Log::Info("OnCallBackBuyRazeruRera {}", result);
    if (Msg::ShowIfLost(result) || result != kSuccess) return;
    // The store has taken the payment; the core grants the pass a moment later and its notice refreshes the window.
    const Maybe<MallCashPackData> pack = SysPluginMall::GetMallCashPackData(RAZERURERA_MALLCASHPACKDATA_ID);
    // If the pack is unknown, the message is still shown, with text id 0 for the name.
    Msg::Show(Format::Text(kBought, Format::GetTextData(TextId{pack ? pack->m_NameID : 0})), 0);
    // Must be set before the refresh below, which reads it. Until the core reports the pass as
    // held, that refresh draws the price again but leaves the button grey and without handlers, so
    // the pass cannot be ordered twice in the meantime.
    m_JustBuyGPSuccess = true;
    RefreshRedPoint();
    RefreshPurchaseBtn();
    if (m_CurPageIdx == kRewards && m_UI_GP_SeasonReward) m_UI_GP_SeasonReward->RefreshCurRewaid();
}

void UI_RazeruRera::OnPassGranted() {
    RefreshRedPoint();
    // Reads m_BuyGP afresh; after a purchase from this window, this is where the grey button turns
    // green again. The level is not worked out anew, so m_CurLv from the last RefreshLV is used.
    RefreshPurchaseBtn();
    if (m_CurPageIdx == kRewards && m_UI_GP_SeasonReward) m_UI_GP_SeasonReward->RefreshCurRewaid();
}

void UI_RazeruRera::ShowBigPrizeInfo() {
    // A drop group the core does not know opens no hint.
    if (!SysPluginMall::GetDropGroupData(BigPrizeData.Reward_1)) return;
    if (!PopWindowManager::instance || !PopWindowManager::instance->hintWindow) return;
    const std::vector<Ref<Node>> lines = season_pass_hint::DropGroupLines(BigPrizeData.Reward_1);
    // The hint opens at the purchase area, or at the window's own position when that area was not
    // found.
    const Vec3 at = m_Obj_BuyRazeruRera ? m_Obj_BuyRazeruRera->Position() : GetNode()->Position();
    PopWindowManager::instance->hintWindow->PopUp(at, lines, ui::Pivot::Left, true);
}

// Granted rewards

void UI_RazeruRera::DoGetReward(int aLv, bool bIsGp, bool bIsBigPrize) {
    // aLv counts from 1. With 50 rows, 50 reads row 49 and 51 is turned away, for the grand prize
    // too. A value below 1 has no row and is accepted only for the grand prize, which takes its
    // group from BigPrizeData.
    if (aLv > std::ssize(m_RewardDataList)) return;
    const Designer_RazeruReraData* row = aLv >= 1 ? &m_RewardDataList[aLv - 1] : nullptr;
    if (!bIsBigPrize && !row) return;
    // In a level's row Reward_1 belongs to the pass and Reward_2 to the free track; Image_1 and
    // Image_2 below follow the same split.
    const int group = bIsBigPrize ? BigPrizeData.Reward_1 : bIsGp ? row->Reward_1 : row->Reward_2;
    int type = 0, item = 0, value = 0;
    SyspluginRazeruRera::GetGP_RewardInfo(group, type, item, value);
    listItemID = {item};
    // The value is passed on as the amount only for the kinds IsNoItemCountData picks out; for the
    // rest the amount is -1.
    listItemNum = {SyspluginRazeruRera::IsNoItemCountData(type, value) ? value : -1};
    m_GP_GetRewardIconStrList.clear();
    if (m_WhichWC_GetReward && row) {
        const std::string& icon = bIsGp ? row->Image_1 : row->Image_2;
        if (!icon.empty()) m_GP_GetRewardIconStrList = {icon};
    }
    if (PopWindowManager::instance && PopWindowManager::instance->ui_GetReward)
        PopWindowManager::instance->ui_GetReward->GetReWard(listItemID, listItemNum, false);
    RefreshPurchaseBtn();
    RefreshRedPoint();
    // The exchange empties the field before the column is redrawn, so a later answer does not
    // refresh this column again. The column takes an index from 0, hence aLv - 1.
    if (const Ref<UI_GP_SeasonReward_WC> column = std::exchange(m_WhichWC_GetReward, nullptr)) column->Refresh(aLv - 1);
}

// The countdown

void UI_RazeruRera::OnFixedStep() {
    const float now = Time::Now();
    // Limits the label to one update in just over a second, although the step runs more often.
    if (now - LastRefreshQLT_Time <= 1) return;
    LastRefreshQLT_Time = now;
    // The cast keeps the difference signed: with an end of 1000 and a server time of 1010 it gives
    // -10, not a number near four billion.
    const auto left = static_cast<int32_t>(m_EndTime - SysPlugin::GetServerTime());
    SetTextIfPresent(m_Lbl_OperationLeftTime,
                     Format::Fill("{0}{1}", Format::GetTextData(kEndsIn), Format::SecondsFormat3(left)));
}
