/*
 * Sizes the list's panels from its settings, and scrolls to a row by counting. ScrollToItme turns
 * a row into its place among the active children, ScrollToPosition rewinds the view and works out
 * one step for all rows, and SetNewPosition makes the move at the end of the frame.
 */
#include "client/ui/widgets/lists/SimpleScrollView.h"

#include <algorithm>

#include "platform/base/Checked.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(SimpleScrollView, {"ApplyLayoutSettings", &SimpleScrollView::ApplyLayoutSettings});

void SimpleScrollView::ApplyLayoutSettings() {
    int panelDepth = depth;
    for (const char* path : {"ColliderPanel", "ScrollViewPanel"}) {
        const Ref<ui::Panel> panel = Child<ui::Panel>(path);
        panel->SetBaseRect({size / -2, size});
        // The scroll panel lies one depth above the collider's panel.
        panel->SetDepth(panelDepth++);
    }
    Child<ui::Widget>("ColliderPanel/Collider")->SetSize(std::trunc(size.x), std::trunc(size.y));
    // Measured from the view's top edge: a height of 200 and an offset of -10 give 90.
    if (autoTable) Child("ScrollViewPanel/Table")->SetLocalPosition(Vec3(tableOffset_X, size.y / 2 + tableOffset_Y, 0));
}

void SimpleScrollView::ClearAllItem() {
    m_ItemList.clear();
    for (const Ref<Node>& child : m_Table->GetNode()->Children()) child->DestroyNow();
}

void SimpleScrollView::ScrollToItme(Ref<Node> item) {
    int shownBefore = 0;
    for (const Ref<Node>& child : m_Table->GetNode()->Children()) {
        // An inactive row adds nothing to the count, and cannot be scrolled to itself.
        if (!child->IsActive()) continue;
        if (child == item) return ScrollToPosition(shownBefore);
        ++shownBefore;
    }
}

void SimpleScrollView::ScrollToPosition(int curIdx) {
    // SetNewPosition moves by a distance, so it has to start from the rest.
    m_Rest.Jump();
    int height = 0;
    for (const Ref<ui::Widget>& widget : m_Table->GetNode()->FindAllInChildren<ui::Widget>(true)) {
        height = std::max(height, engine::ToInt(widget->Height()));
    }
    engine::Log::Debug("ScrollToPosition height = {0}", height);
    // With a tallest widget of 80 and 10 for padding and gap together, row 3 moves the view by 3 *
    // 90 = 270.
    Start(SetNewPosition(curIdx, height + engine::ToInt(m_Table->padding.y + m_Table->gap.y)));
}

Task SimpleScrollView::SetNewPosition(int curIdx, int height) {
    co_await Wait::EndOfFrame();
    // A list that fits stays at its rest, and a longer one scrolls no further than its end, as a drag would.
    if (!m_ScrollView->CanScroll()) co_return;
    m_ScrollView->MoveBy(Vec2(0, curIdx * height));
    m_ScrollView->FitInside();
}
