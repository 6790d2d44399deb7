#pragma once

#include <vector>

#include "client/core_bridge/TextId.h"
#include "platform/scene/Node.h"

/// The one-line hint that the info button of a capacity item opens and closes in the shared hint window.
namespace CapacityHint {

/// Opens the hint under the button, clear of the window's title, or closes the one this item opened.
void Toggle(const Ref<Node>& button, TextId text, bool& isShown, std::vector<Ref<Node>>& lines);
/// Closes the hint if this item opened it.
void Close(bool& isShown);

}  // namespace CapacityHint
