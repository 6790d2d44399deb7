#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/base/Math.h"

namespace engine {

/// A colour, and whether it shines by itself.
struct Coat {
    Color color;
    bool glows = false;
};

/// The coats of a band of faces, which take turns going round it.
struct Finish {
    Coat even;
    Coat odd;
};

/// The colour names that a model can use.
class Palette {
public:
    /// Starts with the standard names.
    Palette();

    /// Reads "hull", "#ffaa00", "cyan!", "hull*.7" or "dark/amber!". Throws ParseError.
    Finish Parse(std::string_view text) const;
    /// Adds or replaces a name, unless it was overridden.
    void Define(const std::string& name, std::string_view color);
    /// Reads "accent=#c33 trim=red"; these win over later definitions.
    void Override(std::string_view assignments);

private:
    Coat ParseCoat(std::string_view text) const;
    Color ParseColor(std::string_view text) const;

    std::map<std::string, Color, std::less<>> m_Colors;
    std::map<std::string, Color, std::less<>> m_Overrides;
};

}  // namespace engine
