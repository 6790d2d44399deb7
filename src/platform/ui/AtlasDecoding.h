#pragma once

#include <string_view>

namespace ui {

/// Starts decoding the pages of the atlas at that asset path on other cores, for a screen that will draw from it soon;
/// its first draw then waits only for what is left.
void DecodeAtlasPagesAhead(std::string_view path);

}  // namespace ui
