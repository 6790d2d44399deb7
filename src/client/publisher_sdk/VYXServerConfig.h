#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Fields.h"

/// The publisher's configuration "server_config". The defaults are what holds when it cannot be loaded.
struct VYXServerConfig {
    struct LoginBox {
        /// The version that is offered, and the oldest that may play.
        std::string version;
        std::string forceVersion;
        /// "0" when the store-rating prompt is off.
        std::string starRate = "0";

        FIELDS(version, forceVersion, starRate);
    };

    /// Times are seconds since 1970.
    struct Maintenance {
        int64_t start = 0;
        int64_t end = 0;
        std::string message;

        FIELDS(start, end, message);
    };

    /// Address patterns: {0} is the game's id and {1} the session's access key.
    struct PageLink {
        std::string suggestion;
        std::string event;
        std::string guide;
        /// The game's page in the store; a plain address.
        std::string rating;

        FIELDS(suggestion, event, guide, rating);
    };

    /// A community's page for one language; an empty language is for all others.
    struct CommunityPage {
        std::string language;
        std::string url;

        FIELDS(language, url);
    };

    bool IsUnderMaintenance(int64_t now, std::string_view userId) const;
    bool RequiresUpdate(std::string_view applicationVersion) const;

    std::string loginServer;
    /// The users who may sign in during maintenance.
    std::vector<std::string> whitelist;
    LoginBox loginBox;
    Maintenance maintenance;
    PageLink pageLink;
    std::vector<CommunityPage> socialPages;
    std::vector<CommunityPage> otherPages;

    FIELDS(loginServer, whitelist, loginBox, maintenance, pageLink, socialPages, otherPages);
};
