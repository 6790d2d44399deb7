#pragma once

#include <string_view>

#include "platform/base/Event.h"

/// Marks a call into code that has not been written yet. The only placeholder there is; it fails no test.
void NotBuilt(std::string_view member);

/// Fired by every NotBuilt, so that the game can tell the player when a tap led there.
Event<std::string_view>& NotBuiltReached();
