

/*
 * Turns the look-ups by name that the engine recorded as missed into one JourneyFailure that lists
 * each on its own line; with none recorded it returns quietly.
 */
#include "driver/Driver.h"
#include "driver/Target.h"
#include "platform/base/Format.h"
#include "platform/scene/Lookups.h"

void Driver::ExpectNoMissedLookups() const {
    const std::vector<engine::MissedLookup>& misses = engine::Lookups::Misses();
    if (misses.empty()) return;
    std::string list;
    for (const engine::MissedLookup& miss : misses)
        list +=
            fmt::format("\n  {} has no \"{}\"{}", miss.from, miss.path, miss.file.empty() ? "" : " in " + miss.file);
    throw JourneyFailure(fmt::format("{} look-ups by name found nothing:{}", misses.size(), list));
}
