/*
 * Runs one preset slot: it shows a record, and on a tap stores the current choice into the slot or
 * loads the record back. SetFormatInfoSaveSlotInfo keeps a copy of the record and picks the Empty
 * or Full face from it; later taps are decided by that copy and by the slot's status. Storing
 * builds a record from the captains and ships pushed in beforehand, writes it through
 * FormatInfoMgr and redraws. Loading fetches the record from FormatInfoMgr again and reports its
 * parts through the callbacks, which therefore have to be registered before a tap.
 */
#include "client/fleet/formation/presets/UIFormatInfoSaveSlotItem.h"

#include <numeric>

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/fleet/formation/FormatInfoMgr.h"
#include "client/fleet/formation/UIFormatInfoMain.h"
#include "client/fleet/troops/UITroopInfoIconHero.h"
#include "client/fleet/troops/UITroopInfoIconPairHero.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(UIFormatInfoSaveSlotItem);

namespace {

constexpr TextId kEmptyHint{204002005};
constexpr TextId kShipHint{204002007};
constexpr TextId kTitle{201010028};
constexpr TextId kOverwrite{201010050};
constexpr TextId kStored{201010051};
constexpr TextId kEmptySlot{201010053};
constexpr TextId kYes{100004001};
constexpr TextId kNo{100004002};
// Captain icons share this one frame, while their background follows the captain's quality.
constexpr int kFrameYellow = 5;

// Clones an icon under its holder and leaves it hidden until ShowHeros has given it a captain.
// Returns null when the prefab or the holder is missing, which InitHeros takes as having no icon.
Ref<Node> MakeIcon(std::string_view path, const Ref<Node>& holder) {
    const Ref<Node> prefab = ResourcesLoader::Instance()->GetAssetObject<Node>(path);
    if (!prefab || !holder) return nullptr;
    const Ref<Node> icon = prefab->Clone(holder);
    icon->SetActive(false);
    icon->SetLocalPosition({});
    icon->SetLocalScale({1, 1, 1});
    return icon;
}

}  // namespace

void UIFormatInfoSaveSlotItem::SetUp() {
    InitSaveSlotItem();
    InitHeros();
}

// Looks the widgets up and resets their texts. It may run more than once, as SetUp and the list's
// Connect both call it, and the ship total reads 0 afterwards until a full record is set.
void UIFormatInfoSaveSlotItem::InitSaveSlotItem() {
    m_IndexLabel = Find<ui::Label>("IndexLabel");
    m_EmptyObj = Find("Empty");
    m_EmptyHintLabel = Find<ui::Label>("Empty/EmptyHintLabel");
    m_FullObj = Find("Full");
    m_ShipCountLabel = Find<ui::Label>("Full/Info/ShipCountLabel");
    m_ShipHintLabel = Find<ui::Label>("Full/Info/ShipHintLabel");
    // Both faces share one handler, so a tap works whichever of them is showing.
    for (const Ref<Node>& face : {m_EmptyObj, m_FullObj}) {
        if (face) ui::Listen(face).click = {this, &UIFormatInfoSaveSlotItem::OnClickRecordBtn};
    }
    if (m_EmptyHintLabel) m_EmptyHintLabel->SetText(Format::GetTextData(kEmptyHint));
    if (m_ShipCountLabel) m_ShipCountLabel->SetText("0");
    if (m_ShipHintLabel) m_ShipHintLabel->SetText(Format::GetTextData(kShipHint));
}

void UIFormatInfoSaveSlotItem::InitHeros() {
    m_SingleHeroObj = Find("Full/Hero/SingleHero");
    // The test on m_IconHeroObj stops a second run from cloning another icon under the same
    // holder.
    if (m_SingleHeroObj && !m_IconHeroObj && (m_IconHeroObj = MakeIcon(ICON_HERO_PATH, m_SingleHeroObj))) {
        m_IconHero = m_IconHeroObj->GetComponent<UITroopInfoIconHero>();
    }
    m_PairHeroObj = Find("Full/Hero/PairHero");
    if (m_PairHeroObj && !m_IconPairHeroObj && (m_IconPairHeroObj = MakeIcon(ICON_PAIR_HERO_PATH, m_PairHeroObj))) {
        m_IconPairHero = m_IconPairHeroObj->GetComponent<UITroopInfoIconPairHero>();
    }
}

// Redraws the slot from a record and keeps a copy. A record whose first captain is 0 shows the
// Empty face but is still kept, and that is what lets a tap store into the slot. The record's own
// index wins over the argument: index 2 in the record with 3 passed shows 2. The m_Index used for
// storing stays as SetIndex left it.
void UIFormatInfoSaveSlotItem::SetFormatInfoSaveSlotInfo(int index, const Maybe<FormatInfoSaveSlotInfo>& saveSlotInfo) {
    m_SelectSaveSlotInfo = saveSlotInfo;
    const bool full = saveSlotInfo && saveSlotInfo->m_FirstHeroID != 0;
    if (m_EmptyObj && m_FullObj) {
        m_EmptyObj->SetActive(!full);
        m_FullObj->SetActive(full);
    }
    if (m_IndexLabel) m_IndexLabel->SetText(std::to_string(saveSlotInfo ? saveSlotInfo->m_Index : index));
    // Captains and total belong to the Full face, so an empty slot leaves them untouched.
    if (!full) return;
    ShowHeros(saveSlotInfo->m_FirstHeroID, saveSlotInfo->m_SecondHeroID);
    // A named local, because counts is a reference that may be bound to it; the stored array is
    // likewise read in place without a copy.
    const std::vector<int> none;
    const std::vector<int>& counts = saveSlotInfo->m_ShipCountArr ? *saveSlotInfo->m_ShipCountArr : none;
    // Counts of 120, 30 and 50 show a total of 200, and a record without the array shows 0.
    if (m_ShipCountLabel)
        m_ShipCountLabel->SetText(Format::ValueFormat(std::accumulate(counts.begin(), counts.end(), 0)));
}

// IDs 7 and 0 give the single icon, 7 and 9 the pair, and a first ID below 1 changes neither
// holder. The holders are switched even when captain data or an icon is missing; the icon inside
// then keeps its previous state.
void UIFormatInfoSaveSlotItem::ShowHeros(int firstHeroID, int secondHeroID) {
    m_RecordFirstHeroID = firstHeroID;
    m_RecordSecondHeroID = secondHeroID;
    const Maybe<CaptainTypeData> first = FormatInfoMgr::GetHeroTypeData(firstHeroID);
    if (firstHeroID >= 1 && secondHeroID < 1) {
        if (m_IconHero && first) {
            m_IconHero->SetUp();
            m_IconHero->SetBgSpirte(first->m_Quality);
            m_IconHero->SetFrameSprite(kFrameYellow);
            m_IconHero->SetIcon(first->m_Portrait);
            m_IconHero->GetNode()->SetActive(true);
        }
        if (m_SingleHeroObj) m_SingleHeroObj->SetActive(true);
        if (m_PairHeroObj) m_PairHeroObj->SetActive(false);
    } else if (firstHeroID >= 1 && secondHeroID >= 1) {
        const Maybe<CaptainTypeData> second = FormatInfoMgr::GetHeroTypeData(secondHeroID);
        if (m_IconPairHero && first && second) {
            m_IconPairHero->SetUp();
            m_IconPairHero->SetBgSpirte(first->m_Quality, second->m_Quality);
            m_IconPairHero->SetFrameSprite(kFrameYellow, kFrameYellow);
            m_IconPairHero->SetIconPair(first->m_Portrait, second->m_Portrait);
            m_IconPairHero->GetNode()->SetActive(true);
        }
        if (m_SingleHeroObj) m_SingleHeroObj->SetActive(false);
        if (m_PairHeroObj) m_PairHeroObj->SetActive(true);
    }
}

bool UIFormatInfoSaveSlotItem::IsRecordTroopYet() const {
    return m_SelectSaveSlotInfo && m_SelectSaveSlotInfo->m_FirstHeroID > 0;
}

void UIFormatInfoSaveSlotItem::SetSelectHerosID(int firstHeroID, int secondHeroID) {
    m_FirstHeroID = firstHeroID;
    m_SecondHeroID = secondHeroID;
}

void UIFormatInfoSaveSlotItem::SetSelectShipIDArrOrShipCountArr(std::vector<int> shipIDArr,
                                                                std::vector<int> shipCountArr) {
    m_ShipIDArr = std::move(shipIDArr);
    m_ShipCountArr = std::move(shipCountArr);
}

void UIFormatInfoSaveSlotItem::CheckIsCurrShowHint() {
    UIFormatInfoMain::CloseHint();
}

void UIFormatInfoSaveSlotItem::OnClickRecordBtn() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    CheckIsCurrShowHint();
    if (m_FormatSaveSlotStatus == SlotStatus::LOAD) return LoadRecord();
    // Any status other than LOAD and SAVE, such as the initial NULL_, ends here. So does a slot
    // that has no record, not even an empty one.
    if (m_FormatSaveSlotStatus != SlotStatus::SAVE || !m_SelectSaveSlotInfo) return;
    // Only a filled slot asks first; without a popup manager even that one is overwritten at once.
    if (IsRecordTroopYet() && PopWindowManager::instance) return AskBeforeStoring();
    SaveRecord();
    AfterStoring();
}

// The checks come before the first callback, so a refused load leaves the window's choice as it
// was. The record is fetched by index instead of taken from the copy on show, and the slot is
// redrawn from it so that the two agree.
void UIFormatInfoSaveSlotItem::LoadRecord() {
    if (!m_SelectSaveSlotInfo) return;
    if (m_SelectSaveSlotInfo->m_FirstHeroID < 1) return Msg::Show(kEmptySlot);
    FormatInfoMgr& model = FormatInfoMgr::Instance();
    if (!model.CheckIsSaveSlotIdleHeroOK(m_SelectSaveSlotInfo)) return;
    const Maybe<FormatInfoSaveSlotInfo> preset =
        FormatInfoMgr::GetRecordFormatTroopSaveSlot(m_SelectSaveSlotInfo->m_Index);
    if (!preset) return;
    SetFormatInfoSaveSlotInfo(preset->m_Index, preset);
    OnSetRecordSaveSlotItemCallback(preset->m_Index);
    OnChangeSaveOrLoadTroopBtnSelectCallback(false, false);
    // When connected to the list, this call also switches the page back to normal, so the ships
    // below arrive after that switch.
    OnSetRecordHeroIDBySaveRecordCallback(preset->m_FirstHeroID, preset->m_SecondHeroID);
    OnSetRecordShipIDArrOrShipCountArrCallBack(preset->m_Index, preset->m_ShipIDArr, preset->m_ShipCountArr);
}

// Needs a record to be present, which IsRecordTroopYet has established in OnClickRecordBtn.
// Nothing is stored yet; that waits for OnStoreConfirmed.
void UIFormatInfoSaveSlotItem::AskBeforeStoring() {
    const std::string question = Format::Fill(SysPlugin::Sys_GetTextData(kOverwrite), m_SelectSaveSlotInfo->m_Index);
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::DoubleCheck, SysPlugin::Sys_GetTextData(kTitle),
                                                {question}, {this, &UIFormatInfoSaveSlotItem::OnStoreConfirmed},
                                                nullptr, SysPlugin::Sys_GetTextData(kYes),
                                                SysPlugin::Sys_GetTextData(kNo));
}

// The choice is read at this moment, so captains or ships pushed in while the question was open
// are what gets stored.
void UIFormatInfoSaveSlotItem::OnStoreConfirmed() {
    SaveRecord();
    AfterStoring();
}

// Captains and ships are not reported as they are in LoadRecord, because a stored choice came from
// the window in the first place.
void UIFormatInfoSaveSlotItem::AfterStoring() {
    OnSetRecordSaveSlotItemCallback(m_Index);
    OnChangeSaveOrLoadTroopBtnSelectCallback(false, false);
    m_OnSwitchFormatPageToNormalCallBack();
}

FormatInfoSaveSlotInfo UIFormatInfoSaveSlotItem::Choice() const {
    FormatInfoSaveSlotInfo record;
    record.m_Index = m_Index;
    record.m_FirstHeroID = m_FirstHeroID;
    record.m_SecondHeroID = m_SecondHeroID;
    // Ships count when both arrays have the same non-zero length. IDs 11 and 12 with counts 40 and
    // 60 give two classes; with the single count 40 the class count is 0 and the arrays are not
    // filled in.
    const bool ships = !m_ShipIDArr.empty() && m_ShipIDArr.size() == m_ShipCountArr.size();
    record.m_ShipClassCount = ships ? static_cast<int>(m_ShipIDArr.size()) : 0;
    if (ships) {
        record.m_ShipIDArr = m_ShipIDArr;
        record.m_ShipCountArr = m_ShipCountArr;
    }
    return record;
}

void UIFormatInfoSaveSlotItem::SaveRecord() {
    const FormatInfoSaveSlotInfo record = Choice();
    FormatInfoMgr::SetRecordFormatTroopSaveSlot(m_Index, record);
    // Redrawing also refreshes the copy that IsRecordTroopYet reads, so once a captain is stored
    // the next tap in SAVE status sees a filled slot.
    SetFormatInfoSaveSlotInfo(m_Index, record);
    Msg::Show(Format::Fill(Format::GetTextData(kStored), m_Index));
}
