/*
 * Shows what one report brought in. SetResource maps amounts onto a fixed row of slots and hides
 * the empty ones, SetTitle writes the texts, and ShowRedPoint creates its dot on first need.
 * Release clears only the texts, so slots and dot keep their state until they are set again.
 */
#include "client/mail/report_views/BlockMiningResource.h"

#include "client/mail/ReportUtil.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Grid.h"

REGISTER_COMPONENT(BlockMiningResource);

namespace {

constexpr uint16_t kCredit = 10;

uint32_t AmountOf(const BlockMiningResource::Amounts& amounts, uint16_t type) {
    const auto found = amounts.find(type);
    return found == amounts.end() ? 0 : found->second;
}

// Turns channels from 0 to 1 into two hex digits each, with 0.5 added for rounding: bytes 120,
// 230, 120 become "78E678".
std::string Hex(Color color) {
    return engine::Compose("{0:X2}{1:X2}{2:X2}", engine::ToInt(color.r * 255 + 0.5F),
                           engine::ToInt(color.g * 255 + 0.5F), engine::ToInt(color.b * 255 + 0.5F));
}

}  // namespace

void BlockMiningResource::SetResource(const Amounts& resources, const Amounts* bonus) {
    const int slots = engine::Count(m_Resource);
    for (int i = 0; i < slots; ++i) {
        const Ref<Node>& slot = m_Resource.at(i);
        if (!slot) continue;
        // With five slots, slots 0 to 3 show types 1 to 4 and slot 4 shows type 10.
        const uint16_t type = i == slots - 1 ? kCredit : static_cast<uint16_t>(i + 1);
        const uint32_t amount = AmountOf(resources, type);
        // The base amount alone decides: a type with a bonus but no amount stays hidden.
        slot->SetActive(amount > 0);
        const Ref<ui::Label> label = slot->FindInChildren<ui::Label>(true);
        if (amount == 0 || !label) continue;
        std::string text = Format::ValueFormat(static_cast<int>(amount));
        const uint32_t extra = bonus ? AmountOf(*bonus, type) : 0;
        // The markup colours only the bonus, and "[-]" ends the colour. An amount of 500 with 50
        // extra reads "500[78E678] + 50[-]" in the default colour.
        if (extra > 0) text += "[" + Hex(m_BuffColor) + "] + " + Format::ValueFormat(static_cast<int>(extra)) + "[-]";
        label->SetText(text);
    }
    // Has to come after the loop, since the layout depends on which slots are active.
    if (m_Grid) m_Grid->Reposition();
}

void BlockMiningResource::SetTitle(std::string_view title, std::string_view, uint32_t time, std::string_view place) {
    SetTextIfPresent(m_Title, title);
    SetTextIfPresent(m_Time, ReportUtil::GetDateTimeStr2(time));
    SetTextIfPresent(m_Map, place);
}

void BlockMiningResource::ShowRedPoint(bool show) {
    // Hiding never creates a dot, and once made the same dot is switched on and off.
    if (!m_RedPoint && show && m_RedPointPrefab && m_RedPointLocation) {
        const Ref<Node> dot = m_RedPointPrefab->Clone(m_RedPointLocation);
        PlaceUnder(dot, nullptr);
        dot->SetActive(true);
        m_RedPoint = dot->FindInChildren<ui::Sprite>(true);
    }
    if (m_RedPoint) m_RedPoint->SetActive(show);
}

void BlockMiningResource::Release() {
    SetTextIfPresent(m_Title, "");
    SetTextIfPresent(m_Time, "");
    SetTextIfPresent(m_Map, "");
}
