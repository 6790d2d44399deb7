/*
 * Fills one slot from an item id and empties it again, by code or by the player's tap. SetItemID
 * looks up the row, stores it and lets SetIconTexture choose between two pictures, one for medals
 * and one for insignias. The remove button reports the item through one callback, and through a
 * second one asks for the auto-add button to be refreshed once the slot is empty.
 */
#include "client/captains/info_window/UIHeroInfoMaterialSlotItem.h"

#include "client/captains/info_window/HeroInfoTextures.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(UIHeroInfoMaterialSlotItem);

void UIHeroInfoMaterialSlotItem::InitMaterialSlotItem() {
    m_ItemRootObj = Find("ItemRoot");
    m_IconMedelTexture = Find<ui::Picture>("ItemRoot/IconMedel");
    m_IconMaterialTexture = Find<ui::Picture>("ItemRoot/IconMaterial");
    m_EmptyItemObj = Find("ItemRoot/EmptyItem");
    m_EmptyItemBg1 = Find<ui::Sprite>("ItemRoot/EmptyItem/Bg");
    // Sits directly under ItemRoot, not under EmptyItem, so ShowEmptyItem does not hide it.
    m_EmptyItemBg3 = Find<ui::Sprite>("ItemRoot/Bg3");
}

void UIHeroInfoMaterialSlotItem::InitBtns() {
    // The button is optional: without it the slot still fills and empties through SetItemID.
    if (!(m_RemoveBtnObj = Find("RemoveBtn"))) return;
    ui::Listen(m_RemoveBtnObj).click = {this, &UIHeroInfoMaterialSlotItem::OnClickRemoveBtn};
    // A new slot holds nothing, so the button stays hidden until SetItemID finds a row.
    m_RemoveBtnObj->SetActive(false);
}

void UIHeroInfoMaterialSlotItem::SetItemID(int id, HeroStarItemType heroStarItemType) {
    // Both pictures are needed; if one is absent the call leaves even the id unchanged.
    if (!m_IconMedelTexture || !m_IconMaterialTexture) return;
    m_ItemID = id;
    if (id == -1) {
        m_ItemData.Reset();
        m_IconMedelTexture->SetActive(false);
        m_IconMaterialTexture->SetActive(false);
        ShowIfPresent(m_EmptyItemObj, true);
        ShowIfPresent(m_RemoveBtnObj, false);
        return;
    }
    const Maybe<ItemData> row = SysPluginData::GetItemData(id);
    if (!row) return;
    m_ItemData = row;
    SetIconTexture(row, heroStarItemType);
    ShowIfPresent(m_RemoveBtnObj, true);
}

void UIHeroInfoMaterialSlotItem::SetIconTexture(const Maybe<ItemData>& itemData, HeroStarItemType heroStarItemType) {
    if (!m_IconMedelTexture || !m_IconMaterialTexture) return;
    // Hides both pictures but leaves the empty background as it was.
    if (!itemData) {
        m_IconMedelTexture->SetActive(false);
        m_IconMaterialTexture->SetActive(false);
        return;
    }
    if (heroStarItemType == HeroStarItemType::MEDEL) {
        ShowItemTexture(m_IconMedelTexture, itemData->GetIconPath());
        m_IconMedelTexture->SetActive(true);
        m_IconMaterialTexture->SetActive(false);
        // A medal is drawn with the empty background still showing, whereas an insignia below
        // takes its place.
        ShowEmptyItem(true);
    } else if (heroStarItemType == HeroStarItemType::MATERIAL) {
        ShowItemTexture(m_IconMaterialTexture, itemData->GetIconPath());
        m_IconMaterialTexture->SetActive(true);
        m_IconMedelTexture->SetActive(false);
        ShowEmptyItem(false);
    }
}

void UIHeroInfoMaterialSlotItem::ShowEmptyItem(bool isShow) {
    ShowIfPresent(m_EmptyItemObj, isShow);
}

// Changes no visibility, and IsExistItem still answers true if a row was held.
void UIHeroInfoMaterialSlotItem::Clear() {
    if (m_IconMedelTexture) m_IconMedelTexture->SetTexture(nullptr);
    if (m_IconMaterialTexture) m_IconMaterialTexture->SetTexture(nullptr);
    m_ItemID = -1;
}

void UIHeroInfoMaterialSlotItem::OnClickRemoveBtn() {
    Taps::PlayConfirm();
    // The slot looks empty before either callback runs, so the listeners find the pictures and
    // button already switched.
    ShowIfPresent(m_IconMedelTexture, false);
    ShowIfPresent(m_IconMaterialTexture, false);
    ShowEmptyItem(true);
    ShowIfPresent(m_RemoveBtnObj, false);
    // The page takes the unit back while the slot still knows what it held.
    if (m_ItemData && OnSubItemFromSlotCallback) OnSubItemFromSlotCallback(*m_ItemData);
    // A tap leaves 0 here while SetItemID leaves -1, so test for an empty slot with IsExistItem
    // and not by the id.
    m_ItemID = 0;
    m_ItemData.Reset();
    // Comes after the row is dropped, so a listener that counts filled slots no longer counts this
    // one.
    if (OnRefreshAutoAddBtnCallback) OnRefreshAutoAddBtnCallback();
}
