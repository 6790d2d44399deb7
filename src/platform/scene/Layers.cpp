/*
 * Gives layer names their numbers from one table that lasts as long as the program, so a name
 * keeps the layer it first received.
 */
#include "platform/scene/Layers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <string>

namespace engine {

int LayerNamed(std::string_view name) {
    static std::array<std::string, kLayerCount> names = [] {
        std::array<std::string, kLayerCount> fixed;
        fixed[kDefaultLayer] = "Default";
        fixed[kUiLayer] = "UI";
        return fixed;
    }();

    unsigned number = 0;
    // Only text that is a number to its end counts as one: "3" is layer 3, but "3D" is a name.
    if (std::from_chars(name.begin(), name.end(), number).ptr == name.end()) {
        if (number >= kLayerCount) throw std::out_of_range("there is no layer " + std::string(name));
        return static_cast<int>(number);
    }
    auto entry = std::find(names.rbegin(), names.rend(), name);
    // An empty string marks a free layer. Searching backwards gives the first new name layer 31.
    if (entry == names.rend()) entry = std::find(names.rbegin(), names.rend(), "");
    if (entry == names.rend()) throw std::out_of_range("no layer is free for " + std::string(name));
    *entry = name;
    // For "UI" at index 5, the distance to rend is 6, less 1.
    return static_cast<int>(names.rend() - entry) - 1;
}

LayerMask MaskOf(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (const std::string_view name : names) mask |= MaskOf(LayerNamed(name));
    return mask;
}

}  // namespace engine
