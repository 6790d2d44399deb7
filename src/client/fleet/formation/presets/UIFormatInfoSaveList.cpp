/*
 * Shows the preset slots of the formation window and passes messages between their rows and
 * whoever registered the list's callbacks. InitSaveList finds the widgets and the row prefab;
 * SetSaveSlotInfoList then turns records into rows, reusing those it has and cloning more when
 * needed. The current captains and ships are kept here and copied into the rows, so a tapped row
 * can store them without asking the list. Events travel the other way, from a row through the list
 * to an outer callback. InitSaveList has to run before records arrive, because new rows need the
 * prefab and the table.
 */
#include "client/fleet/formation/presets/UIFormatInfoSaveList.h"

#include <algorithm>

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/TextId.h"
#include "client/fleet/formation/UIFormatInfoFormatPage.h"
#include "client/fleet/formation/UIFormatInfoMain.h"
#include "client/fleet/formation/presets/UIFormatInfoSaveSlotItem.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UIFormatInfoSaveList);

namespace {

constexpr TextId kTitle{201010028};
constexpr TextId kSaveHint{201010029};
constexpr TextId kLoadHint{201010030};

}  // namespace

void UIFormatInfoSaveList::SetUp() {
    // The first list to be set up becomes the shared one; a later list still initialises itself
    // but leaves Instance alone.
    if (!Instance) Instance = this;
    InitSaveList();
}

void UIFormatInfoSaveList::InitSaveList() {
    if ((m_TitleLabel = Find<ui::Label>("TopArea/Info/TitleLabel"))) m_TitleLabel->SetText(Format::GetTextData(kTitle));
    // Placeholder until SetAllSaveSlotItemStatus counts the rows.
    if ((m_SaveCountLabel = Find<ui::Label>("TopArea/Info/SaveCountLabel"))) m_SaveCountLabel->SetText("0/5");
    if ((m_SaveHintLabel = Find<ui::Label>("TopArea/Info/SaveHintLabel"))) {
        m_SaveHintLabel->SetText(Format::GetTextData(kSaveHint));
    }
    if ((m_SaveListBtnObj = Find("TopArea/Btns/SaveListBtn"))) {
        ui::Listen(m_SaveListBtnObj).click = {this, &UIFormatInfoSaveList::OnClickSaveListBtn};
    }
    m_SaveTable = Find<ui::Table>("Saves/Table");
    m_SlotItemPrefab = ResourcesLoader::Instance()->GetAssetObject<Node>(FORMAT_INFO_SAVE_SLOT_ITEM_PREFAB_PATH);
}

// Prepares a row and points its callbacks at this list. A reused row comes through here again on a
// refresh, which works because registering replaces the previous callback and InitHeros keeps the
// icons it already made. InitSaveSlotItem resets the ship total to 0, so the record has to be set
// after this call.
void UIFormatInfoSaveList::Connect(const Ref<UIFormatInfoSaveSlotItem>& item) {
    item->InitSaveSlotItem();
    item->InitHeros();
    item->RegisterOnSetRecordSaveSlotItemCallback({this, &UIFormatInfoSaveList::SetRecordSaveSlotItem});
    item->RegisterOnChangeSaveOrLoadTroopBtnSelectCallback(
        {this, &UIFormatInfoSaveList::SetChangeSaveOrLoadTroopBtnSelect});
    item->RegisterOnSetRecordHeroIDBySaveRecordCallback({this, &UIFormatInfoSaveList::SetRecordHeroID});
    item->RegisterOnSetRecordShipIDArrOrShipCountArrCallBack(
        {this, &UIFormatInfoSaveList::SetRecordShipIDArrOrShipCountArr});
    item->RegisterOnSwitchFormatPageToNormalCallBack({this, &UIFormatInfoSaveList::SwitchFormatPageToNormal});
}

// Matches rows to records by position, and row p gets index p + 1. With three rows and five filled
// records, the first loop refreshes rows 0 to 2 and the second clones rows 3 and 4. A null pointer
// changes nothing, while an empty vector hides the rows that exist.
void UIFormatInfoSaveList::SetSaveSlotInfoList(const std::vector<Maybe<FormatInfoSaveSlotInfo>>* saveSlotInfoList) {
    if (!saveSlotInfoList) return;
    const auto& records = *saveSlotInfoList;
    // Null rows go first, since the loop below calls into rows without checking them.
    std::erase_if(m_SaveSlotItemList, [](const Ref<UIFormatInfoSaveSlotItem>& item) { return !item; });
    for (int p = 0; p < std::ssize(m_SaveSlotItemList); ++p) {
        const Ref<UIFormatInfoSaveSlotItem>& item = m_SaveSlotItemList.at(p);
        // A row without a record is hidden rather than destroyed, so a later call can fill it
        // again.
        if (p >= std::ssize(records) || !records.at(p)) {
            item->GetNode()->SetActive(false);
            continue;
        }
        Connect(item);
        item->SetIndex(p + 1);
        item->SetFormatInfoSaveSlotInfo(p + 1, records.at(p));
        item->GetNode()->SetActive(true);
        if (m_SaveTable) m_SaveTable->Reposition();
    }
    // Without the prefab or the table no row can be added, but the existing rows have been
    // refreshed by now.
    if (m_SlotItemPrefab && m_SaveTable) {
        for (auto p = static_cast<int>(m_SaveSlotItemList.size()); p < std::ssize(records); ++p) {
            const Ref<Node> node = m_SlotItemPrefab->Clone(m_SaveTable->GetNode());
            node->SetLocalPosition({});
            const Ref<UIFormatInfoSaveSlotItem> item = node->GetComponent<UIFormatInfoSaveSlotItem>();
            if (!records.at(p)) {
                node->SetActive(false);
                continue;
            }
            item->SetIndex(p + 1);
            Connect(item);
            item->SetFormatInfoSaveSlotInfo(records.at(p)->m_Index, records.at(p));
            node->SetActive(true);
            m_SaveSlotItemList.push_back(item);
        }
    }
    // Rows cloned above hold no captains or ships yet; without these two calls a tap on one would
    // store an empty choice.
    SetFirstAndSecondHeroToSaveSlotItem();
    SetShipIDArrOrShipCountArrToAllSaveSlotItem();
    if (m_SaveTable) m_SaveTable->Reposition();
}

// Switches the rows between storing and loading and recounts the filled ones. Other statuses reach
// the rows too but leave the hint text as it is. With five rows of which two hold a first captain,
// the label reads 2/5.
void UIFormatInfoSaveList::SetAllSaveSlotItemStatus(SlotStatus saveSlotStatus) {
    if (m_SaveHintLabel && saveSlotStatus == SlotStatus::LOAD) m_SaveHintLabel->SetText(Format::GetTextData(kLoadHint));
    if (m_SaveHintLabel && saveSlotStatus == SlotStatus::SAVE) m_SaveHintLabel->SetText(Format::GetTextData(kSaveHint));
    int stored = 0;
    for (const Ref<UIFormatInfoSaveSlotItem>& item : m_SaveSlotItemList) {
        if (!item) continue;
        item->SetFormatSaveSlotStatus(saveSlotStatus);
        if (item->IsRecordTroopYet()) ++stored;
    }
    const int items = static_cast<int>(m_SaveSlotItemList.size());
    stored = std::clamp(stored, 0, items);
    if (m_SaveCountLabel) m_SaveCountLabel->SetText(std::to_string(stored) + "/" + std::to_string(items));
}

// Remembers the captains without touching the rows; they get them from
// SetFirstAndSecondHeroToSaveSlotItem, which also runs at the end of SetSaveSlotInfoList.
void UIFormatInfoSaveList::SetSelectHeroID(int firstHeroID, int secondHeroID) {
    m_FirstHeroID = firstHeroID;
    m_SecondHeroID = secondHeroID;
}

void UIFormatInfoSaveList::SetFirstAndSecondHeroToSaveSlotItem() {
    for (const Ref<UIFormatInfoSaveSlotItem>& item : m_SaveSlotItemList) {
        if (item) item->SetSelectHerosID(m_FirstHeroID, m_SecondHeroID);
    }
}

// Unlike the captains, the ships go to the rows at once, and each row receives its own copy of the
// arrays.
void UIFormatInfoSaveList::SetSelectShipIDArrOrCountArr(std::vector<int> shipIDArr, std::vector<int> shipCountArr) {
    m_ShipIDArr = std::move(shipIDArr);
    m_ShipCountArr = std::move(shipCountArr);
    SetShipIDArrOrShipCountArrToAllSaveSlotItem();
}

void UIFormatInfoSaveList::SetShipIDArrOrShipCountArrToAllSaveSlotItem() {
    for (const Ref<UIFormatInfoSaveSlotItem>& item : m_SaveSlotItemList) {
        if (item) item->SetSelectShipIDArrOrShipCountArr(m_ShipIDArr, m_ShipCountArr);
    }
}

void UIFormatInfoSaveList::SetRecordSaveSlotItem(int index) {
    OnChangeSaveIndexBtnSelectCallback(index);
}

void UIFormatInfoSaveList::SetChangeSaveOrLoadTroopBtnSelect(bool isSaveSelect, bool isLoadSelect) {
    OnChangeSaveOrLoadTroopBtnSelectCallback(isSaveSelect, isLoadSelect);
}

// Reached when a row loads a preset. The captains are stored before the outer callback and the
// page switch, so a refresh set off by either hands the rows the new ones.
void UIFormatInfoSaveList::SetRecordHeroID(int firstHeroID, int secondHeroID) {
    SetSelectHeroID(firstHeroID, secondHeroID);
    OnSetRecordHeroIDBySaveRecordCallback(firstHeroID, secondHeroID);
    SwitchFormatPageToNormal();
}

// An absent array keeps the one chosen before, but it is passed on as absent, so the listener can
// tell it from an empty one.
void UIFormatInfoSaveList::SetRecordShipIDArrOrShipCountArr(int saveIndex, Maybe<std::vector<int>> shipIDArr,
                                                            Maybe<std::vector<int>> shipCountArr) {
    if (shipIDArr) m_ShipIDArr = *shipIDArr;
    if (shipCountArr) m_ShipCountArr = *shipCountArr;
    OnSetRecordShipIDArrOrShipCountArrCallBack(saveIndex, shipIDArr, shipCountArr);
}

void UIFormatInfoSaveList::SwitchFormatPageToNormal() {
    m_OnSetFormatPageCallBack(ShowStatus::NORMAL, HeroOrderType::NULL_, false, false);
    if (UIFormatInfoFormatPage::Instance) UIFormatInfoFormatPage::Instance->Slide("SaveListOut", "SaveListIn");
}

// Leaves the list without choosing a slot: the page goes back to normal, then both the save and
// the load choice are reported as off.
void UIFormatInfoSaveList::OnClickSaveListBtn() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    UIFormatInfoMain::CloseHint();
    SwitchFormatPageToNormal();
    OnChangeSaveOrLoadTroopBtnSelectCallback(false, false);
}
