/*
 * Builds the rows of figures from one fixed table, kFigures, by cloning a template row. Fill
 * removes the rows of the previous call and then walks the table from the top, so the order of the
 * table is the order on screen. Some values come from the hull record passed in; the damage and
 * defence values come from ValueCal, which is not given that hull.
 */
#include "client/fleet/design/newest/DesignFigures.h"

#include <array>
#include <string>

#include "client/fleet/design/common/DesignParts.h"
#include "client/fleet/design/state/ValueCal.h"
#include "client/ui/widgets/Parts.h"

namespace {

struct Figure {
    std::string_view icon;
    TextId title;
    /// None leaves the template's own text.
    std::optional<std::string> (*value)(const ShipData&);
};

// Wraps the text so that the lambdas below return exactly the type that the function pointer in
// Figure asks for.
std::optional<std::string> Number(int value) {
    return std::to_string(value);
}

// A smaller count cuts from the end: with kSummary at 10, icon_gather and icon_speed drop out, so
// a new entry placed higher up pushes another out of the summary. kAll must match the number of
// entries: a longer list does not compile, and a shorter one leaves entries whose value pointer is
// null.
constexpr std::array<Figure, DesignFigures::kAll> kFigures{{
    {"icon_weight02", 719, [](const ShipData& hull) { return Number(hull.m_Tonnage); }},
    {"icon_repair", 720, [](const ShipData&) { return std::optional<std::string>(); }},
    {"icon_life", 721, [](const ShipData& hull) { return Number(hull.m_Durable); }},
    {"icon_lifeplus", 722, [](const ShipData& hull) { return Number(hull.m_DurableRecovery); }},
    {"icon_shield", 723, [](const ShipData& hull) { return Number(hull.m_Shield); }},
    {"icon_shieldplus", 724, [](const ShipData& hull) { return Number(hull.m_ShieldCharge); }},
    {"icon_dps", 726, [](const ShipData&) { return std::optional(ValueCal::DamageText(ValueCal::ValueCal_DPS())); }},
    {"icon_dmgdown", 728,
     [](const ShipData&) { return std::optional(ValueCal::DefenceText(ValueCal::ValueCal_DPS_DEF())); }},
    {"icon_dps2", 727, [](const ShipData&) { return std::optional(ValueCal::DamageText(ValueCal::ValueCal_DPS2())); }},
    {"icon_dmgdown2", 729,
     [](const ShipData&) { return std::optional(ValueCal::DefenceText(ValueCal::ValueCal_DPS2_DEF())); }},
    {"icon_gather", 730, [](const ShipData& hull) { return Number(hull.m_ResourceLoading); }},
    {"icon_speed", 732, [](const ShipData& hull) { return Number(hull.m_DeployTime); }},
}};

// The template has to be one of these first children, or Fill would destroy it before copying it.
constexpr size_t kFixedChildren = 2;

}  // namespace

void DesignFigures::Fill(const Ref<Node>& grid, std::string_view templateName, const ShipData& hull, int count) {
    if (!grid) return;
    const Ref<Node> templateRow = grid->Find(templateName);
    if (!templateRow) return;
    templateRow->SetActive(false);
    // Walks its own list of the children, so destroying nodes cannot disturb the loop.
    const std::vector<Ref<Node>> children = grid->Children();
    for (size_t i = kFixedChildren; i < children.size(); ++i) children[i]->DestroyNow();
    // A count above 12 stops at the end of the table; 0 or less only clears the old rows.
    for (int i = 0; i < count && i < std::ssize(kFigures); ++i) {
        const Figure& figure = kFigures.at(static_cast<size_t>(i));
        const Ref<Node> row = design::AddRow(templateRow, grid, "Figure" + std::to_string(i + 1));
        SetSpriteAt(row, "Icon", figure.icon);
        SetTextAt(row, "Label_Title", design::TextOf(figure.title));
        if (const std::optional<std::string> value = figure.value(hull)) SetTextAt(row, "Label", *value);
        design::Reposition(grid);
    }
}
