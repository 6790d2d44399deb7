/*
 * Packs rectangles greedily, starting a new shelf when a row is full and a new page when the shelf
 * would not fit.
 */
#include "content_builder/art/ShelfPacker.h"

#include <algorithm>
#include <numeric>

namespace builder {

Packing PackOnShelves(std::span<const PackedSize> sizes, int pageSide) {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Equal heights keep their input order, so the layout is repeatable.
    std::ranges::sort(order, {}, [&](size_t i) { return std::pair(-sizes[i].height, i); });

    Packing packing{std::vector<PackedPlace>(sizes.size()), {PackedSize{}}};
    PackedPlace next;
    for (const size_t i : order) {
        const PackedSize size = sizes[i];
        // The page height is the bottom of the current shelf, since its first rectangle is its
        // tallest.
        if (next.x + size.width > pageSide) next = {next.page, 0, packing.pages.back().height};
        if (next.y + size.height > pageSide) {
            next = {next.page + 1, 0, 0};
            packing.pages.emplace_back();
        }
        packing.places[i] = next;
        next.x += size.width;
        PackedSize& page = packing.pages.back();
        page = {std::max(page.width, next.x), std::max(page.height, next.y + size.height)};
    }
    return packing;
}

}  // namespace builder
