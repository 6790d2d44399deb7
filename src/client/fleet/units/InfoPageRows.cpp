/*
 * Turns the stats of a ship or the home base into numbered rows and writes them into a table's
 * labels. ShipValues or HomeBaseValues builds fifteen rows, each tagged with the way to print it;
 * FillValueRows then finds each row's node through RowPath and writes its caption and its
 * ValueText. The quality-row functions work apart from that path and restyle or refill one row
 * node at a time. Nothing is cached here, so a changed query or module list needs the rows built
 * and filled again.
 */
#include "client/fleet/units/InfoPageRows.h"

#include "client/core_bridge/Quality.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/records/ShipRecords.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace infopage {
namespace {

constexpr Color kReached = Color::Bytes(233, 255, 255);
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr std::string_view kNoValue = "--";

/// The container of each row: rows 1 to 6 are the hull, then one container per weapon kind.
std::string_view ContainerOf(int number) {
    // Numbers run on across the containers instead of restarting at 1, so row 8 is still "ObjectA
    // (8)" inside "Container (1)".
    if (number <= 6) return "Container";
    if (number <= 9) return "Container (1)";
    if (number <= 12) return "Container (2)";
    return "Container (3)";
}

}  // namespace

// The type held in the variant is tested first, then `shown` picks the format. A pairing with no
// case of its own, such as an int tagged OneDecimalPerSecond, falls to the default and prints as a
// plain number without a suffix.
std::string ValueText(const ValueRow& row) {
    if (const int* whole = std::get_if<int>(&row.value)) {
        // Zero and negative values both end here: 0 gives "--", while 1 is the smallest integer
        // printed.
        if (*whole < 1) return std::string(kNoValue);
        switch (row.shown) {
            case Shown::IntegerPerSecond: return Format::ValueFormat(*whole) + "/s";
            case Shown::TwoDecimalsPercent: return Format::Percent(*whole, 2);
            default: return Format::ValueFormat(*whole);
        }
    }
    // The int alternative has returned in every branch above, so this get cannot throw.
    const float value = std::get<float>(row.value);
    // Written as a negated comparison so that NaN also becomes "--"; a test for `value <= 0` would
    // let it through.
    if (!(value > 0)) return std::string(kNoValue);
    switch (row.shown) {
        case Shown::OneDecimalPerSecond: return Format::ValueFormat(value, 1) + "/s";
        case Shown::TwoDecimalsPercent: return Format::Percent(value, 2);
        default: return Format::ValueFormat(value, 0);
    }
}

// Row 8 gives "Container (1)/Table/ObjectA (8)". The layout's node names must keep this exact
// spelling, spaces included, or FillValueRows skips the row.
std::string RowPath(int number) {
    return engine::Concat(ContainerOf(number), "/Table/ObjectA (", number, ")");
}

// Placement follows row.number and not the vector's order, so a partial or reordered list updates
// just the nodes it names.
void FillValueRows(const Ref<Node>& table, const std::vector<ValueRow>& rows) {
    for (const ValueRow& row : rows) {
        const Ref<Node> node = table->Find(RowPath(row.number));
        if (!node) continue;
        SetTextAt(node, "Label_1", Format::GetTextData(row.caption));
        SetTextAt(node, "Label_Value_1", ValueText(row));
    }
}

// The numbers and Shown tags must agree with the type each getter returns, because ValueText
// formats ints and floats by separate cases.
std::vector<ValueRow> ShipValues(int instanceID, const SysPluginShip::ValueQuery& query) {
    using S = SysPluginShip;
    // A copy, so switching modules off for rows 7, 9, 10, 12, 13 and 15 leaves the caller's query
    // as it was for the hull and defence rows.
    SysPluginShip::ValueQuery bare = query;
    bare.bwithModule = false;
    return {
        {1, TextId{101000027}, Shown::Integer, S::GetShipValue_Durable_WithModule_WithBuff(instanceID, query)},
        {2, TextId{903007}, Shown::IntegerPerSecond,
         S::GetShipValue_DurableRecovery_WithModule_WithBuff(instanceID, query)},
        {3, TextId{903011}, Shown::Integer, S::GetShipValue_Precise_WithModule_WithBuff(instanceID, query)},
        {4, TextId{101000013}, Shown::Integer, S::GetShipValue_Shield_WithModule_WithBuff(instanceID, query)},
        {5, TextId{903008}, Shown::IntegerPerSecond,
         S::GetShipValue_ShieldCharge_WithModule_WithBuff(instanceID, query)},
        {6, TextId{903012}, Shown::Integer, S::GetShipValue_Dodge_WithModule_WithBuff(instanceID, query)},
        {7, TextId{741}, Shown::OneDecimalPerSecond, S::GetShip_CannonDPS_WithModule_WithBuff(instanceID, bare)},
        {8, TextId{745}, Shown::NoDecimals, S::GetShipValue_CannonDef_WithModule_WithBuff(instanceID, query)},
        {9, TextId{749}, Shown::TwoDecimalsPercent, S::GetShipValue_CannonPT_WithModule_WithBuff(instanceID, bare)},
        {10, TextId{742}, Shown::OneDecimalPerSecond, S::GetShip_LaserDPS_WithModule_WithBuff(instanceID, bare)},
        {11, TextId{746}, Shown::NoDecimals, S::GetShipValue_LaserDef_WithModule_WithBuff(instanceID, query)},
        {12, TextId{750}, Shown::Integer, S::GetShipValue_LaserSpread_WithModule_WithBuff(instanceID, bare)},
        {13, TextId{743}, Shown::OneDecimalPerSecond, S::GetShip_MissileDPS_WithModule_WithBuff(instanceID, bare)},
        {14, TextId{747}, Shown::NoDecimals, S::GetShipValue_MissileDef_WithModule_WithBuff(instanceID, query)},
        {15, TextId{751}, Shown::Integer, S::GetShipValue_MissileCount_WithModule_WithBuff(instanceID, bare)},
    };
}

// Numbers, captions and formats match ShipValues row for row, so one table layout serves both.
// Rows 1 and 4 take just the edited module list, and the other thirteen take just the query; a
// change to one argument does not reach the rows built from the other.
std::vector<ValueRow> HomeBaseValues(const SysPluginShip::ValueQuery& query, std::span<const int> editedModules) {
    using S = SysPluginShip;
    return {
        {1, TextId{101000027}, Shown::Integer, S::GetHomeBaseValue_GetDefCenterMaxHp(editedModules)},
        {2, TextId{903007}, Shown::IntegerPerSecond, S::GetHomeBaseValue_DurableRecovery_WithModule_WithBuff(query)},
        {3, TextId{903011}, Shown::Integer, S::GetHomeBaseValue_Precise_WithModule_WithBuff(query)},
        {4, TextId{101000013}, Shown::Integer, S::GetHomeBaseValue_GetDefCenterMaxShield(editedModules)},
        {5, TextId{903008}, Shown::IntegerPerSecond, S::GetHomeBaseValue_ShieldCharge_WithModule_WithBuff(query)},
        {6, TextId{903012}, Shown::Integer, S::GetHomeBaseValue_Dodge_WithModule_WithBuff(query)},
        {7, TextId{741}, Shown::OneDecimalPerSecond, S::GetHomeBaseValue_CannonDPS_WithModule_WithBuff(query)},
        {8, TextId{745}, Shown::NoDecimals, S::GetHomeBaseValue_CannonDef_WithModule_WithBuff(query)},
        {9, TextId{749}, Shown::TwoDecimalsPercent, S::GetHomeBaseValue_CannonPT_WithModule_WithBuff(query)},
        {10, TextId{742}, Shown::OneDecimalPerSecond, S::GetHomeBaseValue_LaserDPS_WithModule_WithBuff(query)},
        {11, TextId{746}, Shown::NoDecimals, S::GetHomeBaseValue_LaserDef_WithModule_WithBuff(query)},
        {12, TextId{750}, Shown::Integer, S::GetHomeBaseValue_LaserSpread_WithModule_WithBuff(query)},
        {13, TextId{743}, Shown::OneDecimalPerSecond, S::GetHomeBaseValue_MissileDPS_WithModule_WithBuff(query)},
        {14, TextId{747}, Shown::NoDecimals, S::GetHomeBaseValue_MissileDef_WithModule_WithBuff(query)},
        {15, TextId{751}, Shown::Integer, S::GetHomeBaseValue_MissileCount_WithModule_WithBuff(query)},
    };
}

// Looks up the quality row by the module's group together with the quality that SysPluginShip
// reports for its id, then scales the base points by that row's factor. The int return type drops
// any fraction of the product.
int ModuleCombatPoints(int moduleId) {
    const Maybe<NewModuleData> module = SysPluginData::GetNewModuleData(moduleId);
    if (!module) return 0;
    const Maybe<NewModuleQuality> quality =
        SysPluginData::GetNewModuleQuality(module->m_Group, SysPluginShip::GetModuleQuality(module->m_ID));
    return quality ? module->m_CombatPoint * quality->m_CombatFix : 0;
}

// Touches the same two sprites and two labels as ReachQualityRow, so a row can be switched between
// the two looks in either direction. Quality 3 asks for the sprite "rank03_gray"; the zero is a
// fixed prefix, so the names suit one-digit qualities.
void GreyQualityRow(const Ref<Node>& row, int quality) {
    SetSpriteAt(row, "Class/Base", "rank_bg_gray");
    SetSpriteAt(row, "Class/Label", engine::Concat("rank0", quality, "_gray"));
    SetTextColorAt(row, "Label_1", kGrey);
    SetTextColorAt(row, "Label_Value", kGrey);
}

// Quality 3 gives the badge "rank03", over a base whose colour depends on the quality. Both label
// colours are set again because GreyQualityRow may have changed them earlier.
void ReachQualityRow(const Ref<Node>& row, int quality) {
    SetSpriteAt(row, "Class/Base", Quality::GetQuality_IconBaseColor(quality));
    SetSpriteAt(row, "Class/Label", engine::Concat("rank0", quality));
    SetTextColorAt(row, "Label_1", kReached);
    SetTextColorAt(row, "Label_Value", kReached);
}

// Without a buff the name label shows a dash, and dashBoth decides whether the value label shows
// one too or is hidden.
void FillQualityBuff(const Ref<Node>& row, int buffId, bool dashBoth) {
    const Ref<Node> value = row->Find("Label_Value");
    const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(buffId);
    if (!buff) {
        SetTextAt(row, "Label_1", kNoValue);
        if (dashBoth) {
            SetTextAt(row, "Label_Value", kNoValue);
        } else if (value) {
            value->SetActive(false);
        }
        return;
    }
    SetTextAt(row, "Label_1", TableValueFormat::_TableValueFormat_BuffData(buff->m_ID, TextId{buff->m_NameID}));
    // An earlier call without a buff may have hidden this label, and setting its text alone would
    // not bring it back.
    if (value) value->SetActive(true);
    SetTextAt(row, "Label_Value",
              TableValueFormat::_TableValueFormat_BuffData(buff->m_ID, TextId{buff->m_DescriptionID}));
}

}  // namespace infopage
