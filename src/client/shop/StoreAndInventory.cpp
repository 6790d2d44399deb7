/*
 * Runs the bag window: it lists held items by tab, sends their use to the core and redraws when
 * the answer comes. ShowPage finds the parts, gathers the data and fills the scroll list, whose
 * rows are StoreAndInventoryContent. A tap on a row leads to UseItem, directly or through the
 * count chooser, and from there to the core, at times after a question. The static callbacks find
 * the window through `instance`. `Mode` holds back a second use while one waits, and ItemIDList
 * keeps the entries by store type, with 0 for the bag.
 */
#include "client/shop/StoreAndInventory.h"

#include <array>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginRedPoint.h"
#include "client/core_bridge/facades/economy/SysPluginShop.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/hud/MainUIMgr.h"
#include "client/shop/ChoiceCrates.h"
#include "client/shop/HeldItems.h"
#include "client/shop/ItemCountCtrl.h"
#include "client/shop/UI_ItemSelectCount.h"
#include "client/shop/stores/SV_Crest_Store_ItemList.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/red_points/RedPointMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/pages/UI_RightPageController.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/rewards/UI_GetReward.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/MultiLineButton.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/icons/UI_ItemData.h"
#include "client/ui/widgets/lists/InfiniteScrollView.h"
#include "client/ui/widgets/tabs/HorizontalTab.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Panel.h"

REGISTER_COMPONENT(StoreAndInventory);
REGISTER_COMPONENT(StoreAndInventoryContent);

namespace {

constexpr TextId kBagTitle{361}, kConfirmTitle{100005002}, kReplaceBuff{200040012}, kTimeLeft{100000014};
constexpr TextId kMoveBase{900935}, kUse{363}, kUseSeveral{102002002}, kOk{102002001};
constexpr TextId kCancel{100004002}, kGiftBoxHint{320};
/// A speed-up shortens a job that runs, so it is spent from that job's timer.
constexpr TextId kSpeedUpsOnJobs{210001003};
// The array's size is PageTypeCnt, so more titles than tabs do not compile, while too few would
// leave the rest as text id 0. The order is that of the tabs.
constexpr std::array<TextId, StoreAndInventory::PageTypeCnt> kTabTitles = {321, 501010001, 501010002, 501010003,
                                                                           501010004};
constexpr Vec2 kTabSize{184, 50};
constexpr float kGuardSeconds = 1;
constexpr int kNewItemRedPoint = 10;
constexpr int kChooserDepthAbove = 10;
constexpr int kMoveAllowed = 54;
// TabEntries returns a reference, so it needs a list that outlives the call for the cases in which
// it has none of its own.
const std::vector<StoreAndInventory::StoreDataList> kNoEntries;

/// The crates opened on the player's choice show what they gave.
void ShowChosen(std::span<const int> gained) {
    std::vector<int> items, counts;
    ChosenRewards(gained, items, counts);
    if (PopWindowManager::instance && PopWindowManager::instance->ui_GetReward && !items.empty()) {
        PopWindowManager::instance->ui_GetReward->GetReWard(items, counts);
    }
}

}  // namespace

// Opening

void StoreAndInventory::InitObjs() {
    // The static callbacks and the rows reach the window through `instance`, so it is set before
    // any list is requested. The parts below are looked up when their fields are still empty,
    // which lets this method run at each opening without registering the handlers again.
    instance = this;
    if (!scrollView) {
        scrollView = Child<InfiniteScrollView>("Panel_Main/Panel_List");
        scrollView->SetUp(false);
    }
    if (!titleObj) {
        titleObj = Child<UI_TitleController>("Panel_Main/Top03");
        titleObj->RegisterOnBack(nullptr);
        titleObj->RegisterOnClose({this, &StoreAndInventory::CloseUI});
        titleObj->SetUp(false);
    }
    if (!tab) {
        tab = Child<HorizontalTab>("Panel_Main/Panel_Top/HorizontalTab");
        tab->tabBtnSize = kTabSize;
        tab->RegisterOnClickTab({this, [this](int type) { SwitchItemTypeList(type); }});
        std::vector<std::string> titles;
        for (const TextId title : kTabTitles) titles.push_back(Format::GetTextData(title));
        tab->SetUp(titles, 0);
    }
    // The bag shows its own items only, with no tabs on the right to switch to a store.
    if (!right &&
        (right = engine::FindOptional<UI_RightPageController>(GetNode(), "Panel_Main/Panel_Right/TabRight"))) {
        right->RegisterOnClickPage({this, &StoreAndInventory::OnSwitchStoreClick});
    }
    if (!Resource && (Resource = Find("Panel_Main/Panel_Credit/Resource"))) {
        // The icon, the count and the button are looked up inside the strip, so this happens once
        // the strip itself is found. The bag then hides the whole strip, here and in
        // SwitchStoreTypeList.
        IconResource = Resource->Find<ui::Sprite>("Icon");
        LabelResourceValue = Resource->Find<ui::Label>("Count");
        objCharge = Resource->Find("Btn");
    }
    ShowIfPresent(Resource, false);
    if (listPanel.empty()) listPanel = {Child("Panel_Main"), Child("Panel_Main/Panel_List")};
    // The panel for choice crates may be absent from the scene, and then AskChoices does nothing.
    // Where it exists it starts hidden, and AskChoices brings it up.
    if (const Ref<Node> choice = Find("Panel_Main/Panel_Optional"); !choices_ && choice) {
        choices_ = choice->GetOrAddComponent<SV_Crest_Store_Optional_ItemList>();
        choice->SetActive(false);
    }
    // A first title of 0 means that the titles are not filled yet. Page 0 is the bag with its
    // fixed title, so the loop starts at 1 and takes the others from their store rows. A store
    // without a row leaves its entry untouched.
    if (Title_StringID.at(0) == 0) {
        Title_StringID.at(0) = kBagTitle;
        for (size_t page = 1; page < listStoreTypeID.size(); ++page) {
            const Maybe<TableStoreTypeData> store = SysPluginShop::GetStoreTypeData(listStoreTypeID.at(page));
            if (store) Title_StringID.at(page) = store->m_NameID;
        }
    }
}

void StoreAndInventory::RequestStoreLists() {
    for (size_t page = 1; page < listStoreTypeID.size(); ++page) {
        // The answer carries offer ids but no store type, and RecvStoreItemList files them under
        // whatever `loadTypeID` holds when it runs. The field therefore has to be set before the
        // call.
        loadTypeID = listStoreTypeID.at(page);
        std::vector<std::vector<StoreDataList>>& tabs = ItemIDList[loadTypeID];
        // The inner lists are emptied so that a second opening does not list the same offers
        // twice.
        for (std::vector<StoreDataList>& list : tabs) list.clear();
        SysPluginShop::GetStoreItemList(loadTypeID, CoreCallback<&StoreAndInventory::RecvStoreItemList>);
    }
}

// Files each offer that is on sale, and whose item and kind are known, under its store type and item tab.
void StoreAndInventory::RecvStoreItemList(std::span<const int> storeItemIDs) {
    if (!instance) return;
    std::vector<std::vector<StoreDataList>>& tabs = instance->ItemIDList[instance->loadTypeID];
    for (const int id : storeItemIDs) {
        const Maybe<TableStoreData> offer = SysPluginShop::GetStoreData(id);
        if (!offer || offer->m_Switch != 1) continue;
        const Maybe<ItemData> item = SysPluginData::GetItemData(offer->m_SellItemID);
        const Maybe<ResTypeData> kind =
            item ? SysPluginData::GetResourceTypeData(item->m_ResourceType) : Maybe<ResTypeData>();
        if (!kind || kind->m_Tabs <= 0) continue;
        while (static_cast<int>(tabs.size()) < kind->m_Tabs) tabs.emplace_back();
        // m_Tabs counts from 1, while the lists count from 0. A kind with m_Tabs 3 first makes the
        // store's lists grow to three and then goes into the one at index 2. Kinds with 0 or less
        // belong to no tab and were skipped above.
        tabs.at(kind->m_Tabs - 1).push_back({instance->loadTypeID, id});
    }
}

void StoreAndInventory::SwitchStoreTypeList(int index, bool scrollToTop) {
    // Index 0, the bag, is the one page served here; any other leaves the window as it is.
    if (index != 0) return;
    if (StoreIndex != 0) titleObj->SetTitleText(Format::GetTextData(TextId{Title_StringID.at(0)}));
    StoreIndex = 0;
    SwitchItemTypeList(ResType, scrollToTop);
    RefreshRedPoint();
    ShowIfPresent(Resource, false);
}

void StoreAndInventory::ShowPage(int, int defaultTypeIndex, int forceSetDepth, bool bOpenBack) {
    // The parts are found first, as the title and the scroll list are used further down without a
    // check.
    InitObjs();
    // The value is added to the depth of each panel, not set as its depth, so the panels keep
    // their order among themselves. Panels at 3 and 5 with a value of 10 end at 13 and 15.
    if (forceSetDepth > 0) {
        for (const Ref<Node>& node : listPanel) {
            if (const Ref<ui::Panel> panel = node->GetComponent<ui::Panel>())
                panel->SetDepth(panel->Depth() + forceSetDepth);
        }
    }
    StoreIndex = 0;
    ResType = 0;
    if (right) {
        std::vector<std::string> titles;
        // A page whose title id is 0 still gets an entry, an empty one, so that the captions stay
        // in step with the page numbers.
        for (const int title : Title_StringID) titles.push_back(title ? Format::GetTextData(TextId{title}) : "");
        right->SetUp(titles, {"tab_backpack", "tab_gemshop", "tab_credits"}, 0);
        right->ClearHint();
    }
    RefreshRedPoint();
    // The held items are gathered before any tab is switched to, because SwitchItemTypeList shows
    // what ItemIDList holds and does not read the inventory itself.
    RefreshInventoryData();
    RequestStoreLists();
    // Only the bag's page is offered: a store page asked for shows the bag under the bag's title, not the store's.
    titleObj->RegisterOnBack(bOpenBack ? Action<>{this, &StoreAndInventory::BackUI} : Action<>{});
    titleObj->SetUp(false);
    titleObj->SetTitleText(Format::GetTextData(TextId{Title_StringID.at(0)}));
    // A tab number out of range is brought to the nearest tab: -1 opens the first, and PageTypeCnt
    // or more opens the last.
    const int type = std::clamp(defaultTypeIndex, 0, PageTypeCnt - 1);
    if (tab) tab->SetTabToIndex(type);
    if (right) right->SetStartIndex(0);
    SwitchStoreTypeList(0, true);
    // The call before this one lists the tab held in `ResType` and sets the hints anew. This one
    // goes to the tab that was asked for and takes the hint off it.
    SwitchItemTypeList(type, true);
    // The back key closes it as its close button does.
    UIManager::Instance().AddUI(GetNode(), {this, &StoreAndInventory::CloseUI});
}

void StoreAndInventory::RefreshInventoryData() {
    std::vector<std::vector<StoreDataList>>& tabs = ItemIDList[0];
    // The inner lists are emptied but kept, so a tab whose last item was used up remains as an
    // empty list.
    for (std::vector<StoreDataList>& list : tabs) list.clear();
    ForEachHeldItemByTab([&tabs](int itemID, int tab) {
        while (static_cast<int>(tabs.size()) < tab) tabs.emplace_back();
        // A bag entry has store type 0 and carries the item's id, while a store entry carries the
        // offer's id in the same field. Readers must look at the store type before they use it.
        // The tab number counts from 1 and must be at least that.
        tabs.at(tab - 1).push_back({0, itemID});
        engine::Log::Debug("The bag lists {}", itemID);
    });
}

const std::vector<StoreAndInventory::StoreDataList>& StoreAndInventory::TabEntries(int type, int storeType) const {
    const auto bag = ItemIDList.find(storeType);
    // The lists grow no further than the highest tab that has had an item. With items in tab 2
    // alone there are two lists, and a request for index 4 gets the empty list. The lookup uses
    // find, as operator[] would add an entry and cannot be used in a const method.
    if (bag == ItemIDList.end() || type < 0 || type >= static_cast<int>(bag->second.size())) return kNoEntries;
    return bag->second.at(type);
}

void StoreAndInventory::SwitchItemTypeList(int type, bool scrollToTop) {
    // The tab now comes into view, so its hint is put out.
    if (tab) tab->SetHint(type, false);
    ResType = type;
    if (right) right->ClearHint();
    if (scrollToTop) scrollView->ScrollToTop();
    std::vector<std::any> entries;
    // Each entry is copied into the scroll list as a StoreDataList, and the rows must ask for that
    // same type when they read it back. The copies also stay valid when ItemIDList is rebuilt.
    for (const StoreDataList& entry : TabEntries(type)) entries.emplace_back(entry);
    scrollView->GenerateDataList(std::move(entries), {}, false);
    // The red points count their groups from 1, as m_Tabs does, so the tab at index 2 clears group
    // 3. The number is worked out now and captured alone, so the delayed call does not depend on
    // the window or on a later change of `ResType`.
    const int group = ResType + 1;
    CallAfter(0, Action<>::Ownerless([group] {
                  if (RedPointMgr::instance) RedPointMgr::instance->Clear(kNewItemRedPoint, group, -1);
              }));
}

// Used after an answer: the held items are read afresh, while the tab and the scroll position stay
// where the player left them.
void StoreAndInventory::Relist() {
    RefreshInventoryData();
    SwitchItemTypeList(ResType, false);
}

void StoreAndInventory::RefreshRedPoint() {
    if (tab) tab->ClearHint();
    listNewItemID.clear();
    int size = 0;
    std::vector<int> points, types;
    SysPluginRedPoint::GetRedpointByType(kNewItemRedPoint, size, points, types);
    const Ref<SysPluginResource> resources = SysPluginResource::Instance();
    // Item ids stand at the odd positions, so the walk starts at 1 and goes in steps of 2. From
    // {7, 501, 8, 502} it takes 501 and 502.
    for (size_t i = 1; i < points.size(); i += 2) {
        const int itemID = points[i];
        // An item may have been used up since its red point was set, and then it counts as new no
        // longer.
        if (resources->GetResourceValue(itemID) <= 0) continue;
        listNewItemID.push_back(itemID);
        const Maybe<ItemData> item = SysPluginData::GetItemData(itemID);
        const Maybe<ResTypeData> kind =
            item ? SysPluginData::GetResourceTypeData(item->m_ResourceType) : Maybe<ResTypeData>();
        // The tab being shown gets no hint, since its items are in view. With `ResType` 0, a new
        // item of m_Tabs 1 sets none, and one of m_Tabs 3 lights the tab at index 2. Both are in
        // the list of new items, from which the rows take their mark.
        if (kind && kind->m_Tabs > 0 && kind->m_Tabs != ResType + 1 && tab) tab->SetHint(kind->m_Tabs - 1, true);
    }
    CurNewItemCount = static_cast<int>(listNewItemID.size());
}

bool StoreAndInventory::IsItemShowNew(int itemID) const {
    return std::ranges::count(listNewItemID, itemID) > 0;
}

// Back unloads just this scene, whereas CloseUI below asks the flow to close all its pages.
void StoreAndInventory::BackUI() {
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::Inventory);
}

void StoreAndInventory::CloseUI() {
    if (FlowMgr::instance) FlowMgr::instance->CloseAllUI(true);
}

void StoreAndInventory::OnStarted() {
    if (FlowMgr::QuestGotoType != FlowMgr::GotoUIPage) return;
    // The request is cleared before the page is shown, so that it is not acted on a second time. A
    // start for any other reason shows nothing here and leaves the opening to a call of ShowPage.
    FlowMgr::ClearGoToPara();
    ShowPage(0, 0, 0, false);
}

void StoreAndInventory::OnFrame() {
    // Should an answer not come, this timer frees the window again. It runs all the time, so
    // UseItem and the choice callback set it to 0 as they start to wait. Without that, a use begun
    // at 0.9 seconds would be released after another 0.1 instead of the full second.
    _timeoutCnt += Time::Delta();
    if (_timeoutCnt < kGuardSeconds) return;
    Mode = UI_Mode::MODE_PREPARE;
    _timeoutCnt = 0;
}

// Using

void StoreAndInventory::UseItem(std::vector<int> parameters, int useAmount) {
    // The parameters are the store type and the item's id, in the order in which the rows and the
    // count chooser pass them. The id is the one that is read.
    if (parameters.size() < 2 || Mode == UI_Mode::MODE_SEND_REQUEST) return;
    const int itemID = parameters.at(1);
    // A count of none, or of more than is held, is refused before anything is sent.
    const int owned = SysPluginResource::Instance()->GetResourceValue(itemID);
    if (owned <= 0 || useAmount < 1 || useAmount > owned) return;
    const Maybe<ItemData> item = SysPluginData::GetItemData(itemID);
    // The core spends no speed-up without its job, and its refusal said nothing.
    if (item && ItemCountCtrl::IsTimeItem(item->m_ResourceType)) return Msg::Show(kSpeedUpsOnJobs);
    // A choice crate opens on what the player picks: the choice is asked first, and its Use sends the crates.
    if (item && IsChoiceCrate(item->m_ResourceType)) return AskChoices(itemID, useAmount);
    // The wait begins after the choice-crate branch, not before it: the callback in AskChoices
    // turns down a choice while a use is waiting, and it sets this mode itself.
    Mode = UI_Mode::MODE_SEND_REQUEST;
    _timeoutCnt = 0;
    if (!item) return;
    const int type = item->m_ResourceType;
    // The two rename items open the name window here, and this method sends nothing for them.
    if (type == ResourceType::SPECIAL_PLAYER_RENAME || type == ResourceType::SPECIAL_NICKNAME_RENAME) {
        if (PopWindowManager::instance && PopWindowManager::instance->settingNameWindow) {
            PopWindowManager::instance->SetSettingNameWindow(
                type == ResourceType::SPECIAL_PLAYER_RENAME ? LordInfoChangeItem::NAME : LordInfoChangeItem::NICKNAME);
        }
        return;
    }
    if (type == ResourceType::SPECIAL_MOVE_PLAYER_RANDOM) {
        const int allowed = SysPluginGalaxy::IsChangeMapInfo();
        // Two answers let the move go on, 0 and kMoveAllowed, and the player is then asked to
        // confirm. Any other is shown as the reason for the refusal, and nothing is sent.
        if (allowed != 0 && allowed != kMoveAllowed) return PopWindowManager::MovePlayerResult(allowed);
        return AskThenSend(Format::GetTextData(kMoveBase), itemID, useAmount);
    }
    if (type == ResourceType::GIFT_BOX) {
        // The name is kept now because the answer consists of numbers, and UseGiftBoxCallback
        // needs the name for the reward window.
        stringGiftBoxName = TableValueFormat::_TableValueFormat_ItemData_Name(itemID);
        SentOrTold(
            SysPluginResource::UseGiftBox(itemID, useAmount, CoreCallback<&StoreAndInventory::UseGiftBoxCallback>));
        return;
    }
    if (ResourceType::IsResCanGetBuff(type)) {
        // The item's m_Value1 names its buff, and that buff's result type finds one of the same
        // type that is already active. Each step runs when the one before found something. If the
        // chain ends empty there is nothing to replace, and the item is sent without a question.
        const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(item->m_Value1);
        const Maybe<BuffInfo> active =
            buff ? SysPluginBuff::GetBuffInfoByBuffType(buff->m_ResultTypeID1, true) : Maybe<BuffInfo>();
        const Maybe<BuffData> activeRow =
            active ? SysPluginBuff::FuncGameData_GetBuffData(active->ID) : Maybe<BuffData>();
        if (activeRow) {
            // The remaining time is the end time less the current time, held at 0. An end at 1000
            // seen at 1010 gives 0 seconds rather than -10.
            const int left = std::max(0, static_cast<int>(active->vaild_time) - SysPlugin::CurrentTime());
            const std::string content =
                Format::Text(kReplaceBuff, TableValueFormat::_TableValueFormat_ItemData_Name(itemID),
                             TableValueFormat::_TableValueFormat_BuffData(activeRow->m_ID, activeRow->m_NameID)) +
                "\n" + Format::GetTextData(kTimeLeft) + Format::SecondsFormat_WithString(left);
            return AskThenSend(content, itemID, useAmount);
        }
    }
    SendUse(itemID, useAmount);
}

void StoreAndInventory::AskThenSend(const std::string& content, int itemID, int useAmount) {
    // The question stands between the tap and the request, so without a pop-up manager to ask it
    // nothing is sent. The id and the count are copied into the callback, which runs after this
    // method has returned.
    if (!PopWindowManager::instance) return;
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::DoubleCheck, Format::GetTextData(kConfirmTitle),
                                                {content},
                                                {this, [this, itemID, useAmount] { SendUse(itemID, useAmount); }});
}

void StoreAndInventory::AskChoices(int itemID, int useAmount) {
    if (!choices_) return;
    choices_->GetNode()->SetActive(true);
    choices_->SetUp(itemID, useAmount, {this, [this, itemID, useAmount](int choices) {
                                            // UseItem came here without setting the mode, so the
                                            // check is made when the choice is confirmed. It keeps
                                            // a second confirmation from sending the crates again
                                            // while the first one waits.
                                            if (Mode == UI_Mode::MODE_SEND_REQUEST) return;
                                            Mode = UI_Mode::MODE_SEND_REQUEST;
                                            _timeoutCnt = 0;
                                            SendUse(itemID, useAmount, choices);
                                        }});
}

void StoreAndInventory::SendUse(int itemID, int useAmount, int choices) {
    SentOrTold(SysPluginResource::Instance()->UseItem(itemID, useAmount, &StoreAndInventory::UseItemCallback, choices));
}

void StoreAndInventory::UseItemCallback(int result, int item_id, int, std::span<const int> gained) {
    // The answer can arrive after the window is gone, so each use of it is checked, while the
    // player's info in the main UI is refreshed either way.
    if (instance) {
        instance->Mode = UI_Mode::MODE_PREPARE;
        instance->Relist();
    }
    if (MainUIMgr::instance) MainUIMgr::instance->SetPlayerInfo();
    UseShieldCheck(result);
    // A done use is told by the item facade, as one that the lost connection took; a refused one is told here.
    const bool done = result == GameResult::BASIC_SUCCESS || result == GameResult::CHECK_SUCCESS;
    const Maybe<ItemData> item = SysPluginData::GetItemData(item_id);
    if (done && item && IsChoiceCrate(item->m_ResourceType)) {
        // The choice panel is taken down once the crates are open. After a refusal it stays up, so
        // the player can choose again.
        if (instance && instance->choices_) instance->choices_->GetNode()->SetActive(false);
        ShowChosen(gained);
    }
    if (!done && result != GameResult::CONNECTION_LOST && !ToldByShieldCheck(result)) Msg::ShowResult(result);
}

void StoreAndInventory::UseGiftBoxCallback(std::span<const int> answer) {
    if (instance) instance->Mode = UI_Mode::MODE_PREPARE;
    if (answer.empty()) {
        // Refused: nothing was opened, which it says.
        Msg::ShowNotDone();
        return;
    }
    // The answer begins with the used item and its count, followed by pairs of reward and amount.
    // From {700, 2, 11, 5, 12, 1} the use is told as item 700 twice, and the rewards are 5 of item
    // 11 and 1 of item 12. A missing count is taken as 1.
    SysPluginResource::ShowUsed(answer[0], answer.size() > 1 ? answer[1] : 1);
    std::vector<int> items, amounts;
    // The test on i + 1 drops a last item that has no amount after it, and an answer without
    // rewards skips the loop.
    for (size_t i = 2; i + 1 < answer.size(); i += 2) {
        items.push_back(answer[i]);
        amounts.push_back(answer[i + 1]);
    }
    if (PopWindowManager::instance && PopWindowManager::instance->ui_GetReward && !items.empty()) {
        PopWindowManager::instance->ui_GetReward->ShowWon(items, amounts, instance ? instance->stringGiftBoxName : "",
                                                          0);
    }
    if (instance) instance->Relist();
    if (MainUIMgr::instance) MainUIMgr::instance->SetPlayerInfo();
}

void StoreAndInventory::PopPanelUseItemCount(const ItemData& itemData) {
    // The item is stored because the chooser's scene is loaded first and the callback reads it
    // afterwards. RefreshItemUseSteakWindow also uses it while the chooser is up.
    itemData_ = itemData;
    if (!FlowMgr::instance) return;
    FlowMgr::instance->LoadScene(
        Scene::ItemSelectCount, nullptr,
        {this, [this](Ref<engine::Scene> scene) {
             for (const Ref<Node>& root : scene->Roots()) {
                 // The assignment inside the condition keeps the first root that has the chooser.
                 // If none has it, the field ends up empty and the scene is unloaded again below.
                 if ((itemSelectTool = root->GetComponent<UI_ItemSelectCount>())) break;
             }
             if (!itemSelectTool || !itemData_) {
                 FlowMgr::instance->UnLoadScene(Scene::ItemSelectCount);
                 return;
             }
             const ItemData item = *itemData_;
             const int type = item.m_ResourceType;
             ItemCountCtrl& counts = ItemCountCtrl::Instance();
             const int offered = counts.CheckItemUseOverCount(item.m_ID, type);
             const int most = counts.CheckItemUseMaxCount(item.m_ID, type);
             // The pair {0, item id} comes back to UseItem as its parameters together with the
             // chosen count. The depth places the chooser above this window: if the highest panel
             // here is at 40, it goes to 50.
             itemSelectTool->ShowPage(
                 {0, item.m_ID}, ItemSelectBehavior::USE, item.GetIconPath(), ResourceType::GetSpriteName(type),
                 Format::GetTextData(kUseSeveral), TableValueFormat::_TableValueFormat_ItemData_Name(item.m_ID),
                 Format::GetTextData(kOk), Format::GetTextData(kCancel),
                 SysPluginResource::Instance()->GetResourceValue(item.m_ID),
                 SysPluginResource::GetResourceOdd(item.m_ID), {this, &StoreAndInventory::UseItem}, most, offered,
                 false, type == ResourceType::GIFT_BOX ? Format::GetTextData(kGiftBoxHint) : std::string(),
                 Format::GetMaxPanelDepth(GetNode()) + kChooserDepthAbove);
         }});
}

void StoreAndInventory::RefreshItemUseSteakWindow() {
    if (!itemSelectTool || !itemData_) return;
    ItemCountCtrl& counts = ItemCountCtrl::Instance();
    // The counts are worked out anew before the three getters are read, so the chooser shows
    // figures for the item as it stands now.
    counts.RefreshItemSelectToolWindow(itemData_->m_ID, itemData_->m_ResourceType);
    itemSelectTool->UpdatePage(counts.GetNeedItemCount(), counts.GetNewCommendItemCount(), counts.GetHintCode());
}

// Rows

void StoreAndInventoryContent::SetUp(Shared<InfiniteDataManager> manager, int dataListIndex) {
    InfiniteItem::SetUp(manager, dataListIndex);
    // A row is set up again whenever it is given another entry, so its parts are looked up and
    // wired once, while the data further down is read at each call.
    if (!ui_ItemData_) {
        ui_ItemData_ = Child<UI_ItemData>("ItemData");
        ui_ItemData_->SetUp(false);
    }
    const auto button = [this](Ref<SingleLineButton>& found, Ref<Node>& parent, std::string_view path, TextId caption,
                               void (StoreAndInventoryContent::*handler)()) {
        if (found) return;
        found = Child<SingleLineButton>(path);
        // The button's parent is kept as well, because SetListUnit_Use shows and hides that whole
        // node.
        parent = found->GetNode()->Parent();
        found->SetUp();
        found->SetMode(ButtonEnum::TEXT);
        found->SetStatus(ButtonEnum::GREEN);
        found->SetCenterText(Format::GetTextData(caption));
        found->OnClickBtn = {this, handler};
    };
    button(use_Btn, use_Btn_Parent, "UseButton/SingleLineButton", kUse, &StoreAndInventoryContent::OnClickUse);
    button(useStack_Btn, useStack_Btn_Parent, "UseStackButton/SingleLineButton", kUseSeveral,
           &StoreAndInventoryContent::OnClickUseStack);
    if (!buy_Btn_Parent) buy_Btn_Parent = Find("BuyButton");
    // An item of the bag is used, not bought: its row keeps the buy button's place empty.
    if (!buy_Btn) buy_Btn = engine::FindOptional<MultiLineButton>(GetNode(), "BuyButton/MultiLineButton");
    currData = GetEntry<StoreAndInventory::StoreDataList>();
    currStoreType = currData.StoreType;
    // For an entry of the bag the stored number is an item id, so it can be looked up directly.
    currItemData = SysPluginData::GetItemData(currData.StoreDataID);
    if (currStoreType == 0) SetListUnit_Use();
}

void StoreAndInventoryContent::SetListUnit_Use() {
    if (!currItemData) return;
    const int amount = SysPluginResource::Instance()->GetResourceValue(currItemData->m_ID);
    ui_ItemData_->SetItemData(*currItemData);
    ui_ItemData_->SetItemCount(amount, true);
    ui_ItemData_->ShowNew(StoreAndInventory::instance &&
                          StoreAndInventory::instance->IsItemShowNew(currItemData->m_ID));
    ShowIfPresent(buy_Btn_Parent, false);
    // With 0 the item can be used singly or in number: one held shows the single button, three
    // show both, none shows neither. With 1 it cannot be used from the bag at all. With 2 it is
    // used one at a time, however many are held.
    switch (currItemData->m_Usable) {
        case 0:
            ShowIfPresent(use_Btn_Parent, amount > 0);
            ShowIfPresent(useStack_Btn_Parent, amount > 1);
            // The buy button is hidden in the bag, so the button for several takes over its place.
            if (buy_Btn_Parent && useStack_Btn_Parent)
                useStack_Btn_Parent->SetLocalPosition(buy_Btn_Parent->LocalPosition());
            break;
        case 1:
            ShowIfPresent(use_Btn_Parent, false);
            ShowIfPresent(useStack_Btn_Parent, false);
            break;
        case 2:
            ShowIfPresent(use_Btn_Parent, amount > 0);
            ShowIfPresent(useStack_Btn_Parent, false);
            break;
        default: break;
    }
}

void StoreAndInventoryContent::OnFrame() {
    const Ref<StoreAndInventory> bag = StoreAndInventory::instance;
    // The open chooser is kept up to date from the rows' frames, not from the window's own. The
    // call returns at once when there is no chooser.
    if (bag) bag->RefreshItemUseSteakWindow();
    // A use that waits for its answer takes no other, which the rows show. The look is set once a frame, so a row
    // also takes no tap while it still shows grey in the frame in which the answer came.
    ShowWaiting(bag && bag->IsWaitingForAnswer());
}

void StoreAndInventoryContent::ShowWaiting(bool waiting) {
    // This is called in each frame, so the buttons are touched just when the state changes.
    if (waiting == shownWaiting_) return;
    shownWaiting_ = waiting;
    for (const Ref<SingleLineButton>& button : {use_Btn, useStack_Btn}) {
        if (button) button->SetStatus(waiting ? ButtonEnum::GRAY : ButtonEnum::GREEN);
    }
}

// Grey as the finger came down, while a use waited, a row's button takes no tap, though the answer lit it meanwhile.
void StoreAndInventoryContent::OnClickUse() {
    if (shownWaiting_ || use_Btn->PressedGrey()) return;
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    const Ref<StoreAndInventory> bag = StoreAndInventory::instance;
    // The item and the window are tested before the item's kind is read, and a kind that cannot be
    // used ends the tap here, before UseItem is reached.
    if (!currItemData || !bag || ItemCountCtrl::Instance().CheckItemCannotUse(currItemData->m_ResourceType)) return;
    bag->UseItem({currStoreType, currItemData->m_ID}, 1);
}

void StoreAndInventoryContent::OnClickUseStack() {
    if (shownWaiting_ || useStack_Btn->PressedGrey()) return;
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    const Ref<StoreAndInventory> bag = StoreAndInventory::instance;
    if (!currItemData || !bag || ItemCountCtrl::Instance().CheckItemCannotUse(currItemData->m_ResourceType)) return;
    // Nothing is sent from here: the chooser asks for the number first and then calls UseItem with
    // it, where the held amount is checked again.
    bag->PopPanelUseItemCount(*currItemData);
}
