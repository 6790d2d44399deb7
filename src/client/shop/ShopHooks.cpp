// What this folder does for the folders below it, set as the library loads (docs/architecture.md, "Hooks").

#include <charconv>
#include <string>
#include <vector>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/core_bridge/facades/economy/SysPluginShop.h"
#include "client/core_bridge/facades/economy/SysPluginStore.h"
#include "client/core_bridge/facades/economy/SysPluginVip.h"
#include "client/hud/FeatureCalls.h"
#include "client/hud/HudWindows.h"
#include "client/hud/MainUIMgr.h"
#include "client/shop/GiftBoxWindow.h"
#include "client/shop/MeritLotteryStoreManager.h"
#include "client/shop/PopSpeedup.h"
#include "client/shop/cash_shop/ShopInfoMgr.h"
#include "client/shop/cash_shop/StorePaymentQuestion.h"
#include "client/shop/cash_shop/UIShopInfoItemDetailsWindow.h"
#include "client/shop/cash_shop/UIShopInfoMain.h"
#include "client/shop/cash_shop/UIShopInfoMainPage.h"
#include "client/shop/cash_shop/UIShopMonthCardWindow.h"
#include "client/shop/offers/TriggeredBoxMgr.h"
#include "client/shop/offers/UITriggeredBoxList.h"
#include "client/shop/offers/UITriggeredBoxUnit.h"
#include "client/shop/offers/UITriggeredBoxWindow.h"
#include "client/shop/older_mall/GiftPackageWindow.h"
#include "client/shop/older_mall/MonthCardWindow.h"
#include "client/shop/stores/SV_Crest_Store.h"
#include "client/shop/stores/SV_Crest_VIP_Store.h"
#include "client/shop/vip/VIPManager.h"
#include "client/shop/vip/VipInfoWindow.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/RaisedPage.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "core_api/enums/ResourceType.h"

namespace {

using M = PopWindowManager;

/// The shop, raised over the pages opened from it when it is open (a store, or the older mall whose credits ran short).
void OpenShop(FlowMgr& manager, Action<Ref<UIShopInfoMain>> ready) {
    // The callback is moved on rather than called here: ShowOrRaisePage decides when the page is
    // there to be handed over, so callers put whatever needs the window into `ready`.
    ShowOrRaisePage<UIShopInfoMain>(manager, Scene::ShopInfo, std::move(ready));
}

void OpenSpeedUps(FlowMgr& manager, Action<Ref<PopSpeedup>> ready) {
    ShowOrRaisePage<PopSpeedup>(manager, Scene::UseSpeedUP, std::move(ready));
}

// Fills the flow's slots with lambdas, so the flow can open these pages without knowing their
// classes. Each slot is overwritten, not added to, so a later assignment to the same slot would
// replace the one made here.
void HookTheFlow() {
    FlowMgr::FeatureHooks& flow = FlowMgr::Hooks();
    flow.resourceUse = [](FlowMgr& manager, int index, Action<> onLoaded) {
        // The index and the caller's callback are captured by value, because the page may arrive
        // after this hook has returned. The page is filled before `onLoaded` runs, so the caller
        // finds it already showing its list.
        OpenSpeedUps(manager, {&manager, [=](Ref<PopSpeedup> window) {
                                   window->ShowAllResourceUsePage(index, false);
                                   onLoaded();
                               }});
    };
    flow.actionPoints = [](FlowMgr& manager, int need) {
        OpenSpeedUps(manager, {&manager, [need](Ref<PopSpeedup> popUp) {
                                   popUp->ShowResourceUsePage(ResourceType::ACTION_POINT, need, true);
                               }});
    };
    flow.shopInfo = [](FlowMgr& manager) { OpenShop(manager, [](Ref<UIShopInfoMain> window) { window->SetUp(); }); };
    flow.shopInfoAt = [](FlowMgr& manager, int assignSellType, Action<> onLoaded) {
        // The order is the reverse of the resource page's: `onLoaded` runs first, and the shop is
        // then set up at `assignSellType`. Whatever the caller prepares in its callback is
        // therefore in place before the shop builds that page.
        OpenShop(manager, {&manager, [=](Ref<UIShopInfoMain> window) {
                               onLoaded();
                               window->SetUp(assignSellType);
                           }});
    };
}

/// Each offer on an icon of its own, in the offers' order, as far as there are icons.
int ShowOffersOn(const std::vector<Ref<UITriggeredBoxUnit>>& units) {
    int shown = 0;
    for (const auto& [id, info] : TriggeredBoxMgr::Instance().GetTriggeredBoxInfoMap()) {
        const Designer_TriggeredBoxData& row = DataTableManager::GetTriggeredBoxData(id);
        // An offer whose row has ID 0 is passed over without using up an icon. With offers A, B
        // and C, two icons and no row for A, B goes on the first icon, C on the second, and the
        // result is 2. The size is taken as a signed number to match `shown`.
        if (row.ID == 0 || shown >= std::ssize(units)) continue;
        const Ref<UITriggeredBoxUnit> unit = units.at(shown);
        if (!unit) continue;
        unit->SetIcon(row.IconName);
        unit->SetSelectTriggeredBoxInfo(info);
        unit->SetName(std::to_string(info->m_TriggerID));
        unit->SetTimer(info->m_ExpiredTime);
        unit->ShowTriggeredBoxUnit(true);
        // The HUD's set-up hook below leaves each unit switched off, so one that gets an offer has
        // to be switched on here.
        unit->SetActive(true);
        ++shown;
    }
    return shown;
}

void OpenItemStore(int kind) {
    OpenWindow<SV_Crest_Store>(Scene::ItemStore, true,
                               [kind](Ref<SV_Crest_Store> store) { store->CurStoreKind(kind); });
}

void HookTheHud() {
    FeatureCalls& hud = FeatureCalls::Hooks();
    hud.offersOpenInPopUps = [] {
        // The pop-up manager is read when the HUD calls this hook, not while the library loads, so
        // the callback is bound to the manager of that moment.
        TriggeredBoxMgr::Instance().RegisterOnShowTriggeredBoxWindowCallback(
            {PopWindowManager::instance, &PopWindowManager::SetTriggeredBoxWindow});
    };
    hud.offerSetOn = &PartOn<UITriggeredBoxSet>;
    hud.offerUnitOn = &PartOn<UITriggeredBoxUnit>;
    hud.offerListOn = &PartOn<UITriggeredBoxList>;
    hud.setUpOfferUnit = [](Ref<UITriggeredBoxUnit> unit, MainUIMgr& shown) {
        // The unit is set up and then hidden, and it stays so until an offer is put on it by
        // ShowOffersOn. Its refresh callback is bound to the main UI that was passed in, not to a
        // global one.
        unit->SetUp();
        unit->SetActive(false);
        unit->RegisterOnRefreshTriggeredBoxUnitListCallback({&shown, &MainUIMgr::RefreshTriggeredBoxUnitList});
    };
    hud.detectOffers = [] { TriggeredBoxMgr::Instance().DetectTriggeredBoxList(); };
    hud.offerCount = [] { return TriggeredBoxMgr::Instance().GetTriggeredBoxCount(); };
    hud.showOffersOn = &ShowOffersOn;
    hud.fillOfferList = [](Ref<UITriggeredBoxList> list) {
        list->SetUp();
        list->SetTriggerBoxList(TriggeredBoxMgr::Instance().GetTriggeredBoxInfoMap());
        list->DetectBg();
    };
    hud.offerOfButton = [](Ref<Node> button) -> Shared<TriggeredBoxInfo> {
        const Ref<UITriggeredBoxItem> item = button ? button->FindInChildren<UITriggeredBoxItem>() : nullptr;
        if (!item) return {};
        // The trigger ID is read from the name of the item's node. std::from_chars leaves `id` at
        // 0 when the name does not begin with a number, and stops at the first character that is
        // no digit, so "12" and "12_a" both give 12.
        int id = 0;
        const std::string name = item->GetNode()->Name();
        std::from_chars(name.data(), name.data() + name.size(), id);
        return TriggeredBoxMgr::Instance().GetTriggeredBoxInfoByTriggerID(id);
    };
    hud.openBag = [] { OpenItemStore(SV_Crest_Store::KIND_ITEMPACKAGE); };
    hud.openItemShop = [] { OpenItemStore(SV_Crest_Store::KIND_SHOP); };
}

// Initialising this constant runs the lambda once while the library's static objects are built,
// and that run does all the hooking. The value itself is never read, hence the attribute.
[[maybe_unused]] const bool kHooked = [] {
    HookTheHud();
    HookTheFlow();
    // The managers are wrapped in lambdas so that Instance() is not called during static
    // initialisation, but when the plugin's list of set-ups is run. Two of them hang on the same
    // plugin, SysPluginMall.
    SysPluginBase::SetUps<SysPluginStore>().Add(0, [] { MeritLotteryStoreManager::Instance().SetUp(); });
    SysPluginBase::SetUps<SysPluginVip>().Add(0, [] { VIPManager::Instance().SetUp(); });
    SysPluginBase::SetUps<SysPluginMall>().Add(0, [] { ShopInfoMgr::Instance().SetUp(); });
    SysPluginBase::SetUps<SysPluginMall>().Add(0, [] { TriggeredBoxMgr::Instance().SetUp(); });
    SysPluginShop::VipStoreClosed() = [] {
        // With no VIP store open there is nothing to close, and the player gets no message either.
        if (!SV_Crest_VIP_Store::instance) return;
        Msg::Show(SysPluginShop::kVipStoreClosed);
        SV_Crest_VIP_Store::instance->CloseUI();
    };
    // Each of these lines ties one window field of the pop-up manager to the close and set-up
    // methods of that window's class. The numbers and the names differ from line to line, so a new
    // window needs its own pair.
    M::HostAt<&M::giftPackageWindow, &GiftPackageWindow::OnClose, &GiftPackageWindow::SetUp>(10, "Gift_Package_Window");
    M::HostAt<&M::monthCardWindow, &MonthCardWindow::OnClose, &MonthCardWindow::SetUp>(11, "MonthCard_Window");
    M::HostAt<&M::giftBoxWindow, &GiftBoxWindow::OnClose, &GiftBoxWindow::SetUp>(12, "Gift_Box_Window");
    M::HostAt<&M::vipInfoWindow, &VipInfoWindow::Close, &VipInfoWindow::SetUp>(20, "VipInfoWindow");
    M::HostAt<&M::shopMonthCardWindow, &UIShopMonthCardWindow::OnClose, &UIShopMonthCardWindow::SetUp>(
        25, "ShopMonthCardWindow");
    M::HostAt<&M::triggeredBoxWindow, &UITriggeredBoxWindow::Close, &UITriggeredBoxWindow::SetUp>(26,
                                                                                                  "TriggeredBoxWindow");
    M::HostAt<&M::shopInfoItemDetailsWindow, &UIShopInfoItemDetailsWindow::Close, &UIShopInfoItemDetailsWindow::SetUp>(
        28, "ItemDetailsWindow");
    M::FeatureHooks& windows = M::Hooks();
    windows.shopMonthCardWindow = [](M& manager) {
        const Ref<UIShopMonthCardWindow> window = manager.shopMonthCardWindow;
        // A window that is not hosted is left alone, so the request ends without effect. Otherwise
        // the general set-up comes first, then the month card's content, and the window is popped
        // last, when it is complete.
        if (!M::IsHosted(window)) return;
        window->SetUp();
        window->SetUpShopMonthCardWindow();
        window->PopWindow();
    };
    windows.triggeredBoxWindow = [](M& manager, Shared<TriggeredBoxInfo> box) {
        const Ref<UITriggeredBoxWindow> window = manager.triggeredBoxWindow;
        if (!M::IsHosted(window)) return;
        window->SetUp();
        // The jump to the asked box comes before the window is put on top, so that it appears on
        // that offer.
        window->JumpTriggeredBox(box);
        M::ShowOnTop(window);
    };
    windows.shopInfoItemDetailsWindow = [](M& manager, const MallCashPackData& pack) {
        const Ref<UIShopInfoItemDetailsWindow> window = manager.shopInfoItemDetailsWindow;
        if (!M::IsHosted(window)) return;
        window->SetUp();
        // The pack is set after the general set-up and before Show, so the details are those of
        // this pack when the window appears.
        window->SetMallCashPackData(pack);
        window->Show();
    };
    windows.giftBoxWindow = [](M& manager, const ItemData& box) { manager.giftBoxWindow->Show(box); };
    // The calls on the left return slots that take the functions named on the right. Neither
    // function is run here.
    CreditConfirmWindow::PageWaitsForCredits() = &UIShopInfoMainPage::WillComeBack;
    engine::PaymentSheet::Show() = &StorePaymentQuestion::Show;
    return true;
}();

}  // namespace
