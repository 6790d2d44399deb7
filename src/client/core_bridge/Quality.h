#pragma once

#include <string>

#include "platform/base/Math.h"

/// How the qualities 1 to 6 of ships, modules and items are shown.
struct Quality {
    static std::string GetString(int quality);
    static Color GetColor(int quality);
    /// The sprite behind an icon; empty for any other number.
    static std::string GetQuality_IconBaseColor(int quality);
};
