#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "client/core_bridge/TextId.h"
#include "core_api/records/ShipRecords.h"
#include "platform/base/Delegate.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Node.h"

/// What the ship design steps of every generation share: reading the id back from a row's name, texts that show their
/// id while there is no game session, the resource bar and the layouts of their lists.
namespace engine {
class Material;
}

namespace design {

/// The top bar's five slots, "01" to "05": gold, iron, helium-3, credits and dark matter.
inline constexpr std::array<int, 5> kSlotResources{3, 2, 1, 10, 4};

/// Whether the core bridge is there: the scenes also run on their own, with demonstration values.
bool HubAlive();
/// Whether the core has its designer tables, so that the lists can be built.
bool TablesLoaded();
/// The flows fill the screen: a flow opened over the game hides the HUD, which the home scene brings back.
void HideHud();
/// The HUD's home action, which leaves a flow for the home scene; the HUD, which the flow hid, comes back first.
void GoHome();
/// The close button of the older flows: closes the open windows, unloads the step scenes, which the scene flow does
/// not know, and goes home when the HUD is there to go home with.
void LeaveFlow();
/// Puts a step that has come into view on the window stack, so that the back key leaves the flow as the step's close
/// button does; a step hidden by the next drops out.
void StackStep(const Ref<Node>& step, Action<> leave);
/// A text by id; "#" and the id while there is no core bridge.
std::string TextOf(TextId id);
/// A module's name and level, so that the levels of one module tell apart in a catalogue.
std::string ModuleTitle(const ModuleData& module);

/// "Unit_" and the id, zero-padded to `digits`.
std::string UnitName(int id, int digits = 3);
/// The id of a row named "Unit_" and a number; none for any other name.
Maybe<int> UnitId(const Ref<Node>& row);
/// The id of the row that a tapped button belongs to.
Maybe<int> UnitIdOfButton(const Ref<Node>& button);

/// A node at a path from any root of the scene that `node` belongs to: a step's 3D stage is a root of its own.
Ref<Node> InSameScene(const Ref<Node>& node, std::string_view path);
/// Lays out a list again, as a grid and as a table, whichever it is.
void Reposition(const Ref<Node>& list);
/// Puts the scroll view that holds a list back to its start.
void ResetScroll(const Ref<Node>& list);
/// Destroys the rows of a list whose names contain "Unit_", at once.
void ClearUnits(const Ref<Node>& list);
/// A shown copy of a template under a list, with a row's name.
Ref<Node> AddRow(const Ref<Node>& templateRow, const Ref<Node>& list, std::string name);

/// The player's amount of each slot's resource in "Top/Resources/0N/Type1/Label_Max", where those labels are.
void ShowStocks(const Ref<Node>& root);
/// Each slot's "Label_Number" shows its amount.
void ShowCosts(const Ref<Node>& root, const std::array<long long, 5>& amounts);

/// An icon by a resource path cut at its first ".": a built-in texture on a picture, or else the sprite of the path's
/// last part.
void SetIcon(const Ref<Node>& icon, std::string_view path);
/// Sets the dissolve of a hull model's body, its first direct child whose name holds "default", and gives that
/// body's shared material; none for a model without such a body.
Ref<engine::Material> SetDissolve(const Ref<Node>& model, float value);
/// One fixed step of a model materialising: the dissolve grows until the body is whole, and then the booster lights.
void AdvanceDissolve(const Ref<engine::Material>& body, const Ref<Node>& model);
/// A module's icon on a row of chosen modules, where the row has one.
void SetModuleIcon(const Ref<Node>& icon, int id);
/// A display path cut at its first "." and less the "UI/Resources/" that it begins with.
std::string ShipIconPath(std::string_view display);

/// A label reading "a/b" becomes the value, "/" and b; anything after a second "/" goes.
void SetBeforeSlash(const Ref<Node>& root, std::string_view path, std::string_view value);

}  // namespace design

namespace design {

/// Lets a button take clicks, with the play-tweens on it, or not.
void SetButtonLive(const Ref<Node>& button, bool live);
/// Switches the toggle of a tab's button on, with its notification.
void SwitchOn(const Ref<Node>& root, std::string_view toggle);

}  // namespace design

namespace design {

/// Calls the handler with a tab's button when its toggle changes: only when it goes on, or either way.
void OnTab(const Ref<Node>& button, Action<Ref<Node>> handler, bool eitherWay);

}  // namespace design

namespace design {

/// The next module row of the catalogue at the index, which then moves on; none, with the index moved on, for a
/// missing row or one that is not to be shown.
Maybe<ModuleData> NextShownModule(int& idx);
/// Adds a module's catalogue row to a list whose child "Module" is the template: "Btn" adds one, the info button
/// shows the module. None, after a log line, when there is no list.
Ref<Node> AddModuleRow(const Ref<Node>& table, const ModuleData& module, Action<Ref<Node>> add, Action<Ref<Node>> info);
/// Shows the name and level and the icon of the module that a catalogue row names; a row that names none is logged.
void ShowModuleOnRow(const Ref<Node>& row);

/// Where the scan of the blueprint table for hulls to list stopped.
enum class HullScan { Found, Ended, Empty };
/// Moves the index onto the next blueprint of a hull of class 1 to 4, passing over, within the call, the rows that
/// cannot be listed; a missing blueprint or hull is logged.
HullScan NextListableHull(int& idx);
/// Takes one copy of a row's module out of the design; at none, the module leaves the design and its row `table`.
/// False for a row that names no module.
bool TakeOneFromRow(const Ref<Node>& row, const Ref<Node>& table);

/// A list of the modules chosen for a design: a row a module, made from the template, whose button takes one away.
struct ChosenModuleRows {
    Ref<Node> table;
    Ref<Node> templateRow;
    /// Below a row, where the module's icon goes.
    std::string_view iconPath;
    Action<Ref<Node>> remove;
};
/// Counts one more or one fewer of a module among the chosen ones and shows the count on its row of the list: the
/// first makes the row, the last takes it away. Where the list is hidden, a count that falls changes only the number.
void CountModule(std::map<int, int>& chosen, int id, bool add, const ChosenModuleRows& rows);
/// Shows the rows of a list whose names contain "Unit" and whose id passes the test; hides every other child.
void ShowOnly(const Ref<Node>& list, const std::function<bool(int id)>& shows);
/// Binds a row's info button "Btn/Btn_Info" and tells its InfoData what it shows.
void BindInfo(const Ref<Node>& row, int kind, int id, Action<Ref<Node>> handler);
/// Binds a button's tap to a handler that gets the button.
void OnTap(const Ref<Node>& button, Action<Ref<Node>> handler);
/// Binds a button's tap, and its long press where it has one, which repeats while it is held.
void OnTapOrHold(const Ref<Node>& button, Action<Ref<Node>> handler);
/// Opens the info pop-up of a kind under a step and lets the unit info panel fill it for the tapped button.
void ShowUnitInfo(int pageKind, const Ref<Node>& step, const Ref<Node>& infoButton);
/// The module rows of a design under a list: a copy of the template for each module, "Btn" bound to `remove`, the
/// count on "Btn/Label_Number".
void AddModuleRows(const Ref<Node>& list, const Ref<Node>& templateRow, Action<Ref<Node>> remove, int digits = 3);
/// The done steps' cost walk: reads the design's module rows, and with `withBlueprint` the hull's blueprint too, and
/// adds nothing to `cost`; the costs shown come from the steps' own sums. Rows missing from the tables are passed over.
void CostCount(std::map<int, int>& cost, bool withBlueprint);

}  // namespace design
