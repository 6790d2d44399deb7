/*
 * Counts purchases per goods, reading an entry whose reset time has passed as if it did not exist.
 */
#include "offline_core/shops/Rations.h"

#include <algorithm>

namespace offline {
namespace {

bool IsOver(const Rations::Entry& entry) {
    return entry.resets != 0 && Now() >= entry.resets;
}

}  // namespace

int Rations::Bought(int goods) const {
    const auto entry = std::ranges::find(entries, goods, &Entry::goods);
    return entry == entries.end() || IsOver(*entry) ? 0 : entry->count;
}

void Rations::Record(int goods, int count, Time resets) {
    // Expired entries go first, so that the next purchase opens a new period with its own `resets`
    // instead of adding to the old count.
    std::erase_if(entries, IsOver);
    const auto entry = std::ranges::find(entries, goods, &Entry::goods);
    if (entry == entries.end()) {
        entries.push_back({goods, count, resets});
    } else {
        entry->count += count;
    }
}

}  // namespace offline
