#pragma once

#include <string_view>

namespace ui {

/// Starts decoding the pages of the atlas at that asset path on other cores, for a screen that will draw from it soon;
/// its first draw then waits only for what is left.
void DecodeAtlasPagesAhead(std::string_view path);
/// Decodes the pages of that atlas, or waits for their decoding, and sends them to the graphics card, for a screen that
/// opens and will draw from them in its frames of play: the first of those frames then sends nothing.
void SendAtlasPagesNow(std::string_view path);

}  // namespace ui
