#pragma once

#include <string_view>

#include "client/ui/widgets/icons/UIItemIcon.h"
#include "core_api/records/ItemRecords.h"
#include "platform/scene/Component.h"
#include "platform/ui/scrolling/DragRelay.h"
#include "platform/ui/scrolling/ScrollView.h"

/// An item's icon that pops the item's name and description when it is tapped.
class UIHintItemIcon : public engine::Component {
public:
    void SetUpItemIconLarge() { SetUp(UIItemIcon::kLargeTemplate, 0.1733f); }
    void SetUpItemIconSmall() { SetUp(UIItemIcon::kSmallTemplate, 0.1533f); }
    /// Hides itself for an id that is no item.
    void SetItemID(int itemID, int itemCount);
    /// Lets a drag on it scroll that view.
    void SetParentScrollView(Ref<ui::ScrollView> scrollView);
    Ref<ui::DragRelay> g_DragScrollView() const { return m_DragScrollView; }
    /// Closes the shared hint, whoever opened it.
    void CheckIsCurrShowHint();
    void OnClickItemHintBtn();

private:
    void OnDisabled() override { CheckIsCurrShowHint(); }
    /// `halfHeight` is the icon's at scale one, in the world.
    void SetUp(std::string_view iconTemplate, float halfHeight);

    Ref<UIItemIcon> m_ItemIcon;
    Ref<Node> m_ItemHintBtn;
    Ref<ui::DragRelay> m_DragScrollView;
    Maybe<ItemData> m_ItemData;
    /// How far above the icon the hint is centred, in the world.
    float m_ShiftPosValue = 0.13f;
};
