#pragma once

#include <string>

#include "platform/base/Fields.h"

/// The keys and addresses that the publisher gave this build, from the content file "Config/publisher_sdk.json".
/// None of them is ever logged.
struct PublisherSettings {
    /// The attribution service's key for this game.
    std::string attributionDevKey;
    /// The application's package id.
    std::string applicationId;
    /// The scheme and host of the publisher's report service, such as "https://report.example.org"; empty means that
    /// reports are not sent.
    std::string reportHost;
    /// The community service's id for this game and its session key.
    std::string communitySdkId;
    std::string communitySessionKey;
    /// Where a player's own portrait picture is posted, over https (or to this machine), and the salt that signs the
    /// post. Empty means that no picture is sent.
    std::string avatarUploadUrl;
    std::string avatarUploadSalt;
    /// The scheme and host of the publisher's file server, which hands the uploaded portrait pictures back; empty means
    /// that none is fetched.
    std::string storageHost;
    /// The scheme and host of the publisher's web site, in front of its agreement pages' paths.
    std::string webSite;

    FIELDS(attributionDevKey, applicationId, reportHost, communitySdkId, communitySessionKey, avatarUploadUrl,
           avatarUploadSalt, storageHost, webSite);

    /// Read once; a missing or faulty file gives empty settings, and a warning.
    static const PublisherSettings& Get();
    /// For tests.
    static void Set(PublisherSettings settings);
};
