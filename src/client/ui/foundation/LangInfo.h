#pragma once

#include <string>

enum class LanguageWindowType { SYSTEM_SETTING, GUILD };

/// One entry of the language picker.
struct LangInfo {
    int langIndex = 0;
    std::string langText;
    bool isSelected = false;
};
