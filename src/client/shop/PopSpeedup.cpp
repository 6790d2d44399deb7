/*
 * Runs the frame of the speed-up window: it finds the title bar, list, tabs and resource strip,
 * fills the list with rows, and keeps the callbacks its opener set. OnCreated caches the nodes,
 * and OnStarted adds the resource listener and press hook that OnDisabled takes off.
 * LoadStoreOffer gathers item ids, then UpdateUserData turns them into BagItemData entries, lets
 * the store's offers be appended and hands the result to the scroll view. The static callbacks for
 * both lists reach the window through _instance and do nothing when it is empty. Back and close
 * run their own callback first and drop all five at the end.
 */
#include "client/shop/PopSpeedup.h"

#include <cmath>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/facades/economy/SysPluginShop.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/home/MyHome.h"
#include "client/home/panels/UI_Home_BuildingInfo.h"
#include "client/shop/PopSpeedupContent.h"
#include "client/shop/SpeedUpParts.h"
#include "client/shop/UI_SpeedUpProgressBar.h"
#include "client/shop/UI_UseStateAllRes.h"
#include "client/shop/UI_UseStateBuffTime.h"
#include "client/shop/UI_UseStateDeveloping.h"
#include "client/shop/UI_UseStateHeroExp.h"
#include "client/shop/UI_UseStateHomeHp.h"
#include "client/shop/UI_UseStateSingleRes.h"
#include "client/shop/UI_UseStateVIPPoint.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/lists/InfiniteScrollView.h"
#include "client/ui/widgets/tabs/LeftTabController.h"
#include "core_api/enums/ResourceType.h"
#include "core_api/enums/StoreType.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(PopSpeedup);

namespace {

// The notice under an empty list: captain experience and VIP points have their own, and the
// remaining stores share the third.
constexpr TextId kEmptyCaptain{206000068}, kEmptyVip{989}, kEmptyOther{100006034};
// The store that both credit buttons open.
constexpr int kGemStore = 4;
// Labels in the strip; the table below needs as many entries, because label i shows the amount of
// entry i.
constexpr int kResourceLabels = 6;
// The resource strip shows iron, helium, dark matter and gold, then stars and credits.
constexpr int kStripResources[kResourceLabels] = {ResourceType::IRON, ResourceType::HE3,  ResourceType::DARMATTER,
                                                  ResourceType::GOLD, ResourceType::STAR, ResourceType::CREDIT};

// How a left tab looks for one resource type. SetLeftTab searches by type, so the order of the
// table does not matter.
struct TabLook {
    int type;
    std::string_view sprite;
    TextId title;
};

// A type without an entry here still gets its tab, but with an empty title and sprite.
constexpr TabLook kTabLooks[] = {
    {ResourceType::HE3, "Icon_Tab_Resources01", 504000001},
    {ResourceType::IRON, "Icon_Tab_Resources02", 504000002},
    {ResourceType::GOLD, "Icon_Tab_Resources03", 504000003},
    {ResourceType::DARMATTER, "Icon_Tab_Resources04", 504000004},
    {ResourceType::ACTION_POINT, "Icon_00_Electricity", 504000006},
};

// Indexed by the tab of the all-resources page, so the order must follow those tabs.
constexpr TextId kAllResourceTitles[] = {361, 564, 565, 566};

}  // namespace

Ref<PopSpeedup> PopSpeedup::Instance() {
    return _instance;
}

// Set-up

void PopSpeedup::OnCreated() {
    // The core's callbacks are static functions, so this is how they reach the window.
    _instance = this;
    if (!m_TitleCtrl) {
        m_TitleCtrl = Find<UI_TitleController>("Top3");
        if (m_TitleCtrl) {
            // There is no back action until a page asks for one through ActiveBackBtn_.
            m_TitleCtrl->RegisterOnBack(nullptr);
            m_TitleCtrl->RegisterOnClose({this, &PopSpeedup::OnClickCloseBtn});
            m_TitleCtrl->RegisterOnClickResInfoCreditAddBtn({this, &PopSpeedup::OnClickCreditAddBtn_});
            m_TitleCtrl->SetUp(true);
        }
    }
    if (!m_InfiniteScrollView) {
        m_InfiniteScrollView = Child<InfiniteScrollView>("Panel_Main/Panel_List");
        // A row goes round to the other end only once it has left the view, which shows parts of one row more than
        // it holds whole: the pool has two rows more than that, as the list asks, or the foot stands blank meanwhile.
        const float view = m_InfiniteScrollView->ui_ScrollView->GetPanel()->Height();
        // A view 500 high with cells of 110 gives 4.55, rounded up to 5, so the pool gets 7 rows.
        m_InfiniteScrollView->poolSize = static_cast<int>(std::ceil(view / m_InfiniteScrollView->cellHeight)) + 2;
        m_InfiniteScrollView->SetUp(false);
    }
    m_TabCtrl = Find<LeftTabController>("Panel_Main/Panel_Left/TabLeft");
    // The order must match the State enum, since SetStateObj compares the index with _CurState. A
    // pane that is not set keeps its place as a null node, so the later ones do not shift.
    StateObj = {objDeveloping ? objDeveloping->GetNode() : nullptr,
                objSingleResource ? objSingleResource->GetNode() : nullptr,
                objAllResource ? objAllResource->GetNode() : nullptr,
                objVipPoint ? objVipPoint->GetNode() : nullptr,
                objHeroExp ? objHeroExp->GetNode() : nullptr,
                objBuffTime ? objBuffTime->GetNode() : nullptr,
                objHomeHp ? objHomeHp->GetNode() : nullptr};
    if (objAllResource) objAllResource->SetBtnTypeClick({this, &PopSpeedup::OnResourceTabTapped});
}

void PopSpeedup::FindResourceStrip() {
    // Filled once, then kept. A label that is not found still takes its place as an empty
    // reference, which keeps the index in step with kStripResources; UpdateResource skips it.
    if (!m_Label_Resource.empty()) return;
    for (int i = 0; i < kResourceLabels; ++i) {
        // The node names count from 1: i = 0 finds Resource_1 and i = 5 finds Resource_6.
        m_Label_Resource.push_back(Find<ui::Label>(engine::Compose("Panel_Main/Resource/Resource_{0}", i + 1)));
    }
}

void PopSpeedup::OnStarted() {
    SysPluginResource::Instance()->RegistResourceChangeNotify({this, &PopSpeedup::RefreshRes});
    if (!m_TabCtrl) m_TabCtrl = Find<LeftTabController>("Panel_Main/Panel_Left/TabLeft");
    if (!m_InfiniteScrollView) m_InfiniteScrollView = Child<InfiniteScrollView>("Panel_Main/Panel_List");
    FindResourceStrip();
    // The last label is the one for credits, as in kStripResources, and the plus button is looked
    // up beside it. Taking back() needs a filled list, which the call above ensures.
    if (const Ref<ui::Label> credits = m_Label_Resource.back()) {
        if (const Ref<Node> plus = credits->GetNode()->Parent()->Find("Btn_Plus")) {
            ui::Listen(plus).click = {this, &PopSpeedup::ClickAddCredit};
        }
    }
    m_Resources = Find("Panel_Main/Resource");
    // This is an assignment, so the window takes the hook over from whatever held it; OnDisabled
    // empties it.
    ui::Events::PressHook() = {this, &PopSpeedup::OnPress};
}

void PopSpeedup::OnDisabled() {
    SysPluginResource::Instance()->RemoveResourceChangeNotify({this, &PopSpeedup::RefreshRes});
    ui::Events::PressHook() = nullptr;
    // The page now on top decides the lighting: HeroInfo turns home and galaxy off, UseSpeedUP
    // turns them on, and other pages leave them as they are.
    const int top = FlowMgr::GetCurrUIIdx();
    if (top == Scene::HeroInfo) SwitchHomeLighting(false);
    if (top == Scene::UseSpeedUP) SwitchHomeLighting(true);
}

void PopSpeedup::OnDestroyed() {
    // Clears the entry only if it is still this window's, so a newer window that has already
    // registered itself is kept.
    if (_instance == this) _instance = nullptr;
    ListenToQueueCompletion(false);
    // Forgets a current row that is no longer active in the hierarchy; one that is still active
    // keeps its place.
    if (PopSpeedupContent::Current && !PopSpeedupContent::Current->GetNode()->IsActiveInHierarchy()) {
        PopSpeedupContent::Current = nullptr;
    }
}

// Common steps of the pages

void PopSpeedup::ActiveBackBtn_(bool isActive) {
    if (!m_TitleCtrl) return;
    // Without a back button an empty action is registered, which replaces the handler of an
    // earlier page. The close and credit handlers are the same in both cases.
    m_TitleCtrl->RegisterOnBack(isActive ? Action<>{this, &PopSpeedup::OnClickBackBtn} : Action<>{});
    m_TitleCtrl->RegisterOnClose({this, &PopSpeedup::OnClickCloseBtn});
    m_TitleCtrl->RegisterOnClickResInfoCreditAddBtn({this, &PopSpeedup::OnClickCreditAddBtn_});
    m_TitleCtrl->SetUp(true);
}

void PopSpeedup::ActiveCloseBtn_(bool isActive) {
    if (m_TitleCtrl) ShowIfPresent(m_TitleCtrl->Find("Close"), isActive);
}

void PopSpeedup::LeftTabEnable(bool enable) {
    ShowIfPresent(Find("Panel_Main/Panel_Left"), enable);
    // The tabs move the list and the bar aside; their heights are the layout's, which follows the window's height.
    const auto aside = [](const Ref<Node>& node, float x) {
        const Vec3 at = node->LocalPosition();
        node->SetLocalPosition({x, at.y, at.z});
    };
    // With tabs the list goes to x = 65 and the bar to 64.1; without them both return to 0. The
    // list must have been found by now, while the bar's node may be absent.
    aside(m_InfiniteScrollView->GetNode(), enable ? 65.f : 0.f);
    if (progressBarPoint) aside(progressBarPoint, enable ? 64.1f : 0.f);
}

void PopSpeedup::SetLeftTab(const std::vector<int>& types) {
    if (!m_TabCtrl) return;
    // The two lists run parallel to `types`. An unknown type adds empty strings instead of being
    // skipped, or the tabs after it would stand for the wrong resource.
    std::vector<std::string> titles, sprites;
    for (const int type : types) {
        const auto* look = std::ranges::find(kTabLooks, type, &TabLook::type);
        const bool known = look != std::end(kTabLooks);
        titles.push_back(known ? Format::GetTextData(look->title) : std::string());
        sprites.push_back(known ? std::string(look->sprite) : std::string());
    }
    m_TabCtrl->RegisterOnClickPage({this, &PopSpeedup::SwitchItemTypeList});
    m_TabCtrl->SetUp(titles, sprites, 0, nullptr, false);
}

IUseState* PopSpeedup::SetStateObj() {
    // Shows the pane whose index equals the state and hides the others. A state without a pane,
    // such as MAX, hides them all and returns null.
    for (size_t i = 0; i < StateObj.size(); ++i) ShowIfPresent(StateObj[i], static_cast<int>(i) == _CurState);
    ShowEachAmountOnce();
    switch (_CurState) {
        // The pointers returned here are borrowed; the pane fields hold the references.
        case DEVELOGING: return objDeveloping.Get();
        case SINGLE_RES: return objSingleResource.Get();
        case ALL_RES: return objAllResource.Get();
        case VIP: return objVipPoint.Get();
        case HERO_EXP: return objHeroExp.Get();
        case BUFF: return objBuffTime.Get();
        case Home_HP: return objHomeHp.Get();
        default: return nullptr;
    }
}

void PopSpeedup::ShowEachAmountOnce() {
    // On the resource pages the pane's tabs give the four resources and the title bar the stars and credits; on every
    // other page the strip gives all six, and the title bar none.
    const bool tabsGiveAmounts = _CurState == ALL_RES;
    if (!m_Resources) m_Resources = Find("Panel_Main/Resource");
    ShowIfPresent(m_Resources, !tabsGiveAmounts);
    if (m_TitleCtrl) m_TitleCtrl->SetResInfo(tabsGiveAmounts);
}

void PopSpeedup::SetTitle(int storeType) {
    const Maybe<TableStoreTypeData> row = SysPluginShop::GetStoreTypeData(storeType);
    // A store type without a row clears the title, so the title of the page before does not stay.
    if (m_TitleCtrl) m_TitleCtrl->SetTitleText(row ? SysPlugin::Sys_GetTextData(row->m_NameID) : std::string());
}

void PopSpeedup::SetTitleText(std::string_view text) {
    if (m_TitleCtrl) m_TitleCtrl->SetTitleText(text);
}

void PopSpeedup::SwitchTitle(int idx) {
    // Tab 2 gives 565, while -1 or 4 falls back to 361, the title of tab 0.
    const TextId title =
        idx >= 0 && idx < static_cast<int>(std::size(kAllResourceTitles)) ? kAllResourceTitles[idx] : 361;
    if (m_TitleCtrl) m_TitleCtrl->SetTitleText(Format::GetTextData(title));
}

void PopSpeedup::LoadStoreOffer(int sequenceID) {
    // The callback appends, so the ids of the former store must go first.
    listCurrFilterItemID.clear();
    // The core answers this query before it returns, so the list is complete below.
    SysPluginData::GetStoreTypeResItemList(currStoreType, CoreCallback<&PopSpeedup::GetStoreTypeResItemListCallback>);
    UpdateUserData(sequenceID);
}

void PopSpeedup::GetStoreTypeResItemListCallback(std::span<const int> ids) {
    // The ids are copied out of the span, so the list does not depend on the core's buffer once
    // the call is over.
    if (_instance)
        _instance->listCurrFilterItemID.insert(_instance->listCurrFilterItemID.end(), ids.begin(), ids.end());
}

void PopSpeedup::UpdateUserData(int sequenceID, bool keepPlace) {
    // The rows are rebuilt in a fixed order: the complete-now row, the owned items, then the
    // store's offers.
    itemList.clear();
    if (m_TitleCtrl) m_TitleCtrl->RefreshResInfo();
    if (IsStoreCanCompleteGen(currStoreType)) {
        // This row stands for no real item. The row component knows it by this id, and it is the
        // one entry that carries the sequence id, which its price is asked with.
        ItemData done;
        done.m_ID = FAKE_ITEM_ID_DONE;
        itemList.emplace_back(PopSpeedupContent::BagItemData{.itemData = done, .sequenceID = sequenceID});
    }
    const Ref<SysPluginResource> resources = SysPluginResource::Instance();
    for (const int id : listCurrFilterItemID) {
        // Items the player has none of are left out here, but may still come in below as an offer
        // of the store.
        if (resources->GetResourceValue(id) <= 0) continue;
        const Maybe<ItemData> item = SysPluginData::GetItemData(id);
        if (!item) {
            WarnMissingOnce("item", id);
            continue;
        }
        itemList.emplace_back(PopSpeedupContent::BagItemData{.itemData = *item});
    }
    // The speed-up stores all sell from the common speed list. The offers must come after the
    // owned items, because RecvStoreItemList leaves out what is already listed, and the check for
    // an empty list below counts on their having been added.
    SysPluginShop::GetStoreItemList(IsStoreSpeedUp(currStoreType) ? int{StoreType::COMMON_SPEED} : currStoreType,
                                    CoreCallback<&PopSpeedup::RecvStoreItemList>);

    // The complete-now row counts as well, so a store that has one does not show the notice even
    // when there are no items.
    const bool empty = itemList.empty();
    ShowIfPresent(IconNoItem, empty);
    ShowIfPresent(LabelNoItem, empty);
    if (empty && LabelNoItem) {
        const TextId notice = currStoreType == StoreType::CAPTAIN_EXP_ADD ? kEmptyCaptain
                              : currStoreType == StoreType::VIP_POINT_ADD ? kEmptyVip
                                                                          : kEmptyOther;
        LabelNoItem->SetText(Format::GetTextData(notice));
    }
    if (m_InfiniteScrollView) {
        keepPlace ? m_InfiniteScrollView->UpdateDataList(itemList) : m_InfiniteScrollView->GenerateDataList(itemList);
    }
    UpdateResource();
}

void PopSpeedup::RecvStoreItemList(std::span<const int> storeItemIDs) {
    if (!_instance) return;
    std::vector<std::any>& list = _instance->itemList;
    for (const int storeItemID : storeItemIDs) {
        const Maybe<TableStoreData> offer = SysPluginShop::GetStoreData(storeItemID);
        // An offer that has no row, or whose m_Switch is 0, is not listed.
        if (!offer || offer->m_Switch == 0) continue;
        // An entry without store data is an owned item, and offering it again would show the same
        // item twice. Entries that are offers themselves do not count, so two offers of one item
        // both stay.
        const bool owned = std::ranges::any_of(list, [&](const std::any& entry) {
            // The list must hold nothing but BagItemData, since a cast to a reference throws on
            // any other type.
            const auto& bag = std::any_cast<const PopSpeedupContent::BagItemData&>(entry);
            return !bag.storeData && bag.itemData.m_ID == offer->m_SellItemID;
        });
        if (owned) continue;
        const Maybe<ItemData> item = SysPluginData::GetItemData(offer->m_SellItemID);
        if (!item) {
            WarnMissingOnce("item", offer->m_SellItemID);
            continue;
        }
        list.emplace_back(PopSpeedupContent::BagItemData{.storeData = offer, .itemData = *item});
    }
}

void PopSpeedup::UpdateResource() {
    // A refresh of the amounts also switches the window's node on if it was off.
    if (!GetNode()->IsActive()) GetNode()->SetActive(true);
    FindResourceStrip();
    const Ref<SysPluginResource> resources = SysPluginResource::Instance();
    for (int i = 0; i < engine::Count(m_Label_Resource); ++i) {
        const Ref<ui::Label>& label = m_Label_Resource[i];
        if (!label) continue;
        const int amount = resources->GetResourceValue(kStripResources[i]);
        // The first four amounts, iron to gold, take the SI-prefix form; stars and credits are
        // formatted like the prices in the rows.
        label->SetText(i < 4 ? Format::ValueToSIPrefix(amount) : Format::ValueFormat(amount));
    }
    if (m_TitleCtrl) m_TitleCtrl->RefreshResInfo();
}

void PopSpeedup::RefreshRes() {
    UpdateResource();
    // The pane of the single resource also serves the all-resources page, so both states refresh
    // it.
    if ((_CurState == SINGLE_RES || _CurState == ALL_RES) && objSingleResource) objSingleResource->Refresh();
}

void PopSpeedup::RefreshPage() {
    // Works from the ids gathered by the last LoadStoreOffer: the amounts and offers are read
    // anew, but the store's item ids are not asked for again.
    UpdateUserData(objDeveloping ? objDeveloping->currSequenceID : 0, true);
    if ((_CurState == SINGLE_RES || _CurState == ALL_RES) && objSingleResource) objSingleResource->Refresh();
}

void PopSpeedup::RefreshScrollView() {
    if (m_InfiniteScrollView) m_InfiniteScrollView->CheckListHeightThanPanel(true);
}

void PopSpeedup::HookRows(void (PopSpeedup::*handler)(int, int)) {
    // Stops the wait of an earlier page first, so that two pages opened in quick succession do not
    // both set their handler on the rows.
    m_RowHook.Stop();
    m_RowHook = Start(WaitForItemFinish(handler));
}

Task PopSpeedup::WaitForItemFinish(void (PopSpeedup::*handler)(int, int)) {
    // The rows are walked at the end of the frame instead of at once, and those that are not
    // PopSpeedupContent are passed over.
    co_await Wait::EndOfFrame();
    for (const Ref<InfiniteItem>& item : m_InfiniteScrollView->GetInfiniteItemList()) {
        if (const Ref<PopSpeedupContent> row = item.As<PopSpeedupContent>())
            row->SetValueChangeCallback({this, handler});
    }
}

void PopSpeedup::ListenToQueueCompletion(bool listen) {
    const Ref<SysPluginSequence> queues = SysPluginSequence::Instance();
    // Removed before it is added, so repeated calls with true leave one registration and not
    // several.
    queues->RemoveSeqCompleteNotify({this, &PopSpeedup::OnRespSeqCompleteNotify});
    if (listen) queues->RegistSeqCompleteNotify({this, &PopSpeedup::OnRespSeqCompleteNotify});
}

// Callbacks

void PopSpeedup::SetItemUsedCallback(Action<> callback) {
    ItemUsedCallback = std::move(callback);
}

void PopSpeedup::SetGemUsedSpeedUpCallback(Action<> callback) {
    GemUsedSpeedUpCallback = std::move(callback);
}

void PopSpeedup::SetFreeCallback(Action<> callback) {
    FreeCallback = std::move(callback);
}

void PopSpeedup::SetBackCallback(Action<> callback) {
    BackCallback = std::move(callback);
}

void PopSpeedup::SetCloseCallback(Action<> callback) {
    CloseCallback = std::move(callback);
}

void PopSpeedup::ClearCallBacks() {
    ItemUsedCallback = GemUsedSpeedUpCallback = FreeCallback = BackCallback = CloseCallback = nullptr;
}

int PopSpeedup::GetCurrStoreType() const {
    return currStoreType;
}

int PopSpeedup::GetCurrSequenceType() const {
    // Without a developing pane the type is MAX and the id below is -1, neither of which names a
    // queue.
    return objDeveloping ? objDeveloping->currSequenceType : SequenceType::MAX;
}

int PopSpeedup::GetCurrSequenceID() const {
    return objDeveloping ? objDeveloping->currSequenceID : -1;
}

bool PopSpeedup::IsLockedForResp() const {
    return LockedForResp;
}

// Leaving

void PopSpeedup::OnClickBackBtn() {
    // These lists are static and outlive the window. The rows read NeedTypeArray when they propose
    // a count, so old needs must not reach the next page.
    NeedTypeArray.clear();
    NeedValueArray.clear();
    // Taken out of the field before it runs, so a handler that leads back here does not run a
    // second time.
    const Action<> back = std::exchange(BackCallback, nullptr);
    back();
    if (FlowMgr::instance) {
        // The count chooser and the credit question go together with the window, or they would
        // stay over the page returned to.
        for (const int scene : {Scene::ItemSelectCount, Scene::CreditConfirm, Scene::UseSpeedUP}) {
            FlowMgr::instance->UnLoadScene(scene);
        }
    }
    // Comes last, so a callback that the back handler itself has set is dropped too.
    ClearCallBacks();
}

void PopSpeedup::OnClickCloseBtn() {
    // Emptied before the call for the same reason as in OnClickBackBtn.
    const Action<> close = std::exchange(CloseCallback, nullptr);
    close();
    // An open building page closes through its own OnClose; the general close runs when there is
    // none.
    if (UI_Home_BuildingInfo::instance) {
        UI_Home_BuildingInfo::instance->OnClose();
    } else if (FlowMgr::instance) {
        FlowMgr::instance->CloseAllUI(true);
    }
    if (MyHome::instance) MyHome::instance->RefreshMyHomeInfo();
    ClearCallBacks();
}

void PopSpeedup::OnClickCreditAddBtn_() {
    if (!FlowMgr::instance) return;
    FlowMgr::instance->SaveScreen();
    FlowMgr::instance->ShowShopInfoScene(kGemStore);
}

void PopSpeedup::ClickAddCredit() {
    Taps::PlayClick();
    if (!FlowMgr::instance) return;
    // The screen is saved before everything is closed, since afterwards there would be nothing
    // left of it to save. The title bar's button opens the same store without closing the rest.
    FlowMgr::instance->SaveScreen();
    FlowMgr::instance->CloseAllUI(true);
    FlowMgr::instance->ShowShopInfoScene(kGemStore);
}

namespace {

// Whether `child` lies somewhere below `parent`.
bool IsChildren(const Ref<Node>& parent, const Ref<Node>& child) {
    if (!parent || !child || parent->ChildCount() == 0 || !child->Parent()) return false;
    // The walk starts at the child's parent, so a node does not lie below itself: a press on the
    // row's own root counts as outside.
    for (Ref<Node> node = child->Parent(); node; node = node->Parent()) {
        if (node == parent) return true;
    }
    return false;
}

}  // namespace

void PopSpeedup::OnPress(Ref<Node> pressed, bool) {
    const Ref<PopSpeedupContent> row = PopSpeedupContent::Current;
    // A press outside the current row closes its quantity bar. Detection is off while a question
    // about a use is open, because taps on that question also land outside the row.
    if (!row || !PopSpeedupContent::EnableDetectPress) return;
    if (!IsChildren(row->GetNode(), pressed)) row->SetContentState(false);
}

void PopSpeedup::SwitchHomeLighting(bool on) {
    if (MyHome::instance && MyHome::instance->HomeLighting) MyHome::instance->HomeLighting->SetActive(on);
    if (GalaxyMain::instance) {
        GalaxyMain::instance->EanbleGalaxyLight(on);
        GalaxyMain::instance->SetGalaxyUIRootShow(on);
    }
}
