#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Panel.h"
#include "platform/ui/layout/Arranger.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/layout/Table.h"

/// Takes columns away from its node's grid or table when the view that holds it is too narrow. They never come back.
class AdjustScale : public engine::Component {
public:
    Ref<ui::Panel> TargetView;

private:
    void OnStarted() override;
    void OnFrame() override;
    void Narrow(ui::Arranger& arranger, int& columns, float columnWidth) const;

    int OriColumnSize = 0;
    Ref<ui::Grid> m_Grid;
    Ref<ui::Table> m_Table;
    FIELDS(TargetView);
};
