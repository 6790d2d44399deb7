/*
 * Compares the cells' total length with the view, then rewinds the view and switches its scrolling
 * by the result, along with the drag relays on the buttons of active cells.
 */
#include "client/ui/widgets/lists/ScrollView_SetScroll.h"

#include "platform/ui/scrolling/DragRelay.h"

namespace {

void Allow(bool scrolls, const Ref<ui::ScrollView>& scrollView, const Ref<ui::Grid>& grid) {
    scrollView->ResetPosition();
    scrollView->SetEnabled(scrolls);
    for (const Ref<Node>& cell : grid->Items()) {
        const Ref<ui::DragRelay> relay = cell->Find<ui::DragRelay>("Btn");
        if (relay && cell->IsActive()) relay->SetEnabled(scrolls);
    }
}

}  // namespace

void ScrollView_SetScroll::SetScroll(int cellCount, Ref<ui::ScrollView> scrollView, Ref<ui::Grid> grid) {
    Allow(cellCount * grid->cell.x > scrollView->GetPanel()->ViewSize().x, scrollView, grid);
}

void ScrollView_SetScroll::SetScroll_2(int cellCount, Ref<ui::ScrollView> scrollView, Ref<ui::Grid> grid) {
    // Rounds up: 7 cells at 3 per line make 3 rows. With perLine at 0, any number of cells makes
    // one row, and no cells make none.
    const int rows = grid->perLine > 0 ? (cellCount + grid->perLine - 1) / grid->perLine : cellCount > 0;
    Allow(rows * grid->cell.y > scrollView->GetPanel()->ViewSize().y, scrollView, grid);
}
