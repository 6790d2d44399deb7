#pragma once

#include <initializer_list>
#include <source_location>
#include <string>
#include <string_view>

#include "client/core_bridge/records/ShipInstancePlugin.h"
#include "core_api/records/HomeRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

class SingleLineButton;
class UniversalButton;

/// What the factory's pages share: the names of their list rows, the stacks behind them, the window's mode, the
/// guard of an order and the home base's factory icon.
namespace factory_pages {

/// A row is named "Unit_" and its number in five digits: a stack's instance id, or a design's id.
std::string RowName(int id);
/// The level on a list row: "LV.7", and "LV.Max" at every tenth level, the top of its rank.
std::string RowLevel(int level);
/// The number after "_" in a row's name; 0 for none.
int NumberOf(const Ref<Node>& row);
/// The stack of that instance id; zeros when there is none.
ShipInstancePlugin ShipOf(int id);
bool Owned(const ShipInstancePlugin& ship);
/// The most ships of one design a player may own.
int DesignCap();
/// The production queue of the window's class.
int QueueType();
void BackToNormal();
/// Called every frame: greys the page's order buttons while an order waits for its answer, past the moment that the
/// wait notice goes (`shown` keeps that they are), and calls `refresh` to set their looks again once it is in.
void ShowOrderWaits(bool& shown, std::initializer_list<Ref<SingleLineButton>> buttons, const Action<>& refresh);
void ShowOrderWaits(bool& shown, std::initializer_list<Ref<UniversalButton>> buttons, const Action<>& refresh);
/// Before an order: without an answer the veil closes and the window takes orders again.
void GuardOrder();
/// Ends the waits that `GuardOrder` began, and no other part's, as a request's sent elsewhere once the veil ran out.
void EndOrderWaits(std::source_location by = std::source_location::current());
/// The shared countdown's end for a queue that the home base shows.
void RefreshHome(int64_t type, int64_t id);
/// Marks the class's factory on the home base as building with the job, or idle without one; an idle one loses the
/// countdown of `held`.
void SetHomeFactory(const Maybe<SequenceData>& job, const Maybe<SequenceData>& held);
/// Shows the red and new tips of the list's rows for the class's red points: one row for each drawing.
void MarkRedTips(const Ref<Node>& list, int redPointType);
/// The hint of a value row of the pages' info tables, when it is pressed.
void PressHint(const Ref<Node>& pressed, bool isPressed);
/// Sets up the button that pays in credits at once: the text beside the credits icon, grey with a price of 0 until
/// the page knows the price.
void SetUpCreditButton(const Ref<SingleLineButton>& button, std::string_view text);

}  // namespace factory_pages
