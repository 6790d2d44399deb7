#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/assets/BundleManifest.h"
#include "platform/assets/Zip.h"
#include "platform/base/Json.h"

namespace builder {

/// The patchable part of the content: bundles and data files, with the manifest and configurations that list them.
///
/// Everything starts at version 10000. In a release that follows an earlier one, what is unchanged keeps its version
/// and the rest gets the next.
class Release {
public:
    /// `earlier` is the Streaming folder of the release before, or empty. Throws when that cannot be read.
    explicit Release(const std::filesystem::path& earlier);

    /// `assets` are named by their paths with extensions.
    void AddBundle(const std::string& name, const engine::ZipEntries& assets, std::vector<std::string> needs);
    /// The files below TestData/ are listed for patching; the others are only carried.
    void AddFile(const std::string& path, std::string bytes);
    /// Every file by its content path.
    std::map<std::string, std::string> Finish() &&;

private:
    /// The entries of one configuration.
    class Listing {
    public:
        Listing(const std::filesystem::path& earlier, const char* file, const char* key);

        engine::Json& Add(const std::string& name, const std::string& bytes);
        size_t Size() const { return m_Entries.size(); }
        engine::Json ToConfig() const;

    private:
        const char* m_Key;
        engine::Json m_Earlier;
        int64_t m_NextVersion;
        engine::Json::Array m_Entries;
    };

    Listing m_Bundles;
    Listing m_DataFiles;
    engine::BundleManifest m_Manifest;
    /// The place in m_Bundles of the bundle that holds each resources path.
    std::map<std::string, size_t> m_BundleOfPath;
    std::map<std::string, std::string> m_Files;
};

}  // namespace builder
