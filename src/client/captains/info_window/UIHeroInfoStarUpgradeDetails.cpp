/*
 * Lets the player load star items into the slots, previews the stars they would give the selected
 * captain, and sends them off in one request. DetectSelectHeroByID draws the banner and builds the
 * rows. A row then hands a unit to AddItemToSlot, which runs DetectStarExp for the numbers, fills
 * a slot and lets SetBannerInfo paint them; SubItemFromSlot goes the other way. OnClickDevelopBtn
 * sends the slotted ids, and OnHeroRankUp compares the answer with the preview fields before
 * clearing them. Those fields are shared by the preview, the auto-add button and the answer, so
 * the order in which they are written and reset matters.
 */
#include "client/captains/info_window/UIHeroInfoStarUpgradeDetails.h"

#include <fmt/format.h>

#include "client/captains/HeroInfoMgr.h"
#include "client/captains/info_window/HeroInfoHints.h"
#include "client/captains/info_window/HintStarUpgradeItem.h"
#include "client/captains/info_window/UIHeroInfoMain.h"
#include "client/captains/info_window/UIHeroInfoMaterialListItem.h"
#include "client/captains/info_window/UIHeroInfoMaterialSlotItem.h"
#include "client/captains/info_window/UIHeroInfoStarList.h"
#include "client/content/PlayerPrefsManager.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/lord/LevelUpAnimManager.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "core_api/enums/GameResult.h"
#include "platform/scene/ComponentType.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UIHeroInfoStarUpgradeDetails);

namespace {

using HeroStarItemType = HeroInfoEnums::HeroStarItemType;
using HeroInfoPage = HeroInfoEnums::HeroInfoPage;

constexpr TextId kLuck{206000022};
constexpr TextId kCritical{206000023};
constexpr TextId kGained{206000024};
constexpr TextId kAtTop{206000027};
constexpr TextId kMaterialHelp{206000029};
constexpr TextId kPreviewTitle{206000030};
constexpr TextId kOverflow{206000017};
constexpr TextId kNothingSlotted{206000053};
constexpr TextId kDevelop{206000055};
constexpr TextId kAutoAdd{206000051};
constexpr TextId kPreview{208000035};
constexpr TextId kStarCapNotReached{206000004};
constexpr TextId kConfirmTitle{100005002};
constexpr TextId kYes{100004001};
constexpr TextId kNo{100004002};
// The key under which the overflow question is looked up as silenced for today.
constexpr int kOverflowDayFlag = 1;
constexpr int kFullStars = HeroInfoHeroData::kFullStars;
constexpr int kAnnouncementDepth = 50000;
// The one refusal that OnHeroRankUp answers with its own text, naming the captain level that is
// needed, instead of the general result message.
constexpr int kLevelBelowStarLimit = 1020;
constexpr float kCriticalSeconds = 2;

HeroInfoMgr& Heroes() {
    return HeroInfoMgr::Instance();
}

// Experience from nothing up to this many stars, whereas Cost is the single step into one star.
// With steps of 0, 100 and 200, Total(3) is 300 and Cost(3) is 200. A captain's stored experience
// is a running total, so it is compared with Total and has to be reduced step by step before it is
// compared with Cost.
int Total(int stars) {
    return Heroes().GetStarTotalExperienceByStarLv(stars);
}

int Cost(int stars) {
    return Heroes().GetStarExperiencByStarLv(stars);
}

// Gives false when the settings can't be reached, so the overflow question is asked rather than
// skipped.
bool IsTodayNoShow(int key) {
    const Ref<LinkSystem> system = LinkSystem::instance;
    return system && system->m_PlayerPrefsMgr && system->m_PlayerPrefsMgr->IsTodayNoShow(key);
}

}  // namespace

// Runs again each time the page is shown, so the steps have to cope with slots and buttons that
// are already in place. InitLuckAndExp comes after InitBanner because it writes to the luck label
// found there.
void UIHeroInfoStarUpgradeDetails::SetUp() {
    if (!Instance) Instance = this;
    m_IsWaitingForRankUp = false;
    InitHintItem();
    InitStatic();
    InitBanner();
    InitSlots();
    InitMaterialList();
    InitBtns();
    InitLuckAndExp();
}

void UIHeroInfoStarUpgradeDetails::InitHintItem() {
    m_HintLabelPrefab = LoadPart(kHintLabelPath);
    m_HintStarPrefab = LoadPart(kHintStarPath);
}

void UIHeroInfoStarUpgradeDetails::InitStatic() {
    if ((m_BgBtnObj = Find("Static/BgBtn")))
        ui::Listen(m_BgBtnObj).click = {this, &UIHeroInfoStarUpgradeDetails::OnClickBgBtn};
}

void UIHeroInfoStarUpgradeDetails::InitBanner() {
    m_BannerObj = Find("Banner");
    m_StarList = Find<UIHeroInfoStarList>("Banner/StarList/HeroInfoStarList");
    // The nodes are numbered from 1 and the arrays from 0, so StarHint3 is kept at index 2.
    // SetStarHintLabel relies on this shift.
    for (int k = 1; k <= 5; ++k) {
        m_BannerStarHintObjArr.at(k - 1) = Find(fmt::format("Banner/StarHint/StarHint{}", k));
        m_BannerStarHintLabelArr.at(k - 1) =
            Find<ui::Label>(fmt::format("Banner/StarHint/StarHint{0}/StarHintLabel{0}", k));
    }
    m_BannerLuckLabel = Find<ui::Label>("Banner/UpgradeInfo/LuckLabel");
    m_BannerCreticalExpObj = Find("Banner/CreticalExp");
    ShowIfPresent(m_BannerCreticalExpObj, false);
    if ((m_BannerCreticalHintLabel = Find<ui::Label>("Banner/CreticalExp/CreticalHintLabel")))
        m_BannerCreticalHintLabel->SetText(Format::GetTextData(kCritical));
}

void UIHeroInfoStarUpgradeDetails::InitSlots() {
    m_SlotPrefab = LoadPart(kSlotPath);
    m_SlotsObj = Find("Slots");
    m_SlotsGrid = Find("Slots/Grid");
    if (!m_MaterialSlotItemArr) m_MaterialSlotItemArr.Emplace();
    // The first pass creates the slots that are missing and empties those already there. The
    // second looks them up again by name, so the name used here must match the one given in
    // SetMaterialSlotItem; a slot not found under it is stored as null and takes no items.
    for (int index = 0; index < kSlots; ++index) SetMaterialSlotItem({}, index, HeroStarItemType::NULL_);
    for (int index = 0; index < kSlots; ++index) {
        Ref<UIHeroInfoMaterialSlotItem> slot =
            m_SlotsGrid
                ? m_SlotsGrid->Find<UIHeroInfoMaterialSlotItem>(fmt::format("HeroInfoMaterialSlotItem{}", index))
                : nullptr;
        m_MaterialSlotItemArr->at(index) = slot;
        if (slot) slot->SetItemID(-1, HeroStarItemType::NULL_);
    }
    if (m_SlotsGrid) {
        if (const Ref<ui::Grid> grid = m_SlotsGrid->GetComponent<ui::Grid>()) grid->Reposition();
    }
}

// The first call for an index builds the slot and leaves it empty; once the slot exists, a call
// only sets its item, or -1 for none.
void UIHeroInfoStarUpgradeDetails::SetMaterialSlotItem(const Maybe<ItemData>& item, int index, HeroStarItemType kind) {
    if (!m_MaterialSlotItemArr) return;
    Ref<UIHeroInfoMaterialSlotItem>& slot = m_MaterialSlotItemArr->at(index);
    if (slot) {
        slot->SetItemID(item ? item->m_ID : -1, kind);
        return;
    }
    if (!m_SlotPrefab || !m_SlotsGrid) return;
    const Ref<Node> node = m_SlotPrefab->Clone(m_SlotsGrid);
    PlaceUnder(node, nullptr);
    node->SetName(fmt::format("HeroInfoMaterialSlotItem{}", index));
    // The slot variable is a reference into the array, so this assignment is what stores the new
    // slot. Without the component the entry stays null, and the loops over the slots pass it by.
    if (!(slot = node->GetComponent<UIHeroInfoMaterialSlotItem>())) return;
    slot->InitMaterialSlotItem();
    slot->InitBtns();
    slot->SetItemID(-1, HeroStarItemType::NULL_);
    slot->RegisterOnSubItemFromSlotCallback({this, &UIHeroInfoStarUpgradeDetails::SubItemFromSlot});
    slot->RegisterOnRefreshAutoAddBtnCallback({this, &UIHeroInfoStarUpgradeDetails::DetectAutoAddBtn});
    node->SetActive(true);
}

void UIHeroInfoStarUpgradeDetails::InitMaterialList() {
    m_MaterialListObj = Find("MaterialList");
    m_ScrollView = Find<ui::ScrollView>("MaterialList/ScrollView");
    m_Table = Find<ui::Table>("MaterialList/ScrollView/Table");
}

void UIHeroInfoStarUpgradeDetails::InitBtns() {
    if ((m_MaterialQandABtn = Find("Btns/MaterialQandABtn")))
        ui::Listen(m_MaterialQandABtn).click = {this, &UIHeroInfoStarUpgradeDetails::OnClickMaterialQandABtn};
    if ((m_PreviewBtn = Find("Btns/PreviewBtn")))
        ui::Listen(m_PreviewBtn).click = {this, &UIHeroInfoStarUpgradeDetails::OnClickPreviewBtn};
    if ((m_PreviewLabel = Find<ui::Label>("Btns/PreviewBtn/PreviewLabel")))
        m_PreviewLabel->SetText(Format::GetTextData(kPreview));
    // A button that was already found is left alone, so a repeated SetUp neither replaces its
    // handler nor changes its colour.
    const auto make = [this](std::string_view path, Ref<UniversalButton>& button, TextId text,
                             void (UIHeroInfoStarUpgradeDetails::*tap)()) {
        if (button || !(button = Find<UniversalButton>(path))) return;
        button->SetUp(ButtonEnum::BLUE, {this, tap});
        button->ShowText(Format::GetTextData(text));
        button->SetActive(true);
    };
    make("Btns/DevelopBtn/UniversalButton", m_DevelopBtn, kDevelop, &UIHeroInfoStarUpgradeDetails::OnClickDevelopBtn);
    make("Btns/AutoAddBtn/UniversalButton", m_AutoAddBtn, kAutoAdd, &UIHeroInfoStarUpgradeDetails::OnClickAutoAddBtn);
}

// Clears the preview, but not the slots, and leaves m_GoalStarExp as it is, because
// DetectAutoAddBtn still needs the cost that DetectBanner put there. Both star counts return to 1
// rather than to the captain's own; DetectStarExp reads the real count again at the next change.
// It also serves as the "no" answer to the overflow question.
void UIHeroInfoStarUpgradeDetails::InitLuckAndExp() {
    m_IsBoomStar = false;
    m_MoreStarExp = 0;
    m_CurrRatio = m_BonusRatio = 0;
    m_LastStarMoreExp = m_AddLuck = m_CurrStarExp = m_AddStarExp = m_TotalStarExp = 0;
    m_GoalStarNum = m_CurrStarNum = 1;
    SetTextIfPresent(m_BannerLuckLabel, Format::Text(kLuck, "0"));
}

void UIHeroInfoStarUpgradeDetails::InitAllSlotIndex() {
    if (!m_MaterialSlotItemArr) return;
    for (const Ref<UIHeroInfoMaterialSlotItem>& slot : *m_MaterialSlotItemArr) {
        if (slot) slot->SetItemID(-1, HeroStarItemType::NULL_);
    }
}

// Needed after a promotion, since the rows are rebuilt while the slots still look full and so
// start out barred from adding.
void UIHeroInfoStarUpgradeDetails::SetAddMaterialListItemToSlot() {
    for (auto& [id, row] : m_MaterialListItemMap) {
        if (row) row->m_CanAddMaterialListItemToSlot = true;
    }
}

int UIHeroInfoStarUpgradeDetails::FilledSlots() const {
    int filled = 0;
    if (m_MaterialSlotItemArr) {
        for (const Ref<UIHeroInfoMaterialSlotItem>& slot : *m_MaterialSlotItemArr)
            filled += slot && slot->IsExistItem();
    }
    return filled;
}

// Gives -1 when there are no slots at all, so callers test for "at least 1" rather than for 0. A
// null slot counts as neither empty nor filled, which is why this is not simply kSlots less
// FilledSlots.
int UIHeroInfoStarUpgradeDetails::GetCountOfAllSlotItemIsEmpty() const {
    if (!m_MaterialSlotItemArr) return -1;
    int empty = 0;
    for (const Ref<UIHeroInfoMaterialSlotItem>& slot : *m_MaterialSlotItemArr) {
        if (slot && (slot->GetItemID() < 1 || !slot->IsExistItem())) ++empty;
    }
    return empty;
}

// Showing a captain

void UIHeroInfoStarUpgradeDetails::DetectSelectHeroByID(int heroID, int boomOtherStarExp) {
    m_SelectHeroID = heroID;
    if (!(m_SelectHeroData = Heroes().GetHeroInfoHeroDataByID(heroID))) return;
    DetectBanner(boomOtherStarExp);
    DetectAllMaterialListItem();
    DetectAutoAddBtn();
}

// The manager calls here take no captain id and go by its own selection, so the captain being
// shown must also be the one selected there. An extra of 1 or more draws the stars as if that
// experience had already been added.
void UIHeroInfoStarUpgradeDetails::DetectBanner(int extra) {
    if (!m_BannerObj) return;
    if (!m_StarList) {
        m_BannerObj->SetActive(false);
        return;
    }
    int stars = 0, inside = 0;
    float fill = 0;
    if (extra < 1) {
        Heroes().GetHeroStarExpAndRatioBySelectHero(stars, inside, fill);
    } else {
        Heroes().GetHeroStarExpAndRatioAddBommExpBySelectHero(extra, stars, inside, fill);
    }
    m_StarList->InitStarList();
    m_StarList->m_IsNeedFxStar = false;
    m_StarList->SetStarCount(stars, stars, fill, 0, true);
    for (const Ref<Node>& hint : m_BannerStarHintObjArr) ShowIfPresent(hint, false);
    // The cost of the star after the last full one: at 2 stars, the step into the third.
    m_GoalStarExp = Cost(stars + 1);
    SetStarHintLabel(stars, inside, 0, m_GoalStarExp);
    m_BannerObj->SetActive(true);
}

// Shows the progress text beside the star being filled. The index is the number of full stars, so
// 2 full stars light index 2, the third hint. With 0 or fewer the method returns before touching
// the hints, which is why its callers hide them all first.
void UIHeroInfoStarUpgradeDetails::SetStarHintLabel(int prepareStarNum, int currStarExp, int bonusStarExp,
                                                    int goalStarExp) {
    m_ShowCurrStarExp = currStarExp;
    m_ShowBonusStarExp = bonusStarExp;
    if (prepareStarNum <= 0) return;
    for (int i = 0; i < 5; ++i) {
        const Ref<Node>& hint = m_BannerStarHintObjArr.at(i);
        const Ref<ui::Label>& label = m_BannerStarHintLabelArr.at(i);
        if (!hint || !label) continue;
        if (i != prepareStarNum) {
            hint->SetActive(false);
            continue;
        }
        const std::string now = Format::ValueFormat(currStarExp), goal = Format::ValueFormat(goalStarExp);
        // Without a bonus this reads "50/200"; with a bonus of 60 it reads "50+60/200", the bonus
        // in a colour of its own.
        label->SetText(bonusStarExp < 1
                           ? fmt::format("{}/{}", now, goal)
                           : fmt::format("{}+[FFAE00]{}[-]/{}", now, Format::ValueFormat(bonusStarExp), goal));
        hint->SetActive(true);
    }
}

// Rebuilds the rows from scratch. The old nodes are discarded before the map is cleared, since the
// map is how they are reached. Medals go in before materials, so they head the table and an item
// in both lists is kept as a medal. A null list from the manager counts as an empty one.
void UIHeroInfoStarUpgradeDetails::DetectAllMaterialListItem() {
    if (!m_RowPrefab) m_RowPrefab = LoadPart(kRowPath);
    const auto listOf = [](const HeroInfoMgr::ItemList& list) { return list ? *list : std::vector<ItemData>{}; };
    m_StarMedalItemDataList = listOf(Heroes().GetStarMedalItemDataListBySelectHero());
    m_StarMaterialItemDataList = listOf(Heroes().GetStarMaterialItemDataListBySelectHero());
    for (auto& [id, row] : m_MaterialListItemMap) {
        if (row) Discard(row->GetNode());
    }
    m_MaterialListItemMap.clear();
    for (const ItemData& item : m_StarMedalItemDataList) SetMaterialListItem(item, HeroStarItemType::MEDEL);
    for (const ItemData& item : m_StarMaterialItemDataList) SetMaterialListItem(item, HeroStarItemType::MATERIAL);
    ScrollViewReposition();
}

void UIHeroInfoStarUpgradeDetails::SetMaterialListItem(const ItemData& item, HeroStarItemType kind) {
    if (!m_RowPrefab || !m_Table) return;
    // Rows may be built while units are in the slots, so permission to add follows the slots as
    // they stand now.
    const bool room = FilledSlots() < kSlots;
    if (const Ref<UIHeroInfoMaterialListItem> row = RowOf(item.m_ID)) {
        // The same item in both lists keeps its first kind, but is shown by this one's rule.
        row->m_CanAddMaterialListItemToSlot = room;
        row->SetActive(row->GetItemCount() > 0 || kind != HeroStarItemType::MATERIAL);
        m_Table->Reposition();
        return;
    }
    const Ref<Node> node = m_RowPrefab->Clone(m_Table->GetNode());
    PlaceUnder(node, nullptr);
    const Ref<UIHeroInfoMaterialListItem> row = node->GetComponent<UIHeroInfoMaterialListItem>();
    if (!row) return;
    row->InitStarUpgradeMaterialItem();
    row->InitBtns();
    row->DetectSelectHeroByID(m_SelectHeroID);
    row->m_HeroStarItemType = kind;
    row->SetMaterialItem(item);
    row->OnAddItemToSlotCallback = {this, &UIHeroInfoStarUpgradeDetails::AddItemToSlot};
    row->m_CanAddMaterialListItemToSlot = room;
    // A material with no units left is hidden, while a medal stays listed even at a count of 0.
    node->SetActive(row->GetItemCount() > 0 || kind != HeroStarItemType::MATERIAL);
    m_MaterialListItemMap[item.m_ID] = row;
}

Ref<UIHeroInfoMaterialListItem> UIHeroInfoStarUpgradeDetails::RowOf(int itemID) const {
    const auto found = m_MaterialListItemMap.find(itemID);
    return found == m_MaterialListItemMap.end() ? nullptr : found->second;
}

// The preview

void UIHeroInfoStarUpgradeDetails::DetectStarExp(const ItemData& item, bool isAdd, int& goalStarNum, int& overflowExp) {
    goalStarNum = 0;
    overflowExp = 0;
    if (!m_SelectHeroData || !m_SelectHeroData->m_CaptainInstance || !m_StarList || !m_BannerLuckLabel) return;
    const int experience = m_SelectHeroData->m_CaptainInstance->m_StarExp;
    m_CurrStarNum = m_GoalStarNum = Heroes().GetHeroStarCountBySelectHero(true, 0);
    m_CurrStarExp = m_MoreStarExp = experience;
    m_GoalStarExp = 0;
    m_IsBoomStar = false;
    m_AddLuck = m_AddStarExp = 0;
    if (m_MaterialSlotItemArr) {
        for (const Ref<UIHeroInfoMaterialSlotItem>& slot : *m_MaterialSlotItemArr) {
            if (!slot || !slot->IsExistItem()) continue;
            m_AddLuck += slot->GetItemData()->m_Value2;
            m_AddStarExp += slot->GetItemData()->m_Value1;
        }
    }
    const int sign = isAdd ? 1 : -1;
    m_AddLuck += sign * item.m_Value2;
    m_AddStarExp += sign * item.m_Value1;
    m_TotalStarExp = m_LastStarMoreExp = experience + m_AddStarExp;
    // Whatever lies beyond the top star is reported and cut off before the walk. With a top of
    // 1000 and a total of 1030, the overflow is 30 and the preview fills up to 1000, while
    // m_TotalStarExp keeps the full 1030.
    if (m_TotalStarExp > Total(kFullStars)) {
        overflowExp = m_TotalStarExp - Total(kFullStars);
        m_LastStarMoreExp = Total(kFullStars);
    }
    // Walks up the stars, paying each step from two purses: the total with the items and the
    // captain's own experience. With steps of 0, 100, 200 and 300, a captain at 150 adding 60 has
    // 210. The second star leaves 110 and 50, and 110 fits into 200, so the goal is star 3 with
    // ratios 0.55 and 0.25.
    for (int k = 1; k <= kFullStars; ++k) {
        const int c = Cost(k);
        m_GoalStarExp = c;
        // A step that costs nothing can't be a goal, which also keeps the division below from
        // dividing by zero. Because of the equals sign, a total that exactly fills a star stops at
        // that star with a ratio of 1 instead of opening the next.
        if (c != 0 && m_LastStarMoreExp <= c) {
            m_GoalStarNum = k;
            m_BonusRatio = static_cast<float>(m_LastStarMoreExp) / static_cast<float>(c);
            // Two or more stars ahead is a jump. With the same steps and a captain of 2 stars at
            // 150, adding 200 gives 350; after paying 100 and 200, 50 is left in star 4, so the
            // goal is 4 and the jump is marked.
            if (k - m_CurrStarNum >= 2) {
                m_IsBoomStar = true;
            } else {
                m_CurrRatio = static_cast<float>(m_MoreStarExp) / static_cast<float>(c);
                if (m_BonusRatio == 1.0f) m_GoalStarExp = 0;
            }
            goalStarNum = k;
            return;
        }
        m_LastStarMoreExp -= c;
        if (c != 0 && m_MoreStarExp < c) m_CurrRatio = static_cast<float>(m_MoreStarExp) / static_cast<float>(c);
        // Held at 0 once the captain's own experience is used up, so that later steps don't push
        // it below zero.
        m_MoreStarExp = std::max(m_MoreStarExp - c, 0);
    }
    goalStarNum = m_GoalStarNum;
}

// Paints what DetectStarExp last worked out, so it has to be called after it.
void UIHeroInfoStarUpgradeDetails::SetBannerInfo() {
    if (!m_StarList) return;
    m_StarList->SetStarCount(m_CurrStarNum, m_GoalStarNum, m_CurrRatio, m_BonusRatio, m_CurrStarNum != m_GoalStarNum);
    SetTextIfPresent(m_BannerLuckLabel, Format::Text(kLuck, m_AddLuck));
    for (const Ref<Node>& hint : m_BannerStarHintObjArr) ShowIfPresent(hint, false);
    m_GoalStarExp = Cost(m_GoalStarNum);
    // The goal is the star being filled, so one less is the index of its hint. On a jump the
    // captain's own share of that star is used up and only the remainder counts: 50 left in star 4
    // reads "0+50/300". Otherwise the whole added amount is shown, as in "50+60/200".
    SetStarHintLabel(m_GoalStarNum - 1, m_MoreStarExp, m_IsBoomStar ? m_LastStarMoreExp : m_AddStarExp, m_GoalStarExp);
}

void UIHeroInfoStarUpgradeDetails::DetectBonusStarExp() {
    if (!m_MaterialSlotItemArr) return;
    for (const Ref<UIHeroInfoMaterialSlotItem>& slot : *m_MaterialSlotItemArr) {
        if (!slot || !slot->IsExistItem()) continue;
        int goal = 0, overflow = 0;
        DetectStarExp(*slot->GetItemData(), false, goal, overflow);
    }
}

void UIHeroInfoStarUpgradeDetails::ClearAllMaterialSlotItem() {
    if (!m_MaterialSlotItemArr) return;
    for (const Ref<UIHeroInfoMaterialSlotItem>& slot : *m_MaterialSlotItemArr) {
        if (slot) slot->Clear();
    }
}

// Slots

bool UIHeroInfoStarUpgradeDetails::GiveUnit(const ItemData& item, HeroStarItemType kind, int slot) {
    const Ref<UIHeroInfoMaterialListItem> row = RowOf(item.m_ID);
    const bool gave = row && row->AddItemToSlot();
    SetMaterialSlotItem(item, slot, kind);
    return gave;
}

// Takes the first free slot, previews the unit, and only then decides whether it goes in. Units
// that pass beyond the top star are asked about, refused or added, depending on the two flags.
void UIHeroInfoStarUpgradeDetails::AddItemToSlot(ItemData item, HeroStarItemType kind, bool isForceShowAskWindow,
                                                 bool isForceAdd) {
    if (!m_MaterialSlotItemArr) return;
    int target = -1;
    for (int index = 0; index < kSlots; ++index) {
        const Ref<UIHeroInfoMaterialSlotItem>& slot = m_MaterialSlotItemArr->at(index);
        if (slot && !slot->IsExistItem()) {
            target = index;
            break;
        }
    }
    if (target < 0) return DetectAutoAddBtn();
    int goalStarNum = 0, overflowExp = 0;
    // The preview must run before GiveUnit fills the slot, as it adds this unit on top of the
    // slotted ones.
    DetectStarExp(item, true, goalStarNum, overflowExp);
    if (m_SelectHeroData && m_SelectHeroData->m_CaptainInstance &&
        m_SelectHeroData->m_CaptainInstance->m_StarExp >= Total(kFullStars)) {
        Msg::Show(kAtTop);
        return;
    }
    // Counted before this unit is placed, hence the minus one. With 5 of 6 slots filled, this unit
    // takes the last one and no row may offer another.
    const bool room = FilledSlots() < kSlots - 1;
    for (auto& [id, row] : m_MaterialListItemMap) {
        if (row) row->m_CanAddMaterialListItemToSlot = room;
    }
    if (const Ref<UIHeroInfoMaterialListItem> row = RowOf(item.m_ID)) {
        // A material row down to its last unit is hidden, as that unit is the one now leaving it.
        row->SetActive(!(row->GetItemCount() <= 1 && kind == HeroStarItemType::MATERIAL));
    }
    if (m_Table) m_Table->Reposition();
    if (overflowExp > 0) {
        if (goalStarNum != kFullStars || isForceShowAskWindow) {
            // Captures the item, its kind and the slot by value, because it may run long after
            // this call has returned. The preview fields already include the unit, so agreeing
            // only has to place it and repaint.
            const Action<> yes{this, [this, item, kind, target] {
                                   if (GiveUnit(item, kind, target)) {
                                       SetBannerInfo();
                                       DetectAutoAddBtn();
                                   }
                               }};
            if (IsTodayNoShow(kOverflowDayFlag)) return yes();
            if (PopWindowManager::instance) {
                PopWindowManager::instance->ShowCheckWindow(
                    PopWindowType::DoubleCheck, Format::GetTextData(kConfirmTitle),
                    {Format::Text(kOverflow, overflowExp)}, yes, {this, &UIHeroInfoStarUpgradeDetails::InitLuckAndExp},
                    Format::GetTextData(kYes), Format::GetTextData(kNo), nullptr, true);
            }
            if (m_Table) m_Table->Reposition();
            return;
        }
        // Reached at the top star when no question is wanted. A unit worth 100 with an overflow of
        // 30 still brings 70, and goes in only when forced. With an overflow of 100 or more it
        // would bring nothing, so even force does not add it.
        if (overflowExp >= item.m_Value1 || !isForceAdd) {
            if (m_Table) m_Table->Reposition();
            return;
        }
    }
    if (GiveUnit(item, kind, target)) SetBannerInfo();
    if (m_Table) m_Table->Reposition();
}

void UIHeroInfoStarUpgradeDetails::SubItemFromSlot(ItemData itemData) {
    // A slot is being freed, so each row may offer units again.
    for (auto& [id, row] : m_MaterialListItemMap) {
        if (row) row->m_CanAddMaterialListItemToSlot = true;
    }
    const Ref<UIHeroInfoMaterialListItem> row = RowOf(itemData.m_ID);
    // The row may have been hidden when its last unit went into a slot, so it is shown again
    // before the unit returns.
    if (row) row->SetActive(true);
    if (m_Table) m_Table->Reposition();
    if (row && row->SubItemFromSlot()) {
        int goal = 0, overflow = 0;
        DetectStarExp(itemData, false, goal, overflow);
        SetBannerInfo();
    }
    DetectAutoAddBtn();
}

void UIHeroInfoStarUpgradeDetails::OnClickAutoAddBtn() {
    CheckIsCurrShowHint();
    if (m_MaterialListItemMap.empty()) return;
    const int empty = GetCountOfAllSlotItemIsEmpty();
    // The number of tries per row is fixed before its loop starts, so the row's shrinking count
    // doesn't cut it short. With 3 free slots, a row of 5 units gets 3 tries and a following row
    // of 2 gets 2 more; AddItemToSlot turns back a unit that finds no free slot.
    const auto pass = [&](bool force) {
        for (auto& [id, row] : m_MaterialListItemMap) {
            if (!row || row->GetItemCount() < 1) continue;
            if (empty < 1) break;
            for (int n = std::min(row->GetItemCount(), empty); n > 0; --n) row->OnAutoAddBtn(force);
        }
    };
    pass(false);
    // Force is used only when the first pass filled nothing, for example when the only units left
    // would partly overflow the top star.
    if (GetCountOfAllSlotItemIsEmpty() == empty) pass(true);
    DetectAutoAddBtn();
}

void UIHeroInfoStarUpgradeDetails::DetectAutoAddBtn() {
    if (!m_AutoAddBtn) return;
    bool anyUnits = false;
    for (auto& [id, row] : m_MaterialListItemMap) anyUnits = anyUnits || (row && row->GetItemCount() >= 1);
    int stars = 0, level = 0, cap = 0;
    Heroes().DetectHeroLvIsTouchStarLimitHeroLvBySelectHero(stars, level, cap);
    // Auto-add is offered while a slot is free, some row has units, the captain's level has
    // reached the cap for its stars, and the goal star isn't already overfilled. At 50 of 200, 60
    // added keeps it live, since 110 fits, while 160 turns it grey. A goal cost of 0 rules it out
    // at 4 stars.
    const bool live = GetCountOfAllSlotItemIsEmpty() >= 1 && anyUnits && level >= cap &&
                      (m_GoalStarExp != 0 || stars != 4) && m_MoreStarExp + m_AddStarExp <= m_GoalStarExp;
    m_AutoAddBtn->SetStatus(live ? ButtonEnum::BLUE : ButtonEnum::GRAY);
    // The handler is removed along with the colour, so a grey button has nothing to call.
    m_AutoAddBtn->OnClickBtn = live ? Action<>{this, &UIHeroInfoStarUpgradeDetails::OnClickAutoAddBtn} : Action<>{};
}

// The request

void UIHeroInfoStarUpgradeDetails::OnClickDevelopBtn() {
    // Grey as the finger came down, while a promotion waited, Promote spends nothing, though a refusal lit it
    // meanwhile.
    if (m_DevelopBtn && m_DevelopBtn->PressedGrey()) return;
    CheckIsCurrShowHint();
    std::vector<int> ids;
    if (m_MaterialSlotItemArr) {
        for (const Ref<UIHeroInfoMaterialSlotItem>& slot : *m_MaterialSlotItemArr) {
            // One id for each filled slot, so an item slotted three times is sent three times.
            if (slot && slot->GetItemID() > 0) ids.push_back(slot->GetItemID());
        }
    }
    if (ids.empty()) {
        Msg::Show(kNothingSlotted);
        return;
    }
    // The slots are emptied when the answer comes, so a second tap before it would send the same items again.
    if (m_IsWaitingForRankUp) return;
    m_IsWaitingForRankUp = true;
    // Until the answer comes, Promote takes no other, and shows it.
    if (m_DevelopBtn) m_DevelopBtn->SetStatus(ButtonEnum::GRAY);
    if (!SysPluginCaptain::CaptainRankUp(m_SelectHeroID, ids,
                                         CoreCallback<&UIHeroInfoStarUpgradeDetails::OnHeroRankUp>))
        OnHeroRankUp(GameResult::CONNECTION_LOST, m_SelectHeroID, 0);
    ScrollViewReposition();
}

void UIHeroInfoStarUpgradeDetails::ShowCritical() {
    if (!m_BannerCreticalExpObj) return;
    m_BannerCreticalExpObj->SetActive(true);
    engine::Tween::After(kCriticalSeconds, {this, [this] { ShowIfPresent(m_BannerCreticalExpObj, false); }});
}

// Static, because the answer may come after the panel is gone; it goes through Instance and stops
// after renewing the record when there is none. Success empties the slots, and so does the level
// refusal. Other failures leave them filled, so the player can send the same items again.
void UIHeroInfoStarUpgradeDetails::OnHeroRankUp(int result, int heroID, int addStarExp) {
    const Ref<UIHeroInfoStarUpgradeDetails> panel = Instance;
    if (result == GameResult::BASIC_SUCCESS || result == kLevelBelowStarLimit) {
        // The record is renewed even when the window has closed since.
        if (result == GameResult::BASIC_SUCCESS) HeroInfoMgr::Instance().RefreshHeroDataByHeroID(heroID);
    }
    if (!panel) return;
    panel->m_IsWaitingForRankUp = false;
    if (panel->m_DevelopBtn) {
        panel->m_DevelopBtn->SetStatus(ButtonEnum::BLUE);
        panel->m_DevelopBtn->OnClickBtn = {panel, &UIHeroInfoStarUpgradeDetails::OnClickDevelopBtn};
    }
    if (result == kLevelBelowStarLimit) {
        int stars = 0, level = 0, cap = 0;
        Heroes().DetectHeroLvIsTouchStarLimitHeroLvBySelectHero(stars, level, cap);
        // Names the level needed and the star it opens, held at the top star: at 3 stars the text
        // speaks of the fourth.
        Msg::Show(Format::Text(kStarCapNotReached, cap, std::min(stars + 1, kFullStars)));
        panel->DetectBanner(0);
        panel->InitLuckAndExp();
        panel->InitAllSlotIndex();
        return;
    }
    if (result != GameResult::BASIC_SUCCESS) return SysPlugin::ShowResultCode(result);
    // These still hold the preview from before the promotion, as renewing the record doesn't touch
    // them. They must be read before InitLuckAndExp resets them below.
    const int old = panel->m_CurrStarExp, curr = panel->m_CurrStarNum, goal = panel->m_GoalStarNum;
    panel->m_BoomRatio =
        panel->m_AddStarExp > 0 ? static_cast<float>(addStarExp) / static_cast<float>(panel->m_AddStarExp) : 0;
    if (panel->m_BoomRatio > 1.0f) panel->ShowCritical();
    // The stars that the captain now has, from the same rule as everywhere else.
    const int reached = Heroes().GetStarCountByStarExperience(old + addStarExp);
    const auto announce = [&](int to) {
        LevelUpAnimManager::Instance().ShowHeroStarUpgradeAnim(heroID, curr, to, kAnnouncementDepth);
        // At the top star there is nothing left to upgrade here, so the window goes back to its
        // main page.
        if (to == kFullStars && UIHeroInfoMain::Instance)
            UIHeroInfoMain::Instance->SwitchHeroInfoPage(HeroInfoPage::MAIN, true);
    };
    if (old + addStarExp > Total(kFullStars)) {
        announce(goal);
    } else if (goal > curr + 1) {
        announce(reached);
    } else if (goal == curr + 1) {
        // The preview aimed at the next star only. With 300 needed for it, a captain at 150 who
        // gains 60 stands at 210 and just gets the gain as a message; a critical 160 makes 310,
        // and the star is announced.
        if (old + addStarExp < Total(goal)) {
            Msg::Show(Format::Text(kGained, addStarExp));
        } else {
            announce(reached);
        }
    }
    // Announcing may have switched the page, so the panel is looked for again before it is
    // redrawn.
    if (!Instance) return;
    // The order matters: this redraw builds the rows while the slots still hold the spent items,
    // so the rows are then allowed to add again, the preview and slots cleared, and the button
    // judged last, on the empty slots.
    panel->DetectSelectHeroByID(heroID, 0);
    panel->SetAddMaterialListItemToSlot();
    panel->InitLuckAndExp();
    panel->InitAllSlotIndex();
    panel->DetectAutoAddBtn();
}

// Hints

void UIHeroInfoStarUpgradeDetails::CheckIsCurrShowHint() {
    if (!m_IsCurrShowHint) return;
    HeroInfoHints::Close();
    m_IsCurrShowHint = false;
}

void UIHeroInfoStarUpgradeDetails::OnClickMaterialQandABtn() {
    Taps::PlayConfirm();
    if (!m_HintLabelPrefab || !m_MaterialQandABtn) return;
    CheckIsCurrShowHint();
    const Ref<Node> line = HeroInfoHints::Line(Format::GetTextData(kMaterialHelp), 900, 20, Color::Black());
    if (!line) return;
    m_HintObjArr = {line};
    m_IsCurrShowHint = true;
    HeroInfoHints::Pop(m_MaterialQandABtn->Position() + Vec3{0, -0.07f, 0}, m_HintObjArr);
}

void UIHeroInfoStarUpgradeDetails::OnClickPreviewBtn() {
    Taps::PlayConfirm();
    if (!m_HintLabelPrefab || !m_HintStarPrefab || !m_PreviewBtn) return;
    CheckIsCurrShowHint();
    std::vector<Ref<Node>> lines;
    const Ref<Node> title =
        HeroInfoHints::Line("[b]" + Format::GetTextData(kPreviewTitle) + "[/b]", 600, 20, Color::Black());
    if (!title) return;
    lines.push_back(title);
    // Starts at 2, with one line for each star up to the top. The hint opens only if each line
    // could be built.
    for (int stars = 2; stars <= kFullStars; ++stars) {
        const Ref<Node> node = m_HintStarPrefab->Clone();
        const Ref<HintStarUpgradeItem> line = node->GetComponent<HintStarUpgradeItem>();
        if (!line) return;
        line->SetUp();
        line->DetectSelectHeroByID(m_SelectHeroID, stars);
        node->SetActive(true);
        lines.push_back(node);
    }
    m_HintObjArr = lines;
    m_IsCurrShowHint = true;
    HeroInfoHints::Pop(m_PreviewBtn->Position() + Vec3{0.12f, -0.15f, 0}, lines);
}

void UIHeroInfoStarUpgradeDetails::ScrollViewReposition() {
    // The rows are laid out first, so that the scroll view returns to the start of the table as it
    // now stands.
    if (m_Table) m_Table->Reposition();
    if (m_ScrollView) m_ScrollView->ResetPosition();
}
