/*
 * Logs a member's name on its first call only, but fires the event on each call, repeated or not.
 */
#include "platform/base/NotBuilt.h"

#include <set>
#include <string>

#include "platform/base/Log.h"

void NotBuilt(std::string_view member) {
    static std::set<std::string, std::less<>> logged;
    if (!logged.contains(member)) {
        logged.emplace(member);
        engine::Log::Info("Not built: {}", member);
    }
    NotBuiltReached()(member);
}

Event<std::string_view>& NotBuiltReached() {
    // Never destroyed, so statics torn down at exit can still use it.
    static auto* reached = new Event<std::string_view>;
    return *reached;
}
