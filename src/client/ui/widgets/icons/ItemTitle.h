#pragma once

#include <string>

#include "platform/base/Upcall.h"

/// An item's name, with its id for a tester who has asked for those.
std::string ItemTitle(int itemId);
/// Whether a tester has asked for the ids. The HUD, whose menu asks, fills it as the library loads.
Upcall<bool()>& ItemTitlesShowIds();
