#pragma once

#include <string>

/// The four titled posts of a guild.
class GuildConsultant {
public:
    /// Empty for any other job.
    static std::string GetJobString(int job);
};
