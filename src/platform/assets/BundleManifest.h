#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Fields.h"

namespace engine {

/// Each bundle's hash and the bundles it needs. It is stored as a bundle with the one asset "AssetBundleManifest".
struct BundleManifest {
    struct Entry {
        std::string hash;
        std::vector<std::string> dependencies;
        FIELDS(hash, dependencies);
    };

    /// Throws ParseError; `fileName` is only for its message.
    static BundleManifest Unpack(std::string_view archive, std::string_view fileName);
    std::string Pack() const;
    /// Direct and indirect, each once and after those it needs itself.
    std::vector<std::string> AllDependencies(const std::string& bundleName) const;

    std::map<std::string, Entry> bundles;
    FIELDS(bundles);
};

}  // namespace engine
