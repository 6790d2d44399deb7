/*
 * Collects the domains as they register themselves, then sorts and connects them at the first call
 * of `Domains`, which has to come after the last registration.
 */
#include "offline_core/frame/Domain.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace offline {
namespace {

// A local static exists from its first use, so registrations from other source files work in
// whatever order their statics are initialised.
std::vector<DomainEntry>& Registry() {
    static std::vector<DomainEntry> entries;
    return entries;
}

}  // namespace

bool RegisterDomain(DomainEntry entry) {
    Registry().push_back(entry);
    return true;
}

const std::vector<DomainEntry>& Domains() {
    static bool connected = false;
    std::vector<DomainEntry>& entries = Registry();
    // The flag is set before the loop, so a `Connect` that calls `Domains` gets the list instead
    // of connecting everything again.
    if (!std::exchange(connected, true)) {
        std::ranges::sort(entries, {}, [](const DomainEntry& entry) { return std::tuple(entry.stage, entry.name); });
        for (const DomainEntry& entry : entries) entry.get().Connect();
    }
    return entries;
}

}  // namespace offline
