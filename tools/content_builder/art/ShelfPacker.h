#pragma once

#include <span>
#include <vector>

namespace builder {

struct PackedSize {
    int width = 0;
    int height = 0;
};

struct PackedPlace {
    size_t page = 0;
    int x = 0;
    int y = 0;
};

struct Packing {
    /// One for each size that was given, in the same order.
    std::vector<PackedPlace> places;
    /// Cut down to what they hold.
    std::vector<PackedSize> pages;
};

/// Lays rectangles out on square pages in shelves, tallest first. None may be larger than a page.
Packing PackOnShelves(std::span<const PackedSize> sizes, int pageSide);

}  // namespace builder
