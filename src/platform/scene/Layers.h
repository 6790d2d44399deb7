#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

/// A set of layers, one bit each.
using LayerMask = uint32_t;

inline constexpr int kDefaultLayer = 0;
inline constexpr int kUiLayer = 5;
inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// The layer of a name or of a number written out. "Default" and "UI" are fixed; any other name is given a free
/// layer, from the top down, when it is first used.
int LayerNamed(std::string_view name);

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}
LayerMask MaskOf(std::initializer_list<std::string_view> names);

}  // namespace engine
