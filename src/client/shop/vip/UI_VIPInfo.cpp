/*
 * Runs the VIP window: it copies the level, points and login days from the core into fields, draws
 * them, and keeps one page for each level from 1 to MaxLv. OnStarted finds the nodes and builds
 * the pages; UpdateAllUI redraws the figures and is called again by OnFrame at the daily reset and
 * by answers that change them. The daily gift, the free points and the level's paid pack each send
 * a request whose answer comes to a static callback, which looks the window up through instance
 * because it may have closed meanwhile. A pack purchase goes through the order, then the payment,
 * then the mall's answer, with one purchase wait held over the steps. Arrows, progress nodes and
 * swipes share m_CurrLevelPage.
 */
#include "client/shop/vip/UI_VIPInfo.h"

#include <algorithm>
#include "client/core_bridge/TextId.h"

#include <ctime>

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/core_bridge/facades/economy/SysPluginVip.h"
#include "client/core_bridge/facades/guild/SyspluginChat.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/gains/UI_AddResEffect.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/publisher_sdk/VYXSDKResponse.h"
#include "client/shop/PopSpeedup.h"
#include "client/shop/cash_shop/ShopInfoMgr.h"
#include "client/shop/vip/UI_VIP_Page.h"
#include "client/shop/vip/UI_VIP_Progress.h"
#include "client/shop/vip/VipInfoWindow.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintItemObject.h"
#include "client/ui/foundation/hints/HintLabelItem.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/rewards/UI_GetReward.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "core_api/enums/GameResult.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/scrolling/CenterOnChild.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UI_VIP);
REGISTER_COMPONENT(UI_VIPInfo);

namespace {

constexpr TextId kTitle{200020001}, kMax{102002004}, kExpOf{100002003};
constexpr TextId kCannotReceive{995000102};
constexpr TextId kFreePoints{200020011}, kLoginDays{200020013}, kResetAt{100000012}, kPointHint{200020003};
constexpr TextId kRewardTaken{210900010}, kNothing{100004006}, kRandom{100006017}, kFixed{100006018};
constexpr TextId kFixedPage{900186};
// The key handed to GetModulusValue; UpdateExp formats the value it returns as a number of
// seconds.
constexpr int kDailyResetConstant = 100;
/// The row of level nodes always shows this many, whatever the table holds.
constexpr int kNodes = 15;
constexpr float kPointHintWidth = 450, kRewardHintWidth = 300;

}  // namespace

// The title bar

void UI_VIP::SetUpTitle_() {
    const Ref<UI_TitleController> title = Child<UI_TitleController>("Top04");
    title->RegisterOnClose({this, &UI_VIP::CloseScene});
    title->RegisterOnBack(nullptr);
    title->SetUp(false);
    if (SysPlugin::instance) title->SetTitleText(Format::GetTextData(kTitle));
}

// The hint window hangs on PopWindowManager and is closed by its own call, so that a hint does not
// outlive the page it points at.
void UI_VIP::CloseScene() {
    if (FlowMgr::instance) FlowMgr::instance->CloseAllUI(true);
    if (PopWindowManager::instance && PopWindowManager::instance->hintWindow) {
        PopWindowManager::instance->hintWindow->Close();
    }
}

// Opening

void UI_VIPInfo::FindParts() {
    m_LVCurrUP = Child<ui::Label>("Info/Level/Label");
    m_Exp = Child<ui::Label>("Info/Exp");
    m_ExpBar = Child<ui::ProgressBar>("Info/Bar");
    m_VipAddPointButton = Child("Info/Btn_AddPoint");
    m_ContinueLoginDays = Child<ui::Label>("Info/LoginDays");
    m_DailyResetTime = Child<ui::Label>("Info/ResetTime");
    m_VipPointHintLabel = Child<ui::Label>("Info/FreePoints/Label");
    m_VipPointHintButton = Child("Info/FreePoints/BtnHint");
    m_VipPointRewardOn = Child("Info/FreePoints/RewardOn");
    m_VipPointRewardOff = Child("Info/FreePoints/RewardOff");
    // Looked up with Find and tested in OnStarted before use, since this node may be absent from
    // the layout.
    m_BtnAddItem = Find("Info/BtnTest");
    m_AddResEffect = Child("Info/FreePoints/AddResEffect")->GetOrAddComponent<UI_AddResEffect>();
    m_VipProgress = Child<UI_VIP_Progress>("Progress");
    m_LeftPageSprite = Child("Pages/Left");
    m_RightPageSprite = Child("Pages/Right");
    m_VipPageScrollView = Child<ui::ScrollView>("Pages/Scroll");
    m_VipPageGrid = Child("Pages/Scroll/Grid");
    // May be empty; OnStarted and _ChangePage test it before use.
    m_VipPageCenterOnChild = m_VipPageGrid->GetComponent<ui::CenterOnChild>();
    m_VipPage = Child<UI_VIP_Page>("Pages/Template");
}

void UI_VIPInfo::ReadVipInfo() {
    // The countdown is taken because the call hands it out, and then dropped: OnFrame counts down
    // to Limit instead.
    uint32_t countDown = 0;
    SysPluginVip::GetVipInfo(VipLV, MaxExp, CurrExp, LoginDays, FreeLoginPoint, FreePointReward, countDown);
}

void UI_VIPInfo::OnStarted() {
    if (!SysPlugin::instance) return;
    FindParts();
    // Read before the pages are made, as AddVipPage hands VipLV to each of them.
    ReadVipInfo();
    // The rows count from level 0: 16 rows give a MaxLv of 15, and the pages below run from 1 to
    // 15.
    MaxLv = SysPluginVip::GetVIPDataCount() - 1;
    ui::Listen(m_VipAddPointButton).click = {this, [this](Ref<Node>) { OnClickAddPointBtn_(); }};
    // The testers' button sends their chat command, and shows only in a debug build.
    if (m_BtnAddItem) {
        m_BtnAddItem->SetActive(LinkSystem::GetDebug());
        ui::Listen(m_BtnAddItem).click = {this, [this](Ref<Node>) { AddTestItem(); }};
    }
    // The page number is read at the tap, not when the listener is set. At either end the result
    // is out of range, and _ChangePage drops it.
    ui::Listen(m_LeftPageSprite).click = {this, [this](Ref<Node>) { Start(_ChangePage(m_CurrLevelPage - 1)); }};
    ui::Listen(m_RightPageSprite).click = {this, [this](Ref<Node>) { Start(_ChangePage(m_CurrLevelPage + 1)); }};
    // The claim hangs on RewardOff's icon, since that is the node which UpdateExp shows while the
    // points are still to be taken.
    ui::Listen(m_VipPointRewardOff->Child("Icon")).click = {this, [this](Ref<Node>) { GetFreeVipPointReward(); }};
    ui::Listen(m_VipPointHintButton).click = {this, [this](Ref<Node>) { ShowVipPointHint(true); }};
    m_AddResEffect->SetUp();
    m_AddResEffect->Hide();
    // The template stays hidden; AddVipPage switches each copy on.
    m_VipPage->GetNode()->SetActive(false);
    // Emptied first, because PageOf relies on the page of level n standing at index n - 1.
    m_VipPageList.clear();
    for (int level = 1; level <= MaxLv; ++level) AddVipPage(level);
    if (const Ref<ui::Grid> grid = m_VipPageGrid->GetComponent<ui::Grid>()) grid->Reposition();
    m_VipPageScrollView->ResetPosition();
    if (m_VipPageCenterOnChild) m_VipPageCenterOnChild->onCentered.Set({this, &UI_VIPInfo::OnPageCenter});
    Start(_ChangePage(VipLV));
    UpdateExp();
    UpdateLimitTime();
    UpdateRewardUIState();
}

void UI_VIPInfo::AddVipPage(int vipLv) {
    const Ref<Node> page = m_VipPage->GetNode()->Clone(m_VipPageGrid);
    page->SetName(Format::Fill("VipPage{0}", vipLv));
    page->SetActive(true);
    page->SetLocalPosition({});
    page->SetLocalScale(1);
    const Ref<UI_VIP_Page> component = page->GetComponent<UI_VIP_Page>();
    component->SetUp(vipLv, VipLV, true, false);
    // Pages must be added in rising order of level without gaps, or PageOf returns the wrong one.
    m_VipPageList.push_back(component);
}

// Level 3 gives index 2. Level 0, which has no page, and levels past the list give an empty
// reference, so callers must test the result.
Ref<UI_VIP_Page> UI_VIPInfo::PageOf(int level) const {
    return level >= 1 && level <= static_cast<int>(m_VipPageList.size()) ? m_VipPageList.at(level - 1)
                                                                         : Ref<UI_VIP_Page>();
}

void UI_VIPInfo::Close() {
    // The order was placed with this window as the owner of its answer, so closing withdraws it.
    // The purchase's final answer is ownerless and still reaches OnCallBackMallBuy.
    ShopInfoMgr::DropOrderOf(this);
}

// The figures

void UI_VIPInfo::UpdateExp() {
    ReadVipInfo();
    // FreePointReward is true while today's points can still be claimed, and then RewardOff is the
    // node that shows; RewardOn takes its place afterwards.
    m_VipPointRewardOn->SetActive(!FreePointReward);
    m_VipPointRewardOff->SetActive(FreePointReward);
    // At the top level there is nothing left to gain, so this branch hides both reward nodes and
    // must come after the two lines above that switch one of them on.
    if (VipLV >= MaxLv) {
        m_Exp->SetText(Format::GetTextData(kMax));
        m_ExpBar->SetValue(1);
        m_VipAddPointButton->SetActive(false);
        m_VipPointRewardOn->SetActive(false);
        m_VipPointRewardOff->SetActive(false);
    } else {
        m_Exp->SetText(Format::Text(kExpOf, static_cast<int>(CurrExp), static_cast<int>(MaxExp)));
        // 300 of 1200 points fill a quarter of the bar. A MaxExp of 0 leaves it empty instead of
        // dividing by zero.
        m_ExpBar->SetValue(MaxExp > 0 ? static_cast<float>(CurrExp) / static_cast<float>(MaxExp) : 0.f);
    }
    m_LVCurrUP->SetText(std::to_string(VipLV));
    // The counts and the callback are set before Refresh. A choice on the progress row comes back
    // through UpdateLvDescription and turns the page.
    m_VipProgress->m_TotalCnt = kNodes;
    m_VipProgress->m_CurrCnt = VipLV;
    m_VipProgress->m_Callback = {this, &UI_VIPInfo::UpdateLvDescription};
    m_VipProgress->Refresh();
    m_VipPointHintLabel->SetText(
        Format::Captioned(Format::GetTextData(kFreePoints), Format::ValueFormat(static_cast<int>(FreeLoginPoint))));
    m_ContinueLoginDays->SetText(
        Format::Captioned(Format::GetTextData(kLoginDays), Format::ValueFormat(static_cast<int>(LoginDays))));
    m_DailyResetTime->SetText(Format::Text(kResetAt, Format::SecondsFormat_WithString(static_cast<int>(
                                                         SysPluginData::GetModulusValue(kDailyResetConstant)))));
}

// Refreshes both whether the daily gift is open and the server time of the next reset, which
// OnFrame compares with the clock. IsCanReward is also cleared by hand while a claim is under way;
// calling this puts the core's view back.
void UI_VIPInfo::UpdateLimitTime() {
    IsCanReward = SysPluginVip::IsCanVIPReward(RewardItem, ResetTime);
    Limit = SysPlugin::GetResetTime();
}

void UI_VIPInfo::OnFrame() {
    // Until OnStarted has built the pages there is nothing to count down on, and Limit has not
    // been read.
    if (!SysPlugin::instance || m_VipPageList.empty()) return;
    const uint32_t now = SysPlugin::GetServerTime();
    // The daily reset brings a new login day, with its own points to claim.
    if (now >= Limit) UpdateAllUI();
    // Worked out after the refresh above, which may have moved Limit to the next day. The values
    // are unsigned: with Limit 1000 and now 1010 a plain subtraction would wrap to a huge number,
    // so a passed limit counts as 0.
    const int left = Limit > now ? static_cast<int>(Limit - now) : 0;
    const std::string countDown = Format::SecondsFormat_WithString(left);
    for (const Ref<UI_VIP_Page>& page : m_VipPageList) page->SetFreeVipRewardCountDown(countDown);
    // A finger that lifts in this frame is no longer held: it is the tap that showed the hint.
    const auto touch = engine::Input::Touches();
    const bool held = engine::Input::Held(engine::MouseButton::Left) ||
                      std::ranges::any_of(touch, [](const engine::Touch& finger) { return !finger.IsOver(); });
    // A press anywhere closes the free-points hint. The flag is cleared even if the hint window is
    // gone, so that the next tap on the button opens the hint.
    if (m_bShowHint && held) {
        if (PopWindowManager::instance && PopWindowManager::instance->hintWindow) {
            PopWindowManager::instance->hintWindow->Close();
        }
        m_bShowHint = false;
    }
}

void UI_VIPInfo::UpdateRewardUIState() {
    if (m_VipPageList.empty()) return;
    // Just the page of the player's own level follows IsCanReward, with state 0 for a gift to take
    // and 1 for one taken. At level 0 there is no such page.
    if (const Ref<UI_VIP_Page> current = PageOf(VipLV)) {
        current->FreeReward()->SetButtonState(IsCanReward ? 0 : 1);
    }
    // The flag is used up here, so the packs are read again on request and not at every refresh.
    // The return above for an empty list leaves it set, and the request waits until there are
    // pages.
    if (!std::exchange(m_bNeedUpdatVipCashPackage, false)) return;
    for (size_t index = 0; index < m_VipPageList.size(); ++index) {
        int pack = 0;
        bool locked = false, bought = false;
        SysPluginVip::GetVIPCashPackInfo(static_cast<int>(index) + 1, pack, locked, bought);
        // Bought is tested before locked: a pack that is both shows state 1, not 2.
        m_VipPageList.at(index)->LimitReward()->SetButtonState(bought ? 1 : locked ? 2 : 0);
    }
}

void UI_VIPInfo::UpdateAllUI() {
    UpdateExp();
    UpdateLimitTime();
    UpdateRewardUIState();
}

void UI_VIPInfo::Reflash(int levelPage) {
    for (const Ref<UI_VIP_Page>& page : m_VipPageList) page->SetReward(VipLV, true, true);
    // Must be set before UpdateRewardUIState, which reads the packs only when it finds the flag.
    m_bNeedUpdatVipCashPackage = true;
    UpdateExp();
    UpdateLimitTime();
    UpdateRewardUIState();
    Start(_ChangePage(levelPage));
}

// Paging

Task UI_VIPInfo::_ChangePage(int Lv) {
    // The rest runs at the end of the frame, when the method that started the task has finished
    // its own layout and figures. The range and the current page are tested after the wait, so
    // they are judged by the state at that moment.
    co_await Wait::EndOfFrame();
    if (Lv == m_CurrLevelPage || Lv < 1 || Lv > MaxLv) co_return;
    // Set before centring: when OnPageCenter then reports this page, it finds the level unchanged
    // and does not select the node a second time.
    m_CurrLevelPage = Lv;
    if (const Ref<UI_VIP_Page> page = PageOf(Lv); page && m_VipPageCenterOnChild) {
        m_VipPageCenterOnChild->CenterOn(page->GetNode());
    }
    // The progress row counts from 0, so level 4 selects node 3.
    m_VipProgress->Select(Lv - 1);
    ShowPageArrows();
}

// An arrow shows only where there is a level to turn to.
void UI_VIPInfo::ShowPageArrows() {
    m_LeftPageSprite->SetActive(m_CurrLevelPage > 1);
    m_RightPageSprite->SetActive(m_CurrLevelPage < MaxLv);
}

void UI_VIPInfo::UpdateLvDescription(int Lv) {
    Start(_ChangePage(Lv));
}

// Called for swipes as well as for the centring that _ChangePage asks for. The page's own scroll
// view is put back in both cases; the level, node and arrows change only if another page has come
// to the middle.
void UI_VIPInfo::OnPageCenter(Ref<Node> center) {
    const Ref<UI_VIP_Page> page = center ? center->GetComponent<UI_VIP_Page>() : Ref<UI_VIP_Page>();
    if (!page) return;
    page->RepositionScrollView();
    if (page->VipLevel() == m_CurrLevelPage) return;
    m_CurrLevelPage = page->VipLevel();
    m_VipProgress->Select(m_CurrLevelPage - 1);
    ShowPageArrows();
}

// The free daily gift

void UI_VIPInfo::ReceiveVipGift(int type, int vipLevel) {
    // Type 0 is the free daily gift and type 1 the paid pack; other values do nothing. The level's
    // row is kept in m_currVipData, from which GetVipLimitReward takes the pack.
    if (type == 0) {
        Taps::PlayConfirm();
        if (const Maybe<VIPData> row = SysPluginVip::GetVIPTableData(static_cast<uint16_t>(vipLevel))) {
            m_currVipData = *row;
        }
        GetVipDailyReward(vipLevel);
    } else if (type == 1) {
        Taps::PlayConfirm();
        if (const Maybe<VIPData> row = SysPluginVip::GetVIPTableData(static_cast<uint16_t>(vipLevel))) {
            m_currVipData = *row;
        }
        // Remembered because the answers come later, when another page may be in the middle; the
        // button to reset is found by this level.
        m_BuyVipLv = vipLevel;
        GetVipLimitReward(vipLevel);
    }
}

void UI_VIPInfo::GetVipDailyReward(int) {
    // An earlier claim's listener is taken off first; a new one is registered only when a claim is
    // about to be sent.
    SysPluginVip::RegistVIPRewardNotify(nullptr);
    if (IsCanReward) {
        // Asked again at the tap, since the flag may date from an earlier refresh. The fresh
        // answer is copied into allowed before the flag is cleared for the cell's look.
        UpdateLimitTime();
        const bool allowed = IsCanReward;
        // The cell turns done at once; the core's answer follows.
        IsCanReward = false;
        UpdateRewardUIState();
        if (allowed) {
            // Registered before the request goes out, so that the list of rewards finds its
            // listener.
            SysPluginVip::RegistVIPRewardNotify(CoreCallback<&UI_VIPInfo::RewardArrayCallback>);
            if (SysPluginVip::VIPReward(CoreCallback<&UI_VIPInfo::RewardCallback>)) return;
        }
    }
    // Reached when the gift is not open, when the second reading says no, and when VIPReward
    // returns false; a sent claim has returned above.
    Msg::Show(kCannotReceive);
}

// A drop id of 0 is a refusal. On success the main screen's reward mark is cleared and the toast
// shown even if this window has closed, which is why those lines stand outside the test of
// instance.
void UI_VIPInfo::RewardCallback(int rewardDropGID) {
    if (instance) {
        instance->RewardDropGID = rewardDropGID;
        // A refused gift, which the cell showed taken as it was sent, is still to take.
        if (rewardDropGID == 0) instance->UpdateLimitTime();
        instance->UpdateRewardUIState();
    }
    if (rewardDropGID == 0) return;
    if (MainUIMgr::instance) MainUIMgr::instance->SetVIPRewardActive(false);
    Msg::Show(kRewardTaken);
}

void UI_VIPInfo::RewardArrayCallback(int ID, std::span<const int> array) {
    engine::Log::Debug("The VIP gift {} gave {} numbers", ID, array.size());
    std::vector<int> items, counts;
    // The numbers come in pairs of item and count: 11, 2, 12, 5 gives the items 11 and 12 with the
    // counts 2 and 5. A last number without a partner is skipped, as at + 1 must lie within the
    // array.
    for (size_t at = 0; at + 1 < array.size(); at += 2) {
        items.push_back(array[at]);
        counts.push_back(array[at + 1]);
    }
    if (PopWindowManager::instance && PopWindowManager::instance->ui_GetReward) {
        PopWindowManager::instance->ui_GetReward->GetReWard(items, counts);
    }
}

// The level's pack

void UI_VIPInfo::GetVipLimitReward(int) {
    const Maybe<MallCashPackData> pack = SysPluginMall::GetMallCashPackData(m_currVipData.m_CashPack);
    if (!pack) return;
    // Started before the order is sent, so that an answer finds a wait to end. If BuySDK returns
    // false no answer follows, and the wait is ended on the spot.
    ShopInfoMgr::PurchaseWait().Start(true);
    // The answer is the window's own, so that its closing drops it and leaves another page's order its answer.
    if (!ShopInfoMgr::BuySDK(pack->m_ID, {this, [](int result, int id) { OnCallBackOrderItem(result, id); }},
                             Action<int, int, int>::Ownerless(&UI_VIPInfo::OnCallBackMallBuy))) {
        ShopInfoMgr::PurchaseWait().End();
        // Another pack's purchase waits for its answer: the tap is told why it buys nothing.
        if (ShopInfoMgr::Instance().IsPurchaseInFlight()) VYXGameSDK::ShowCannotBuyPurchase();
        return;
    }
    // The buying look stays until a refusal or a failed payment sets the button back to 0, or a
    // success reads the pack's state anew.
    if (const Ref<UI_VIP_Page> bought = PageOf(m_BuyVipLv))
        bought->LimitReward()->SetButtonState(UI_VIP_Reward::kBuying);
}

// The middle step of a purchase. With the order accepted and the window open, the payment is
// started and the wait stays up for the later callbacks; in the other cases the purchase stops
// here and the wait ends.
void UI_VIPInfo::OnCallBackOrderItem(int result, int id) {
    const Ref<UI_VIPInfo> window = instance;
    if (result == GameResult::BASIC_SUCCESS && window) {
        const Maybe<MallCashPackData> pack = SysPluginMall::GetMallCashPackData(id);
        const CashData cash = SysPluginMall::GetCashData(pack ? pack->m_CashDataID : 0);
        // The payment callback is set before BuyItem, so that the result has somewhere to go. It
        // has no owner and still runs after the window has closed.
        if (VYXSDKResponse::instance) {
            VYXSDKResponse::instance->OnGooglePaymentCallback =
                Action<const std::string&>::Ownerless(&UI_VIPInfo::OnGooglePaymentFinish);
        }
        // The SDK is given the cash record's m_CashID as text, not the pack's id that the order
        // was made with.
        VYXGameSDK::BuyItem(std::to_string(cash.m_CashID));
        return;
    }
    // A refused order is told, as the shop's are, and the pack is there to buy again.
    if (result != GameResult::BASIC_SUCCESS) VYXGameSDK::ShowCannotBuyPurchase();
    if (window) {
        if (const Ref<UI_VIP_Page> bought = window->PageOf(window->m_BuyVipLv))
            bought->LimitReward()->SetButtonState(0);
    }
    ShopInfoMgr::PurchaseWait().End();
}

// ShopInfoMgr hears of every result first. For "false" no goods will follow, so the button and the
// wait are released here; after other results the wait runs on until OnCallBackMallBuy ends it.
void UI_VIPInfo::OnGooglePaymentFinish(const std::string& result) {
    ShopInfoMgr::OnPaymentFinished(result);
    if (result != "false") return;
    if (const Ref<UI_VIPInfo> window = instance) {
        if (const Ref<UI_VIP_Page> bought = window->PageOf(window->m_BuyVipLv))
            bought->LimitReward()->SetButtonState(0);
    }
    ShopInfoMgr::PurchaseWait().End();
}

void UI_VIPInfo::OnCallBackMallBuy(int result, int goodsID, int) {
    // Ended before the result is looked at, so neither a refusal nor a closed window can leave the
    // wait standing.
    ShopInfoMgr::PurchaseWait().End();
    // A refusal is told in the words of its result, not by its number.
    if (result != GameResult::BASIC_SUCCESS) return Msg::ShowResult(result);
    if (instance) instance->SuccessPurchase(goodsID);
}

void UI_VIPInfo::SuccessPurchase(int goodsID) {
    // Makes UpdateRewardUIState read the packs again, by which the bought one leaves its buying
    // look.
    m_bNeedUpdatVipCashPackage = true;
    UpdateLimitTime();
    UpdateRewardUIState();
    if (const Ref<UI_VIP_Page> page = PageOf(m_CurrLevelPage)) page->ShowEffect(1);
    const Maybe<MallCashPackData> pack = SysPluginMall::GetMallCashPackData(goodsID);
    // Without a record the purchase still counts and the pages are refreshed; just the list of
    // goods is left out.
    if (!pack) return engine::Log::Warning("The VIP pack {} has no record", goodsID);
    ShowDrops(pack->m_GroupDataID);
}

// The goods are read from the drop tables, not from the purchase's answer. Equipment is put behind
// the items in both lists, which must stay in step: items 5, 6 with counts 1, 2 and equipment 9
// with count 1 become 5, 6, 9 and 1, 2, 1.
void UI_VIPInfo::ShowDrops(int dropGroup) {
    std::vector<int> ids, counts, equipment, equipmentCounts;
    SysPluginData::GetDropListArrayByDropGroupID(dropGroup, ids, counts, equipment, equipmentCounts);
    ids.insert(ids.end(), equipment.begin(), equipment.end());
    counts.insert(counts.end(), equipmentCounts.begin(), equipmentCounts.end());
    if (PopWindowManager::instance && PopWindowManager::instance->ui_GetReward) {
        PopWindowManager::instance->ui_GetReward->GetReWard(ids, counts);
    }
}

// Today's free points

void UI_VIPInfo::GetFreeVipPointReward() {
    // The flag keeps a second claim from being sent on a day whose points are already taken.
    if (FreePointReward) SentOrTold(SysPluginVip::GetVIPDailyExp(CoreCallback<&UI_VIPInfo::GetVipDailyExpCallback>));
}

void UI_VIPInfo::GetVipDailyExpCallback(int addExp, int levelUp) {
    // A refusal brings nothing, and the day's points stay to be taken: it is told, also once the lost connection has
    // closed the window, as the answer that it gives names no code.
    if (levelUp != 1 && addExp < 1) return Msg::ShowNotDone();
    const Ref<UI_VIPInfo> window = instance;
    if (!window) return;
    // A level-up counts as success even if addExp is 0. It redraws the window with the new level
    // and opens no pop-up.
    if (levelUp == 1) {
        window->ReadVipInfo();
        return window->UpdateAllUI();
    }
    window->CurrExp += static_cast<uint32_t>(addExp);
    window->UpdateAllUI();
    // Comes after the refresh because the pop-up is filled from LoginDays and FreeLoginPoint.
    window->ShowVipInfoWindow();
}

void UI_VIPInfo::ShowVipInfoWindow() {
    if (!PopWindowManager::instance || !PopWindowManager::instance->vipInfoWindow) return;
    const Ref<VipInfoWindow> popUp = PopWindowManager::instance->vipInfoWindow;
    // On login day 4 this asks for the points of day 5, to show what coming back tomorrow brings.
    const int tomorrow = SysPluginVip::GetVipFreePointCount(static_cast<int>(LoginDays) + 1);
    popUp->PopUp(static_cast<int>(LoginDays), static_cast<int>(FreeLoginPoint), tomorrow,
                 {this, [this, popUp] {
                      if (popUp) popUp->ShowTrailEffect(m_AddResEffect);
                  }});
    // The effect gets its number here, while its flight starts from the callback given to the
    // pop-up.
    m_AddResEffect->SetValue(static_cast<int>(FreeLoginPoint));
}

// Adding points

void UI_VIPInfo::OnClickAddPointBtn_() {
    Taps::PlayConfirm();
    if (!FlowMgr::instance) return;
    FlowMgr::instance->ShowScene<PopSpeedup>(Scene::UseSpeedUP,
                                             {this, [this](Ref<PopSpeedup> popUp) {
                                                  // Runs with the opened window as its argument: it is
                                                  // turned to its VIP points page and told to refresh
                                                  // this window after each item used, so the bar
                                                  // follows while points are being spent.
                                                  popUp->ShowVIPPointUsePage(true);
                                                  popUp->SetItemUsedCallback({this, &UI_VIPInfo::UpdateAllUI});
                                              }});
}

void UI_VIPInfo::AddExp(int ItemID, int Number) {
    SentOrTold(
        SysPluginVip::VIPAddExp(static_cast<uint16_t>(ItemID), Number, CoreCallback<&UI_VIPInfo::AddExpCallback>));
}

// After a level-up the old CurrExp and MaxExp no longer fit, so the figures are read anew instead
// of added to. This changes the fields; UpdateExp is what writes the labels.
void UI_VIPInfo::AddExpCallback(int addValue, int bLevelUp, int) {
    if (!instance) return;
    if (bLevelUp == 1) return instance->ReadVipInfo();
    // CurrExp is unsigned, so a negative answer is taken as 0: -5 cast as it stands would add
    // 4294967291.
    instance->CurrExp += static_cast<uint32_t>(std::max(0, addValue));
}

// Hints

// The drop group of the centred page's daily gift (type 0) or pack.
int UI_VIPInfo::DropGroupOf(int type) const {
    const Maybe<VIPData> row = SysPluginVip::GetVIPTableData(static_cast<uint16_t>(m_CurrLevelPage));
    // 0 stands for no drop group, both for a level without a row and for a pack without a record.
    if (!row) return 0;
    if (type == 0) return row->m_DailyGift;
    const Maybe<MallCashPackData> pack = SysPluginMall::GetMallCashPackData(row->m_CashPack);
    return pack ? pack->m_GroupDataID : 0;
}

// Items come first and equipment after, each with its count. A list of counts shorter than its ids
// gives 0 for the rest instead of reading past the end.
std::vector<std::pair<int, int>> UI_VIPInfo::RewardList(int type) const {
    const int dropGroup = DropGroupOf(type);
    std::vector<int> ids, counts, equipment, equipmentCounts;
    SysPluginData::GetDropListArrayByDropGroupID(dropGroup, ids, counts, equipment, equipmentCounts);
    std::vector<std::pair<int, int>> list;
    for (size_t at = 0; at < ids.size(); ++at) list.emplace_back(ids[at], at < counts.size() ? counts[at] : 0);
    for (size_t at = 0; at < equipment.size(); ++at) {
        list.emplace_back(equipment[at], at < equipmentCounts.size() ? equipmentCounts[at] : 0);
    }
    return list;
}

void UI_VIPInfo::ClickHint(Ref<Node> btn, int type) {
    if (!btn || !PopWindowManager::instance || !PopWindowManager::instance->hintWindow) return;
    const Maybe<DropGroupData> drops = SysPluginMall::GetDropGroupData(DropGroupOf(type));
    // The first row tells whether the goods are fixed or drawn: m_RandTimes of 0 means fixed, and
    // a missing drop record is worded as random.
    std::vector<Ref<Node>> rows{
        HintLabelItem::Create(Format::GetTextData(drops && drops->m_RandTimes == 0 ? kFixed : kRandom),
                              kRewardHintWidth)
            ->GetNode()};
    for (const auto& [item, count] : RewardList(type)) {
        const Maybe<ItemData> data = SysPluginData::GetItemData(item);
        // An id without an item record gets no row, so the hint can be shorter than the reward
        // list.
        if (!data) continue;
        const Ref<Node> line =
            ResourcesLoader::Instance()->GetAssetObject<Node>("UI/Common/Hint/Item/HintItemObject")->Clone();
        const Ref<HintItemObject> object = line->GetOrAddComponent<HintItemObject>();
        object->SetUp();
        object->SetLabelColor(Color::Black());
        object->SetItemData(*data, count);
        rows.push_back(line);
    }
    PopWindowManager::instance->hintWindow->PopUp(btn->Position(), rows, ui::Pivot::Right, true);
}

void UI_VIPInfo::ShowRewardInfo(int type) {
    Taps::PlayConfirm();
    std::vector<int> ids, counts;
    for (const auto& [item, count] : RewardList(type)) {
        ids.push_back(item);
        counts.push_back(count);
    }
    const Maybe<DropGroupData> drops = SysPluginMall::GetDropGroupData(DropGroupOf(type));
    // The same test as in ClickHint, but the fixed case has a title of its own for the page. Here
    // the ids are passed on without looking up their records.
    const TextId title = drops && drops->m_RandTimes == 0 ? kFixedPage : kRandom;
    if (PopWindowManager::instance && PopWindowManager::instance->ui_GetReward) {
        PopWindowManager::instance->ui_GetReward->ShowPage(ids, counts, Format::GetTextData(title), true,
                                                           Format::GetTextData(title), title);
    }
}

void UI_VIPInfo::ReceiveNoVipGift() {
    Taps::PlayConfirm();
    Msg::Show(kNothing);
}

// Works as a switch: it closes the hint if the flag is set and the window is really on screen, and
// opens it otherwise. The parameter has no influence.
void UI_VIPInfo::ShowVipPointHint(bool) {
    if (!PopWindowManager::instance || !PopWindowManager::instance->hintWindow) return;
    // The hint may have gone meanwhile by the back key or a tap elsewhere; then the tap shows it again.
    if (m_bShowHint && PopWindowManager::instance->hintWindow->IsActiveInHierarchy()) {
        PopWindowManager::instance->hintWindow->Close();
        m_bShowHint = false;
        return;
    }
    m_hintObj = {HintLabelItem::Create(Format::GetTextData(kPointHint), kPointHintWidth)->GetNode()};
    // From here on OnFrame watches for the next press to close the hint.
    m_bShowHint = true;
    PopWindowManager::instance->hintWindow->PopUp(m_VipPointHintButton->Position(), m_hintObj, ui::Pivot::Left, false);
}

// For testers

void UI_VIPInfo::AddTestItem() {
    Taps::PlayConfirm();
    SyspluginChat::Chat_Send(0, "!res,1301,10,1302,10,1303,10,1304,10");
}

// Takes out just these three codes; other colours stay in the text. "[FFBA00FF]12[-]" becomes
// "12". Each search starts again from the front, so a code that forms when another is cut out is
// removed too.
std::string UI_VIPInfo::RemoveBBCode_(std::string msg) {
    for (const std::string_view code : {"[C8F5FFFF]", "[FFBA00FF]", "[-]"}) {
        for (size_t at = msg.find(code); at != std::string::npos; at = msg.find(code)) msg.erase(at, code.size());
    }
    return msg;
}

// The colour is given without brackets: "12" with "FFBA00FF" gives "[FFBA00FF]12[-]".
std::string UI_VIPInfo::AddBBCode_(const std::string& msg, const std::string& hexColor) {
    return "[" + hexColor + "]" + msg + "[-]";
}

// Seconds since 1970 become the device's local time, not UTC. As usual for std::tm, tm_year counts
// from 1900 and tm_mon from 0. localtime_r fills the caller's own struct, so the result does not
// share the static buffer of localtime.
std::tm UI_VIPInfo::UnixTimeStampToDateTime(int64_t unixTimeStamp) {
    const std::time_t time = static_cast<std::time_t>(unixTimeStamp);
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}
