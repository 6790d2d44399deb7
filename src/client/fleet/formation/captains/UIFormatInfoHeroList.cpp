/*
 * Lists the player's captains and lets a tap fill the march's first or second place. SetUp finds
 * the controls and calls SetScrollView, which on first use fetches the records, has them sorted
 * and picks default captains, then makes or refills the rows. A new sort from the drop-down goes
 * through the same records and rows. A tapped row comes back through SetSelectHero, which updates
 * the chosen ids and reports them by callbacks. While the list is hidden, filling is put off until
 * it shows.
 */
#include "client/fleet/formation/captains/UIFormatInfoHeroList.h"

#include <algorithm>
#include <cmath>

#include "client/captains/HeroInfoMgr.h"
#include "client/captains/sorting/ComboBoxList.h"
#include "client/captains/sorting/ComboBoxNameCtrl.h"
#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/records/FreeGoInfo.h"
#include "client/fleet/formation/FormatInfoMgr.h"
#include "client/fleet/formation/UIFormatInfoMain.h"
#include "client/fleet/formation/captains/UIFormatInfoHeroItem.h"
#include "client/fleet/troops/UITroopInfoIconHero.h"
#include "client/fleet/troops/UITroopInfoMain.h"
#include "client/guild/territory/GuildBuildingUIManager.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/assets/Resources.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UIFormatInfoHeroList);

namespace {

constexpr TextId kFirstPlace{201010026};
constexpr TextId kSecondPlace{201010027};

bool IsBuildingTarget(int type) {
    return type == ObjectType::BARBARIAN_BASE || type == ObjectType::USE_MONSTER || type == ObjectType::STAR_CICLE ||
           type == ObjectType::LEAGUE_GATE || type == ObjectType::LEAGUE_BASE || type == ObjectType::LEAGUE_SATELLITE;
}

/// The captains' heads, decoded together before the rows ask for them one at a time.
void PreloadHeads(const std::vector<FormatInfoHeroItemInfo>& records) {
    std::vector<std::string> paths;
    for (const FormatInfoHeroItemInfo& record : records) {
        const Maybe<CaptainTypeData> type = FormatInfoMgr::GetHeroTypeData(record.m_DataID);
        if (type && !type->m_Portrait.empty()) paths.push_back(UITroopInfoIconHero::IconPath(type->m_Portrait));
    }
    engine::PreloadAssets(paths);
}

}  // namespace

void UIFormatInfoHeroList::SetUp() {
    if ((m_ComboboxList = Find<ComboBoxList>("TopArea/ComboBoxList"))) {
        ui::Listen(m_ComboboxList->GetNode()).click = {this, &UIFormatInfoHeroList::OnClickComboBoxList};
    }
    if ((m_ComboboxNameCtrl = Find<ComboBoxNameCtrl>("TopArea/ComboBoxList/NameLabel"))) {
        // Registered before SetScrollView runs below, because the first fill initialises this
        // control and a sort it asks for must reach DetectHeroListSort.
        m_ComboboxNameCtrl->RegisterOnDetectHeroListCallback({this, &UIFormatInfoHeroList::DetectHeroListSort});
    }
    m_HeroCountLabel = Find<ui::Label>("TopArea/HeroCount/CountLabel");
    m_HeroHintLabel = Find<ui::Label>("TopArea/HeroHint/HintLabel");
    m_HeroListTable = Find<ui::Table>("Heros/ScrollView/Table");
    m_ItemPrefabObj = ResourcesLoader::Instance()->GetAssetObject<Node>(HERO_ITEM_PREFAB_PATH);
    HeroInfoMgr::Instance().InitAllHeroList();
    m_IdleHeroCount = FormatInfoMgr::GetMyIdleHeroCount();
    if (m_HeroCountLabel) m_HeroCountLabel->SetText(std::to_string(m_IdleHeroCount));
    SetScrollView();
}

// Sets the place the next tap fills. An order type outside the three tested leaves the hint text
// as it was, and the rows keep their filter and pick marks until SetScrollView runs again.
void UIFormatInfoHeroList::SetHeroOrderType(HeroOrderType heroOrderType) {
    m_SelectHeroOrderType = heroOrderType;
    if (!m_HeroHintLabel) return;
    if (heroOrderType == HeroOrderType::ONE_HERO_ZERO || heroOrderType == HeroOrderType::TWO_HERO_FIRST) {
        m_HeroHintLabel->SetText(Format::GetTextData(kFirstPlace));
    } else if (heroOrderType == HeroOrderType::TWO_HERO_SECOND) {
        m_HeroHintLabel->SetText(Format::GetTextData(kSecondPlace));
    }
}

void UIFormatInfoHeroList::SetSelectHeroID(int firstHeroID, int secondHeroID) {
    m_FirstHeroID = firstHeroID;
    m_SecondHeroID = secondHeroID;
}

void UIFormatInfoHeroList::SetHeroID(HeroOrderType heroOrderType, int heroID) {
    if (heroOrderType == HeroOrderType::TWO_HERO_SECOND) m_SecondHeroID = heroID;
    if (heroOrderType == HeroOrderType::TWO_HERO_FIRST) m_FirstHeroID = heroID;
}

void UIFormatInfoHeroList::UnSelectHero() {
    for (const Ref<UIFormatInfoHeroItem>& row : m_HeroItemList) {
        if (row) row->ShowPick(false);
    }
}

// While the second place is being filled the first captain is left out, so one captain cannot be
// tapped for both places.
bool UIFormatInfoHeroList::IsListed(const FormatInfoHeroItemInfo& record) const {
    return m_SelectHeroOrderType != HeroOrderType::TWO_HERO_SECOND || record.m_DataID != m_FirstHeroID;
}

// The list covers the stage only while a place is being filled, so while it is hidden only its count is kept true and
// its rows are made or filled again when it shows.
void UIFormatInfoHeroList::SetScrollView() {
    if (!m_ItemPrefabObj || !m_HeroListTable) return;
    m_IdleHeroCount = FormatInfoMgr::GetMyIdleHeroCount();
    if (!m_HeroItemInfoList) DetectMyAllHeroItemInfo();
    const auto& records = *m_HeroItemInfoList;
    // At most the idle count of records is walked, from the front of the sorted list. With 5 idle
    // and 8 records that is 5 positions; if the first captain is among them and the second place
    // is being filled, 4 rows show.
    const int shown = std::min(m_IdleHeroCount, static_cast<int>(records.size()));
    m_RowsOutOfDate = !GetNode()->IsActive();
    if (m_RowsOutOfDate) {
        // The max keeps a negative idle count from putting the end of the range before its
        // beginning.
        const auto listedCount = std::ranges::count_if(records.begin(), records.begin() + std::max(shown, 0),
                                                       [this](const auto& record) { return IsListed(record); });
        if (m_HeroCountLabel) m_HeroCountLabel->SetText(std::to_string(listedCount));
        return;
    }
    int listed = 0;
    if (m_HeroItemList.empty()) PreloadHeads(records);
    for (int position = 0; position < shown; ++position) {
        const FormatInfoHeroItemInfo& record = records.at(position);
        if (!IsListed(record)) continue;
        // Rows are counted apart from positions so that a skipped captain leaves no gap: if
        // position 0 is skipped, position 1 fills row 0.
        const int r = listed++;
        Ref<UIFormatInfoHeroItem> row;
        if (r < std::ssize(m_HeroItemList)) {
            row = m_HeroItemList.at(r);
            // A reused row keeps its portrait icon and click listener; InitHeroItem finds its
            // children again and hides its arrow, summon and medal marks before the new record is
            // drawn.
            row->InitHeroItem();
        } else {
            const Ref<Node> node = m_ItemPrefabObj->Clone(m_HeroListTable->GetNode());
            node->SetLocalPosition({});
            node->SetLocalScale({1, 1, 1});
            row = node->GetComponent<UIFormatInfoHeroItem>();
            row->SetUp();
            ui::Listen(node).click = {row, &UIFormatInfoHeroItem::OnClickHeroItemBtn};
            m_HeroItemList.push_back(row);
        }
        row->SetHeroItemInfo(record);
        row->SetIndexOfHeroList(r);
        row->RegisterOnSetSelectHeroCallback({this, &UIFormatInfoHeroList::SetSelectHero});
        row->GetNode()->SetActive(true);
        const bool picked =
            (record.m_DataID == m_FirstHeroID && m_SelectHeroOrderType == HeroOrderType::TWO_HERO_FIRST) ||
            (record.m_DataID == m_SecondHeroID && m_SelectHeroOrderType == HeroOrderType::TWO_HERO_SECOND);
        row->ShowPick(picked);
    }
    for (int r = listed; r < std::ssize(m_HeroItemList); ++r) m_HeroItemList.at(r)->GetNode()->SetActive(false);
    if (m_HeroCountLabel) m_HeroCountLabel->SetText(std::to_string(listed));
    m_HeroListTable->Reposition();
}

void UIFormatInfoHeroList::OnEnabled() {
    // Whoever shows the list usually sets it up at once; this is for when nobody does.
    if (m_RowsOutOfDate) CallAfter(0, &UIFormatInfoHeroList::FillIfOutOfDate);
}

void UIFormatInfoHeroList::FillIfOutOfDate() {
    // Both are tested again because, between OnEnabled and this delayed call, SetScrollView may
    // have filled the rows or the list may have been hidden.
    if (m_RowsOutOfDate && GetNode()->IsActive()) SetScrollView();
}

void UIFormatInfoHeroList::DetectMyAllHeroItemInfo() {
    m_HeroItemInfoList = FormatInfoMgr::Instance().GetMyAllHeroItemInfo();
    // SetScrollView fills the rows itself right after this method. The flag stops
    // DetectHeroListSort from calling it in the middle of the listing, before the default captains
    // are chosen.
    m_IsListingDeferred = true;
    if (m_ComboboxNameCtrl) {
        m_ComboboxNameCtrl->InitComboBoxNameCtrl();
    } else {
        // Without the drop-down the recommendation still orders the list.
        DetectHeroListSort(SortType::RECOMMEND);
    }
    m_IsListingDeferred = false;
    InitDefaultHero();
}

// Takes the first two records in their sorted order, once. An empty list sets both ids to 0
// without setting the flag, so a later listing can still choose; a single captain leaves the
// second id 0.
void UIFormatInfoHeroList::InitDefaultHero() {
    if (m_IsInitDefaultHero) return;
    const auto& records = *m_HeroItemInfoList;
    if (records.empty()) {
        m_FirstHeroID = m_SecondHeroID = 0;
        return;
    }
    m_FirstHeroID = records.at(0).m_DataID;
    m_SecondHeroID = records.size() > 1 ? records.at(1).m_DataID : 0;
    PlayVoice(m_FirstHeroID);
    m_IsInitDefaultHero = true;
}

// Gives each captain a rank by power, 0 for the weakest, which the sort keys use in place of the
// raw power because it takes few digits.
void UIFormatInfoHeroList::RankByPower() {
    m_SortPowerList.clear();
    m_HeroIDAndPowerSortMap.clear();
    if (!m_HeroItemInfoList) return;
    const HeroInfoMgr& heroes = HeroInfoMgr::Instance();
    for (const FormatInfoHeroItemInfo& record : *m_HeroItemInfoList) {
        // Power and id share one number so that a plain sort orders by power, then id, and % 100
        // gets the id back: power 1234 and id 7 give 123407, and 123407 % 100 is 7. This holds
        // only for ids from 0 to 99.
        m_SortPowerList.push_back(heroes.GetHeroPowerByHeroID(record.m_DataID) * 100 + record.m_DataID);
    }
    std::ranges::sort(m_SortPowerList);
    for (int p = 0; p < std::ssize(m_SortPowerList); ++p) m_HeroIDAndPowerSortMap[m_SortPowerList.at(p) % 100] = p;
}

void UIFormatInfoHeroList::DetectHeroListSort(SortType heroListSortType) {
    RankByPower();
    if (!m_HeroItemInfoList) return;
    auto& records = *m_HeroItemInfoList;
    const auto rank = [this](const FormatInfoHeroItemInfo& r) {
        const auto found = m_HeroIDAndPowerSortMap.find(r.m_DataID);
        return found == m_HeroIDAndPowerSortMap.end() ? 0 : found->second;
    };
    // Packs the fields into decimal places, most important first, so one comparison orders by all
    // of them. By quality, Q 3, S 2, L 25, P 7 and D 12 give 32250712. A field that outgrows its
    // places, such as an id above 99, spills into the one above it. The id at the end settles
    // ties.
    const auto score = [&](const FormatInfoHeroItemInfo& r) -> int64_t {
        const int64_t P = rank(r), Q = r.m_HeroQuality, S = r.m_StarCount, L = r.m_HeroLevel, D = r.m_DataID;
        switch (heroListSortType) {
            case SortType::Quality: return Q * 10000000 + S * 1000000 + L * 10000 + P * 100 + D;
            case SortType::STAR_LEVEL: return S * 10000000 + Q * 1000000 + L * 10000 + P * 100 + D;
            case SortType::LEVEL: return L * 1000000 + Q * 100000 + S * 10000 + P * 100 + D;
            default: return P * 1000000 + Q * 100000 + S * 10000 + L * 100 + D;
        }
    };
    if (heroListSortType != SortType::POWER) {
        std::ranges::sort(records, [&](const auto& a, const auto& b) { return score(a) > score(b); });
    }
    if (heroListSortType == SortType::RECOMMEND) {
        m_HeroIDAndRecommendSortMap.clear();
        // The first of n captains gets n and the last gets 1, so ApplyPreference can add this
        // place as the smallest part of its score.
        for (int k = 0; k < std::ssize(records); ++k) {
            m_HeroIDAndRecommendSortMap[records.at(k).m_DataID] = static_cast<int>(records.size()) - k;
        }
        ApplyPreference();
    }
    if (!m_IsListingDeferred) SetScrollView();
}

Maybe<UIFormatInfoHeroList::Preference> UIFormatInfoHeroList::PreferenceFor() const {
    if (!m_SelectFreeGoInfo) return {};
    const FreeGoInfo& order = *m_SelectFreeGoInfo;
    const int type = order.m_TargetObjectType;
    const auto rallyTable = [](int target, bool withId) -> Maybe<Preference> {
        if (IsBuildingTarget(target)) return m_ExcelRallyBuild;
        if (target == ObjectType::PLAYER_BASE && withId) return m_ExcelAttackBase;
        return {};
    };
    switch (order.m_FreeGoState) {
        case FreeGoState::GO_MINING: return m_ExcelMining;
        case FreeGoState::GO_BARBARIAN:
        case FreeGoState::GO_BAR_BASE: return m_ExcelAttackMob;
        case FreeGoState::GO_PLAYER: return m_ExcelAttackTroop;
        case FreeGoState::GO_PLAYERHOME:
        case FreeGoState::GO_STAR:
        case FreeGoState::GO_LEAGUE_BASE:
        case FreeGoState::GO_LEAGUE_SATEL:
        case FreeGoState::GO_GATE: return m_ExcelAttackBase;
        case FreeGoState::GO_RALLY_JOIN:
            // A target other than a player base is judged by its type alone. For a player base a
            // target id decides first, and only without one is the rally looked up for its own
            // target type: target id 0 and a rally aimed at a LEAGUE_GATE give m_ExcelRallyBuild.
            // A rally that is not found gives no preference.
            if (type != ObjectType::PLAYER_BASE) return rallyTable(type, false);
            if (order.m_TargetID >= 1) return m_ExcelAttackBase;
            if (order.m_RallyID >= 1) {
                if (const Maybe<RallyInfo> rally = SysPluginGuild::GetRallyInfo(order.m_RallyID)) {
                    return rallyTable(rally->target_type, true);
                }
            }
            return {};
        case FreeGoState::GO_SUPPORT:
            if (type != ObjectType::LEAGUE_PLANET) return m_ExcelAttackTroop;
            return GuildBuildingUIManager::Instance().CheckIsGuildBuildingUnderConstruct() ? m_ExcelRallyBuild
                                                                                           : m_ExcelMining;
        default: return {};
    }
}

void UIFormatInfoHeroList::ApplyPreference() {
    const Maybe<Preference> table = PreferenceFor();
    if (!table) return;
    const auto score = [&](const FormatInfoHeroItemInfo& r) -> int64_t {
        const auto found = m_HeroIDAndRecommendSortMap.find(r.m_DataID);
        int64_t total = found == m_HeroIDAndRecommendSortMap.end() ? 0 : found->second;
        for (int i = 0; i < std::ssize(*table); ++i) {
            const int wanted = table->at(i);
            if (wanted == r.m_Type1 || wanted == r.m_Type2 || wanted == r.m_Type3) {
                // Earlier table entries weigh more: a match at entry 0 adds 10000000 and one at
                // entry 2 adds 100000, so both together score 10100000 plus the recommended place.
                // The place decides between captains with equal matches.
                total += static_cast<int64_t>(std::pow(10, 7 - i));
            }
        }
        return total;
    };
    std::ranges::sort(*m_HeroItemInfoList, [&](const auto& a, const auto& b) { return score(a) > score(b); });
}

void UIFormatInfoHeroList::PlayVoice(int heroID) const {
    if (UITroopInfoMain::instance) UITroopInfoMain::instance->PlayHeroSound(heroID);
}

void UIFormatInfoHeroList::SetSelectHero(FormatInfoHeroItemInfo heroItemInfo) {
    if (!m_HeroItemInfoList) return;
    const auto found = std::ranges::find(*m_HeroItemInfoList, heroItemInfo.m_DataID, &FormatInfoHeroItemInfo::m_DataID);
    if (found == m_HeroItemInfoList->end()) return;
    // A copy, so that it stays valid for the callbacks below even if one of them refills or sorts
    // the list.
    const FormatInfoHeroItemInfo record = *found;
    const int id = record.m_DataID;
    switch (m_SelectHeroOrderType) {
        case HeroOrderType::TWO_HERO_SECOND:
            m_SecondHeroID = id;
            PlayVoice(id);
            break;
        case HeroOrderType::TWO_HERO_FIRST:
            m_FirstHeroID = id;
            // The same captain cannot hold both places: if captain 5 is second and is now chosen
            // as first, the second id becomes 0 and callbacks report the emptied place at once.
            if (m_FirstHeroID == m_SecondHeroID) {
                m_SecondHeroID = 0;
                OnSetHeroTextureCallback(HeroOrderType::TWO_HERO_SECOND, std::string(), 0);
                OnSetHeroNameCallback(HeroOrderType::TWO_HERO_SECOND, 0);
            }
            if (record.m_StarCount <= 2) m_SecondHeroID = 0;
            PlayVoice(id);
            break;
        case HeroOrderType::ONE_HERO_ZERO:
            m_FirstHeroID = id;
            m_SecondHeroID = 0;
            if (record.m_StarCount >= MARCH_HERO_LIMIT_STAR_COUNT) {
                OnSetHeroTextureCallback(HeroOrderType::ONE_HERO_ZERO, std::string(), 0);
            } else {
                OnSetHeroTextureCallback(HeroOrderType::ONE_HERO_ZERO, record.m_IconName, id);
            }
            OnSetHeroNameCallback(HeroOrderType::ONE_HERO_ZERO, 0);
            PlayVoice(id);
            break;
        default: break;
    }
    const HeroOrderType place = m_SelectHeroOrderType;
    // The ids are settled before these calls, and the choice is reported before the ship list is
    // refreshed. For an order type outside the three cases the ids are unchanged, but the calls
    // are still made.
    OnSetSelectHeroCallback(place, record);
    m_OnSelectHeroIDCallBack(m_FirstHeroID, m_SecondHeroID);
    OnRefreshAllShipListInfoCallback(true);
    OnRefreshIsCurrShowHintCallback1();
    OnRefreshIsCurrShowHintCallback2();
}

void UIFormatInfoHeroList::CheckIsCurrShowHint() {
    UIFormatInfoMain::CloseHint();
}

void UIFormatInfoHeroList::OnClickComboBoxList() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    CheckIsCurrShowHint();
}

// Destroys the rows but keeps the records, so the next SetScrollView makes new rows in the same
// order. The vector must be emptied, since SetScrollView would otherwise refill destroyed rows.
void UIFormatInfoHeroList::RemoveMyAllHeroItemList() {
    for (const Ref<UIFormatInfoHeroItem>& row : m_HeroItemList) {
        if (!row) continue;
        row->GetNode()->SetLocalPosition({});
        row->GetNode()->Destroy();
    }
    if (m_HeroListTable) m_HeroListTable->Reposition();
    m_HeroItemList.clear();
}
