/*
 * Fills the list of troops that can be chosen for a march, with an empty slot in front while there
 * is room for another troop. DetectTroopCount reads the player's marches and decides which are
 * listed and in what order; GenerateIconList builds the entries the first time, and
 * RefreshTroopList reuses them afterwards. An order has to be set through SetFreeGoInfo before
 * entries can be made, and each troop's entry then gets an order of its own with its troop id.
 * Taps come back through the callbacks set in BindEntry, which keep one entry chosen at a time.
 */
#include "client/fleet/troops/list/UITroopInfoTroopList.h"

#include <algorithm>

#include "client/captains/HeroInfoMgr.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginFormat.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/records/FreeGoInfo.h"
#include "client/fleet/formation/Format_Manager.h"
#include "client/fleet/reinforce/ReinforceInfo.h"
#include "client/fleet/troops/TroopDetailsMgr.h"
#include "client/fleet/troops/UITroopInfoMain.h"
#include "client/fleet/troops/list/UITroopInfoTroopItem.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/enums/FreeGoState.h"
#include "core_api/enums/ObjectType.h"
#include "platform/base/Checked.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/layout/Grid.h"

REGISTER_COMPONENT(UITroopInfoTroopList);

namespace {

using ItemType = TroopInfoEnums::TroopListItemType;
using ListEvent = TroopInfoEnums::TroopListEvent;

constexpr TextId kTroopsOut{201010001};
constexpr TextId kCountOfMost{100002003};
constexpr TextId kAllSlotsTaken{201010018};
/// The tutorial's scripted march is picked at the second attack and sent on from the list at the step after it.
constexpr int kFirstTutorialMarchStep = 48, kLastTutorialMarchStep = 49;
constexpr int kTutorialMarch = 1;
// The icon for a full list appears only while the slot limit is no higher than this.
constexpr int kMostSlotsWithHint = 4;

// Hidden entries can remain in the list, so a search for an entry to choose has to skip them as
// well as missing ones.
bool IsPresentAndShown(const Ref<UITroopInfoTroopItem>& item) {
    return item && item->IsActive();
}

}  // namespace

void UITroopInfoTroopList::SetUp() {
    HeroInfoMgr::Instance().InitAllHeroList();
    InitTroopList();
    m_ItemPrefabObj = LoadPart(TROOP_ITEM_PREFAB_PATH);
    // An empty list is what makes DetectTroopList build entries instead of refreshing them.
    m_TroopItemList.clear();
    DetectTroopCount();
}

void UITroopInfoTroopList::InitTroopList() {
    m_TroopCountLabel = Find<ui::Label>("TroopCountLabel");
    if (m_TroopCountLabel) m_TroopCountLabel->SetText(Format::GetTextData(kTroopsOut));
    m_TroopGrid = Find<ui::Grid>("TroopMenu/Grid");
    m_SelectTroopsIconObj = Find("SelectTroops/Icon");
    m_SelectTroopsHintLabel = Find<ui::Label>("SelectTroops/HintLabel");
    if (m_SelectTroopsHintLabel) m_SelectTroopsHintLabel->SetText(Format::GetTextData(kAllSlotsTaken));
    m_MarchIndexOfMarchObjectDataArrList.clear();
    // With 0 no troop is chosen yet, and the next build or refresh picks the first visible entry.
    m_SelectTroopItemTroopID = 0;
}

void UITroopInfoTroopList::SetFreeGoInfo(Shared<FreeGoInfo> selectFreeGoInfo) {
    if (!selectFreeGoInfo) return;
    m_SelectFreeGoInfo = selectFreeGoInfo;
    // A new order starts a new choice: the next DetectSelectTroopItem takes the first entry again
    // and drops the earlier pick.
    m_IsSelectTroopItemYet = false;
    if (selectFreeGoInfo->m_RallyID > 0)
        TroopDetailsMgr::Instance().GetRallyInfoTroopDetailsGroupMap(selectFreeGoInfo->m_RallyID);
    for (const Ref<UITroopInfoTroopItem>& item : m_TroopItemList) {
        // For now the entries share the list's own order. A refresh then gives each troop's entry
        // a separate one with its troop id.
        if (item) item->SetFreeGoInfo(selectFreeGoInfo);
    }
}

void UITroopInfoTroopList::SetReinforceInfo(Shared<ReinforceInfo> reinforceInfo) {
    m_SelectReinforceInfo = reinforceInfo;
    if (!reinforceInfo) return;
    for (const Ref<UITroopInfoTroopItem>& item : m_TroopItemList) {
        if (item) item->SetReinforceInfo(reinforceInfo);
    }
}

void UITroopInfoTroopList::DetectTroopList() {
    if (m_TroopItemList.empty()) {
        DetectTroopCount();
        GenerateIconList();
    } else {
        RefreshTroopList();
        // The refresh hides each pane it fills, so the chosen entry has to be shown again after
        // it.
        DetectSelectTroopItem();
    }
}

// The event of the open panel wins; the list's own is used only while there is no panel.
ListEvent UITroopInfoTroopList::PanelEvent() const {
    return UITroopInfoMain::instance ? UITroopInfoMain::instance->GetTroopListEvent() : m_CurrTroopListEvent;
}

void UITroopInfoTroopList::DetectTroopCount() {
    const TutorialFlowMgr& tutorial = TutorialFlowMgr::Instance();
    if (tutorial.currTutorialSection == TutorialFlowMgr::Section::FIRST && tutorial.currID >= kFirstTutorialMarchStep &&
        tutorial.currID <= kLastTutorialMarchStep && GalaxyMain::instance) {
        // In these tutorial steps the scripted march replaces the player's own, so the list is
        // built from that one alone.
        m_MarchObjectDataArr = {GalaxyMain::instance->GetTutorialMOD(kTutorialMarch)};
    } else {
        m_MarchObjectDataArr = Format_Manager::Instance().GetSelfMarchObjDataArray().Or({});
    }
    const ListEvent action = PanelEvent();
    const bool forScouts = action == ListEvent::SCOUT;
    m_CurrMarchCount = 0;
    m_MarchIndexOfMarchObjectDataArrList.clear();
    // A saved troop at home takes a slot and can carry the order, but the label counts the troops that are out.
    int away = 0;
    for (int i = 0; i < engine::Count(m_MarchObjectDataArr); ++i) {
        const Maybe<MarchObjectData>& march = m_MarchObjectDataArr[i];
        if (!march || march->obj_type != ObjectType::TROOP) continue;
        const int type = SysPluginShip::GetTroopTypeByTroopID(march->troop_id);
        // Scouts and other troops are not mixed: a scouting action lists only scouts, any other
        // action lists none.
        if (forScouts != (type == TroopType::SCOUT)) continue;
        if (type == TroopType::TRANSPORT) {
            // Transports go to the front, the latest first. With attack troops at 0 and 2 and
            // transports at 1 and 3, the index list becomes 3, 1, 0, 2.
            m_MarchIndexOfMarchObjectDataArrList.insert(m_MarchIndexOfMarchObjectDataArrList.begin(), i);
        } else {
            m_MarchIndexOfMarchObjectDataArrList.push_back(i);
        }
        ++m_CurrMarchCount;
        if (march->free_go_state != FreeGoState::IN_HOME) ++away;
    }
    m_MaxMarchCount = forScouts ? SysPluginFormat::GetScoutTroopMaxCount() : SysPluginFormat::GetAtkTroopMaxCount();
    if (m_TroopCountLabel) {
        m_TroopCountLabel->SetText(Format::GetTextData(kTroopsOut) + Format::Text(kCountOfMost, away, m_MaxMarchCount));
    }
    // Shown only when the listed marches use up a limit of 1 to 4. With a limit of 4, 4 marches
    // show it and 3 do not; with a limit of 5 it stays hidden even when all are used.
    ShowIfPresent(m_SelectTroopsIconObj,
                  m_MaxMarchCount >= 1 && m_MaxMarchCount <= kMostSlotsWithHint && m_CurrMarchCount == m_MaxMarchCount);
}

// Gives the event for one troop, which can differ from the list's. The first match wins: the
// troop's type, then its rally, then its ships. A transport is thus TRANSPORT even if it has no
// ships.
ListEvent UITroopInfoTroopList::DetectChangeCurrTroopListEvent(const Maybe<TroopInfoPlugin>& troop) const {
    if (!troop) return m_CurrTroopListEvent;
    const int type = GetTroopType(troop);
    if (type == TroopType::TRANSPORT) return ListEvent::TRANSPORT;
    if (type == TroopType::SCOUT) return ListEvent::SCOUT;
    const Maybe<MarchObjectData> march = Format_Manager::Instance().GetSelfMarchObjData(troop->troop_id);
    // A troop still on its way to join a rally is not counted as rallying and goes on to the ship
    // check.
    if (march && march->rally_id > 0 && march->free_go_state != FreeGoState::GO_RALLY_JOIN) return ListEvent::RALLY_ING;
    const std::vector<int>& counts = troop->ShipNumArray();
    // An empty array does not count as having no ships. No counts at all, or 0 and 3, keep the
    // current event; 0 and 0 give DEAD.
    if (counts.empty() || std::ranges::any_of(counts, [](int count) { return count > 0; })) return m_CurrTroopListEvent;
    return ListEvent::DEAD;
}

int UITroopInfoTroopList::GetTroopType(const Maybe<TroopInfoPlugin>& troop) {
    return troop ? SysPluginShip::GetTroopTypeByTroopID(troop->troop_id) : TroopType::MAX;
}

// Each troop gets a separate order because the troop id is written into it; with one shared order
// every entry would carry the id written last. Callers have checked that the list's order is set.
Shared<FreeGoInfo> UITroopInfoTroopList::MakeEntryOrder(const TroopInfoPlugin& troop) const {
    const FreeGoInfo& listOrder = *m_SelectFreeGoInfo;
    const Shared<FreeGoInfo> order = MakeShared<FreeGoInfo>();
    order->m_FreeGoState = listOrder.m_FreeGoState;
    order->m_TargetMapInfo = listOrder.m_TargetMapInfo;
    order->m_TargetObjectType = listOrder.m_TargetObjectType;
    order->m_TroopID = troop.troop_id;
    // The target march is looked up again by its id, so the entry gets its present state. If it is
    // not found, the entry's order keeps an empty target march.
    const int64_t targetMarchID = listOrder.m_TargetMarchObjData.ID;
    const Maybe<MarchObjectData> target =
        targetMarchID != 0 ? SysPluginGalaxy::GetMarchObjectData(targetMarchID) : Maybe<MarchObjectData>();
    if (target) order->m_TargetMarchObjData = *target;
    // The list's rally id comes first, then the target's. With 0 in the list's order and a target
    // in rally 12 the result is 12; without a target it is 0.
    order->m_RallyID = listOrder.m_RallyID != 0 ? listOrder.m_RallyID : (target ? target->rally_id : 0);
    order->m_TargetID = listOrder.m_TargetID;
    return order;
}

void UITroopInfoTroopList::GiveEntryItsOrder(const Ref<UITroopInfoTroopItem>& item, const TroopInfoPlugin& troop) {
    const Shared<FreeGoInfo> order = MakeEntryOrder(troop);
    // This is the list's own rally id, not the one MakeEntryOrder may have taken from the target
    // march.
    m_ReadyRallyID = m_SelectFreeGoInfo->m_RallyID;
    item->SetReadyRallyID(m_ReadyRallyID);
    item->SetFreeGoInfo(order);
}

// Refreshes call this again for the same entry, which is harmless: each callback replaces the one
// before.
void UITroopInfoTroopList::BindEntry(const Ref<UITroopInfoTroopItem>& item) {
    item->RegisterOnResetAllTroopInfoItem({this, &UITroopInfoTroopList::ResetAllTroopInfoItem});
    item->RegisterOnSetSelectTroopItemTroopIDCallback({this, &UITroopInfoTroopList::SetSelectTroopItemTroopID});
}

Ref<UITroopInfoTroopItem> UITroopInfoTroopList::MakeEntry() {
    if (!m_ItemPrefabObj || !m_TroopGrid) return nullptr;
    const Ref<Node> node = m_ItemPrefabObj->Clone(m_TroopGrid->GetNode());
    PlaceUnder(node, nullptr);
    const Ref<UITroopInfoTroopItem> item = node->GetComponent<UITroopInfoTroopItem>();
    // A clone without the component would stay in the grid as a cell that no entry controls. The
    // caller gets null and skips it.
    if (!item) node->Destroy();
    return item;
}

// An entry without a troop counts as not being a scout, so it is hidden when scouts are listed.
bool UITroopInfoTroopList::IsShownFor(const Ref<UITroopInfoTroopItem>& item) const {
    const bool isScout = GetTroopType(item->GetTroopInfo()) == TroopType::SCOUT;
    return isScout == (m_CurrTroopListEvent == ListEvent::SCOUT);
}

void UITroopInfoTroopList::GenerateIconList() {
    if (!m_TroopGrid || !m_SelectFreeGoInfo || m_MaxMarchCount == 0) return;
    const bool forScouts = m_CurrTroopListEvent == ListEvent::SCOUT;
    // The empty slot has to be the first entry, as RefreshTroopList looks for it at index 0.
    // Scouts get none.
    if (!forScouts && !IsFull()) {
        if (const Ref<UITroopInfoTroopItem> slot = MakeEntry()) {
            slot->SetUp();
            slot->GenerateTroopItem(ItemType::EMPTY, m_CurrTroopListEvent, {}, 0);
            BindEntry(slot);
            slot->SetActive(true);
            slot->SetReinforceInfo(m_SelectReinforceInfo);
            // The slot takes the list's order itself and no copy, as it has no troop id of its own
            // to write into it.
            slot->SetFreeGoInfo(m_SelectFreeGoInfo);
            m_TroopItemList.push_back(slot);
        }
    }
    for (int t = 0; t < m_CurrMarchCount; ++t) {
        Maybe<TroopInfoPlugin> troop;
        const Ref<UITroopInfoTroopItem> item = LoadTroopInfoTroopItem(t, troop);
        if (!item) continue;
        // With a full list the first troop is chosen without a tap, so the query that a tap would
        // make is made here.
        if (t == 0 && IsFull() && !forScouts) item->QueryReinforceShipCountInBattle();
        if (troop) {
            GiveEntryItsOrder(item, *troop);
            // Repeated after the order is given, because the sprite is looked up by the order's
            // troop id, which was still 0 when the icon was loaded.
            item->RefreshIconTroopTypeSprite(troop);
        }
        m_TroopItemList.push_back(item);
        item->SetActive(IsShownFor(item));
    }
    m_TroopGrid->Reposition();
    if (m_SelectTroopItemTroopID == 0) ChooseFirstVisibleTroop("GeneratIconList: SelectTroopItemTroopID = ");
    // The first entry is chosen here, so later refreshes keep what the player picks after it.
    ShowFirstTroopInfoItemDescPick();
    m_IsSelectTroopItemYet = true;
}

// Reads the id from the entry's order, so the orders have to be given first. If the first visible
// entry is the empty slot, which shares the list's order, the id that order already holds is kept.
void UITroopInfoTroopList::ChooseFirstVisibleTroop(std::string_view logPrefix) {
    const auto first = std::ranges::find_if(m_TroopItemList, IsPresentAndShown);
    if (first == m_TroopItemList.end()) return;
    m_SelectTroopItemTroopID = (*first)->GetSelectTroopItemTroopID();
    m_SelectFreeGoInfo->m_TroopID = static_cast<uint8_t>(m_SelectTroopItemTroopID);
    engine::Log::Debug("{}{}", logPrefix, m_SelectTroopItemTroopID);
}

// The index counts listed marches and not places in the march array; the index list translates.
// With the list 3, 1, 0, 2, index 0 is march 3. The troop read is handed back through oneTroop,
// which stays empty if the march is.
Ref<UITroopInfoTroopItem> UITroopInfoTroopList::LoadTroopInfoTroopItem(int index, Maybe<TroopInfoPlugin>& oneTroop) {
    if (!m_TroopGrid || index < 0 || index >= engine::Count(m_MarchIndexOfMarchObjectDataArrList) ||
        m_MarchObjectDataArr.empty()) {
        return nullptr;
    }
    const Maybe<MarchObjectData>& march = m_MarchObjectDataArr.at(m_MarchIndexOfMarchObjectDataArrList.at(index));
    oneTroop = {};
    if (march) {
        TroopInfoPlugin troop;
        SysPluginShip::GetTroopByID(march->troop_id, troop);
        oneTroop = troop;
    }
    const Ref<UITroopInfoTroopItem> item = MakeEntry();
    if (!item) return nullptr;
    item->GetNode()->SetName(item->GetNode()->Name() + "_" + std::to_string(oneTroop ? oneTroop->troop_id : 0));
    item->SetUp();
    // Has to come before GenerateTroopItem, which uses the reinforcement to tell whether this
    // troop has already joined it.
    item->SetReinforceInfo(m_SelectReinforceInfo);
    m_TempTroopListEvent = DetectChangeCurrTroopListEvent(oneTroop);
    item->GenerateTroopItem(ItemType::TROOP, m_TempTroopListEvent, oneTroop, index);
    BindEntry(item);
    item->RefreshIconTroopTypeSprite(oneTroop);
    item->SetActive(true);
    return item;
}

// Reuses the entries in place. Position p runs up to the slot limit, while e is the next entry to
// fill and moves on only when one was filled. Missing entries are made at the end and surplus ones
// dropped, so the order always matches the index list that DetectTroopCount has just rebuilt.
void UITroopInfoTroopList::RefreshTroopList() {
    DetectTroopCount();
    if (!m_TroopGrid || !m_SelectFreeGoInfo || m_MaxMarchCount == 0) return;
    if (!m_MarchObjectDataArr.empty()) {
        // All entries are hidden first, and the loop shows those it fills.
        for (const Ref<UITroopInfoTroopItem>& item : m_TroopItemList) ShowIfPresent(item, false);
    } else {
        // Without marches only the first entry is kept, to serve as the empty slot.
        for (int i = 1; i < engine::Count(m_TroopItemList); ++i) {
            if (m_TroopItemList[i]) Discard(m_TroopItemList[i]->GetNode());
        }
        if (m_TroopItemList.size() > 1) m_TroopItemList.resize(1);
    }

    // Taken before the loop, so entries added during it do not change where the old ones end.
    const int n = engine::Count(m_TroopItemList);
    const int C = m_CurrMarchCount;
    const int M = m_MaxMarchCount;
    const bool full = IsFull();
    const bool forScouts = PanelEvent() == ListEvent::SCOUT;
    int e = 0;
    for (int p = 0; p < M; ++p) {
        // The empty slot takes entry 0 unless the list is full, which shifts the troops by one:
        // entry 2 shows troop 1, but troop 2 in a full list.
        const int troopIndex = full ? e : e - 1;
        // Past the old entries new ones are made. With a slot and 1 troop before, 2 troops now and
        // a limit of 4, positions 0 and 1 refill the old entries, position 2 makes the entry for
        // troop 1, and position 3 ends the loop.
        if (n >= 1 && p >= n && e <= C) {
            Maybe<TroopInfoPlugin> troop;
            const Ref<UITroopInfoTroopItem> item = LoadTroopInfoTroopItem(troopIndex, troop);
            if (!item) continue;
            if (troop) GiveEntryItsOrder(item, *troop);
            m_TroopItemList.push_back(item);
            item->SetActive(IsShownFor(item));
            ++e;
        } else if (p == 0 && !full) {
            const Ref<UITroopInfoTroopItem> slot = n >= 1 ? m_TroopItemList[0] : nullptr;
            if (!slot) continue;
            slot->RefreshTroopInfoItem(ItemType::EMPTY, m_CurrTroopListEvent, {}, 0);
            BindEntry(slot);
            // When scouts are listed the slot is hidden but still takes entry 0, so the shift by
            // one holds.
            slot->SetActive(!forScouts);
            ++e;
        } else {
            if (C < 1 || e > C) break;
            if (troopIndex < 0 || troopIndex >= engine::Count(m_MarchIndexOfMarchObjectDataArrList)) continue;
            const Maybe<MarchObjectData>& march =
                m_MarchObjectDataArr.at(m_MarchIndexOfMarchObjectDataArrList.at(troopIndex));
            if (!march || e >= engine::Count(m_TroopItemList) || !m_TroopItemList[e]) continue;
            const Ref<UITroopInfoTroopItem> item = m_TroopItemList[e];
            if (full && p == 0 && !forScouts) item->QueryReinforceShipCountInBattle();
            TroopInfoPlugin read;
            SysPluginShip::GetTroopByID(march->troop_id, read);
            const Maybe<TroopInfoPlugin> troop = read;
            m_TempTroopListEvent = DetectChangeCurrTroopListEvent(troop);
            // The order comes before the refresh, which draws the type sprite and finds the march
            // by the order's troop id.
            GiveEntryItsOrder(item, read);
            item->RefreshTroopInfoItem(ItemType::TROOP, m_TempTroopListEvent, troop, p);
            BindEntry(item);
            item->SetActive(full || IsShownFor(item));
            ++e;
        }
    }
    // Entries from e on were not filled. With 5 entries and e at 3, entries 3 and 4 go: first
    // their nodes, then their places in the list.
    for (int i = e; i < engine::Count(m_TroopItemList); ++i) {
        if (m_TroopItemList[i]) Discard(m_TroopItemList[i]->GetNode());
    }
    if (e < engine::Count(m_TroopItemList)) m_TroopItemList.resize(std::max(e, 0));
    if (m_SelectTroopItemTroopID == 0) ChooseFirstVisibleTroop("RefreshTroopList: SelectTroopItemTroopID = ");
    m_TroopGrid->Reposition();
    // With no entry left to choose, the whole panel is closed.
    if (CheckEmpty() && UITroopInfoMain::instance) UITroopInfoMain::instance->OnClickCloseTroopInfoMain();
}

void UITroopInfoTroopList::DetectSelectTroopItem() {
    if (!m_IsSelectTroopItemYet) {
        ShowFirstTroopInfoItemDescPick();
        m_IsSelectTroopItemYet = true;
    } else {
        DetectShowTroopInfoItemDescPick();
    }
}

// Chooses the first visible entry and clears the others in the same pass, so exactly one is marked
// if any is visible. Only the chosen entry writes its troop id into its order.
void UITroopInfoTroopList::ShowFirstTroopInfoItemDescPick() {
    bool chosen = false;
    for (const Ref<UITroopInfoTroopItem>& item : m_TroopItemList) {
        if (!IsPresentAndShown(item)) continue;
        item->SelectTroopItem(!chosen);
        item->ShowDescription(!chosen);
        item->ShowIconPick(!chosen);
        if (!chosen) item->SetTroopIDIntoFreeGoInfo();
        chosen = true;
    }
}

// Shows the player's pick again after a refresh. The flag belongs to the entry and not to the
// troop, so the pick stays at its place in the list even if another troop has moved there.
void UITroopInfoTroopList::DetectShowTroopInfoItemDescPick() {
    if (m_TroopItemList.empty() || !m_TroopItemList.front()) return;
    bool anyChosen = false;
    for (const Ref<UITroopInfoTroopItem>& item : m_TroopItemList) {
        if (!IsPresentAndShown(item)) continue;
        const bool chosen = item->GetIsSelectTroopItem();
        item->ShowDescription(chosen);
        item->ShowIconPick(chosen);
        if (chosen) item->SetTroopIDIntoFreeGoInfo();
        anyChosen = anyChosen || chosen;
    }
    // The chosen entry may have been dropped or hidden by the refresh; the first visible one then
    // takes over.
    if (!anyChosen) ShowFirstTroopInfoItemDescPick();
}

// Clears every entry that has a pane, whatever the argument; the tapped entry marks itself
// afterwards.
void UITroopInfoTroopList::ResetAllTroopInfoItem(bool) {
    for (const Ref<UITroopInfoTroopItem>& item : m_TroopItemList) {
        if (!item || !item->GetDescription()) continue;
        item->SelectTroopItem(false);
        item->ShowDescription(false);
        item->ShowIconPick(false);
    }
}

void UITroopInfoTroopList::SetSelectTroopItemTroopID(int troopID) {
    // Stored before the callback runs, so that GetSelectTroopItemMarchID already answers for the
    // new troop there.
    m_SelectTroopItemTroopID = troopID;
    if (OnSelectTroopIDCallback) OnSelectTroopIDCallback(troopID);
}

// Gives 0 for the empty slot, and also for a troop that has no march in the array last read.
int64_t UITroopInfoTroopList::GetSelectTroopItemMarchID() const {
    if (m_SelectTroopItemTroopID == 0) return 0;
    for (const Maybe<MarchObjectData>& march : m_MarchObjectDataArr) {
        if (march && march->troop_id == m_SelectTroopItemTroopID) return march->ID;
    }
    return 0;
}

// Hidden entries count as absent, so a list that holds only hidden ones is empty too.
bool UITroopInfoTroopList::CheckEmpty() const {
    return std::ranges::none_of(m_TroopItemList, IsPresentAndShown);
}

void UITroopInfoTroopList::ScrollViewReposition() {
    if (m_TroopGrid) m_TroopGrid->Reposition();
}
