#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "client/mail/report_views/BlockInfo.h"
#include "platform/base/Math.h"
#include "platform/base/OrderedMap.h"

namespace ui {
class Grid;
class Label;
class Sprite;
}  // namespace ui

/// One mining or transport report among all those of the body: what it brought, by resource, with what buffs added in
/// their own colour, and a dot while it is unread.
class BlockMiningResource : public BlockInfo {
public:
    using Amounts = OrderedMap<uint16_t, uint32_t>;

    /// Slot i shows resource type i + 1, the last slot credits.
    void SetResource(const Amounts& resources, const Amounts* bonus);
    void SetTitle(std::string_view title, std::string_view icon, uint32_t time, std::string_view place);
    void ShowRedPoint(bool show);
    void Release() override;

    Ref<ui::Grid> m_Grid;
    Ref<ui::Label> m_Title, m_Map, m_Time;
    Color m_BuffColor = Color::Bytes(120, 230, 120);
    Ref<Node> m_RedPointLocation;
    Ref<Node> m_RedPointPrefab;
    std::vector<Ref<Node>> m_Resource;
    FIELDS(m_Grid, m_Title, m_Map, m_Time, m_BuffColor, m_RedPointLocation, m_RedPointPrefab, m_Resource);

private:
    Ref<ui::Sprite> m_RedPoint;
};
