/*
 * Gathers bundles and loose files by path, and adds the listings and the manifest that describe
 * them. Each Listing compares its entries with those of an earlier release, so that unchanged
 * files keep their version. Finish must come last: it writes the listings from all that was added
 * and moves the files out.
 */
#include "content_builder/release/Release.h"

#include "platform/assets/Bundle.h"
#include "platform/base/Files.h"
#include "platform/base/Hash.h"

namespace builder {
namespace {

using engine::Json;

constexpr int64_t kFirstVersion = 10000;
constexpr const char* kBundleFolder = "Bundles/Android/";
constexpr const char* kManifest = "Bundles/Android/Android";
constexpr const char* kBundleConfig = "Bundles/Android/QRN_AssetBundleConfig.json";
constexpr const char* kDataFolder = "TestData/";
constexpr const char* kDataConfig = "TestData/QRN_XmlConfig.json";

}  // namespace

// m_NextVersion reads m_Earlier, which must therefore be declared first. Without an earlier
// release, versions start at 10000.
Release::Listing::Listing(const std::filesystem::path& earlier, const char* file, const char* key)
    : m_Key(key),
      m_Earlier(earlier.empty() ? Json()
                                : engine::ParseJson(engine::ReadFile(earlier / file), (earlier / file).string())),
      m_NextVersion(earlier.empty() ? kFirstVersion : m_Earlier.At("Version").AsInt64() + 1) {}

Json& Release::Listing::Add(const std::string& name, const std::string& bytes) {
    const Json hash = engine::Hash128::Of(bytes).ToString();
    Json version = m_NextVersion;
    for (size_t i = 0; i < m_Earlier[m_Key].Size(); ++i) {
        const Json& old = m_Earlier[m_Key].At(i);
        // If the earlier release has version 10004, a new or changed file gets 10005, and one
        // unchanged since 10002 stays at 10002.
        if (old["Name"] == name && old["FileHash"] == hash) version = old["Version"];
    }
    return m_Entries.emplace_back(
        Json::Object{{"Name", name}, {"Version", version}, {"BundleLength", bytes.size()}, {"FileHash", hash}});
}

Json Release::Listing::ToConfig() const {
    const Json entries = m_Entries;
    // An unchanged list keeps the earlier version. The comparison also covers the fields that
    // callers set after Add.
    return Json::Object{{"Version", entries == m_Earlier[m_Key] ? m_NextVersion - 1 : m_NextVersion}, {m_Key, entries}};
}

Release::Release(const std::filesystem::path& earlier)
    : m_Bundles(earlier, kBundleConfig, "AssetBundleDataArray"), m_DataFiles(earlier, kDataConfig, "XmlDataArray") {}

void Release::AddBundle(const std::string& name, const engine::ZipEntries& assets, std::vector<std::string> needs) {
    // Done before Add, while Size is still the index that the new entry will get. Keys stop at the
    // first dot of the path.
    for (const auto& [file, bytes] : assets)
        m_BundleOfPath[engine::AssetKey(file.substr(0, file.find('.')))] = m_Bundles.Size();
    const std::string& archive = m_Files[kBundleFolder + name] = engine::Bundle::Pack(assets);
    const std::string hash = engine::Hash128::Of(archive).ToString();
    Json& entry = m_Bundles.Add(name, archive);
    entry.Set("IsAssetBundleFile", true);
    entry.Set("Hash", hash);
    entry.Set("CRC", engine::Crc32(archive));
    m_Manifest.bundles[name] = {hash, std::move(needs)};
}

void Release::AddFile(const std::string& path, std::string bytes) {
    // Add reads the bytes before they are moved below; files outside the data folder get no entry.
    if (path.starts_with(kDataFolder)) m_DataFiles.Add(path, bytes).Set("IsAssetBundleFile", false);
    m_Files[path] = std::move(bytes);
}

std::map<std::string, std::string> Release::Finish() && {
    Json::Array paths;
    Json::Array indices;
    // The two arrays run in parallel: the index at a position names the bundle that holds the path
    // there.
    for (const auto& [path, index] : m_BundleOfPath) {
        paths.emplace_back(path);
        indices.emplace_back(index);
    }
    Json bundles = m_Bundles.ToConfig();
    bundles.Set("ResourcesPathArray", std::move(paths));
    bundles.Set("ResourcesIndexArray", std::move(indices));
    m_Files[kBundleConfig] = engine::WriteJson(bundles);
    m_Files[kDataConfig] = engine::WriteJson(m_DataFiles.ToConfig());
    m_Files[kManifest] = m_Manifest.Pack();
    return std::move(m_Files);
}

}  // namespace builder
