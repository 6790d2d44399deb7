#pragma once

// The two files that say what a copy of the content holds, and at which version.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Fields.h"
#include "platform/base/Hash.h"
#include "platform/base/OrderedMap.h"

/// The version of a configuration that is missing.
inline constexpr uint32_t kDefaultContentVersion = 10000;

/// One file that can be downloaded.
struct DownloadData {
    std::string Name;
    uint32_t Version = 0;
    int64_t BundleLength = 0;
    std::string FileHash;
    bool IsAssetBundleFile = false;
    FIELDS(Name, Version, BundleLength, FileHash, IsAssetBundleFile);

    /// Whether these are the bytes that were listed; true when no hash was listed.
    bool IsContentOf(std::string_view bytes) const;
};

struct AssetBundleData : DownloadData {
    AssetBundleData() { IsAssetBundleFile = true; }
    explicit AssetBundleData(const DownloadData& file) : DownloadData(file) {}

    engine::Hash128 Hash128() const { return engine::Hash128::Parse(Hash); }
    void SetHash128(engine::Hash128 hash) { Hash = hash.ToString(); }
    bool IsEmpty() const { return Name.empty(); }

    std::string Hash;
    uint32_t CRC = 0;
    FIELDS_WITH_BASE(DownloadData, Hash, CRC);
};

using AssetBundleTable = OrderedMap<std::string, AssetBundleData>;

struct AssetBundleConfig {
    /// The first of a repeated name or path stays. A path whose index names no bundle is left out.
    void CreateAssetBundleDataTable(AssetBundleTable& abNameTable, AssetBundleTable& abResourcesPathTable) const;
    /// An empty entry for a name that is not listed.
    AssetBundleData GetData(std::string_view abName) const;
    uint32_t GetVersion(std::string_view abName) const;
    /// Throws ParseError at an unsafe name, an impossible size or an index that names no bundle.
    void Validate() const;

    uint32_t Version = 0;
    std::vector<AssetBundleData> AssetBundleDataArray;
    std::vector<std::string> ResourcesPathArray;
    /// For each resources path, the place of its bundle in AssetBundleDataArray.
    std::vector<int> ResourcesIndexArray;
    FIELDS(Version, AssetBundleDataArray, ResourcesPathArray, ResourcesIndexArray);
};

struct XmlConfig {
    void CreateXmlDataTable(OrderedMap<std::string, DownloadData>& xmlDataTable) const;
    /// An empty entry for a name that is not listed.
    DownloadData GetData(std::string_view name) const;
    /// Throws ParseError at an unsafe name or an impossible size.
    void Validate() const;

    uint32_t Version = 0;
    std::vector<DownloadData> XmlDataArray;
    FIELDS(Version, XmlDataArray);
};
