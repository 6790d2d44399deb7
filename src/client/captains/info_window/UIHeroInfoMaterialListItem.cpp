/*
 * Shows one star item with its remaining units and turns taps into requests to put a unit into a
 * slot. SetUp has to come before SetMaterialItem, which does nothing without the icon. The stock
 * is read once per SetMaterialItem; after that AddItemToSlot and SubItemFromSlot move only the
 * local count, so nothing is spent here. A tap does not change the count itself but goes out
 * through OnAddItemToSlotCallback.
 */
#include "client/captains/info_window/UIHeroInfoMaterialListItem.h"

#include "client/captains/HeroInfoMgr.h"
#include "client/captains/info_window/UIHeroInfoMain.h"
#include "client/captains/info_window/UIHeroPowUpItemSourceWindow.h"
#include "client/content/PlayerPrefsManager.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/icons/UIItemIcon.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(UIHeroInfoMaterialListItem);

namespace {

using HeroStarItemType = HeroInfoEnums::HeroStarItemType;

constexpr TextId kSources{206000039};
constexpr TextId kLuck{206000071};
constexpr TextId kStarExperience{206000072};
constexpr TextId kStarCapNotReached{206000004};
constexpr TextId kSlotsFull{206000070};
constexpr TextId kConfirmTitle{100005002};
constexpr TextId kUseInsignia{206000052};
constexpr TextId kYes{100004001};
constexpr TextId kNo{100004002};
// Key handed to IsTodayNoShow; while that answers true, an insignia is added without the question.
constexpr int kInsigniaDayFlag = 2;
constexpr int kFullStars = HeroInfoHeroData::kFullStars;

// Looks the main window up at the moment of the call, so a return after that window has gone does
// nothing.
void BackToStarUpgrade() {
    if (UIHeroInfoMain::Instance)
        UIHeroInfoMain::Instance->SwitchHeroInfoPage(HeroInfoEnums::HeroInfoPage::STAR_UPGRADE, false);
}

// If the system or its preferences are absent the answer is false, so the player is asked rather
// than skipped.
bool IsTodayNoShow(int key) {
    const Ref<LinkSystem> system = LinkSystem::instance;
    return system && system->m_PlayerPrefsMgr && system->m_PlayerPrefsMgr->IsTodayNoShow(key);
}

}  // namespace

void UIHeroInfoMaterialListItem::InitStarUpgradeMaterialItem() {
    if (!m_ItemIconPrefabObj) m_ItemIconPrefabObj = LoadPart(kIconPath);
    m_ItemRootObj = Find("ItemRoot");
    // The icon is cloned once; a repeated SetUp stops here and keeps the icon and labels it
    // already has.
    if (m_ItemIconObj || !m_ItemRootObj || !m_ItemIconPrefabObj) return;
    m_ItemIconObj = m_ItemIconPrefabObj->Clone(m_ItemRootObj);
    PlaceUnder(m_ItemIconObj, nullptr);
    // Without the icon component m_ItemIcon stays empty, and SetMaterialItem, AddItemToSlot and
    // SubItemFromSlot then return early.
    if (!(m_ItemIcon = m_ItemIconObj->GetComponent<UIItemIcon>())) return;
    m_ItemIcon->SetUp();
    m_MaterialInfoObj = Find("MaterialInfo");
    m_RatioLabel = Find<ui::Label>("MaterialInfo/RatioLabel");
    m_ExpLabel = Find<ui::Label>("MaterialInfo/ExpLabel");
}

void UIHeroInfoMaterialListItem::InitBtns() {
    m_ReceiveBtnObj = Find("Btns/ReceiveBtn");
    // The inner button is looked up last and only while none is held, so a second SetUp does not
    // wire it again.
    if (m_ReceiveBtnObj && !m_ReceiveBtnSLB &&
        (m_ReceiveBtnSLB = m_ReceiveBtnObj->Find<UniversalButton>("UniversalButton"))) {
        m_ReceiveBtnSLBObj = m_ReceiveBtnSLB->GetNode();
        m_ReceiveBtnSLB->SetUp(ButtonEnum::BLUE, {this, &UIHeroInfoMaterialListItem::OnClickReceiveBtn});
        m_ReceiveBtnSLB->ShowText(Format::GetTextData(kSources));
        m_ReceiveBtnSLB->SetActive(true);
    }
    if ((m_AddBtnObj = Find("Btns/AddBtn")))
        ui::Listen(m_AddBtnObj).click = {this, &UIHeroInfoMaterialListItem::OnClickAddBtn};
}

// The id is kept even when no record is found for it; OnClickReceiveBtn tests the record, not the
// id.
void UIHeroInfoMaterialListItem::DetectSelectHeroByID(int heroID) {
    m_SelectHeroID = heroID;
    m_SelectHeroData = HeroInfoMgr::Instance().GetHeroInfoHeroDataByID(heroID);
}

// Uses the icon and the item row without testing them, so a caller must have checked or set both,
// as the three present ones do.
void UIHeroInfoMaterialListItem::ShowCount() {
    m_ItemIcon->SetItemData(m_ItemData);
    m_ItemIcon->SetCount(m_ItemCount);
    // The second value is luck in percent and the first is star experience in points: values of 5
    // and 20 read "+5%" and "+20".
    SetTextIfPresent(m_RatioLabel,
                     Format::GetTextData(kLuck) + "[00FF17]+" + std::to_string(m_ItemData->m_Value2) + "%[-]");
    SetTextIfPresent(m_ExpLabel,
                     Format::GetTextData(kStarExperience) + "[00FF17]+" + std::to_string(m_ItemData->m_Value1) + "[-]");
    DetectMaterialListItemInfo();
}

void UIHeroInfoMaterialListItem::SetMaterialItem(const ItemData& itemData) {
    if (!m_ItemIcon) return;
    m_ItemData = itemData;
    // This is the player's whole stock, so units already lying in slots count again until
    // AddItemToSlot is called for each of them.
    m_ItemCount = SysPlugin::instance->Resource->GetResourceValue(itemData.m_ID);
    ShowCount();
}

void UIHeroInfoMaterialListItem::DetectMaterialListItemInfo() {
    if (!m_ItemData || !m_ReceiveBtnObj || !m_MaterialInfoObj) return;
    // With at least one unit left, the item shows what a unit adds and hides the way to its
    // sources.
    if (m_ItemCount > 0) {
        m_ReceiveBtnObj->SetActive(false);
        m_MaterialInfoObj->SetActive(true);
        return;
    }
    // At zero an insignia shows neither button nor values, while a medal shows the button. For
    // another type the button stays as it was.
    if (m_HeroStarItemType == HeroStarItemType::MATERIAL) m_ReceiveBtnObj->SetActive(false);
    if (m_HeroStarItemType == HeroStarItemType::MEDEL) m_ReceiveBtnObj->SetActive(true);
    m_MaterialInfoObj->SetActive(false);
}

// With one unit left, the first call lowers the count to 0, redraws and returns true; the next
// returns false and changes nothing.
bool UIHeroInfoMaterialListItem::AddItemToSlot() {
    if (!m_ItemData || !m_ItemIcon || m_ItemCount == 0) return false;
    --m_ItemCount;
    ShowCount();
    return true;
}

// There is no upper limit here, so call it only for a unit that AddItemToSlot took before. Going
// from 0 to 1 brings the values back into view.
bool UIHeroInfoMaterialListItem::SubItemFromSlot() {
    if (!m_ItemData || !m_ItemIcon) return false;
    ++m_ItemCount;
    ShowCount();
    return true;
}

// The third argument is false here and true for a tap, which lets the receiver tell the two apart.
// Level, free slots and stock are not tested on this path.
void UIHeroInfoMaterialListItem::OnAutoAddBtn(bool isForceAdd) {
    if (m_ItemData && OnAddItemToSlotCallback)
        OnAddItemToSlotCallback(*m_ItemData, m_HeroStarItemType, false, isForceAdd);
}

void UIHeroInfoMaterialListItem::OnClickAddBtn() {
    Taps::PlayConfirm();
    int stars = 0, level = 0, cap = 0;
    // Fills all three numbers by reference for the captain selected in the manager, not for the
    // one held by this item.
    HeroInfoMgr::Instance().DetectHeroLvIsTouchStarLimitHeroLvBySelectHero(stars, level, cap);
    // A level equal to the cap passes. With 2 stars, level 25 and cap 30, the message names 30 and
    // star 3; at full stars the minimum keeps it from naming a star beyond the last.
    if (level < cap) {
        Msg::Show(Format::Text(kStarCapNotReached, cap, std::min(stars + 1, kFullStars)));
        return;
    }
    if (!m_CanAddMaterialListItemToSlot) {
        Msg::Show(kSlotsFull);
        return;
    }
    if (m_ItemCount < 1 || !m_ItemData) return;
    // Copied because the confirmation may be answered later, when this item could already show
    // another row.
    const ItemData item = *m_ItemData;
    const HeroStarItemType kind = m_HeroStarItemType;
    if (kind == HeroStarItemType::MEDEL) {
        if (OnAddItemToSlotCallback) OnAddItemToSlotCallback(item, kind, true, false);
    } else if (kind == HeroStarItemType::MATERIAL) {
        // The callback is read when the action runs, so one registered while the question is open
        // is the one called.
        const Action<> add{this, [this, item, kind] {
                               if (OnAddItemToSlotCallback) OnAddItemToSlotCallback(item, kind, true, false);
                           }};
        if (IsTodayNoShow(kInsigniaDayFlag)) return add();
        if (!PopWindowManager::instance) return;
        PopWindowManager::instance->ShowCheckWindow(PopWindowType::DoubleCheck, Format::GetTextData(kConfirmTitle),
                                                    {Format::Fill(Format::GetTextData(kUseInsignia))}, add, nullptr,
                                                    Format::GetTextData(kYes), Format::GetTextData(kNo), nullptr, true);
    }
}

// Opens the sources of this medal for an owned captain; for a locked captain, or without a record
// or item row, the tap has no effect.
void UIHeroInfoMaterialListItem::OnClickReceiveBtn() {
    // The record's id is the captain's, whether or not its instance was read.
    if (!m_SelectHeroData || SysPluginCaptain::IsCaptainLock(m_SelectHeroData->HeroID) || !m_ItemData) return;
    if (!PopWindowManager::instance) return;
    // Built once and shared by all items, which works because it refers to none of them.
    static const Action<> back = &BackToStarUpgrade;
    PopWindowManager::instance->SetHeroPowUpItemSourceWindow(UIHeroPowUpItemSourceWindow::SourceType::STAR_UPGRADE,
                                                             m_SelectHeroData->HeroID, m_ItemData->m_ID, back);
}
