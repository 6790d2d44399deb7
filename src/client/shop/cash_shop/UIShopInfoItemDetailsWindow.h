#pragma once

#include <vector>

#include "core_api/records/MallRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class ScrollView;
class Sprite;
class Table;
}  // namespace ui
class UIItemIcon;
class UITitleBgCtrl;

/// One line of the details window: an item with its icon, or the gems with their resource icon, and the count.
class UIShopInfoItemDetailsItem : public engine::Component {
public:
    /// Makes the item icon once.
    void SetUp();
    void SetItemDetailsItemByResourceType(int resType, int count);
    void SetItemDetailsItemByItemData(int itemID, int count);
    /// Empty below 1, else "x " and the count.
    static std::string CountText(int count);

private:
    Ref<Node> m_ItemRootObj;
    Ref<UIItemIcon> m_ItemIcon;
    Ref<ui::Sprite> m_ResIcon;
    Ref<ui::Table> m_InfoTable;
    Ref<ui::Label> m_TitleLabel, m_DescriptionLabel, m_ItemCountLabel;
};

/// The pop-up that lists everything a cash pack gives: its gems, its gift and the items and equipment of its drop
/// group, in that order. It shows; it sells nothing.
class UIShopInfoItemDetailsWindow : public engine::Component {
public:
    /// A line of the list: a resource type (231, none, for an item), the item and the amount.
    struct ItemDetailsInfo {
        int m_ResType = 231;
        int m_ID = 0;
        int m_Count = 0;
    };
    static constexpr int INIT_ITEM_DETAILS_ITEM_COUNT = 10;

    void SetUp();
    void SetMallCashPackData(const MallCashPackData& mallCashPackData);
    void Show();
    void Close();
    void OnClickCloseBtn() { Close(); }
    /// The lines of a pack, in the order they are listed.
    static std::vector<ItemDetailsInfo> EntriesOf(const MallCashPackData& pack);
    int ShownRows() const;

private:
    void GenerateAllItemDetailsItem(const std::vector<ItemDetailsInfo>& entries);
    void ScrollViewReposition();

    Ref<Node> m_ShopInfoItemDetailsItemPrefabObj;
    Ref<UITitleBgCtrl> m_TitleBgCtrl;
    Ref<ui::Label> m_DescriptionLabel;
    Ref<ui::ScrollView> m_ItemDetailsScrollView;
    Ref<ui::Table> m_ItemDetailsTable;
    Maybe<MallCashPackData> m_MallCashPackData;
    Maybe<std::vector<Ref<UIShopInfoItemDetailsItem>>> m_ItemDetailsItemList;
};
