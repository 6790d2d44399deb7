#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {

/// PreloadAssets, but it returns at once: the files are decoded on other cores while this thread goes on, and a load
/// of one of them waits for the end of its decoding. For what a later screen will need.
void PreloadAssetsInBackground(std::span<const std::string> paths);

}  // namespace engine
