#pragma once

#include <string>

/// An item's name, with its id for a tester who has asked for those.
std::string ItemTitle(int itemId);
