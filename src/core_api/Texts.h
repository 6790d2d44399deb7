#pragma once

#include "core_api/Entry.h"

// The tables' texts that the core hands out as lines of its own.

namespace core_api {

/// The client's text of a text id of the tables, in the player's language; null for no such text. The text lasts
/// until the next call.
using TextSource = const char* (*)(int id) noexcept;

/// Where the tables' texts that the core hands out as lines (the daily deliveries' dialogue) are read, by their ids.
CORE_ENTRY(void, GameCenter_RegistTexts, TextSource source);

}  // namespace core_api
