/*
 * Decides from the loaded configuration whether maintenance keeps a user out and whether the
 * application is too old to play.
 */
#include "client/publisher_sdk/VYXServerConfig.h"

#include <algorithm>

#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace {

// Unreadable parts count as 0 and trailing zeros are dropped, so "1.2.0" equals "1.2", while
// "1.10" is above "1.9".
std::vector<int> VersionNumbers(std::string_view version) {
    std::vector<int> numbers;
    for (const std::string& part : engine::Split(version, '.'))
        numbers.push_back(engine::TryParse<int>(part).value_or(0));
    while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
    return numbers;
}

}  // namespace

// The end second itself is already open.
bool VYXServerConfig::IsUnderMaintenance(int64_t now, std::string_view userId) const {
    return now >= maintenance.start && now < maintenance.end && std::ranges::count(whitelist, userId) == 0;
}

bool VYXServerConfig::RequiresUpdate(std::string_view applicationVersion) const {
    return VersionNumbers(applicationVersion) < VersionNumbers(loginBox.forceVersion);
}
