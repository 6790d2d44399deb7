#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Pivot.h"

namespace ui {
class Sprite;
class Table;
}  // namespace ui

/// Lays out the hint's bubble and arrow round its own position, on the first side where they fit.
class HintController : public engine::Component {
public:
    /// Where on the bubble the arrow is: BOTTOM puts the bubble above the point.
    enum HintPivot {
        BOTTOM,
        BOTTOM_LEFT,
        BOTTOM_RIGHT,
        TOP,
        TOP_LEFT,
        TOP_RIGHT,
        LEFT,
        LEFT_TOP,
        LEFT_BOTTOM,
        RIGHT_TOP,
        RIGHT_BOTTOM,
        RIGHT,
        MAX
    };

    void SetUp();
    void RegisterOnClickBg(Action<> callback) { m_OnClickBg = std::move(callback); }
    void SetContainerCellAlignment(ui::Pivot pivot);
    void AddItem(Ref<Node> item);
    void ClearItem();
    /// Lets a tap anywhere reach the bubble, until one has.
    void FullSizeCollider();

    // The steps of showing it, in their order.
    void ResetAlphaWidget();
    void RefreshContainerTable();
    void RefreshContainerBg();
    void RefreshLayout();
    void PlayTweener();

    HintPivot Side() const { return m_HintPivot; }

private:
    Rect BubbleOn(HintPivot side) const;
    void CalculateHintPivot();
    void OnClickBg();

    Ref<ui::Table> m_HintTable, m_ContainerTable;
    Ref<ui::Sprite> m_ContainerBg;
    Ref<Node> m_ArrowRootObj, m_ArrowObj;
    /// The bubble's size beyond its content.
    Vec2 m_ExpanOffset;
    Vec2 m_ArrowSize;
    float m_PanelLeftEdge = -568, m_PanelRightEdge = 568, m_PanelTopEdge = 320, m_PanelBottomEdge = -320;

    HintPivot m_HintPivot = BOTTOM;
    float m_ArrowHalfWidth = 0;
    /// How far a bubble that fits nowhere is pushed back onto the screen.
    Vec2 m_Offset;
    Action<> m_OnClickBg;
    FIELDS(m_HintTable, m_ContainerTable, m_ContainerBg, m_ArrowRootObj, m_ArrowObj, m_ExpanOffset, m_ArrowSize,
           m_PanelLeftEdge, m_PanelRightEdge, m_PanelTopEdge, m_PanelBottomEdge);
};
