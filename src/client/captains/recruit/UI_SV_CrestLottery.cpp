#include "client/captains/recruit/UI_SV_CrestLottery.h"
#include "client/captains/recruit/DrawnCaptains.h"
#include "client/core_bridge/TextId.h"

#include "client/captains/recruit/LotteryAnimManager.h"
#include "client/captains/recruit/UI_SV_CrestLottery_ItemPage.h"
#include "client/captains/recruit/UI_SV_CrestLottery_MainPage.h"
#include "client/captains/recruit/hall/HeroClub_SceneMgr.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginShop.h"
#include "client/core_bridge/facades/economy/SysPluginStore.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/home/MyHome.h"
#include "client/shop/MeritLotteryStoreManager.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/tutorial/UI_TutorialFlow_Main.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/ResourceType.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(UI_SV_CrestLottery);

namespace {

constexpr TextId kTitle{501000012};
constexpr int kTradeSuccess = 53;
constexpr int kGemStore = 4;
constexpr int kOverlayShown = 3;
constexpr TextId kTwiceListed{955000080}, kBuyFailed{955000079};
// The veil over a key's purchase, which its answer ends, a late one included, and no other part's.
TimeoutManager::Waits g_KeyBought;
// The veil over a draw, which its answer ends, a refusal or a late one included, and no other part's.
TimeoutManager::Waits g_DrawAsked;

}  // namespace

void UI_SV_CrestLottery::OnCreated() {
    instance_ = this;
    SetUp();
}

void UI_SV_CrestLottery::OnDestroyed() {
    if (instance_.Get() == this) instance_ = nullptr;
}

void UI_SV_CrestLottery::SetUp() {
    const Ref<Node> page = Child("MainPage");
    MainPage = page->GetOrAddComponent<UI_SV_CrestLottery_MainPage>();
    MainPage->SetUp();
    if (const Ref<Node> rates = Find("ItemPageNew")) {
        ItemPage = rates->GetOrAddComponent<UI_SV_CrestLottery_ItemPage>();
        ItemPage->SetUp();
        rates->SetActive(false);
    }
    ShowAt(page, "ResourceBar/List/Resource/ResourceSliverKey/Btn/Btn_Plus", false);
    ShowAt(page, "ResourceBar/List/Resource/ResourceGoldKey/Btn/Btn_Plus", false);
    if (const Ref<Node> plus = page->Find("ResourceBar/List/Resource/Resource1005/Btn/Btn_Plus"))
        ui::Listen(plus).click = {this, &UI_SV_CrestLottery::ClickAddCredit};
    m_MeritStoreButton = page->Find("MeritStoreButton");
    if (m_MeritStoreButton) ui::Listen(m_MeritStoreButton).click = {this, &UI_SV_CrestLottery::OpenMeritStore};
    SetResource();
    _UIMode._Mode = UI_Mode::MODE_NORMAL;
    _Cpn = page->Find<UI_TitleController>("Top04");
    if (_Cpn) {
        _Cpn->RegisterOnClose({this, &UI_SV_CrestLottery::OnClickCloseBtn});
        _Cpn->SetUp(false);
        _Cpn->SetTitleText(Format::GetTextData(kTitle));
        _Cpn->SetBackButtonEnable(false);
    }
}

void UI_SV_CrestLottery::MeritLottery(uint16_t data_id, uint16_t meritNum, uint8_t lotteryNum) {
    if (_UIMode._Mode != UI_Mode::MODE_NORMAL || MeritLotteryStoreManager::DrawAwaited()) return;
    g_DrawAsked.Start(true);
    _UIMode._Mode = UI_Mode::MODE_SEND_REQ;
    callDataID = data_id;
    callTime = meritNum;
    DrawnCaptains::NoteInService();
    if (!SentOrTold(SysPluginStore::UseMeritLottery(data_id, meritNum, lotteryNum,
                                                    CoreCallback<&UI_SV_CrestLottery::OnMeritLotteryCB_>))) {
        g_DrawAsked.EndLast();
        _UIMode._Mode = UI_Mode::MODE_NORMAL;
        return;
    }
    _UIMode._Mode = UI_Mode::MODE_WAIT_RESP;
}

void UI_SV_CrestLottery::Store_Trade(int SellGroup, int SelectedID, int cnt) {
    if (_UIMode._Mode != UI_Mode::MODE_NORMAL) return;
    g_KeyBought.Start(true);
    _UIMode._Mode = UI_Mode::MODE_SEND_REQ;
    if (!SentOrTold(SysPluginShop::Store_Trade(SellGroup, SelectedID, cnt, 0,
                                               CoreCallback<&UI_SV_CrestLottery::RecvStoreTrade>))) {
        g_KeyBought.EndLast();
        _UIMode._Mode = UI_Mode::MODE_NORMAL;
        return;
    }
    _UIMode._Mode = UI_Mode::MODE_WAIT_RESP;
}

void UI_SV_CrestLottery::RecvStoreTrade(int result, int store_item_id, int) {
    g_KeyBought.EndOne();
    const Ref<UI_SV_CrestLottery> window = instance_;
    if (!window) return DrawAfterClose_(result, store_item_id);
    window->_UIMode._Mode = UI_Mode::MODE_NORMAL;
    if (result != kTradeSuccess) return Msg::ShowRefusal(kBuyFailed, result);
    const Maybe<TableStoreData> row = SysPluginShop::GetStoreData(store_item_id);
    if (!row || !SysPluginData::GetItemData(row->m_SellItemID)) return;
    if (window->MainPage) window->MainPage->RecvBuyItemToLottery(row->m_SellItemID);
}

void UI_SV_CrestLottery::DrawAfterClose_(int result, int store_item_id) {
    if (result != kTradeSuccess) return Msg::ShowRefusal(kBuyFailed, result);
    // The window was closed while the purchase's answer was on its way: the key is paid for, so the draw it was bought
    // for goes from here, and its reveal plays over whatever shows now.
    const Maybe<TableStoreData> row = SysPluginShop::GetStoreData(store_item_id);
    const int pool = row ? UI_SV_CrestLottery_MainPage::PoolOfKey(row->m_SellItemID) : 0;
    if (pool) MeritLotteryStoreManager::Instance().UseMeritLottery(static_cast<uint16_t>(pool), 1, 1);
}

void UI_SV_CrestLottery::SplitRewards(int size, const int* array, std::vector<int>& itemIDs,
                                      std::vector<int>& itemNums) {
    itemIDs.clear();
    itemNums.clear();
    if (!array) return;
    for (int pair = 0; pair + 1 < size; pair += 2) {
        itemIDs.push_back(array[pair]);
        itemNums.push_back(array[pair + 1]);
    }
}

void UI_SV_CrestLottery::OnMeritLotteryCB_(int size, const int* array) {
    const Ref<UI_SV_CrestLottery> window = instance_;
    if (!window) return RevealAfterClose_(size, array);
    // A captain that the last draw's reveal showed as new has been in service since.
    const std::map<int, bool> before = window->m_LockedAtRefresh;
    window->SetResource();
    // A refused draw comes back without a list: the window must take taps again and drop the veil, or it hangs, and
    // it says that the draw was not made, unless a lost connection has just said why.
    if (!array || size < 2) {
        window->_UIMode._Mode = UI_Mode::MODE_NORMAL;
        g_DrawAsked.EndOne();
        RestoreTutorialOverlay();
        Msg::ShowNotDone();
        return;
    }
    std::vector<int> itemIDs, itemNums;
    SplitRewards(size, array, itemIDs, itemNums);
    // The core adds a drawn captain before it answers; one that was still locked before the draw is new to the player.
    for (std::size_t at = 0; at < itemIDs.size(); ++at) {
        const Maybe<ItemData> item = SysPluginData::GetItemData(itemIDs[at]);
        if (!item || item->m_ResourceType != ResourceType::HERO_DROP_TYPE) continue;
        if (const auto was = before.find(itemNums[at]); was != before.end() && was->second)
            window->GainHeroList[itemNums[at]] = true;
    }
    DrawnCaptains::ShowRepeatsAsMedals(itemIDs, itemNums);
    if (window->MainPage) window->MainPage->OnUseMeritLotteryComplete(itemIDs, itemNums);
    window->_UIMode._Mode = UI_Mode::MODE_NORMAL;
    // The hall's flight starts once the reveal over it holds the rewards.
    if (const Ref<HeroClub_SceneMgr> hall = HeroClub_SceneMgr::Instance();
        hall && window->MainPage && window->MainPage->PanelReveal())
        hall->Play();
    g_DrawAsked.EndOne();
}

void UI_SV_CrestLottery::RevealAfterClose_(int size, const int* array) {
    g_DrawAsked.EndOne();
    RestoreTutorialOverlay();
    if (!array || size < 2) {
        Msg::ShowNotDone();
        return;
    }
    // The window was closed while the answer was on its way: the draw is paid and its rewards are in, so its reveal
    // plays over whatever shows now, as a draw of several.
    std::vector<int> itemIDs, itemNums;
    SplitRewards(size, array, itemIDs, itemNums);
    DrawnCaptains::ShowRepeatsAsMedals(itemIDs, itemNums);
    LotteryAnimManager::Instance().ShowLotteryAnim(itemIDs, itemNums, MeritLotteryStoreManager::kRevealDepth, {});
}

void UI_SV_CrestLottery::RestoreTutorialOverlay() {
    if (TutorialFlowMgr::Instance().IsInStartTutorial() && UI_TutorialFlow_Main::instance)
        UI_TutorialFlow_Main::instance->SetPanelAlpha(kOverlayShown);
}

void UI_SV_CrestLottery::SetGainHeroList() {
    GainHeroList.clear();
    for (int index = 0; index < SysPluginData::GetCaptainTypeCount(); ++index) {
        const Maybe<CaptainTypeData> row = SysPluginData::GetCaptainTypeByIndex(index);
        if (!row) continue;
        // The designers see a captain type the table lists twice; the first entry stands.
        if (!GainHeroList.try_emplace(row->m_ID, SysPluginCaptain::IsCaptainLock(row->m_ID)).second)
            Msg::Show(Format::Text(kTwiceListed, row->m_ID));
    }
    m_LockedAtRefresh = GainHeroList;
}

void UI_SV_CrestLottery::SetResource() {
    SetGainHeroList();
    if (!GetNode()->IsActive()) GetNode()->SetActive(true);
    const Ref<SysPluginResource> wallet = SysPluginResource::Instance();
    const Ref<Node> page = Child("MainPage");
    SetTextAt(page, "ResourceBar/List/Resource/ResourceSliverKey/Btn/Label",
              Format::ValueToSIPrefix(wallet->GetResourceValue(ResourceType::SILVER_HERO_KEY)));
    SetTextAt(page, "ResourceBar/List/Resource/ResourceGoldKey/Btn/Label",
              Format::ValueToSIPrefix(wallet->GetResourceValue(ResourceType::GOLD_HERO_KEY)));
    SetTextAt(page, "ResourceBar/List/Resource/Resource1005/Btn/Label",
              Format::ValueFormat(wallet->GetResourceValue(ResourceType::CREDIT)));
}

void UI_SV_CrestLottery::ShowMeritStoreButton() {
    if (!m_MeritStoreButton) return;
    const bool awaited = _UIMode._Mode != UI_Mode::MODE_NORMAL;
    m_MeritStorePress.NoteLook(awaited);
    if (const Ref<ui::Sprite> look = m_MeritStoreButton->GetComponent<ui::Sprite>())
        look->SetSprite(awaited ? "btn_gray" : "btn_yellow");
}

void UI_SV_CrestLottery::OpenMeritStore() {
    const bool awaited = _UIMode._Mode != UI_Mode::MODE_NORMAL;
    if (awaited || m_MeritStorePress.Now(awaited)) return;
    MeritLotteryStoreManager::Open();
}

bool UI_SV_CrestLottery::GetGainHero(int id) const {
    const auto found = GainHeroList.find(id);
    return found != GainHeroList.end() && found->second;
}

void UI_SV_CrestLottery::ShowItemPage(int id) {
    if (ItemPage) ItemPage->Show(id);
}

void UI_SV_CrestLottery::ShowMainPage() {
    if (MainPage) MainPage->GetNode()->SetActive(true);
}

void UI_SV_CrestLottery::CloseItemPage() {
    if (ItemPage && ItemPage->GetNode()->IsActive()) ItemPage->Close();
}

void UI_SV_CrestLottery::OnClickCloseBtn() {
    if (FlowMgr::instance) FlowMgr::instance->CloseAllUI(true);
    if (MyHome::instance) MyHome::instance->RefreshMyHomeInfo();
}

void UI_SV_CrestLottery::ClickAddCredit() {
    if (!FlowMgr::instance) return;
    FlowMgr::instance->SaveScreen();
    FlowMgr::instance->ShowShopInfoScene(kGemStore);
}
