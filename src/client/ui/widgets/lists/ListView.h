/*
 * Keeps a list's settings beside the parts they are applied to. SetUp copies most of them into
 * those parts, so a field changed afterwards does not reach them by itself. The exceptions are
 * m_Movement, which is also read at the end of each drag, and m_CellObj, which is read for each
 * new cell.
 */
#pragma once

#include <vector>

#include "client/ui/widgets/lists/ScrollRest.h"
#include "platform/scene/Component.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Pivot.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/scrolling/ScrollView.h"

/// A plain grid of cells in a scroll view, which lays itself out from its settings.
class ListView : public engine::Component {
public:
    int m_Width = 100;
    int m_Height = 100;
    int m_Depth = 0;
    ui::Pivot m_ContentPivot = ui::Pivot::TopLeft;
    ui::ScrollView::Movement m_Movement = ui::ScrollView::Movement::Horizontal;
    Vec2 m_CustomMovement{1, 0};
    int m_CellWidth = 100;
    int m_CellHeight = 100;
    ui::Grid::Arrangement m_CellArrangement = ui::Grid::Arrangement::Horizontal;
    ui::Pivot m_CellPivot = ui::Pivot::TopLeft;
    Ref<Node> m_CellObj;

    void SetUp();
    // Leaves m_Depth as it was.
    void SetDepth(int depth);
    /// Empty without a cell template. Call ReflashGrid after the last.
    Ref<Node> AppendCell();
    void ReflashGrid();
    void ResetScrollView();
    void Clear();
    // Needs the grid, so call it after SetUp.
    std::vector<Ref<Node>> ChildList() const { return _grid->Items(); }

private:
    void FindParts();
    // Content is measured by its width under every movement but Vertical.
    void OnDragFinished() { m_Rest.Settle(m_Movement != ui::ScrollView::Movement::Vertical); }

    Ref<ui::Panel> _root;
    Ref<ui::ScrollView> _scrollView;
    Ref<ui::Grid> _grid;
    Ref<ui::HitBox> _boxCollider;
    ScrollRest m_Rest;
    FIELDS(m_Width, m_Height, m_Depth, m_ContentPivot, m_Movement, m_CustomMovement, m_CellWidth, m_CellHeight,
           m_CellArrangement, m_CellPivot, m_CellObj, _root, _scrollView, _grid, _boxCollider);
};
