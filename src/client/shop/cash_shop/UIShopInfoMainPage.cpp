/*
 * Runs the cash shop's main page: the title and resource bar, the tab list on the left and one
 * sub-page at a time on the right. DetectSellType registers GenerateTabRightItems with ShopInfoMgr
 * and asks for the mall. GenerateTabRightItems builds the tabs from the started key-point offers,
 * the first top-up and a configured list, then selects one. Each tab carries
 * SwitchSubPageBySellType as its callback, which creates the matching sub-page on first use, fills
 * it and shows it. SetUp must come before DetectSellType, because it finds the tab view and loads
 * the sub-page prefabs.
 */
#include "client/shop/cash_shop/UIShopInfoMainPage.h"

#include <utility>

#include <charconv>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/economy/SysPluginExchangeData.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/home/MyHome.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/shop/cash_shop/ShopParts.h"
#include "client/shop/cash_shop/UIShopInfoSubPageFirstTopUp.h"
#include "client/shop/cash_shop/UIShopInfoSubPageGrowthFund.h"
#include "client/shop/cash_shop/UIShopInfoSubPageKeypoint.h"
#include "client/shop/cash_shop/UIShopInfoSubPageNormal.h"
#include "client/shop/cash_shop/UIShopInfoSubPageSuperValueBundle.h"
#include "client/shop/older_mall/UI_ShopMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/tabs/UITabRightScrollView.h"
#include "platform/base/Checked.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UIShopInfoMainPage);

namespace {

constexpr TextId kTitle{210900001}, kFirstTopUpTab{210900011};
constexpr TextId kServiceEnglish{200990019}, kService{200990001};
constexpr int kTabList = 2106;
constexpr int kEnglish = 10;
constexpr int kCredits = 10, kDiamonds = 103;

struct TabTitle {
    int sellType;
    TextId text;
};
// Titles for the tabs that come from the configured list; a sell type without a row here gets an
// empty title.
constexpr TabTitle kTabTitles[] = {{1, TextId{210900002}}, {2, TextId{210900003}}, {3, TextId{210900004}},
                                   {4, TextId{210900005}}, {7, TextId{210900011}}, {8, TextId{210900012}},
                                   {9, TextId{210900013}}};

// Splits the configured list at commas, dropping spaces and empty parts: "2, 3,,9" gives "2", "3"
// and "9".
std::vector<std::string> TabListElements() {
    std::vector<std::string> elements;
    const std::string list = SysPluginData::GetModulusData(kTabList);
    size_t start = 0;
    while (start <= list.size()) {
        // When no comma is left, find returns npos and min turns it into the list's end. The last
        // part is then taken, and start becomes size + 1, which ends the loop.
        const size_t comma = std::min(list.find(',', start), list.size());
        std::string element = list.substr(start, comma - start);
        std::erase(element, ' ');
        if (!element.empty()) elements.push_back(std::move(element));
        start = comma + 1;
    }
    return elements;
}

// Gives 0 while the plugin or its resource part does not exist, so the counters can be drawn at
// any time.
int Held(int resType) {
    return SysPlugin::instance && SysPlugin::instance->Resource
               ? SysPlugin::instance->Resource->GetResourceValue(resType)
               : 0;
}

int ToNumber(std::string_view text) {
    // from_chars leaves this 0 in place when the text has no leading number or one too large for
    // an int; "12a" gives 12.
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

void UIShopInfoMainPage::SetUp() {
    InitTitleCtrl();
    InitTopArea();
    InitLeftArea();
    InitRightArea();
    // Comes after InitTopArea, which finds the labels this writes to.
    ReflashResourceCount();
    // Credits bought or spent in a window over the shop, such as the older mall, show here once it is back.
    SysPluginResource::Instance()->RegistResourceChangeNotify({this, &UIShopInfoMainPage::ReflashResourceCount});
}

void UIShopInfoMainPage::InitTitleCtrl() {
    FindOnce(m_TitleCtrl, GetNode(), "Static/Top04");
    if (!m_TitleCtrl) return;
    m_TitleCtrl->SetActive(true);
    m_TitleCtrl->RegisterOnBack(nullptr);
    m_TitleCtrl->RegisterOnPromit(nullptr);
    m_TitleCtrl->RegisterOnClose({this, &UIShopInfoMainPage::OnClickCloseBtn});
    m_TitleCtrl->SetUp(false);
    m_TitleCtrl->SetTitleText(Format::GetTextData(kTitle));
}

void UIShopInfoMainPage::InitTopArea() {
    FindOnce(m_ResGemObj, GetNode(), "TopArea/ResourceList/Table/Resource1005");
    FindOnce(m_ResGemCountLabel, GetNode(), "TopArea/ResourceList/Table/Resource1005/Btn/Label");
    FindOnce(m_ResGemPlus, GetNode(), "TopArea/ResourceList/Table/Resource1005/Btn/Btn_Plus");
    if (m_ResGemPlus) ui::Listen(m_ResGemPlus->GetNode()).click = {this, [this](Ref<Node>) { OnClickResGemBtn(); }};
    FindOnce(m_ResDiamondObj, GetNode(), "TopArea/ResourceList/Table/Resource1006");
    FindOnce(m_ResDiamondCountLabel, GetNode(), "TopArea/ResourceList/Table/Resource1006/Btn/Label");
    ShowIfPresent(m_ResDiamondObj, false);
    // Laid out after the diamond entry is hidden, so that the table can close the gap.
    if (const Ref<ui::Table> table = Find<ui::Table>("TopArea/ResourceList/Table")) table->Reposition();
    if (const Ref<Node> mall = Find("TopArea/Btns/MallBtn"))
        ui::Listen(mall).click = {this, [this](Ref<Node>) { OnClickMallBtn(); }};
    FindOnce(m_CustomerServiceBtnObj, GetNode(), "TopArea/Btns/CustomerServiceBtn");
    if (m_CustomerServiceBtnObj) {
        ui::Listen(m_CustomerServiceBtnObj).click = {this, [this](Ref<Node>) { OnClickCustomerServiceBtn(); }};
        FindOnce(m_ServiceLabel, m_CustomerServiceBtnObj, "ServiceLabel");
        // OnClickCustomerServiceBtn makes the same test, so the label and the page it opens must
        // change together.
        const bool english = SysPlugin::Sys_GetLanguage_EnumVersion() == kEnglish;
        SetTextIfPresent(m_ServiceLabel, Format::GetTextData(english ? kServiceEnglish : kService));
    }
}

void UIShopInfoMainPage::InitLeftArea() {
    FindOnce(m_TabRightScrollView, GetNode(), "LeftArea/TabRightScrollView");
    if (m_TabRightScrollView) m_TabRightScrollView->SetUp();
}

// Only loads the prefabs and finds their parent; MakeSubPage clones a sub-page when its tab is
// first chosen. Prefabs already loaded are kept.
void UIShopInfoMainPage::InitRightArea() {
    if (!m_SubPageNormalPrefabObj) m_SubPageNormalPrefabObj = LoadPart(SUB_PAGE_NORMAL_PREFAB_PATH);
    if (!m_SubPageFirstTopUpPrefabObj) m_SubPageFirstTopUpPrefabObj = LoadPart(SUB_PAGE_FIRST_TOP_UP_PREFAB_PATH);
    if (!m_SubPageSuperValueBundlePrefabObj)
        m_SubPageSuperValueBundlePrefabObj = LoadPart(SUB_PAGE_SUPER_VALUE_BUNDLE_PREFAB_PATH);
    if (!m_SubPageKeypointPrefabObj) m_SubPageKeypointPrefabObj = LoadPart(SUB_PAGE_KEYPOINT_PREFAB_PATH);
    if (!m_SubPageGrowthFundPrefabObj) m_SubPageGrowthFundPrefabObj = LoadPart(SUB_PAGE_GROWTH_FUND_PREFAB_PATH);
    FindOnce(m_RightAreaObj, GetNode(), "RightArea");
}

// Tabs

void UIShopInfoMainPage::DetectSellType(bool isAssignSellType, int sellType) {
    // The callbacks are registered before GetMall so that they are in place whenever the mall's
    // data arrives.
    ShopInfoMgr::RegisterOnDetectSellTypeCallback({this, &UIShopInfoMainPage::GenerateTabRightItems});
    // Clears two slots, so handlers registered there earlier are not called for this request.
    ShopInfoMgr::RegisterOnGenerateProductItemCallback(nullptr);
    ShopInfoMgr::RegisterOnRefreshSellTypeUICallback(nullptr);
    if (m_TabRightScrollView && isAssignSellType) {
        ShopInfoMgr::RegisterOnSetSelectedTabRightItemCallback(
            {m_TabRightScrollView, &UITabRightScrollView::SetSelectedTabRightItem});
        ShopInfoMgr::Instance().GetMall(ShopInfoEnums::KEYPOINT, true, true, sellType);
    } else {
        // Without an assigned sell type there is no tab to select by callback;
        // GenerateTabRightItems picks the first one instead.
        ShopInfoMgr::RegisterOnSetSelectedTabRightItemCallback(nullptr);
        ShopInfoMgr::Instance().GetMall(ShopInfoEnums::KEYPOINT, true, false, 1);
    }
}

// Rebuilds the whole tab list. The order is key-point offers, first top-up, then the configured
// sell types in their listed order.
void UIShopInfoMainPage::GenerateTabRightItems(bool isAssignSellType, int assignSellType) {
    m_TotalTabRightItemsCount = 0;
    const ShopInfoMgr::ItemList* keyPoints = ShopInfoMgr::Instance().GetItemInfoListBySellType(ShopInfoEnums::KEYPOINT);
    // Works on a copy, and on an empty list when the manager has none for key points.
    m_TempShopInfoProductItemInfoList = keyPoints ? *keyPoints : ShopInfoMgr::ItemList{};
    std::vector<std::pair<ShopInfoItemInfo, MallCashPackData>> started;
    for (const ShopInfoItemInfo& info : m_TempShopInfoProductItemInfoList) {
        const Maybe<MallCashPackData> pack = SysPluginMall::GetMallCashPackData(info.m_MallCashPackDataID);
        // An offer gets a tab only if its pack record exists and its schedule has begun. The pack
        // is kept beside the offer because the tab needs its ID and name as well as the offer's
        // expiry time.
        if (pack && CheckIsScheduleStart(pack->m_ScheduleDataID)) started.emplace_back(info, *pack);
    }
    engine::Log::Debug("The cash shop has {} key-point offers", started.size());
    const bool firstTopUp = !ShopInfoMgr::CanReceiveFirstTopUpReward();
    std::vector<std::string> others = TabListElements();
    // The fund's tab goes only when the fund is bought and its rewards are all claimed. The
    // comparison is on text, which works because TabListElements has already removed the spaces.
    if (ShopInfoMgr::IsFinishReciveAllGrowthFundReward() && ShopInfoMgr::IsBuyGrowthFund()) std::erase(others, "9");
    // Two started offers, the first top-up and four configured types make 2 + 1 + 4 = 7 tabs.
    m_TotalTabRightItemsCount = engine::Count(started) + (firstTopUp ? 1 : 0) + engine::Count(others);
    // With no tabs to build, the arrays and the view keep what they had. Past this point at least
    // one tab is added, which the front() calls below depend on.
    if (m_TotalTabRightItemsCount < 1) return;

    // These five arrays are parallel: position i in each describes the same tab. They are cleared
    // together and extended together in add, and MoveKeyPointTab relies on their equal length.
    m_SellTypeArr.clear();
    m_IndexArr.clear();
    m_ExpiredTimeArr.clear();
    m_TitleArr.clear();
    m_CallbackArr.clear();
    const auto add = [this](int sellType, int index, int value, std::string title) {
        engine::Log::Debug("Tab {}: {} \"{}\"", m_SellTypeArr.size(), sellType, title);
        m_SellTypeArr.push_back(sellType);
        m_IndexArr.push_back(index);
        m_ExpiredTimeArr.push_back(value);
        m_TitleArr.push_back(std::move(title));
        m_CallbackArr.push_back({this, &UIShopInfoMainPage::SwitchSubPageBySellType});
    };
    // For key-point tabs the index is the pack ID, which tells several tabs of the same sell type
    // apart; the other tabs use 0.
    for (const auto& [info, pack] : started)
        add(ShopInfoEnums::KEYPOINT, pack.m_ID, info.m_ExpiredTime, Format::GetTextData(pack.m_NameID));
    if (firstTopUp) add(ShopInfoEnums::FIRST_TOP_UP, 0, 0, Format::GetTextData(kFirstTopUpTab));
    for (const std::string& element : others) {
        const int sellType = ToNumber(element);
        add(sellType, 0, 0, GetTabTitleBySellType(sellType));
    }
    if (m_TabRightScrollView) {
        m_TabRightScrollView->GenerateTabRightItems(m_SellTypeArr, m_IndexArr, m_ExpiredTimeArr, m_TitleArr,
                                                    m_CallbackArr);
        if (isAssignSellType) {
            // Index 0 matches the value that add stored for the tabs that are not key points.
            m_TabRightScrollView->SetSelectedTabRightItem(assignSellType, 0, true);
        } else {
            m_TabRightScrollView->SetSelectedTabRightItem(m_SellTypeArr.front(), m_IndexArr.front(), true);
        }
    }
    shop_parts::BringToFront(GetNode());
}

void UIShopInfoMainPage::HideTabRightItem(int sellType, int index) {
    if (m_TabRightScrollView) m_TabRightScrollView->HideTabRightItem(sellType, index);
}

// Turns a key-point tab over to another pack in place, so the order of the tabs stays the same.
// Nothing changes if the new pack has no record.
void UIShopInfoMainPage::MoveKeyPointTab(int fromPackId, int toPackId, int expiredTime) {
    const Maybe<MallCashPackData> pack = SysPluginMall::GetMallCashPackData(toPackId);
    if (!pack) return;
    const std::string title = Format::GetTextData(pack->m_NameID);
    for (size_t i = 0; i < m_SellTypeArr.size(); ++i) {
        // The sell type is tested as well as the index, because the index holds a pack ID only for
        // key-point tabs.
        if (m_SellTypeArr[i] != ShopInfoEnums::KEYPOINT || m_IndexArr.at(i) != fromPackId) continue;
        m_IndexArr.at(i) = toPackId;
        m_ExpiredTimeArr.at(i) = expiredTime;
        m_TitleArr.at(i) = title;
    }
    // The view was given its own call with the tab data, so it is told of the change too;
    // otherwise it would go on showing the former pack.
    if (m_TabRightScrollView)
        m_TabRightScrollView->ReplaceTabRightItem(ShopInfoEnums::KEYPOINT, fromPackId, toPackId, expiredTime, title);
}

std::string UIShopInfoMainPage::GetTabTitleBySellType(int sellType) {
    for (const TabTitle& title : kTabTitles) {
        if (title.sellType == sellType) return Format::GetTextData(title.text);
    }
    return {};
}

bool UIShopInfoMainPage::CheckIsScheduleStart(int scheduleUnitID) {
    const Maybe<ScheduleUnit> schedule = SysPluginExchangeData::GetAllSchedule(scheduleUnitID);
    // An offer whose schedule cannot be found counts as not started, so it gets no tab.
    if (!schedule) return false;
    // Only the beginning is compared, and the exact second counts: a schedule that begins at 100
    // has started at server time 100, but not at 99.
    return int64_t{schedule->beginTime} <= SysPlugin::CurServerDateTime().UnixSeconds();
}

// Sub-pages

void UIShopInfoMainPage::HideAllSubPages() {
    ShowIfPresent(m_SubPageNormalObj, false);
    ShowIfPresent(m_SubPageFirstTopUpObj, false);
    ShowIfPresent(m_SubPageSuperValueBundleObj, false);
    ShowIfPresent(m_SubPageKeypointObj, false);
    ShowIfPresent(m_SubPageGrowthFundObj, false);
}

// Creates a sub-page on first use and returns the same one afterwards. Both references are the
// caller's members, so the page made here is found again at the next switch. The result is empty
// when the prefab, the right area or the component is missing, and callers must check it.
template <class Page>
Ref<Page> UIShopInfoMainPage::MakeSubPage(Ref<Page>& page, Ref<Node>& pageObj, const Ref<Node>& prefab) {
    if (page || !prefab || !m_RightAreaObj) return page;
    pageObj = prefab->Clone(m_RightAreaObj);
    page = pageObj->GetComponent<Page>();
    if (!page) return page;
    page->SetUp();
    pageObj->SetActive(true);
    return page;
}

// Callback of the tabs. The second argument is the index stored for the tab, which is a pack ID
// for key points and 0 otherwise. All sub-pages are hidden first, so at most the chosen one is
// visible afterwards.
void UIShopInfoMainPage::SwitchSubPageBySellType(int sellType, int mallCashPackDataID, int expiredTime) {
    HideAllSubPages();
    // The grey state is more than a look: OnClickResGemBtn reads it to ignore clicks while the
    // credit store is already open.
    if (m_ResGemPlus) m_ResGemPlus->SetGrey(sellType == ShopInfoEnums::GEM_STORE);
    switch (sellType) {
        case ShopInfoEnums::KEYPOINT: {
            // Must be read before MakeSubPage, which fills the member; read later, it would be
            // false and the callbacks below would not be attached.
            const bool fresh = !m_SubPageKeypoint;
            const Ref<UIShopInfoSubPageKeypoint> page =
                MakeSubPage(m_SubPageKeypoint, m_SubPageKeypointObj, m_SubPageKeypointPrefabObj);
            if (!page || mallCashPackDataID < 1) break;
            if (fresh) {
                page->OnHideTabRightItemCallback = {this, &UIShopInfoMainPage::HideTabRightItem};
                page->OnDetectSellTypeCallback = {this, &UIShopInfoMainPage::DetectSellType};
                page->OnMoveTabRightItemCallback = {this, &UIShopInfoMainPage::MoveKeyPointTab};
            }
            page->OnReflashResouceCount = {this, &UIShopInfoMainPage::ReflashResourceCount};
            // Pack, expiry time and sell type are handed over before RefreshShop, which takes none
            // of them as arguments.
            page->SetCurrMallCashPackDataID(mallCashPackDataID);
            page->m_ExpiredTime = expiredTime;
            page->SetCurrSellType(ShopInfoEnums::KEYPOINT);
            page->RefreshShop();
            m_SubPageKeypointObj->SetActive(true);
            break;
        }
        // These four sell types share a single page object, so the type is set and the banner
        // generated again at each switch, before the refresh.
        case ShopInfoEnums::DAILY_OFFER:
        case ShopInfoEnums::SPECIAL_OFFER:
        case ShopInfoEnums::MONTH_CARD:
        case ShopInfoEnums::GEM_STORE: {
            const Ref<UIShopInfoSubPageNormal> page =
                MakeSubPage(m_SubPageNormal, m_SubPageNormalObj, m_SubPageNormalPrefabObj);
            if (!page) break;
            page->OnReflashResouceCount = {this, &UIShopInfoMainPage::ReflashResourceCount};
            page->m_CurrSellType = sellType;
            page->GenerateBanner();
            page->RefreshShop();
            m_SubPageNormalObj->SetActive(true);
            break;
        }
        case ShopInfoEnums::FIRST_TOP_UP: {
            const bool fresh = !m_SubPageFirstTopUp;
            const Ref<UIShopInfoSubPageFirstTopUp> page =
                MakeSubPage(m_SubPageFirstTopUp, m_SubPageFirstTopUpObj, m_SubPageFirstTopUpPrefabObj);
            if (!page) break;
            // Attached once, when the page is new; this callback lets the page ask for the mall
            // and the tabs again.
            if (fresh) page->OnDetectSellTypeCallback = {this, &UIShopInfoMainPage::DetectSellType};
            page->OnReflashResouceCount = {this, &UIShopInfoMainPage::ReflashResourceCount};
            page->SetCurrSellType(sellType);
            page->ReflashShop();
            m_SubPageFirstTopUpObj->SetActive(true);
            break;
        }
        case ShopInfoEnums::SUPER_VALUE_BUNDLE: {
            const Ref<UIShopInfoSubPageSuperValueBundle> page = MakeSubPage(
                m_SubPageSuperValueBundle, m_SubPageSuperValueBundleObj, m_SubPageSuperValueBundlePrefabObj);
            if (!page) break;
            page->OnReflashResouceCount = {this, &UIShopInfoMainPage::ReflashResourceCount};
            page->m_CurrSellType = sellType;
            page->RefreshShop();
            m_SubPageSuperValueBundleObj->SetActive(true);
            break;
        }
        case ShopInfoEnums::GROWTH_FUND: {
            const Ref<UIShopInfoSubPageGrowthFund> page =
                MakeSubPage(m_SubPageGrowthFund, m_SubPageGrowthFundObj, m_SubPageGrowthFundPrefabObj);
            if (!page) break;
            page->OnReflashResouceCount = {this, &UIShopInfoMainPage::ReflashResourceCount};
            // The growth fund also registers the counter refresh with ShopInfoMgr, which is where
            // its cells send their reward claims.
            ShopInfoMgr::RegisterOnReflashResouceCountCallback({this, &UIShopInfoMainPage::ReflashResourceCount});
            page->SetCurrSellType(sellType);
            page->RefreshShop(false);
            m_SubPageGrowthFundObj->SetActive(true);
            break;
        }
        // A sell type without a page, such as the 0 that ToNumber gives for unreadable text,
        // leaves the right side empty.
        default: engine::Log::Debug("The cash shop has no page for sell type {}", sellType); break;
    }
    shop_parts::BringToFront(GetNode());
}

// Buttons and the rest

void UIShopInfoMainPage::ReflashResourceCount() {
    // Both counters are read afresh from the resource plugin, so this can be called after any
    // change without passing amounts.
    SetTextIfPresent(m_ResGemCountLabel, Format::ValueFormat(Held(kCredits)));
    SetTextIfPresent(m_ResDiamondCountLabel, Format::ValueToSIPrefix(Held(kDiamonds)));
}

void UIShopInfoMainPage::OnClickCloseBtn() {
    Taps::PlayConfirm();
    if (!FlowMgr::instance) return;
    // Taking the action out of s_ComeBack empties it before it runs. It is therefore used once,
    // and a new one set while back() runs is not wiped out.
    if (const Action<> back = std::exchange(s_ComeBack, {})) {
        // The shop is unloaded before the way back is taken; without a way back, all UI is closed
        // instead.
        FlowMgr::instance->UnLoadScene(Scene::ShopInfo);
        return back();
    }
    FlowMgr::instance->CloseAllUI(true);
}

void UIShopInfoMainPage::OnClickResGemBtn() {
    // Grey while the credit store shows, where it leads.
    if (m_ResGemPlus && m_ResGemPlus->IsGrey()) return;
    Taps::PlayConfirm();
    // Goes through the same request as opening the shop on a chosen tab, so the tabs are rebuilt
    // before the credit store is selected.
    DetectSellType(true, ShopInfoEnums::GEM_STORE);
}

// The older mall, where the packs priced in credits are bought.
void UIShopInfoMainPage::OnClickMallBtn() {
    Taps::PlayConfirm();
    if (!FlowMgr::instance) return;
    FlowMgr::instance->ShowScene<UI_ShopMgr>(
        Scene::Mall, Action<Ref<UI_ShopMgr>>::Ownerless([](Ref<UI_ShopMgr> mall) { mall->BackToOpener(); }));
}

void UIShopInfoMainPage::OnClickCustomerServiceBtn() {
    Taps::PlayConfirm();
    if (SysPlugin::Sys_GetLanguage_EnumVersion() == kEnglish) {
        VYXGameSDK::onPaymentLivechatURL();
    } else {
        VYXGameSDK::onServiceURL();
    }
}

// Switches the lighting of the home and the galaxy together. Each is tested on its own, since
// either may not exist at the time.
void UIShopInfoMainPage::SwitchHomeLighting(bool on) {
    if (MyHome::instance) MyHome::instance->HomeLightingSetActive(on);
    if (GalaxyMain::Instance()) {
        GalaxyMain::Instance()->EanbleGalaxyLight(on);
        GalaxyMain::Instance()->SetGalaxyUIRootShow(on);
    }
}

void UIShopInfoMainPage::OnDisabled() {
    // Drops the offers held by the manager, so the next opening has to ask for the mall again
    // through DetectSellType.
    ShopInfoMgr::Instance().ClearItemInfoMap();
    // Turns the home and galaxy lighting back on as the shop goes away, however it was closed.
    SwitchHomeLighting(true);
}
