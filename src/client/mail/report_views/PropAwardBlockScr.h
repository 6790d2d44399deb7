#pragma once

#include <cstdint>

#include "platform/base/OrderedMap.h"
#include "platform/base/Shared.h"
#include "platform/scene/Component.h"

namespace ui {
class Grid;
}
class ReportBase;

/// A section of the items that a battle or a mining trip brought, as small icons; a hint when there were none.
class PropAwardBlockScr : public engine::Component {
public:
    void SetUp(int reportType, Shared<ReportBase> report);
    int ShownItems() const;

private:
    void OnCreated() override;
    void OnStarted() override;

    Ref<Node> m_Titel;
    Ref<ui::Grid> m_Grid;
    Ref<Node> m_Prop, m_NoItemHint;
    OrderedMap<uint16_t, uint32_t> m_ItemList;
};
