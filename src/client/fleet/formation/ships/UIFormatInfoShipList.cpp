/*
 * Builds the ship page's rows from the player's ship records, holds the chosen counts within the
 * limits and composes the troop from what is left. Set-up sorts copies of the records and clones
 * the rows; each later change goes through RefreshAllShipListInfo, which takes the records back
 * from the rows, totals them and refills the troop arrays. Records and rows are paired by index,
 * and m_SelectIndexList points into the record list, so rebuilding that list makes the indexes
 * stale. The order and the captains should be set before SetUp, because sorting, the ship cap and
 * the march time read them.
 */
#include "client/fleet/formation/ships/UIFormatInfoShipList.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "client/captains/HeroInfoMgr.h"
#include "client/content/loading/ResourcesLoader.h"
#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/records/FreeGoInfo.h"
#include "client/fleet/formation/FormatInfoMgr.h"
#include "client/fleet/formation/UIFormatInfoMain.h"
#include "client/fleet/formation/ships/UIFormatInfoShipItem.h"
#include "client/fleet/rally/RallyInfoMgr.h"
#include "client/fleet/reinforce/ReinforceInfoMgr.h"
#include "client/fleet/troops/UITroopInfoMain.h"
#include "client/guild/territory/GuildBuildingUIManager.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/counts/Digit_UIInput.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UIFormatInfoShipList);

namespace {

constexpr std::string_view kRowTemplate = "UI/FormatInfo/FormatInfoShipItem";
constexpr TextId kNoShips{201010024};
constexpr TextId kApHint{201010015};
constexpr TextId kMax{201010023};
constexpr TextId kClean{201010022};
constexpr TextId kMarch{201010003};
constexpr TextId kNothingChosen{201010025};
constexpr TextId kHunterMatch{955000065};

// Supporting a league planet sorts like mining unless a guild building is under construction. This
// widens the sort order alone: the load limit in DetectNormalShipCount tests for GO_MINING itself.
bool IsMiningSort(const FreeGoInfo& order) {
    if (order.m_FreeGoState == FreeGoState::GO_MINING) return true;
    return order.m_FreeGoState == FreeGoState::GO_SUPPORT && order.m_TargetObjectType == ObjectType::LEAGUE_PLANET &&
           !GuildBuildingUIManager::Instance().CheckIsGuildBuildingUnderConstruct();
}

}  // namespace

// Gives -1 when no order is set, so callers can compare states without a null check of their own.
int UIFormatInfoShipList::State() const {
    return m_SelectFreeGoInfo ? static_cast<int>(m_SelectFreeGoInfo->m_FreeGoState) : -1;
}

int UIFormatInfoShipList::TargetType() const {
    return m_SelectFreeGoInfo ? static_cast<int>(m_SelectFreeGoInfo->m_TargetObjectType) : -1;
}

void UIFormatInfoShipList::CheckIsCurrShowHint() {
    UIFormatInfoMain::CloseHint();
}

void UIFormatInfoShipList::OnDisabled() {
    CheckIsCurrShowHint();
    FormatInfoMgr::Instance().InitHeroIDbyShipCount();
}

// Drops the rally record that the other overload may have stored, so a target and a record from
// different rallies do not mix.
void UIFormatInfoShipList::SetRallyInfo(int64_t targetID, RallyTimeType timeType) {
    m_SelectRallyInfo.Reset();
    m_RallyTargetID = targetID;
    m_RallyTimeType = timeType;
}

// Zeroing the recommended count is what makes DetectNormalShipCount ask the model for a new cap.
// Without it the cap of the former captains would stay in force.
void UIFormatInfoShipList::SetSelectHeroID(int firstHeroID, int secondHeroID) {
    m_FirstHeroID = firstHeroID;
    m_SecondHeroID = secondHeroID;
    m_RecommendShipCount = 0;
}

// Set-up

void UIFormatInfoShipList::SetUp() {
    if (!Instance) Instance = this;
    FindParts();
    MakeButtons();
    SysPluginShip::GetShipBuffData();
    FormatInfoMgr::Instance().DetectShipItemUnitLoadCountMap(m_FirstHeroID, m_SecondHeroID);
    ShowPower();
    if (m_NotEnoughLabel) {
        m_NotEnoughLabel->SetText(Format::GetTextData(kNoShips));
        m_NotEnoughLabel->GetNode()->SetActive(false);
    }
    DetectMarchBtnTroopTotalTime();
    SetScrollView();
    SetLeftButtonsStatus(ButtonStatus::CLEAN);
}

void UIFormatInfoShipList::FindParts() {
    m_TotalPowerLabel = Find<ui::Label>("TopArea/TotalPowerLabel");
    m_HeroPowerLabel = Find<ui::Label>("TopArea/HeroPowerLabel");
    m_NotEnoughLabel = Find<ui::Label>("MidArea/ShipCountNotEnoughLabel");
    m_ShipQandABtn = Find("MidArea/ShipQandABtn");
    m_SummaryGrid = Find<ui::Table>("MidArea/SummaryGrid");
    m_NormalShipCountObj = Find("MidArea/SummaryGrid/NormalShipCount");
    m_NormalShipCountLabel = Find<ui::Label>("MidArea/SummaryGrid/NormalShipCount/NormalShipCountLabel");
    m_APCostObj = Find("MidArea/SummaryGrid/APCost");
    m_APCostHintLabel = Find<ui::Label>("MidArea/SummaryGrid/APCost/APCostHintLabel");
    m_APCostLabel = Find<ui::Label>("MidArea/SummaryGrid/APCost/APCostLabel");
    m_LoadCountObj = Find("MidArea/SummaryGrid/LoadCount");
    m_LoadCountLabel = Find<ui::Label>("MidArea/SummaryGrid/LoadCount/LoadCountLabel");
    m_RallyShipCountObj = Find("MidArea/SummaryGrid/RallyShipCount");
    m_RallyShipCountLabel = Find<ui::Label>("MidArea/SummaryGrid/RallyShipCount/RallyShipCountLabel");
    m_ReinforceShipCountObj = Find("MidArea/SummaryGrid/ReinforceShipCount");
    m_ReinforceShipCountLabel = Find<ui::Label>("MidArea/SummaryGrid/ReinforceShipCount/ReinforceShipCountLabel");
    m_MarchHintLabel = Find<ui::Label>("BottomArea/MarchHint/MarchHintLabel");
    if (m_APCostHintLabel) m_APCostHintLabel->SetText(Format::GetTextData(kApHint));

    m_SaveTroopBtnObj = Find("RightArea/Btns/SaveTroopBtn");
    m_LoadTroopBtnObj = Find("RightArea/Btns/LoadTroopBtn");
    m_SaveTroopBtnBg = Find<ui::Sprite>("RightArea/Btns/SaveTroopBtn/Bg");
    m_LoadTroopBtnBg = Find<ui::Sprite>("RightArea/Btns/LoadTroopBtn/Bg");
    if (m_SaveTroopBtnObj) ui::Listen(m_SaveTroopBtnObj).click = {this, &UIFormatInfoShipList::OnClickSaveTroopBtn};
    if (m_LoadTroopBtnObj) ui::Listen(m_LoadTroopBtnObj).click = {this, &UIFormatInfoShipList::OnClickLoadTroopBtn};
    m_SaveIndexTable = Find<ui::Table>("RightArea/SaveIndexTable");
    // Emptied first so that a second set-up does not append the same buttons again.
    m_SaveIndexBtnObjList.clear();
    m_SaveIndexBtnBgList.clear();
    for (int i = 1; i <= MAX_SAVE_INDEX_ITEM_COUNT; ++i) {
        const Ref<Node> button = Find("RightArea/SaveIndexTable/" + std::to_string(i));
        // A missing button is skipped in both lists, so they stay parallel. A position equals the
        // button's number minus one only while no earlier button is missing.
        if (!button) continue;
        ui::Listen(button).click = {this, &UIFormatInfoShipList::OnClickSaveIndexBtn};
        button->SetActive(false);
        m_SaveIndexBtnObjList.push_back(button);
        m_SaveIndexBtnBgList.push_back(button->Find<ui::Sprite>("Bg"));
    }

    m_ShipGrid = Find<ui::Grid>("MidArea/Ships/ScrollView/Grid");
    m_ShipItemList.clear();
    m_ShipItemPrefab = ResourcesLoader::Instance()->GetAssetObject<Node>(kRowTemplate);
    if (m_ShipQandABtn) ui::Listen(m_ShipQandABtn).click = {this, &UIFormatInfoShipList::OnClickShipQandABtn};
}

void UIFormatInfoShipList::MakeButtons() {
    // The holder is looked up on every call, but a button already found is left as it is, so its
    // click action is set up once. The texts below are written again each time.
    const auto make = [this](const char* holder, Ref<Node>& object, Ref<UniversalButton>& button, Action<> onClick) {
        object = Find(std::string("BottomArea/Btns/") + holder);
        if (!object || button) return;
        if (!(button = object->Find<UniversalButton>("UniversalButton"))) return;
        button->SetUp(ButtonEnum::BLUE, std::move(onClick));
        button->GetNode()->SetActive(true);
    };
    make("MaxBtn", m_MaxBtnObj, m_MaxBtn, {this, &UIFormatInfoShipList::OnClickMaxBtn});
    make("CleanBtn", m_CleanBtnObj, m_CleanBtn, {this, &UIFormatInfoShipList::OnClickCleanBtn});
    make("MarchBtn", m_MarchBtnObj, m_MarchBtn, {this, &UIFormatInfoShipList::OnClickMarchBtn});
    make("HunterBtn", m_HunterBtnObj, m_HunterBtn, {this, &UIFormatInfoShipList::OnClickHunterBtn});
    if (m_MaxBtn) m_MaxBtn->ShowText(Format::GetTextData(kMax));
    if (m_CleanBtn) m_CleanBtn->ShowText(Format::GetTextData(kClean));
    if (m_MarchBtn) m_MarchBtn->ShowIconTextTime(Format::GetTextData(kMarch), m_TroopTimeText);
    if (m_HunterBtn) m_HunterBtn->ShowText(Format::GetTextData(kHunterMatch));
}

// Clones one row per ship of GetMyShipCount and pairs it with the sorted record at the same
// position. The records settle first, the rows are filled from them, and the troop is composed
// last from the resulting counts.
void UIFormatInfoShipList::SetScrollView() {
    if (!m_ShipItemPrefab || !m_ShipGrid) return;
    m_ShipItemList.clear();
    const int count = FormatInfoMgr::GetMyShipCount();
    m_ShipItemInfoList.clear();
    for (const FormatInfoShipItemInfo& item : FormatInfoMgr::Instance().GetMyAllShipItemInfo()) {
        // Each record is copied into an object owned by this page, so changing a chosen count here
        // does not write to the list being walked.
        m_ShipItemInfoList.push_back(MakeShared<FormatInfoShipItemInfo>(item));
    }
    // Without records no row is built and the troop is not touched. DetectNormalShipCount returns
    // early too, so on a first set-up the owned count is still 0 and the label below appears.
    if (m_ShipItemInfoList.empty()) {
        DetectSummaryGrid(true);
        return DetectShipCountNotEnoughLabel();
    }
    SortAllShipItemInfo(m_ShipItemInfoList);
    m_RecommendShipCount = 0;
    // Runs while m_ShipItemList is still empty, after the sort and the reset of the recommended
    // count. The loop below then gives each row the count that its record holds by now.
    DetectSummaryGrid(true);

    for (int i = 0; i < count; ++i) {
        const Ref<Node> node = m_ShipItemPrefab->Clone(m_ShipGrid->GetNode());
        node->SetLocalPosition({});
        node->SetLocalScale({1, 1, 1});
        const Ref<UIFormatInfoShipItem> row = node->GetComponent<UIFormatInfoShipItem>();
        row->SetUp();
        row->RegisterOnRefreshAllShipListInfo({this, &UIFormatInfoShipList::RefreshAllShipListInfo});
        // The ship count and the record list come from two calls, so their sizes are not taken to
        // agree. A row past the last record gets no data and stays out of m_ShipItemList.
        if (i >= std::ssize(m_ShipItemInfoList)) continue;
        const Shared<FormatInfoShipItemInfo>& record = m_ShipItemInfoList.at(i);
        row->SetShipItemInfo(record);
        row->ForceUpdateSlider(record->m_SelectNum);
        row->SetupWithInput();
        if (const Ref<Digit_UIInput> input = row->DInput_Count()) {
            input->SetUpMaxVal(record->m_CurrNum);
            input->UpdateUIInputValue(true, record->m_SelectNum);
        }
        row->RegisterDigitInputUpdateValue();
        row->RegisterDigitInputSlider();
        const bool shown = record->m_CurrNum != 0;
        node->SetActive(shown);
        // Records with no ships left get a hidden row that is not listed, so the row list can be
        // shorter than the record list. RefreshAllShipListInfo later rebuilds the records from the
        // listed rows, which lines the two up again.
        if (shown) m_ShipItemList.push_back(row);
    }

    // FillShipArrays below adds nothing to an empty selection and leaves old arrays standing, so
    // the troop is cleared before the indexes of the chosen records are collected.
    ClearTroop();
    for (int i = 0; i < std::ssize(m_ShipItemInfoList); ++i) {
        if (m_ShipItemInfoList.at(i)->m_SelectNum > 0) m_SelectIndexList.push_back(i);
    }
    if (m_ShipQandABtn) m_ShipQandABtn->SetActive(true);
    DetectPower();
    FillShipArrays();
    DetectSaveIndexBtn();
    DetectRightButtons();
    m_ShipGrid->Reposition();
    const bool anyChosen = std::ranges::any_of(m_ShipItemList, [](const Ref<UIFormatInfoShipItem>& row) {
        return row->GetFormatInfoShipItemInfo() && row->GetFormatInfoShipItemInfo()->m_SelectNum > 0;
    });
    if (!anyChosen) DetectShipCountNotEnoughLabel();
}

// Sorts the records from the highest key to the lowest, which also decides who keeps ships when
// DetectNormalShipCount trims, since it counts from the front. Without an order the list stays as
// it came. Records with equal keys may end up in either order, as the sort is not stable.
void UIFormatInfoShipList::SortAllShipItemInfo(Records& records) const {
    if (!m_SelectFreeGoInfo) return;
    if (IsMiningSort(*m_SelectFreeGoInfo)) {
        const auto& loads = FormatInfoMgr::Instance().g_ShipItemUnitLoadCountMap();
        if (!loads) return;
        // Every record needs a known unit load, because the key reads it with at(), which fails on
        // a missing entry. If one is missing, the whole list stays unsorted.
        for (const auto& record : records) {
            if (!loads->contains(record->m_DataID)) return;
        }
        // Unit load weighs most, then quality, then ship type. With a load of 2.5, quality 3 and
        // type 2 the key is 2 + (250 + 30) = 282.
        const auto key = [&](const Shared<FormatInfoShipItemInfo>& record) {
            return static_cast<float>(record->m_ShipType) +
                   (loads->at(record->m_DataID) * 100 + static_cast<float>(record->m_Quality * 10));
        };
        std::ranges::sort(records, [&](const auto& a, const auto& b) { return key(a) > key(b); });
        return;
    }
    // Quality outweighs the rest unless the module powers differ by 100 or more in sum. Powers of
    // 5, 6 and 7 give 18 * 10 + 4 = 184; with quality 3 and type 2 the key is 184 + 3000 - 2 =
    // 3182. A data row with ID 0 counts as power 4. A higher type lowers the key here, while it
    // raises it in the mining sort.
    const auto key = [](const Shared<FormatInfoShipItemInfo>& record) {
        const Designer_NewShipData& row = DataTableManager::GetNewShipData(record->m_DataID);
        const int power = row.ID == 0 ? 4
                                      : (FormatInfoMgr::GetShipPower(row.BaseModuleSlot1) +
                                         FormatInfoMgr::GetShipPower(row.BaseModuleSlot2) +
                                         FormatInfoMgr::GetShipPower(row.BaseModuleSlot3)) *
                                                10 +
                                            4;
        return power + record->m_Quality * 1000 - record->m_ShipType;
    };
    std::ranges::sort(records, [&](const auto& a, const auto& b) { return key(a) > key(b); });
}

// Refresh and counts

void UIFormatInfoShipList::RefreshAllShipListInfo(bool isSelectEmptyShip) {
    m_NormalSelectShipCount = 0;
    m_ShipItemInfoList.clear();
    for (const Ref<UIFormatInfoShipItem>& row : m_ShipItemList) {
        if (row) m_ShipItemInfoList.push_back(row->GetFormatInfoShipItemInfo());
    }
    ClearTroop();
    TakeSelected(isSelectEmptyShip);
    DetectSummaryGrid(false);
    DetectPower();
    // The indexes were taken before the summary step, but the counts are read here, after it, so
    // the arrays carry the counts as they stand once limits have been applied.
    FillShipArrays();
    // With nothing selected both arrays are unset and the listener is not told. That is why the
    // max and clean buttons pass true: counts of 0 then still reach it.
    if (m_ShipIDArr && m_ShipCountArr) OnSetShipIDArrOrCountArrCallback(*m_ShipIDArr, *m_ShipCountArr);
    DetectSaveIndexBtn();
    DetectMarchBtnTroopTotalTime();
    // Counted afresh from the rows, because the march button's state right below depends on this
    // number. The march time has to be worked out before that as well, since its text goes on the
    // button.
    m_NormalSelectShipCount = ChosenShips();
    DetectShipCountMarchBtnCtrl();
}

int UIFormatInfoShipList::ChosenShips() const {
    int chosen = 0;
    for (const Ref<UIFormatInfoShipItem>& row : m_ShipItemList) {
        const auto& record = row ? row->GetFormatInfoShipItemInfo() : Shared<FormatInfoShipItemInfo>{};
        if (record && record->m_SelectNum > 0) chosen += record->m_SelectNum;
    }
    return chosen;
}

// Empties the captains along with the ships. RefreshAllHeroListInfo must run again before the
// troop is used.
void UIFormatInfoShipList::ClearTroop() {
    m_ShipCount = 0;
    m_ShipIDArr.Reset();
    m_ShipCountArr.Reset();
    m_HeroCount = 0;
    m_HeroIDArr.Reset();
    m_SelectIndexList.clear();
}

// Adds to m_NormalSelectShipCount without resetting it, so the caller zeroes it first. Missing
// records are passed over.
void UIFormatInfoShipList::TakeSelected(bool isSelectEmptyShip) {
    for (int i = 0; i < std::ssize(m_ShipItemInfoList); ++i) {
        const auto& record = m_ShipItemInfoList.at(i);
        if (!record) continue;
        m_NormalSelectShipCount += record->m_SelectNum;
        if (isSelectEmptyShip ? record->m_SelectNum >= 0 : record->m_SelectNum >= 1) m_SelectIndexList.push_back(i);
    }
}

// Entries at the same position in the two arrays describe the same ship. The indexes must have
// been collected from the current m_ShipItemInfoList, and an empty selection leaves the arrays as
// they were.
void UIFormatInfoShipList::FillShipArrays() {
    if (m_SelectIndexList.empty()) return;
    m_ShipCount = static_cast<int>(m_SelectIndexList.size());
    std::vector<int> ids, counts;
    for (const int index : m_SelectIndexList) {
        ids.push_back(m_ShipItemInfoList.at(index)->m_ID);
        counts.push_back(m_ShipItemInfoList.at(index)->m_SelectNum);
    }
    m_ShipIDArr = std::move(ids);
    m_ShipCountArr = std::move(counts);
}

// An ID below 1 means that no captain is chosen. A second captain without a first moves to the
// front, and with neither the array is set but empty.
void UIFormatInfoShipList::RefreshAllHeroListInfo() {
    std::vector<int> ids;
    if (m_FirstHeroID >= 1) ids.push_back(m_FirstHeroID);
    if (m_SecondHeroID > 0) ids.push_back(m_SecondHeroID);
    m_HeroCount = static_cast<int>(ids.size());
    m_HeroIDArr = std::move(ids);
}

void UIFormatInfoShipList::GetTroopInfoTest(int& shipCount, Maybe<std::vector<int>>& shipIDArr,
                                            Maybe<std::vector<int>>& shipCountArr, int& heroCount,
                                            Maybe<std::vector<int>>& heroIDArr) const {
    shipCount = m_ShipCount;
    shipIDArr = m_ShipIDArr;
    shipCountArr = m_ShipCountArr;
    heroCount = m_HeroCount;
    heroIDArr = m_HeroIDArr;
}

// Works out the ship cap, then walks the records in order, adding up ships and, when mining, load.
// The first record to reach a limit is cut to fit and the walk ends. The owned count therefore
// covers just the records reached; DetectShipCountNotEnoughLabel and SetLeftButtonsStatus ask only
// whether it is at least 1.
void UIFormatInfoShipList::DetectNormalShipCount(bool isFirstDetect) {
    if (m_ShipItemInfoList.empty()) return;
    FormatInfoMgr& model = FormatInfoMgr::Instance();
    m_NormalSelectShipCount = 0;
    m_NormalOwnAllShipCount = 0;
    // 0 means not yet asked. Any other value is kept until SetSelectHeroID, InitRecommendShipCount
    // or SetScrollView resets it.
    if (m_RecommendShipCount == 0)
        m_RecommendShipCount = model.GetNormalMaxShipCount(m_FirstHeroID, m_SecondHeroID, m_ShipCountByPlugin);

    const int state = State();
    // Joining others is limited by the room left as well as by the captains. With a maximum of 100
    // and 40 ships already there, 60 remain; a recommended count of 50 makes the cap 50, one of 80
    // makes it 60.
    if (state == FreeGoState::GO_SUPPORT || state == FreeGoState::GO_RALLY_JOIN) {
        const bool rally = state == FreeGoState::GO_RALLY_JOIN;
        int room =
            rally ? m_RallyMaxShipCount - m_RallyStartShipCount : m_ReinforceMaxShipCount - m_ReinforceStartShipCount;
        // With a rally ID of 0 one ship is held back, so a room of 60 becomes 59. A room of 1 is
        // left alone, as it would otherwise drop to 0.
        if (rally && room >= 2 && m_SelectFreeGoInfo->m_RallyID == 0) --room;
        m_NormalMaxShipCount = room < 0 ? 0 : std::min(room, m_RecommendShipCount);
    } else {
        m_NormalMaxShipCount = m_RecommendShipCount;
    }

    const bool mining = state == FreeGoState::GO_MINING;
    if (mining) {
        // The model takes plain records, so copies are passed and just the unit load is written
        // back. The pairing is by position.
        std::vector<FormatInfoShipItemInfo> plain;
        for (const auto& record : m_ShipItemInfoList) plain.push_back(*record);
        model.UpdateMyAllShipItemInfoUnitLoad(plain);
        for (std::size_t i = 0; i < plain.size(); ++i) m_ShipItemInfoList.at(i)->m_UnitLoad = plain.at(i).m_UnitLoad;
    }
    m_NormalSelectShipLoad = 0;
    m_NormalTotalShipLoad = model.g_SelectMiningLord;
    // Takes the ships away from every record from the given index on, and from its row if there is
    // one. The two lists can differ in length, hence the separate check.
    const auto zeroFrom = [this](std::size_t from) {
        for (std::size_t j = from; j < m_ShipItemInfoList.size(); ++j) {
            m_ShipItemInfoList.at(j)->m_SelectNum = 0;
            if (j < m_ShipItemList.size() && m_ShipItemList.at(j)) {
                m_ShipItemList.at(j)->SetSelectShipCount(0);
                m_ShipItemList.at(j)->SetRatio(0);
            }
        }
    };
    // Shows a record's count on its row. The ratio is the chosen share, 0.25 for 30 of 120 ships;
    // the lower bound of 1 avoids dividing by 0 when none are owned.
    const auto follow = [this](std::size_t i) {
        const auto& record = m_ShipItemInfoList.at(i);
        const Ref<UIFormatInfoShipItem>& row = m_ShipItemList.at(i);
        row->SetSelectShipCount(record->m_SelectNum);
        row->SetRatio(static_cast<float>(record->m_SelectNum) / static_cast<float>(std::max(record->m_CurrNum, 1)));
    };

    for (std::size_t i = 0; i < m_ShipItemInfoList.size(); ++i) {
        const Shared<FormatInfoShipItemInfo>& record = m_ShipItemInfoList.at(i);
        if (!record) continue;
        m_NormalOwnAllShipCount += record->m_CurrNum;
        bool counted = false;
        const auto total = static_cast<float>(m_NormalTotalShipLoad);
        // Once m_IsDetectMiningLord is set, this step is skipped and the ship cap alone trims the
        // counts, so the player may choose more than the load needs.
        if (mining && record->m_CurrNum >= 1 && m_NormalSelectShipLoad < total && !m_IsDetectMiningLord) {
            // The first pass tries all the ships owned, to fill the troop by itself; later passes
            // take the number chosen.
            const int k = isFirstDetect ? record->m_CurrNum : record->m_SelectNum;
            if (m_NormalSelectShipLoad + static_cast<float>(k) * record->m_UnitLoad <= total) {
                m_NormalSelectShipLoad += static_cast<float>(k) * record->m_UnitLoad;
                if (isFirstDetect) record->m_SelectNum = record->m_CurrNum;
            } else {
                const float before = m_NormalSelectShipLoad;
                m_NormalSelectShipLoad = total;
                if (record->m_UnitLoad > 0) {
                    // Rounds up so that the rest is carried whole. With a total of 1000, 700 taken
                    // and a unit load of 40, the 300 left need 7.5 and so 8 ships. The load sum
                    // was already set to the total, not to the 1020 these could hold.
                    const int c = engine::ToInt(std::ceil((total - before) / record->m_UnitLoad));
                    if (c >= 1 && c <= record->m_CurrNum) record->m_SelectNum = c;
                    m_NormalSelectShipCount += record->m_SelectNum;
                    // Keeps the line after this block from adding the same record a second time.
                    counted = true;
                }
            }
        }
        if (!counted) m_NormalSelectShipCount += record->m_SelectNum;

        // The ship cap is tested before the load, so it wins when one record reaches both. Under a
        // cap of 100, 80 ships plus 50 make 130, so 30 are taken back and this record keeps 20. As
        // the sum fitted before this record, the excess cannot be larger than its own count unless
        // the cap is negative.
        if (m_NormalSelectShipCount > m_NormalMaxShipCount) {
            m_IsFull = true;
            m_NormalMoreShipCount = m_NormalSelectShipCount - m_NormalMaxShipCount;
            if (m_NormalMoreShipCount <= record->m_SelectNum) {
                record->m_SelectNum -= m_NormalMoreShipCount;
                m_NormalSelectShipCount -= m_NormalMoreShipCount;
                if (i >= m_ShipItemList.size()) break;
                follow(i);
                zeroFrom(i + 1);
            }
            break;
        }
        if (mining && !m_IsDetectMiningLord && total > 0 && m_NormalSelectShipLoad > 0 &&
            m_NormalSelectShipLoad >= total) {
            m_IsFull = false;
            if (i < m_ShipItemList.size()) {
                // Set only when the record has a row, so a pass over records alone leaves the load
                // limit active for the next pass.
                m_IsDetectMiningLord = true;
                follow(i);
                if (const Ref<Digit_UIInput> input = m_ShipItemList.at(i)->DInput_Count()) {
                    input->UpdateUIInputValue(true, record->m_SelectNum);
                }
            }
            zeroFrom(i + 1);
            break;
        }
        m_IsFull = false;
    }

    // Hands the outcome to the rows after the walk, whichever way it ended, so that they all get
    // the same cap and total.
    for (std::size_t i = 0; i < m_ShipItemList.size() && i < m_ShipItemInfoList.size(); ++i) {
        const Ref<UIFormatInfoShipItem>& row = m_ShipItemList.at(i);
        if (!row || !m_ShipItemInfoList.at(i)) continue;
        row->SetIsFull(m_IsFull);
        row->SetNormalMaxShipCount(m_NormalMaxShipCount);
        row->SetTotalMaxShipCount(m_NormalSelectShipCount);
    }
}

// The buttons

void UIFormatInfoShipList::DetectMarchBtnTroopTotalTime() {
    if (!m_MarchBtn || !UITroopInfoMain::instance) return;
    RefreshAllHeroListInfo();
    static const std::vector<int> kNone;
    m_TroopTime = FormatInfoMgr::DetectMarchTime(m_SelectFreeGoInfo.Get(), m_ShipCount, m_ShipIDArr.Or(kNone),
                                                 m_ShipCountArr.Or(kNone), m_HeroCount, m_HeroIDArr.Or(kNone));
    m_TroopTimeText = Format::ConvertToTimeFormat(m_TroopTime);
    m_MarchBtn->ShowIconTextTime(Format::GetTextData(kMarch), m_TroopTimeText);
}

// Goes by the ships chosen, unlike DetectShipCountNotEnoughLabel, which goes by the ships owned
// and so leaves the button blue when ships are at hand but none is picked.
void UIFormatInfoShipList::DetectShipCountMarchBtnCtrl() {
    if (!m_MarchBtn) return;
    if (m_NormalSelectShipCount < 1) {
        m_MarchBtn->SetStatus(ButtonEnum::GRAY);
        m_MarchBtn->ShowText(Format::GetTextData(kNothingChosen));
    } else {
        m_MarchBtn->SetStatus(ButtonEnum::BLUE);
        m_MarchBtn->ShowIconTextTime(Format::GetTextData(kMarch), m_TroopTimeText);
    }
}

void UIFormatInfoShipList::DetectShipCountNotEnoughLabel() {
    const bool none = m_NormalOwnAllShipCount < 1;
    if (m_NotEnoughLabel) m_NotEnoughLabel->GetNode()->SetActive(none);
    // With no ship to send there is nothing to clear.
    if (m_CleanBtn) m_CleanBtn->SetStatus(none ? ButtonEnum::GRAY : ButtonEnum::BLUE);
    if (!m_MarchBtn) return;
    m_MarchBtn->SetStatus(none ? ButtonEnum::GRAY : ButtonEnum::BLUE);
    if (none) {
        m_MarchBtn->ShowText(Format::GetTextData(kNothingChosen));
    } else {
        m_MarchBtn->ShowIconTextTime(Format::GetTextData(kMarch), m_TroopTimeText);
    }
}

// In camp the hunter button takes the place of the march button, so no march time is needed.
void UIFormatInfoShipList::DetectRightButtons() {
    if (State() == FreeGoState::IN_CAMP) return SetRightButtonsStatus(ButtonStatus::HUNTER);
    SetRightButtonsStatus(ButtonStatus::MARCH);
    DetectMarchBtnTroopTotalTime();
}

// Shows one of the two buttons and hides the other; any other status changes nothing.
void UIFormatInfoShipList::SetRightButtonsStatus(ButtonStatus status) {
    if (status != ButtonStatus::MARCH && status != ButtonStatus::HUNTER) return;
    if (m_MarchBtnObj) m_MarchBtnObj->SetActive(status == ButtonStatus::MARCH);
    if (m_HunterBtnObj) m_HunterBtnObj->SetActive(status == ButtonStatus::HUNTER);
}

// The max and clean buttons take turns. A request for max is ignored while no ship is owned, so
// the clean button stays in place.
void UIFormatInfoShipList::SetLeftButtonsStatus(ButtonStatus status) {
    if (status == ButtonStatus::CLEAN) {
        if (m_CleanBtnObj) m_CleanBtnObj->SetActive(true);
        if (m_MaxBtnObj) m_MaxBtnObj->SetActive(false);
    } else if (status == ButtonStatus::MAX && m_NormalOwnAllShipCount >= 1) {
        if (m_MaxBtnObj) m_MaxBtnObj->SetActive(true);
        if (m_CleanBtnObj) m_CleanBtnObj->SetActive(false);
    }
}

void UIFormatInfoShipList::OnClickMaxBtn() {
    CheckIsCurrShowHint();
    for (const Ref<UIFormatInfoShipItem>& row : m_ShipItemList) {
        if (row) row->SetMaxShipCount();
    }
    // The rows must be changed before this call, because the troop is read back from them.
    RefreshAllShipListInfo(true);
    // The refresh clears the captains and restores them only if the march time could be worked
    // out, so they are filled in again here.
    RefreshAllHeroListInfo();
    SetLeftButtonsStatus(ButtonStatus::CLEAN);
    ChangeSaveIndexBtnSelect(0);
}

// Mirrors OnClickMaxBtn with the rows at their minimum. The button switches to max only if ships
// are owned.
void UIFormatInfoShipList::OnClickCleanBtn() {
    CheckIsCurrShowHint();
    for (const Ref<UIFormatInfoShipItem>& row : m_ShipItemList) {
        if (row) row->SetMinShipCount();
    }
    RefreshAllShipListInfo(true);
    RefreshAllHeroListInfo();
    SetLeftButtonsStatus(ButtonStatus::MAX);
    ChangeSaveIndexBtnSelect(0);
}
