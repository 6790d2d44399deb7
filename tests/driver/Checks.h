#pragma once

#include <cstdint>
#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Node.h"

class FlowMgr;

/// What more than one of random play's checks reads of the screen and of the player's holdings.
namespace ui {
class Button;
}  // namespace ui

namespace checks {

/// The amounts that a text shows: "500", "1,200", "2.5K".
std::vector<std::int64_t> AmountsIn(const std::string& text);
/// Whether a text can be read where it stands: its list's edges leave at least half of it. A price cut off below a
/// list shows no price, though its label is there; one still fading in, or half under another window, has been seen.
bool ReadableInItsList(const Ref<Node>& text);
/// Whether the node, a control, shows itself grey, in any of the looks that the game greys a control in: greyed, drawn
/// in the grey material, a grey sprite, its part for the disabled look, or the grey look of the push button on it.
bool LooksGreyed(const Ref<Node>& node, const Ref<ui::Button>& button);
/// The path of the control that a tap at the point lands on, while it shows itself grey and can be seen; empty for
/// none.
std::string GreyControlAt(Vec2 point);
/// Whether the game is between scenes: the loading screen shows, or a scene of the flow's table is on its way in or
/// out.
bool SceneChanging(FlowMgr& flow);
/// Whether the troop panel's list stands open, from which the player chooses the troop or captain that carries an
/// order: it stands over the map as a page does, and the HUD is laid out for it meanwhile.
bool ChoosingATroop();
/// Whether a request that the client sent to the core, or its answer, is on its way, one that the faults hold back too.
bool AnswerOnItsWay();
/// What the player holds of each item and resource, by id.
std::map<int, std::int64_t> Holdings();
/// A text of the table as a pattern in which each placeholder ("{0}") catches what filled it.
std::regex PatternOf(std::string_view text);
/// A shown amount in thousands or millions is rounded: "1.2K" stands for anything from 1,140 to 1,260.
bool ShownAs(std::int64_t shown, std::int64_t amount);
/// The window that a part stands in, what lies straight under the interface's root; of an entry of the window stack,
/// the window: a page stacks its title bar, and the page is what lies under its root.
Ref<Node> WindowOf(Ref<Node> part);

}  // namespace checks
