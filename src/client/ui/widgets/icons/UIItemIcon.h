#pragma once

#include "core_api/records/ItemRecords.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace ui {
class HitBox;
class Label;
class Picture;
class ScrollView;
class Sprite;
}  // namespace ui

/// An item's picture in the frame of its grade, with its value and a count. It takes touches only once it has a click
/// action or a list to drag.
class UIItemIcon : public engine::Component {
public:
    static constexpr std::string_view kSmallTemplate = "prefabs/Common/ItemIcon/ItemIconSmall";
    static constexpr std::string_view kLargeTemplate = "prefabs/Common/ItemIcon/ItemIconLarge";

    void SetUp();
    void SetItemData(const Maybe<ItemData>& item);
    /// A negative count shows no number.
    void SetCount(int count);
    /// Replaces the picture by one from "Icons/Item/".
    void SetOtherItemIcon(const std::string& imgName);
    void SetClickEvent(Action<> onClick);
    void SetDragScrollView(Ref<ui::ScrollView> scrollView);
    bool IsSelected() const { return m_IsSelected; }
    void SetIsSelected(bool selected);
    const Maybe<ItemData>& GetItemData() const { return m_ItemData; }
    int GetItemCount() const { return m_ItemCount; }

    /// A missing picture is logged, and a stand-in given.
    Ref<engine::Texture> LoadItemIcon(const std::string& iconName) const;
    void SetBgColor(const ItemData& item);
    void SetFrameColor(const ItemData& item);

private:
    void ShowInfo(const ItemData& item, int iconInfo);

    bool m_Large = false;
    Ref<ui::Sprite> m_BgSprite, m_BgDecoSprite, m_InfoBgSprite, m_FrameSprite, m_SelectedSprite;
    Ref<ui::Picture> m_IconTexture;
    Ref<ui::Label> m_InfoLabel, m_CountLabel;
    /// The count's width inside the frame.
    float m_FramedCountWidth = 0;
    Ref<ui::HitBox> m_Collider;
    Action<> m_ClickEvent;
    bool m_IsColliderEnable = false;
    bool m_IsSelected = false;
    Maybe<ItemData> m_ItemData;
    int m_ItemCount = 0;
    FIELDS(m_Large);
};
