#pragma once

#include "client/captains/HeroInfoEnums.h"
#include "core_api/records/ItemRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

namespace ui {
class Picture;
class Sprite;
}  // namespace ui

/// One of the six slots of the star upgrade page: the item put into it and a button that takes it out again. A slot
/// is filled exactly when it holds an item row.
class UIHeroInfoMaterialSlotItem : public engine::Component {
public:
    using HeroStarItemType = HeroInfoEnums::HeroStarItemType;

    void SetUp() {
        InitMaterialSlotItem();
        InitBtns();
    }
    void InitMaterialSlotItem();
    void InitBtns();
    /// -1 empties the slot.
    void SetItemID(int id, HeroStarItemType heroStarItemType);
    void SetIconTexture(const Maybe<ItemData>& itemData, HeroStarItemType heroStarItemType);
    void ShowEmptyItem(bool isShow);
    /// Takes the pictures off and forgets the id; the item row stays.
    void Clear();
    bool IsExistItem() const { return static_cast<bool>(m_ItemData); }
    int GetItemID() const { return m_ItemID; }
    const Maybe<ItemData>& GetItemData() const { return m_ItemData; }
    void SetItemData(const Maybe<ItemData>& itemData) { m_ItemData = itemData; }
    void RegisterOnSubItemFromSlotCallback(Action<ItemData> callback) {
        OnSubItemFromSlotCallback = std::move(callback);
    }
    void RegisterOnRefreshAutoAddBtnCallback(Action<> callback) { OnRefreshAutoAddBtnCallback = std::move(callback); }
    void OnClickRemoveBtn();

    Action<ItemData> OnSubItemFromSlotCallback;
    Action<> OnRefreshAutoAddBtnCallback;

private:
    Ref<Node> m_ItemRootObj;
    Ref<ui::Picture> m_IconMedelTexture, m_IconMaterialTexture;
    Ref<Node> m_EmptyItemObj;
    Ref<ui::Sprite> m_EmptyItemBg1, m_EmptyItemBg3;
    Ref<Node> m_RemoveBtnObj;
    int m_ItemID = -1;
    Maybe<ItemData> m_ItemData;
};
