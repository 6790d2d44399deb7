#pragma once

#include "platform/ui/layout/Grid.h"
#include "platform/ui/scrolling/ScrollView.h"

/// Rewinds the scroll view of a grid, and lets it scroll only when the cells do not fit.
class ScrollView_SetScroll {
public:
    /// For a row of cells.
    static void SetScroll(int cellCount, Ref<ui::ScrollView> scrollView, Ref<ui::Grid> grid);
    /// For lines of cells that run down.
    static void SetScroll_2(int cellCount, Ref<ui::ScrollView> scrollView, Ref<ui::Grid> grid);
};
