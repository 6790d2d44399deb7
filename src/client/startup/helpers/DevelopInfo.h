#pragma once

#include <string_view>

/// What the testers' tools show of this build. The revisions are empty unless a release process fills them in.
struct DevelopInfo {
    static const std::string_view BuildTime;
    static constexpr std::string_view CoreRevision = "";
    static constexpr std::string_view ClientRevision = "";
    static constexpr std::string_view DataRevision = "";
};
