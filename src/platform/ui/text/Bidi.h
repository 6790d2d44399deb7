#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace ui {

/// The order in which mixed left-to-right and right-to-left text is read: Hebrew and Arabic words run from right to
/// left inside a line, numbers inside them from left to right. Explicit embeddings and isolates are not followed;
/// their marks are taken as neutral.
namespace bidi {

/// Each character's embedding level: even reads left to right, odd right to left. A paragraph, which a line feed
/// ends, takes the direction of its first strong letter, and left to right when it has none.
std::vector<std::uint8_t> Levels(std::u32string_view text);

/// Whether any character of the text is written right to left.
bool HasRightToLeft(std::u32string_view text);

/// The positions of items in the order they are drawn from left to right, given each item's level.
std::vector<std::uint32_t> VisualOrder(std::span<const std::uint8_t> levels);

}  // namespace bidi
}  // namespace ui
