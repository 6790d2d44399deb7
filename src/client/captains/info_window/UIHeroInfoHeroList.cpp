/*
 * Builds and sorts three groups of captain cards and handles the taps on them. Records come from
 * HeroInfoMgr and are sorted in place; SetScrollView then lays them out, with card k showing
 * record k of its group. GroupOf ties a group's records, cards, counter, table and tap method
 * together, so that filling and selecting share one path. A tap goes through SelectHero, which
 * marks the card, stores the id in HeroInfoMgr and reports it by callback. SetUp must run first,
 * as it finds the nodes and loads the card template.
 */
#include "client/captains/info_window/UIHeroInfoHeroList.h"

#include <algorithm>

#include "client/captains/HeroInfoMgr.h"
#include "client/captains/info_window/HeroInfoHints.h"
#include "client/captains/sorting/ComboBoxList.h"
#include "client/captains/sorting/ComboBoxNameCtrl.h"
#include "client/core_bridge/TextId.h"
#include "client/fleet/formation/captains/UIFormatInfoHeroItem.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UIHeroInfoHeroList);

namespace {

using HeroListType = HeroInfoEnums::HeroListType;
using SortType = HeroInfoEnums::HeroListSortType;

constexpr TextId kLockedTitle{206000003};
/// Room for a field in the sort keys: ids and ranks below 10,000, levels below 1,000.
constexpr int64_t kId = 10000;
constexpr float kLongestWait = 360000;

}  // namespace

void UIHeroInfoHeroList::SetUp(bool isSetDefaultHero) {
    // The first list to be set up stays the shared one; later lists do not replace it.
    if (!Instance) Instance = this;
    if ((m_ComboboxList = Find<ComboBoxList>("TopArea/ComboBoxList"))) {
        ui::Listen(m_ComboboxList->GetNode()).click = {this, &UIHeroInfoHeroList::OnClickComboBoxList};
    }
    if ((m_ComboboxNameCtrl = Find<ComboBoxNameCtrl>("TopArea/ComboBoxList/NameLabel"))) {
        // The callback is in place before the control is initialised. Should it fire this early on
        // the first SetUp, there are no records to sort and no card template, so it stores the
        // sort type and SetScrollView returns at its first check.
        m_ComboboxNameCtrl->RegisterOnDetectHeroListCallback({this, &UIHeroInfoHeroList::DetectOpenHeroListSort});
        m_ComboboxNameCtrl->InitComboBoxNameCtrl();
    }
    m_HeroCountLabel = Find<ui::Label>("TopArea/HeroCount/CountLabel");
    m_HeroHintLabel = Find<ui::Label>("TopArea/HeroHint/HintLabel");
    m_HeroListScrollView = Find<ui::ScrollView>("Heros/ScrollView");
    m_HeroListTable = Find<ui::Table>("Heros/ScrollView/Table");
    m_OpenHeroListTable = Find<ui::Table>("Heros/ScrollView/Table/OpenTable");
    m_CloseTitleObj = Find("Heros/ScrollView/Table/CloseTitle");
    m_CloseHeroListTable = Find<ui::Table>("Heros/ScrollView/Table/CloseTable");
    if ((m_CloseTitleLabel = Find<ui::Label>("Heros/ScrollView/Table/CloseTitle/LockTitleLabel"))) {
        m_CloseTitleLabel->SetText(Format::GetTextData(kLockedTitle));
    }
    m_HeroItemPrefabObj = LoadPart(HERO_ITEM_PREFAB_PATH);
    SetHeroListScrollView(isSetDefaultHero);
}

void UIHeroInfoHeroList::SetHeroListScrollView(bool /*isSetDefaultHero*/) {
    // Each step feeds the next: the manager rebuilds its catalogue, the groups are read from it,
    // and then they are sorted. DetectOpenHeroListSort already draws the list once, with the other
    // two groups still unsorted, so SetScrollView runs again after SortOthers.
    HeroInfoMgr::Instance().InitAllHeroList();
    DetectAllHeroItemInfo();
    DetectOpenHeroListSort(m_HeroListSortType);
    SortOthers();
    SetScrollView();
}

void UIHeroInfoHeroList::DetectAllHeroItemInfo() {
    HeroInfoMgr& heroes = HeroInfoMgr::Instance();
    m_OpenPrepareHeroItemInfoList = heroes.GetHeroItemInfoByType(HeroListType::OPEN_PREPARE);
    m_OpenHeroItemInfoList = heroes.GetHeroItemInfoByType(HeroListType::OPEN);
    m_CloseHeroItemInfoList = heroes.GetHeroItemInfoByType(HeroListType::CLOSE);
    if (m_ComboboxNameCtrl) m_ComboboxNameCtrl->InitComboBoxNameCtrl();
    // This comes before the sorting, so the default captain is the first record in the manager's
    // order, not in the order on screen.
    InitDefaultHero();
    m_TotalHeroCount = static_cast<int>(m_OpenPrepareHeroItemInfoList->size() + m_OpenHeroItemInfoList->size() +
                                        m_CloseHeroItemInfoList->size());
}

void UIHeroInfoHeroList::RankOpenHeroesByPower() {
    m_OpenPowerList.clear();
    m_OpenHeroIDAndPowerSortMap.clear();
    if (!m_OpenHeroItemInfoList) return;
    const HeroInfoMgr& heroes = HeroInfoMgr::Instance();
    for (const FormatInfoHeroItemInfo& record : *m_OpenHeroItemInfoList) {
        // Power leads and the id fills the last four digits: power 2500 and id 12 give 25000012,
        // and the remainder by kId gives back 12. Equal powers are therefore ranked by id, and the
        // weakest captain gets rank 0.
        m_OpenPowerList.push_back(int64_t{heroes.GetHeroPowerByHeroID(record.m_DataID)} * kId + record.m_DataID);
    }
    std::ranges::sort(m_OpenPowerList);
    for (int p = 0; p < std::ssize(m_OpenPowerList); ++p) {
        m_OpenHeroIDAndPowerSortMap[static_cast<int>(m_OpenPowerList.at(p) % kId)] = p;
    }
}

// Packs the fields into one number, the most important first, so that a single comparison settles
// the order. Quality and stars have one decimal digit each and must stay below 10. Quality 5, 3
// stars, level 60, rank 12 and id 1001 give, for the Quality sort, 53060, then 530600012, then
// 5306000121001.
int64_t UIHeroInfoHeroList::OpenSortKey(const FormatInfoHeroItemInfo& r, HeroListSortType type) const {
    const auto found = m_OpenHeroIDAndPowerSortMap.find(r.m_DataID);
    // A captain without a rank counts as 0, the same as the weakest one.
    const int64_t P = found == m_OpenHeroIDAndPowerSortMap.end() ? 0 : found->second;
    const int64_t Q = r.m_HeroQuality, S = r.m_StarCount, L = r.m_HeroLevel, D = r.m_DataID;
    constexpr int64_t kLevel = 1000;
    switch (type) {
        case SortType::Quality: return ((((Q * 10 + S) * kLevel + L) * kId + P) * kId) + D;
        case SortType::STAR_LEVEL: return ((((S * 10 + Q) * kLevel + L) * kId + P) * kId) + D;
        // The level leads here, so it needs no reserved room and the factor kLevel is absent.
        case SortType::LEVEL: return ((((L * 10 + Q) * 10 + S) * kId + P) * kId) + D;
        default: return ((((P * 10 + Q) * 10 + S) * kLevel + L) * kId) + D;
    }
}

int64_t UIHeroInfoHeroList::OtherSortKey(const FormatInfoHeroItemInfo& r) const {
    // Higher quality comes first, then the lower id. With 50 captains in total, quality 4 and id
    // 1003 give 50 + 40000 - 1003 = 39047, ahead of id 1010 with 39040. The total is the same in
    // every key and does not affect the order.
    return m_TotalHeroCount + int64_t{r.m_HeroQuality} * kId - r.m_DataID;
}

void UIHeroInfoHeroList::DetectOpenHeroListSort(HeroListSortType type) {
    m_HeroListSortType = type;
    // The power rank is part of every key, not just the one for the power sort, so the ranks are
    // renewed before sorting by any type.
    RankOpenHeroesByPower();
    // RECOMMEND skips the sort and leaves the records in the order they have.
    if (m_OpenHeroItemInfoList && type != SortType::RECOMMEND) {
        std::ranges::stable_sort(*m_OpenHeroItemInfoList, [&](const auto& a, const auto& b) {
            return OpenSortKey(a, type) > OpenSortKey(b, type);
        });
    }
    SetScrollView();
}

void UIHeroInfoHeroList::SortOthers() {
    for (Records* records : {&m_OpenPrepareHeroItemInfoList, &m_CloseHeroItemInfoList}) {
        if (!*records) continue;
        std::ranges::stable_sort(**records,
                                 [&](const auto& a, const auto& b) { return OtherSortKey(a) > OtherSortKey(b); });
    }
}

void UIHeroInfoHeroList::InitDefaultHero() {
    // The flag makes this a single choice, so a later refresh of the records does not move the
    // selection back to the default.
    if (!m_OpenHeroItemInfoList || !m_CloseHeroItemInfoList || m_IsInitDefaultHero) return;
    if (m_OpenPrepareHeroItemInfoList && !m_OpenPrepareHeroItemInfoList->empty()) {
        m_SelectHeroID = m_OpenPrepareHeroItemInfoList->front().m_DataID;
        m_SelectHeroListType = HeroListType::OPEN_PREPARE;
    } else if (!m_OpenHeroItemInfoList->empty()) {
        m_SelectHeroID = m_OpenHeroItemInfoList->front().m_DataID;
        m_SelectHeroListType = HeroListType::OPEN;
    } else if (!m_CloseHeroItemInfoList->empty()) {
        m_SelectHeroID = m_CloseHeroItemInfoList->front().m_DataID;
        m_SelectHeroListType = HeroListType::CLOSE;
    } else {
        m_SelectHeroID = 0;
        m_SelectHeroListType = HeroListType::CLOSE;
    }
    m_IsInitDefaultHero = true;
}

// The pointers lead to this list's own members, so work done through a Group changes the list
// itself. The summonable and owned groups share the open table, and a type without its own case is
// treated as CLOSE.
UIHeroInfoHeroList::Group UIHeroInfoHeroList::GroupOf(HeroListType type) {
    switch (type) {
        case HeroListType::OPEN_PREPARE:
            return {type,
                    &m_OpenPrepareHeroItemInfoList,
                    &m_OpenPrepareHeroItemList,
                    &m_OpenPrepareHeroCount,
                    &m_OpenHeroListTable,
                    &UIHeroInfoHeroList::SetSelectOpenPrepareHero};
        case HeroListType::OPEN:
            return {type,
                    &m_OpenHeroItemInfoList,
                    &m_OpenHeroItemList,
                    &m_OpenHeroCount,
                    &m_OpenHeroListTable,
                    &UIHeroInfoHeroList::SetSelectOpenHero};
        default:
            return {HeroListType::CLOSE, &m_CloseHeroItemInfoList, &m_CloseHeroItemList,
                    &m_CloseHeroCount,   &m_CloseHeroListTable,    &UIHeroInfoHeroList::SetSelectCloseHero};
    }
}

bool UIHeroInfoHeroList::RemoveSummonedItem() {
    if (m_OpenHeroItemList.empty() || m_OpenPrepareHeroItemList.empty()) return false;
    for (auto it = m_OpenPrepareHeroItemList.begin(); it != m_OpenPrepareHeroItemList.end(); ++it) {
        const int id = (*it)->GetHeroID();
        // A captain who has just been summoned is already among the owned records while his card
        // still stands in the summonable group.
        if (!std::ranges::any_of(*m_OpenHeroItemInfoList, [id](const auto& r) { return r.m_DataID == id; })) continue;
        Discard((*it)->GetNode());
        m_OpenPrepareHeroItemList.erase(it);
        if (m_OpenHeroListTable) m_OpenHeroListTable->Reposition();
        if (m_HeroListTable) m_HeroListTable->Reposition();
        // The erase has invalidated the iterator, so the search ends here and at most one card
        // goes per call.
        return true;
    }
    return false;
}

void UIHeroInfoHeroList::SetScrollView() {
    if (!m_HeroItemPrefabObj || !m_HeroListTable) return;
    if (!m_OpenHeroItemInfoList || !m_OpenPrepareHeroItemInfoList || !m_CloseHeroItemInfoList) {
        // DetectOpenHeroListSort calls back into this method once the records are there. The code
        // below then draws again, this time with the other groups sorted.
        DetectAllHeroItemInfo();
        DetectOpenHeroListSort(m_HeroListSortType);
        SortOthers();
        if (!m_OpenHeroItemInfoList) return;
    }
    const bool summoned = RemoveSummonedItem();
    ShowIfPresent(m_CloseTitleObj, !m_CloseHeroItemInfoList->empty());
    if (!summoned) FillGroup(GroupOf(HeroListType::OPEN_PREPARE));
    FillGroup(GroupOf(HeroListType::OPEN));
    FillGroup(GroupOf(HeroListType::CLOSE));
    if (m_CloseHeroListTable) m_CloseHeroListTable->Reposition();
    SetTextIfPresent(m_HeroCountLabel, std::to_string(m_OpenPrepareHeroCount + m_OpenHeroCount));
    // The outer table holds the inner tables and the locked title, so it is laid out last, after
    // their contents have changed.
    m_HeroListTable->Reposition();
}

void UIHeroInfoHeroList::FillGroup(const Group& group) {
    // The records must be present, since they are read without a check; SetScrollView makes sure
    // of that before it fills a group.
    const std::vector<FormatInfoHeroItemInfo>& records = **group.records;
    std::vector<Ref<UIFormatInfoHeroItem>>& items = *group.items;
    *group.shown = static_cast<int>(records.size());
    HeroInfoMgr& heroes = HeroInfoMgr::Instance();
    const Action<FormatInfoHeroItemInfo> tap{this, group.tap};
    int k = 0;
    for (const FormatInfoHeroItemInfo& record : records) {
        Ref<UIFormatInfoHeroItem> item;
        if (k >= std::ssize(items)) {
            // A new card needs the table as its parent, so without one only the existing cards are
            // filled.
            if (!*group.table) break;
            const Ref<Node> node = m_HeroItemPrefabObj->Clone((*group.table)->GetNode());
            PlaceUnder(node, nullptr);
            item = node->GetComponent<UIFormatInfoHeroItem>();
            item->SetUp();
            ui::Listen(node).click = {item, &UIFormatInfoHeroItem::OnClickHeroItemBtn};
            items.push_back(item);
        } else {
            item = items.at(k);
            // An empty slot still uses up its record, so that card k goes on matching record k,
            // which SelectHero relies on.
            if (!item) {
                ++k;
                continue;
            }
            item->SetUp();
        }
        // The card's icon shows its frame as it is set up; only the selected captain keeps it.
        item->SetHeroItemInfo(record);
        item->ShowPick(record.m_DataID == m_SelectHeroID);
        item->SetIndexOfHeroList(k);
        item->RegisterOnSetSelectHeroCallback(tap);
        if (group.type == HeroListType::OPEN) {
            const int id = record.m_DataID;
            const bool full = heroes.CheckAllHeroSkillIsFullByHeroID(id);
            const bool woken = heroes.CheckIsWakeupHeroAwakeningSkillByHeroID(id);
            const bool medals = heroes.CheckIsMedalEnoughUpgradeSkillByHeroID(id);
            // The arrow appears when all skills are full but the awakening one is not yet woken,
            // or when they are not full and the medals suffice. With full skills and a woken one
            // it stays off, however many medals there are.
            item->ShowUpArrowObj((full && !woken) || (medals && !full));
        }
        item->SetActive(true);
        ++k;
    }
    // Surplus cards are hidden and kept for the next fill: with 8 cards and 6 records, cards 6 and
    // 7 go dark.
    for (int i = k; i < std::ssize(items); ++i) {
        if (items.at(i)) items.at(i)->SetActive(false);
    }
    if (*group.table) (*group.table)->Reposition();
}

void UIHeroInfoHeroList::SelectHero(HeroListType type, const FormatInfoHeroItemInfo& heroItemInfo) {
    Group group = GroupOf(type);
    // A tap during the rest period is dropped before anything changes, so the old selection and
    // its mark stay.
    if (!m_CanClickHeroItem || !*group.records) return;
    m_RefreshUpdateTimer = 0;
    m_CanClickHeroItem = false;
    CheckIsCurrShowHint();
    // The former pick may be in a different group from the new one, so the marks of all three are
    // cleared.
    UnSelectOpenPrepareHero();
    UnSelectOpenHero();
    UnSelectCloseHero();
    const auto& records = **group.records;
    const auto found = std::ranges::find(records, heroItemInfo.m_DataID, &FormatInfoHeroItemInfo::m_DataID);
    m_SelectHeroID = heroItemInfo.m_DataID;
    HeroInfoMgr::Instance().SetSelectHeroID(m_SelectHeroID);
    if (OnSetSelectHeroCallback1) OnSetSelectHeroCallback1(m_SelectHeroID, HeroInfoPage::MAIN, true);
    const int64_t i = found - records.begin();
    // The position among the records is also the position among the cards, but there can be fewer
    // cards than records, hence the check against both.
    if (found != records.end() && i < std::ssize(*group.items) && group.items->at(i))
        group.items->at(i)->ShowPick(true);
}

void UIHeroInfoHeroList::SetSelectOpenPrepareHero(FormatInfoHeroItemInfo heroItemInfo) {
    SelectHero(HeroListType::OPEN_PREPARE, heroItemInfo);
}

void UIHeroInfoHeroList::SetSelectOpenHero(FormatInfoHeroItemInfo heroItemInfo) {
    SelectHero(HeroListType::OPEN, heroItemInfo);
}

void UIHeroInfoHeroList::SetSelectCloseHero(FormatInfoHeroItemInfo heroItemInfo) {
    SelectHero(HeroListType::CLOSE, heroItemInfo);
}

void UIHeroInfoHeroList::SetHeroItemShowPick() {
    Group group = GroupOf(m_SelectHeroListType);
    if (!*group.records) return;
    for (int i = 0; i < std::ssize(*group.items); ++i) {
        const Ref<UIFormatInfoHeroItem>& item = group.items->at(i);
        // Cards beyond the last record are hidden spares and are left alone.
        if (item && i < std::ssize(**group.records)) item->ShowPick((**group.records).at(i).m_DataID == m_SelectHeroID);
    }
}

void UIHeroInfoHeroList::UnSelect(std::vector<Ref<UIFormatInfoHeroItem>>& items) {
    for (const Ref<UIFormatInfoHeroItem>& item : items) {
        if (item) item->ShowPick(false);
    }
}

void UIHeroInfoHeroList::UnSelectOpenPrepareHero() {
    UnSelect(m_OpenPrepareHeroItemList);
}

void UIHeroInfoHeroList::UnSelectOpenHero() {
    UnSelect(m_OpenHeroItemList);
}

void UIHeroInfoHeroList::UnSelectCloseHero() {
    UnSelect(m_CloseHeroItemList);
}

void UIHeroInfoHeroList::OnClickComboBoxList() {
    Taps::PlayConfirm();
    CheckIsCurrShowHint();
}

void UIHeroInfoHeroList::CheckIsCurrShowHint() {
    // The hint window is shared, so this closes it no matter which item opened it.
    HeroInfoHints::Close();
}

void UIHeroInfoHeroList::OnFixedStep() {
    m_RefreshUpdateTimer += engine::Time::kFixedStep;
    // SelectHero puts the timer back to 0, so taps are refused again until more than one second of
    // steps has added up.
    m_CanClickHeroItem = m_RefreshUpdateTimer > m_FixedUpdateTime;
    // This keeps the timer from growing for as long as the window is open. Past 360000 it falls
    // back to 1 + 1 = 2, still above the limit, so taps are not interrupted.
    if (m_RefreshUpdateTimer > kLongestWait) m_RefreshUpdateTimer = m_FixedUpdateTime + 1;
}
