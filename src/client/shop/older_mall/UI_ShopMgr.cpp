/*
 * Runs the older mall's window: it asks the core for the goods on sale, keeps them sorted per
 * goods type, fills a list of cards for each and shows the page of the chosen tab. A refresh
 * starts in ReflashShop and ends in OnCallBackGetMall, which refills the four lists and shows the
 * current page again. The core's answers arrive in static callbacks that reach the window through
 * `instance`, and may find none. About once a second the cards of the current page are checked,
 * and an expired one starts the next refresh. Goods types run from 1 to 4, while mall types and
 * array slots run from 0 to 3.
 */
#include "client/shop/older_mall/UI_ShopMgr.h"

#include <algorithm>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/home/MyHome.h"
#include "client/home/panels/UI_Home_BuildingInfo.h"
#include "client/hud/MainUIMgr.h"
#include "client/shop/cash_shop/ShopParts.h"
#include "client/shop/older_mall/UI_ShopItem.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/tabs/HorizontalTab.h"
#include "core_api/enums/ResourceType.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UI_ShopMgr);

namespace {

constexpr TextId kTitle{210900001};
constexpr TextId kTabTitles[] = {TextId{210900002}, TextId{210900003}, TextId{210900004}, TextId{210900005}};
// Indexed by MallType, as kTabTitles is, so the order of both must follow the enum.
constexpr std::string_view kPages[] = {"Pages/Daily", "Pages/Special", "Pages/MonthCard", "Pages/Gems"};
constexpr std::string_view kCardTemplate = "UI/Mall/ShopItem";
constexpr int kGemStore = 4;

// Reads as 0 while the core or its resource facade is not there, so the labels can be filled at
// any time.
int Held(int resType) {
    return SysPlugin::instance && SysPlugin::instance->Resource
               ? SysPlugin::instance->Resource->GetResourceValue(resType)
               : 0;
}

// The wait for the goods asked for, which outlives the mall for its late answer and ends with no other part's.
TimeoutManager::Waits g_GoodsAsked;

}  // namespace

void UI_ShopMgr::OnCreated() {
    instance = this;
    InitNotify();
    InitObjects();
}

void UI_ShopMgr::InitNotify() {
    SysPluginMall::RegistMallItemNotify(CoreCallback<&UI_ShopMgr::OnRespNotifyCallBackGetItem>);
    if (SysPlugin::instance) SysPlugin::instance->Quest->RegistDailyResetNotify({this, &UI_ShopMgr::FollowNewDay});
}

void UI_ShopMgr::OnDestroyed() {
    // Removal passes the same owner and method as InitNotify registered; the two must be changed
    // together.
    if (SysPlugin::instance) SysPlugin::instance->Quest->RemoveDailyResetNotify({this, &UI_ShopMgr::FollowNewDay});
}

// A mall that is not active sends no request at the reset.
void UI_ShopMgr::FollowNewDay() {
    if (IsActive()) ReflashShop();
}

// The goods are asked for first and the page is settled afterwards, since the answer shows
// whatever _curMallType holds when it comes. E_Gems is the one jump value heeded here; any other
// leaves the daily page.
void UI_ShopMgr::OnStarted() {
    _curMallType = E_Daily;
    ReflashShop();
    if (_JumpToPage == E_Gems) OnClickGemsPanel();
}

void UI_ShopMgr::InitObjects() {
    FindOnce(_titleCtrl, GetNode(), "Top04");
    if (_titleCtrl) {
        _titleCtrl->RegisterOnBack(nullptr);
        _titleCtrl->RegisterOnClose({this, &UI_ShopMgr::OnClickCloseBtn});
        _titleCtrl->RegisterOnPromit(nullptr);
        _titleCtrl->SetUp(false);
        _titleCtrl->SetBackButtonEnable(false);
        _titleCtrl->SetTitleText(Format::GetTextData(kTitle));
    }
    // The credit label doubles as the mark that this block has run: once it is found, a later call
    // neither looks up the widgets nor sets their taps again.
    if (!_playerGems) {
        if (const Ref<Node> credits = Find("Resources/Gems/Btn")) {
            ui::Listen(credits).click = {this, [this](Ref<Node>) {
                                             Taps::PlayConfirm();
                                             OnClickGemsPanel();
                                         }};
        }
        FindOnce(_playerGems, GetNode(), "Resources/Gems/Label");
        if (_playerGems) _playerGems->SetColor(Format::GetResTypeColor(ResourceType::CREDIT));
        if (const Ref<Node> diamonds = Find("Resources/Diamond/Btn")) {
            ui::Listen(diamonds).click = {this, [this](Ref<Node>) {
                                              Taps::PlayConfirm();
                                              OnClickDiamondPanel();
                                          }};
        }
        FindOnce(_playerDiamond, GetNode(), "Resources/Diamond/Label");
        if (_playerDiamond) _playerDiamond->SetColor(Format::GetResTypeColor(ResourceType::DIAMOND));
    }
    if (!_tabBtns) InitTabBtns();
    InitLists();
    if (!_cardPrefab) _cardPrefab = LoadPart(kCardTemplate);
    ReflashGemsValue();
}

// The titles and _listShopType are filled in step, so a tab's index finds its mall type. With the
// month cards left out the tabs are daily, special and gems, and index 2 then stands for type 3.
void UI_ShopMgr::InitTabBtns() {
    FindOnce(_tabBtns, GetNode(), "TabArea/Tabs");
    std::vector<std::string> titles;
    _listShopType.clear();
    for (int type = E_Daily; type <= E_Gems; ++type) {
        if (type == E_MonthCard && !m_bShowMonthCard) continue;
        titles.push_back(Format::GetTextData(kTabTitles[static_cast<size_t>(type)]));
        _listShopType.push_back(static_cast<MallType>(type));
    }
    if (_tabBtns) {
        _tabBtns->SetUp(titles, 0);
        _tabBtns->RegisterOnClickTab({this, &UI_ShopMgr::OnTabBtnClick});
    }
}

void UI_ShopMgr::InitLists() {
    for (int type = 0; type < kTypes; ++type) InitListObject(type);
}

void UI_ShopMgr::InitListObject(int type) {
    Ref<Node>& page = _panels.at(static_cast<size_t>(type));
    if (page) return;
    FindOnce(page, GetNode(), kPages[static_cast<size_t>(type)]);
    // The list is looked up beneath its own page, which lets the four pages share one relative
    // path.
    if (page) FindOnce(_lists.at(static_cast<size_t>(type)), page, "Scroll/Table");
}

// The goods

void UI_ShopMgr::ReflashShop() {
    // Rests the check in OnLateFrame until the answer has refilled the cards; otherwise the same
    // expired card would send a new request every second.
    m_bReflashTag = false;
    g_GoodsAsked.Start(true);
    // A request that did not go out gets no answer to end the wait, so the wait ends here.
    if (!SentOrTold(SysPluginMall::GetMall(CoreCallback<&UI_ShopMgr::OnCallBackGetMall>))) g_GoodsAsked.End();
}

// The result code is not looked at. The icon refresh and the end of the wait come before the test
// for a window, because both are due even when the mall has gone by the time of the answer.
void UI_ShopMgr::OnCallBackGetMall(int) {
    if (MainUIMgr::instance) MainUIMgr::instance->RefreshMonthCardIcon();
    g_GoodsAsked.End();
    const Ref<UI_ShopMgr> mall = instance;
    if (!mall) return;
    for (int goodsType = 1; goodsType <= kTypes; ++goodsType) {
        // GetGoodsData appends to the kept list, so without this clearing each refresh would add
        // the same packs again.
        if (std::vector<MallItemData>* kept = mall->GetDataMgr(goodsType)) kept->clear();
        mall->GetGoodsData(goodsType);
        // Goods type 1 fills slot 0 and type 4 fills slot 3. The pointer cannot be null here, as
        // GetDataMgr accepts 1 to 4.
        mall->InitListCells(goodsType - 1, *mall->GetDataMgr(goodsType));
    }
    mall->ShowProductList(mall->_curMallType);
    mall->m_bReflashTag = true;
}

std::vector<UI_ShopMgr::MallItemData> UI_ShopMgr::GoodsOf(int goodsType) {
    int count = 0;
    std::vector<int> ids, expiries;
    SysPluginMall::GetGoodsData(goodsType, count, ids, expiries);
    std::vector<MallItemData> goods;
    // The smaller of the reported count and the number of ids bounds the loop. Expiries are paired
    // by position and read with at(), so a list shorter than the entries read would throw.
    for (int i = 0; i < std::min<int>(count, std::ssize(ids)); ++i) goods.push_back({ids[i], expiries.at(i)});
    const auto sequence = [](const MallItemData& item) {
        const Maybe<MallCashPackData> pack = SysPluginMall::GetMallCashPackData(item.nId);
        return pack ? pack->m_Sequence : 0;
    };
    // Packs without data count as sequence 0, and the stable sort keeps the core's order among
    // equal sequences.
    std::ranges::stable_sort(goods, {}, sequence);
    return goods;
}

std::vector<UI_ShopMgr::MallItemData>* UI_ShopMgr::GetDataMgr(int nType) {
    constexpr int kSampleType = 100;
    const bool sample = nType == kSampleType;
    if (!sample && (nType < 1 || nType > kTypes)) return nullptr;
    // Types 1 to 4 use slots 0 to 3, and the sample list takes the extra slot 4.
    std::optional<std::vector<MallItemData>>& kept = _data.at(sample ? kTypes : static_cast<size_t>(nType - 1));
    // An unset optional means never made, which differs from made and since cleared: a sample list
    // that a caller empties is not filled again.
    if (!kept) kept = sample ? std::vector<MallItemData>{{15, 0}, {16, 0}} : std::vector<MallItemData>{};
    return &*kept;
}

void UI_ShopMgr::GetGoodsData(int nType) {
    std::vector<MallItemData>* kept = GetDataMgr(nType);
    if (!kept) return;
    std::ranges::copy(GoodsOf(nType), std::back_inserter(*kept));
    // GoodsOf has sorted the new packs already; this second sort merges them with those kept
    // before. On equal sequences the earlier ones stay in front.
    std::ranges::stable_sort(*kept, {}, [](const MallItemData& item) {
        const Maybe<MallCashPackData> pack = SysPluginMall::GetMallCashPackData(item.nId);
        return pack ? pack->m_Sequence : 0;
    });
}

void UI_ShopMgr::InitListCells(int type, const std::vector<MallItemData>& goods) {
    const Ref<ui::Table> list = _lists.at(Slot(type));
    shop_parts::FillCells(_cards.at(Slot(type)), goods, _cardPrefab, list ? list->GetNode() : nullptr,
                          [](const Ref<UI_ShopItem>& card, const MallItemData& item, bool) {
                              card->SetItemInfo(item.nId, item.expiredTime);
                              return true;
                          });
    if (list) list->Reposition();
}

void UI_ShopMgr::ShowProductList(int type) {
    // Remembered so that a refresh comes back to the same page and the expiry check looks at its
    // cards. A type outside 0 to 3 matches no page and hides all four.
    _curMallType = type;
    for (int page = 0; page < kTypes; ++page) ShowIfPresent(_panels.at(page), page == type);
}

void UI_ShopMgr::ShowProductListForTab(int type) {
    if (_tabBtns) _tabBtns->SetTabToIndex(type);
}

void UI_ShopMgr::OnTabBtnClick(int nIndex) {
    if (nIndex >= 0 && nIndex < std::ssize(_listShopType)) ShowProductList(_listShopType[nIndex]);
}

void UI_ShopMgr::OnClickGemsPanel() {
    ShowProductListForTab(E_Gems);
}

void UI_ShopMgr::ReflashGemsValue() {
    SetTextIfPresent(_playerGems, Format::ValueToSIPrefix(Held(ResourceType::CREDIT)));
    SetTextIfPresent(_playerDiamond, Format::ValueToSIPrefix(Held(ResourceType::DIAMOND)));
}

bool UI_ShopMgr::DetectListReflashTag() const {
    // Cards on the other pages are not asked; an expired one there waits until its page is the
    // current one or another refresh replaces it.
    return std::ranges::any_of(_cards.at(Slot(_curMallType)),
                               [](const Ref<UI_ShopItem>& card) { return card && card->ReflashTag(); });
}

void UI_ShopMgr::OnLateFrame() {
    m_ReflashTimeCount += engine::Time::Delta();
    if (m_ReflashTimeCount < 1) return;
    // The count restarts from zero and drops the excess: 0.99 plus a frame of 0.03 gives 1.02,
    // runs the check and goes back to 0.
    m_ReflashTimeCount = 0;
    if (m_bReflashTag && DetectListReflashTag()) ReflashShop();
}

void UI_ShopMgr::OnDisabled() {
    // Nothing is shown of goods that come once the mall has gone.
    g_GoodsAsked.End();
}

void UI_ShopMgr::OnRespNotifyCallBackGetItem(int, std::span<const int>) {
    if (MainUIMgr::instance) MainUIMgr::instance->RefreshMonthCardIcon();
}

// The buttons

void UI_ShopMgr::OnClickCloseBtn() {
    // The jump page is static and outlives this window, so it would steer the next opening if it
    // were not reset.
    _JumpToPage = E_Null;
    if (OnCloseCallback_) OnCloseCallback_();
    if (UI_Home_BuildingInfo::instance) {
        UI_Home_BuildingInfo::instance->OnClose();
    } else if (FlowMgr::instance) {
        FlowMgr::instance->CloseAllUI(true);
    }
    if (MyHome::instance) MyHome::instance->RefreshMyHomeInfo();
}

void UI_ShopMgr::OnClickBackBtn() {
    _JumpToPage = E_Null;
    if (OnBackCallback_) OnBackCallback_();
    if (!FlowMgr::instance) return;
    FlowMgr::instance->SaveScreen();
    FlowMgr::instance->ShowShopInfoScene(kGemStore, nullptr);
}

// The action has no owner and touches static state alone, so it does not depend on this mall. It
// unloads the mall's scene without running OnBackCallback_.
void UI_ShopMgr::BackToOpener() {
    if (!_titleCtrl) return;
    _titleCtrl->RegisterOnBack(Action<>::Ownerless([] {
        _JumpToPage = E_Null;
        if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::Mall);
    }));
}

void UI_ShopMgr::ActiveBackBtn(bool isActive) {
    if (!_titleCtrl) return;
    _titleCtrl->RegisterOnBack(isActive ? Action<>{this, &UI_ShopMgr::OnClickBackBtn} : nullptr);
    _titleCtrl->SetBackButtonEnable(isActive);
    _titleCtrl->RegisterOnClose({this, &UI_ShopMgr::OnClickCloseBtn});
    _titleCtrl->RegisterOnPromit(nullptr);
    _titleCtrl->SetUp(false);
}
