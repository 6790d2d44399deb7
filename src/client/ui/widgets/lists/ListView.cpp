/*
 * Builds a scrolled grid from the size, cell and pivot settings, and returns it to its starting
 * place on request or when a drag ends over short content. SetUp comes first, because it finds the
 * parts and gives m_Rest the view that the resets rely on. Cells are appended after that, and
 * ReflashGrid asks for their layout.
 */
#include "client/ui/widgets/lists/ListView.h"

#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(ListView);

void ListView::SetUp() {
    FindParts();
    m_Rest.Remember(_scrollView);
    _scrollView->onDragFinished += {this, &ListView::OnDragFinished};
    SetDepth(m_Depth);

    const Vec2 size(m_Width, m_Height), cell(m_CellWidth, m_CellHeight);
    _boxCollider->SetSize(size);
    const Ref<ui::Panel> panel = _scrollView->GetPanel();
    // The panel keeps its centre and changes only its size.
    panel->SetBaseRect({panel->BaseRect().Center() - size / 2, size});
    _scrollView->contentPivot = m_ContentPivot;
    _scrollView->movement = m_Movement;
    _scrollView->customMovement = m_CustomMovement;
    _grid->cell = cell;
    _grid->arrangement = m_CellArrangement;
    _grid->SetPivot(m_CellPivot);
    // Insets the grid's origin from the view's edge by half a cell: with a pivot fraction of (0,
    // 1), a 300 x 200 view and 100 x 100 cells give (-100, 50).
    _grid->GetNode()->SetLocalPosition(Vec3((size - cell) * (ui::PivotFraction(m_CellPivot) - Vec2(0.5f, 0.5f))));
}

void ListView::FindParts() {
    if (!_root) _root = GetNode()->FindInChildren<ui::Panel>();
    if (!_boxCollider) _boxCollider = Child("DragView")->FindInChildren<ui::HitBox>();
    if (!_scrollView) _scrollView = Child("ScrollView")->FindInChildren<ui::ScrollView>();
    if (!_grid) _grid = _scrollView->Child("Grid")->FindInChildren<ui::Grid>();
}

void ListView::SetDepth(int depth) {
    StackFrom(depth, {_root, _scrollView->GetPanel()});
}

Ref<Node> ListView::AppendCell() {
    return m_CellObj ? ui::AddChild(_grid->GetNode(), m_CellObj) : nullptr;
}

void ListView::ReflashGrid() {
    if (_grid) _grid->RepositionLater();
}

void ListView::ResetScrollView() {
    if (_scrollView) m_Rest.Jump();
}

void ListView::Clear() {
    ResetScrollView();
    if (!_grid) return;
    for (const Ref<Node>& cell : _grid->GetNode()->Children()) Discard(cell);
    ReflashGrid();
}
