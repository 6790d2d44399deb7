#pragma once

#include <cstdint>
#include <string_view>

#include "platform/base/OrderedMap.h"
#include "platform/base/Shared.h"
#include "platform/scene/Component.h"

namespace ui {
class Grid;
class Label;
}  // namespace ui
class ReportBase;

/// A section of resource totals: one container for each of helium-3, iron, gold and dark matter, those that the
/// totals hold. The first container, for helium-3, always stays hidden.
class ResourcesBlockScr : public engine::Component {
public:
    using Amounts = OrderedMap<uint16_t, uint32_t>;

    /// Does nothing: a report gives this section nothing of its own.
    void SetUp(int reportType, Shared<ReportBase> report);
    void SetUp(std::string_view title, const Amounts& resources);

private:
    void OnCreated() override;
    void OnStarted() override;

    Ref<Node> m_Titel;
    Ref<ui::Grid> m_Grid;
    Ref<ui::Label> m_DescLable;
    int m_ReportType = 0;
    Shared<ReportBase> m_Report;
    Maybe<Amounts> m_ResourceList;
    Amounts m_ItemList;
};
