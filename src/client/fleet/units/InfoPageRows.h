#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "platform/scene/Node.h"

/// The value rows of the unit info page, and the pieces of its quality and module rows.
namespace infopage {

inline constexpr int kLevelsPerRank = 10;

/// How a row shows its value.
enum class Shown { Integer, IntegerPerSecond, OneDecimalPerSecond, NoDecimals, TwoDecimalsPercent };

/// One of the fifteen rows of the ship and home-base pages.
struct ValueRow {
    int number = 0;  ///< 1 to 15; it names "ObjectA (n)" and the container that holds it.
    TextId caption{};
    Shown shown = Shown::Integer;
    std::variant<int, float> value = 0;
};

/// The text of a row's value: "--" for an integer below 1 or a float not above 0.
std::string ValueText(const ValueRow& row);
/// The path of row `number` under the value table.
std::string RowPath(int number);
/// Rows whose node is missing from the layout are skipped.
void FillValueRows(const Ref<Node>& table, const std::vector<ValueRow>& rows);

/// The ship page's rows. The weapon outputs are always of the bare hull; the defences count modules as asked.
std::vector<ValueRow> ShipValues(int instanceID, const SysPluginShip::ValueQuery& query);
/// The home-base page's rows; hit points and shield are the defence centre's with the edited modules.
std::vector<ValueRow> HomeBaseValues(const SysPluginShip::ValueQuery& query, std::span<const int> editedModules);

/// A module's combat points at its own quality, or 0 without its module or quality row.
int ModuleCombatPoints(int moduleId);

/// A quality row not reached yet: grey badge and labels.
void GreyQualityRow(const Ref<Node>& row, int quality);
/// A quality row reached: its own badge and light cyan labels.
void ReachQualityRow(const Ref<Node>& row, int quality);
/// Name and description of the bonus that a quality gives; `dashBoth` shows "--" in both labels without it.
void FillQualityBuff(const Ref<Node>& row, int buffId, bool dashBoth);

}  // namespace infopage
