/*
 * Loads saved presets into the ship rows, shows which preset is selected and explains the ship
 * limit in a hint. Opening the preset list sets the slots to saving or loading; a click on an
 * index button then passes on the preset's captains and fills the rows through
 * RefreshRecordAllShipListInfo. The preset in use is held in m_RecordSaveSlotInfo, and
 * DetectSaveIndexBtn compares it with the rows to drop the highlight once they differ. Slot
 * numbers start at 1 while the button lists start at 0, and number 0 stands for no selection.
 */
#include <algorithm>
#include <charconv>

#include "client/captains/HeroInfoMgr.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/fleet/formation/FormatInfoMgr.h"
#include "client/fleet/formation/UIFormatInfoFormatPage.h"
#include "client/fleet/formation/UIFormatInfoMain.h"
#include "client/fleet/formation/ships/UIFormatInfoShipItem.h"
#include "client/fleet/formation/ships/UIFormatInfoShipList.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintLabelItem.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/counts/Digit_UIInput.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Table.h"

namespace {

constexpr std::string_view SAVE_INDEX_BTN_CLIECKED_SPRITE_NAME = "btn_blue";
constexpr std::string_view SAVE_INDEX_BTN_NORMAL_SPRITE_NAME = "btn_gray";
constexpr std::string_view SAVE_OR_LOAD_TROOP_BTN_CLIECKED_SPRITE_NAME = "Btn_CircleBg05";
constexpr std::string_view SAVE_OR_LOAD_TROOP_BTN_NORMAL_SPRITE_NAME = "Btn_CircleBg";
constexpr TextId kNoRecord{962000002};
constexpr TextId kLoaded{201010052};
constexpr TextId kShipsMissing{201010038};
constexpr TextId kShipLimit{101000032};
constexpr TextId kBuildingBase{206000077};
constexpr TextId kExtra{201010054};
constexpr TextId kCapacity{206000009};
constexpr TextId kBonus{206000032};
constexpr TextId kFirstCaptain{100006006};
constexpr TextId kSecondCaptain{100006007};
constexpr TextId kLimitNote{201010041};
constexpr int kCommandCentre = 101;
constexpr float kHintWidth = 480;
constexpr int kHintFontSize = 20;

}  // namespace

void UIFormatInfoShipList::OnClickSaveTroopBtn() {
    OpenPresets(true);
}

void UIFormatInfoShipList::OnClickLoadTroopBtn() {
    OpenPresets(false);
}

// Common path of the save and load buttons, which differ only in the slot status and in which
// button is lit. Without the page or its animator it stops before the slide, so slots and buttons
// keep their looks.
void UIFormatInfoShipList::OpenPresets(bool saving) {
    Taps::PlayConfirm();
    CheckIsCurrShowHint();
    m_OnSetFormatPageCallBack(ShowStatus::SAVE, HeroOrderType::NULL_, true, false);
    const Ref<UIFormatInfoFormatPage> page = UIFormatInfoFormatPage::Instance;
    if (!page || !page->Animator()) return;
    page->Slide("HeroListOut", "HeroListIn");
    // OnClickSaveIndexBtn passes these two names in the opposite order to undo this slide; the
    // pair must be kept in step.
    page->Slide("SaveListIn", "SaveListOut");
    OnSetAllSaveSlotItmeStatusCallback(saving ? SlotStatus::SAVE : SlotStatus::LOAD);
    ChangeSaveOrLoadTroopBtnSelect(saving, !saving);
}

// Both flags may be false, as when a preset has been picked, which puts both buttons back to
// normal. If either background is missing, neither is changed.
void UIFormatInfoShipList::ChangeSaveOrLoadTroopBtnSelect(bool isSaveSelect, bool isLoadSelect) {
    if (!m_SaveTroopBtnBg || !m_LoadTroopBtnBg) return;
    m_SaveTroopBtnBg->SetSprite(isSaveSelect ? SAVE_OR_LOAD_TROOP_BTN_CLIECKED_SPRITE_NAME
                                             : SAVE_OR_LOAD_TROOP_BTN_NORMAL_SPRITE_NAME);
    m_LoadTroopBtnBg->SetSprite(isLoadSelect ? SAVE_OR_LOAD_TROOP_BTN_CLIECKED_SPRITE_NAME
                                             : SAVE_OR_LOAD_TROOP_BTN_NORMAL_SPRITE_NAME);
}

// Lights the button with this number and sets the others back to normal. Number 2 lights the entry
// at position 1; 0 matches no button and so clears the highlight.
void UIFormatInfoShipList::ChangeSaveIndexBtnSelect(int selectIndex) {
    for (int number = 1; number <= std::ssize(m_SaveIndexBtnBgList); ++number) {
        const Ref<ui::Sprite>& bg = m_SaveIndexBtnBgList.at(number - 1);
        if (number != selectIndex) {
            if (bg) bg->SetSprite(SAVE_INDEX_BTN_NORMAL_SPRITE_NAME);
            continue;
        }
        if (bg) bg->SetSprite(SAVE_INDEX_BTN_CLIECKED_SPRITE_NAME);
        // The backgrounds and the button nodes are separate lists, so the length is checked again
        // before the second is read. The chosen button is also made visible, even if its slot was
        // empty and hidden until now, and the table is laid out again to give it a place.
        if (std::ssize(m_SaveIndexBtnObjList) >= selectIndex) {
            m_SaveIndexBtnObjList.at(selectIndex - 1)->SetActive(true);
            if (m_SaveIndexTable) m_SaveIndexTable->Reposition();
        }
    }
}

// Shows a button for each slot that has a first captain, then checks whether the rows still match
// the loaded preset. A difference in either direction clears the highlight but leaves
// m_RecordSaveSlotInfo in place.
void UIFormatInfoShipList::DetectSaveIndexBtn() {
    if (!m_SaveTroopBtnObj || !m_LoadTroopBtnObj) return;
    m_SaveTroopBtnObj->SetActive(true);
    m_LoadTroopBtnObj->SetActive(true);
    // Hidden first, because the loop below skips absent slots and numbers out of range, whose
    // buttons would otherwise stay visible.
    for (const Ref<Node>& button : m_SaveIndexBtnObjList) button->SetActive(false);
    for (const Maybe<FormatInfoSaveSlotInfo>& slot : FormatInfoMgr::Instance().GetMyAllSaveSlotInfo()) {
        if (!slot || slot->m_Index < 1 || slot->m_Index > std::ssize(m_SaveIndexBtnObjList)) continue;
        m_SaveIndexBtnObjList.at(slot->m_Index - 1)->SetActive(slot->m_FirstHeroID > 0);
    }
    if (m_SaveIndexTable) m_SaveIndexTable->Reposition();

    const Maybe<FormatInfoSaveSlotInfo>& loaded = m_RecordSaveSlotInfo;
    if (m_ShipItemInfoList.empty() || !loaded || !loaded->m_ShipIDArr || !loaded->m_ShipCountArr) return;
    const std::vector<int>& ids = *loaded->m_ShipIDArr;
    const std::vector<int>& counts = *loaded->m_ShipCountArr;
    // Ids and counts are matched by position, so lists of unequal length cannot be compared and
    // the highlight is left alone.
    if (ids.empty() || ids.size() != counts.size()) return;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] <= 0) continue;
        const auto found =
            std::ranges::find_if(m_ShipItemInfoList, [&](const auto& r) { return r && r->m_ID == ids[i]; });
        // The count must be exactly the saved one. A preset of 100 ships that was cut to 60 on
        // loading therefore counts as different too, and loses its highlight here.
        if (found == m_ShipItemInfoList.end() || (*found)->m_SelectNum != counts[i]) ChangeSaveIndexBtnSelect(0);
    }
    // The loop above sees only ships named in the preset. This one finds ships chosen on top of
    // it, which also make the selection a different one.
    for (const auto& record : m_ShipItemInfoList) {
        if (!record || record->m_SelectNum < 1) continue;
        if (std::ranges::find(ids, record->m_ID) == ids.end()) return ChangeSaveIndexBtnSelect(0);
    }
}

void UIFormatInfoShipList::OnClickSaveIndexBtn(Ref<Node> btn) {
    Taps::PlayConfirm();
    CheckIsCurrShowHint();
    ChangeSaveOrLoadTroopBtnSelect(false, false);
    const Ref<UIFormatInfoFormatPage> page = UIFormatInfoFormatPage::Instance;
    if (!page || !page->Animator()) return;
    page->Slide("SaveListOut", "SaveListIn");
    int slot = 0;
    const std::string& name = btn->Name();
    // The slot number is read from the leading digits of the button's node name: "3" gives slot 3.
    // A name without leading digits leaves 0, which lights no button, so renaming these nodes
    // breaks the choice.
    std::from_chars(name.data(), name.data() + name.size(), slot);
    ChangeSaveIndexBtnSelect(slot);
    m_RecordSaveSlotInfo = FormatInfoMgr::GetRecordFormatTroopSaveSlot(slot);
    if (!m_RecordSaveSlotInfo) return Msg::Show(kNoRecord);
    // Ends without touching captains or rows. The button is already lit and the preset already
    // recorded by then.
    if (!FormatInfoMgr::Instance().CheckIsSaveSlotIdleHeroOK(m_RecordSaveSlotInfo)) return;
    OnSetRecordHeroIDBySaveRecordCallback(m_RecordSaveSlotInfo->m_FirstHeroID, m_RecordSaveSlotInfo->m_SecondHeroID);
    // A copy, because RefreshRecordAllShipListInfo assigns m_RecordSaveSlotInfo anew while it
    // works.
    const FormatInfoSaveSlotInfo preset = *m_RecordSaveSlotInfo;
    RefreshRecordAllShipListInfo(preset.m_Index, preset.m_ShipIDArr, preset.m_ShipCountArr);
}

void UIFormatInfoShipList::RefreshRecordAllShipListInfo(int saveIndex, Maybe<std::vector<int>> shipIDArr,
                                                        Maybe<std::vector<int>> shipCountArr) {
    // A preset without ship lists leaves the rows alone; one with empty lists clears them.
    if (!shipIDArr || !shipCountArr) return;
    // With every ship away there are no rows to fill: the preset says that its ships are missing or busy, as it does
    // when some of them are.
    if (m_ShipItemList.empty()) return Msg::Show(kShipsMissing);
    // Cleared in full before filling, so that ships missing from the preset do not keep an earlier
    // count.
    for (std::size_t j = 0; j < m_ShipItemList.size(); ++j) {
        const Ref<UIFormatInfoShipItem>& row = m_ShipItemList.at(j);
        if (!row || !row->GetFormatInfoShipItemInfo()) continue;
        row->GetFormatInfoShipItemInfo()->m_SelectNum = 0;
        row->SetRatio(0);
    }
    m_RecordLoadIndex = saveIndex;
    bool complete = true;
    // Stops at the shorter list, so an id without a count, or a count without an id, is ignored.
    for (std::size_t i = 0; i < shipIDArr->size() && i < shipCountArr->size(); ++i) {
        bool found = false;
        for (std::size_t j = 0; j < m_ShipItemList.size(); ++j) {
            const Ref<UIFormatInfoShipItem>& row = m_ShipItemList.at(j);
            const Shared<FormatInfoShipItemInfo> record = row ? row->GetFormatInfoShipItemInfo() : nullptr;
            if (!record || record->m_ID != shipIDArr->at(i)) continue;
            found = true;
            const int saved = shipCountArr->at(i);
            if (saved <= 0 || record->m_CurrNum <= 0) continue;
            int count = saved;
            // A preset asks for what was saved, but a row can give only what is there. Saved 100
            // with 60 present selects 60, sets the ratio to 1 and marks the preset incomplete;
            // saved 30 selects 30 at a ratio of 0.5.
            if (record->m_CurrNum < saved) {
                count = record->m_CurrNum;
                complete = false;
            }
            record->m_SelectNum = count;
            // The item list gets the same count at the same position, since the check for chosen
            // ships at the end reads that list and not the rows.
            if (j < m_ShipItemInfoList.size() && m_ShipItemInfoList.at(j))
                m_ShipItemInfoList.at(j)->m_SelectNum = count;
            if (const Ref<Digit_UIInput> input = row->DInput_Count()) input->UpdateUIInputValue(true, count);
            row->SetSelectShipCount(count);
            // The number present is above zero here, as smaller ones were skipped above, so the
            // division is defined.
            row->SetRatio(static_cast<float>(count) / static_cast<float>(record->m_CurrNum));
        }
        if (!found) complete = false;
    }
    Msg::Show(complete ? Format::Text(kLoaded, saveIndex) : Format::GetTextData(kShipsMissing));
    m_RecordSaveSlotInfo = FormatInfoMgr::GetRecordFormatTroopSaveSlot(m_RecordLoadIndex);
    RefreshAllShipListInfo(false);
    // Loading over cleared rows must offer Clear again, and an empty preset Fill.
    const bool anyChosen =
        std::ranges::any_of(m_ShipItemInfoList, [](const auto& r) { return r && r->m_SelectNum > 0; });
    SetLeftButtonsStatus(anyChosen ? ButtonStatus::CLEAN : ButtonStatus::MAX);
}

// Splits the ship limit into its sources and shows them as lines in a hint. The lines are built
// first and the window is opened last, so a failure to create a line shows no hint at all.
void UIFormatInfoShipList::OnClickShipQandABtn() {
    Taps::PlayConfirm();
    CheckIsCurrShowHint();
    OnRefreshIsCurrShowHintCallback();
    const HeroInfoMgr& heroes = HeroInfoMgr::Instance();
    struct Numbers {
        int base = 0, capacity = 0, withBuff = 0;
        // True when buffs add something to a captain's own capacity. withBuff already contains
        // that capacity: 500 and 550 give a bonus line of +50, while 500 and 500 give none.
        bool Bonus() const { return withBuff >= capacity && capacity >= 1 && withBuff >= 1 && withBuff > capacity; }
    };
    Numbers first, second;
    heroes.GetHeroTroopCountByHeroID(m_FirstHeroID, first.base, first.capacity, first.withBuff);
    heroes.GetHeroTroopCountByHeroID(m_SecondHeroID, second.base, second.capacity, second.withBuff);
    const int level = SysPluginHome::GetBuildingLV(kCommandCentre);
    const Maybe<BuildData> building = SysPluginHome::GetBuildDataByType(kCommandCentre);
    // What the known sources do not explain. A limit of 2000 with base 800 and captains at 550 and
    // 300 leaves 350, and a remainder below 1 hides its line. The base is taken from the first
    // captain alone, so it is counted once.
    const int extra = m_ShipCountByPlugin - (first.base + first.withBuff + second.withBuff);
    const std::string building_name = building ? Format::GetTextData(TextId{building->m_NameID}) : std::string();
    const auto captainLine = [](TextId heading, TextId place, int value) {
        return "[000000]" + Format::GetTextData(heading) + "(" + Format::GetTextData(place) + ") : +" +
               Format::ValueFormat(value) + "[-]";
    };
    // A line that is not shown is still created and passed to the window, with its node switched
    // off; the order in the list below is the order handed over.
    struct Line {
        std::string text;
        bool shown;
        bool black;
    };
    const std::vector<Line> lines{
        {"[000000]" + Format::Text(kShipLimit, Format::ValueFormat(m_ShipCountByPlugin)) + "[-] \n", true, false},
        {"[000000]" + Format::Text(kBuildingBase, building_name, level) + " : " + Format::ValueFormat(first.base) +
             "[-]",
         true, false},
        {"[000000]" + Format::Fill(Format::GetTextData(kExtra) + " : +{0}", Format::ValueFormat(extra)), extra >= 1,
         false},
        {captainLine(kCapacity, kFirstCaptain, first.capacity), true, false},
        {captainLine(kCapacity, kSecondCaptain, second.capacity), second.capacity >= 1, false},
        {captainLine(kBonus, kFirstCaptain, first.withBuff - first.capacity), first.Bonus(), false},
        {captainLine(kBonus, kSecondCaptain, second.withBuff - second.capacity), second.Bonus(), false},
        {" \n--------------------", true, true},
        {Format::GetTextData(kLimitNote), true, true},
    };
    std::vector<Ref<Node>> items;
    for (const Line& line : lines) {
        const Ref<HintLabelItem> item = HintLabelItem::Create(line.text, kHintWidth);
        if (!item) return;
        item->SetFontSize(kHintFontSize);
        item->Label()->SetColor(line.black ? Color::Black() : Color::White());
        item->GetNode()->SetActive(line.shown);
        items.push_back(item->GetNode());
    }
    m_HintObjArr = items;
    if (UIFormatInfoMain::Instance) UIFormatInfoMain::Instance->g_IsCurrShowHint = true;
    const Ref<PopWindowManager> pop = PopWindowManager::instance;
    if (!pop || !pop->hintWindow || !m_ShipQandABtn) return;
    // Placed slightly above the button's own position.
    pop->hintWindow->PopUp(m_ShipQandABtn->Position() + Vec3{0, 0.05f, 0}, items, ui::Pivot::Left, false);
}
