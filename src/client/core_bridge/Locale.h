#pragma once

#include <string_view>

/// The player's language as a locale ("ja", "zh_CN"), for what the platform chooses by language.
std::string_view PlayersLocale();
