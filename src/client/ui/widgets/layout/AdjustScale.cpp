/*
 * Checks the view's width each frame and cuts the column count of a grid, or else of a table, when
 * the columns no longer fit. A table's column width is measured from a sample button.
 */
#include "client/ui/widgets/layout/AdjustScale.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(AdjustScale);

void AdjustScale::OnStarted() {
    m_Grid = GetComponent<ui::Grid>();
    m_Table = GetComponent<ui::Table>();
    OriColumnSize = m_Grid ? m_Grid->perLine : m_Table ? m_Table->columns : 0;
}

void AdjustScale::OnFrame() {
    if (!TargetView) return;
    if (m_Grid) return Narrow(*m_Grid, m_Grid->perLine, m_Grid->cell.x);
    const Ref<ui::Sprite> sample = m_Table ? Find<ui::Sprite>("Button_Fix/Bottom") : nullptr;
    if (sample) Narrow(*m_Table, m_Table->columns, sample->Width() + 2 * m_Table->padding.x);
}

void AdjustScale::Narrow(ui::Arranger& arranger, int& columns, float columnWidth) const {
    if (TargetView->Width() >= columns * columnWidth) return;
    // Takes the largest smaller count that fits with room to spare: from 4 columns of 100 in a
    // view of 250, 3 fails and 2 is taken. If even 1 fails, nothing changes.
    for (int fewer = OriColumnSize - 1; fewer >= 1; --fewer) {
        if (TargetView->Width() <= fewer * columnWidth) continue;
        columns = fewer;
        return arranger.Reposition();
    }
}
