#pragma once

#include <string_view>

#include "client/captains/HeroInfoEnums.h"
#include "client/captains/HeroInfoHeroData.h"
#include "core_api/records/ItemRecords.h"
#include "platform/base/Maybe.h"
#include "platform/base/Shared.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
}
class UIItemIcon;
class UniversalButton;

/// One star item of the star upgrade page: a medal of the captain or a star insignia, the units left after those in
/// the slots, and what a unit adds. A medal the player has none of offers its sources instead.
class UIHeroInfoMaterialListItem : public engine::Component {
public:
    using HeroStarItemType = HeroInfoEnums::HeroStarItemType;
    static constexpr std::string_view kIconPath = "prefabs/Common/ItemIcon/ItemIconLarge";
    static constexpr std::string_view kButtonPath = "prefabs/Common/ButtonController/UniversalButton";

    void SetUp() {
        InitStarUpgradeMaterialItem();
        InitBtns();
    }
    void InitStarUpgradeMaterialItem();
    void InitBtns();
    void DetectSelectHeroByID(int heroID);
    void SetHeroStarItemType(HeroStarItemType type) { m_HeroStarItemType = type; }
    int GetItemCount() const { return m_ItemCount; }
    void RegisterOnAddItemToSlotCallback(Action<ItemData, HeroStarItemType, bool, bool> callback) {
        OnAddItemToSlotCallback = std::move(callback);
    }
    void SetMaterialItem(const ItemData& itemData);
    void DetectMaterialListItemInfo();
    /// One unit into a slot; false when none is left.
    bool AddItemToSlot();
    bool SubItemFromSlot();
    void OnAutoAddBtn(bool isForceAdd);
    void OnClickAddBtn();
    void OnClickReceiveBtn();
    const Maybe<ItemData>& Item() const { return m_ItemData; }

    HeroStarItemType m_HeroStarItemType = HeroStarItemType::NULL_;
    bool m_CanAddMaterialListItemToSlot = true;
    Action<ItemData, HeroStarItemType, bool, bool> OnAddItemToSlotCallback;

private:
    void ShowCount();

    Ref<Node> m_ItemIconPrefabObj, m_ItemRootObj, m_ItemIconObj;
    Ref<UIItemIcon> m_ItemIcon;
    Ref<Node> m_MaterialInfoObj;
    Ref<ui::Label> m_RatioLabel, m_ExpLabel;
    Ref<Node> m_ReceiveBtnObj, m_ReceiveBtnSLBObj, m_AddBtnObj;
    Ref<UniversalButton> m_ReceiveBtnSLB;
    int m_SelectHeroID = 0;
    Shared<HeroInfoHeroData> m_SelectHeroData;
    int m_ItemCount = 0;
    Maybe<ItemData> m_ItemData;
};
