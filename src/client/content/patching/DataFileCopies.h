#pragma once

#include <string>

#include "client/content/patching/ContentConfigs.h"

/// Chooses, file by file, between the application's copy of a designer table and the downloaded one.
struct DataFileCopies {
    struct File {
        /// Empty when the file is missing.
        std::string text;
        bool fromCache = false;
    };

    /// With both configurations as they are on disk now.
    static DataFileCopies Current();
    /// An empty one when there is none.
    static XmlConfig ReadConfig(bool fromCache);

    /// The downloaded copy when it is the newer and is there.
    File Read(const std::string& contentPath) const;

    bool useCache = false;
    XmlConfig local;
    XmlConfig cache;
};
