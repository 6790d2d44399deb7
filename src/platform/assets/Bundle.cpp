/*
 * Opens zip archives as bundles, serves their entries through an AssetIndex and keeps a list of
 * the open ones. The constructor unpacks the archive into memory, strips the asset folder from
 * each entry name and indexes what is left; a load then goes from asset name to file name to the
 * index.
 */
#include "platform/assets/Bundle.h"

#include "platform/base/Hash.h"
#include "platform/base/Log.h"
#include "platform/base/ParseError.h"
#include "platform/base/Strings.h"

namespace engine {
namespace {

// Destroying a bundle empties its Ref here, and AllOpen sweeps out the empty ones.
std::vector<Ref<Bundle>> g_Open;

std::string FileNameOf(const std::string& entryName) {
    for (const std::string_view folder : Bundle::kAssetFolders) {
        if (ToLower(entryName).starts_with(folder)) return entryName.substr(folder.size());
    }
    return entryName;
}

}  // namespace

std::string Bundle::Pack(const ZipEntries& files) {
    ZipEntries entries;
    for (const auto& [name, bytes] : files) entries.emplace(std::string(kAssetFolders[0]) + name, bytes);
    return PackZip(entries);
}

Ref<Bundle> Bundle::Open(std::string name, std::string_view archive) {
    return g_Open.emplace_back(CreateAsset<Bundle>(std::move(name), archive));
}

Ref<Bundle> Bundle::OpenFile(std::string name, const Path& file) {
    const std::optional<std::string> archive = TryReadFile(file);
    try {
        if (archive) return Open(std::move(name), *archive);
    } catch (const ParseError& error) {
        Log::Error("Cannot open {}: {}", file.string(), error.what());
    }
    return nullptr;
}

std::vector<Ref<Bundle>> Bundle::AllOpen() {
    std::erase(g_Open, nullptr);
    return g_Open;
}

void Bundle::CloseAll(LoadedAssets loaded) {
    for (const Ref<Bundle>& bundle : AllOpen()) bundle->Close(loaded);
}

Bundle::Bundle(std::string name, std::string_view archive) {
    std::vector<std::string> fileNames;
    for (auto& [entryName, bytes] : UnpackZip(archive, name)) {
        if (entryName.ends_with('/')) continue;
        const std::string& fileName = fileNames.emplace_back(FileNameOf(entryName));
        m_FileNamesByAssetName.emplace(ToLower(entryName), fileName);
        m_Files.emplace(fileName, std::move(bytes));
    }
    // The archive's hash is the origin, so bundles with equal bytes share decoded objects, and
    // destroying those of one destroys them for the other. The reader captures this, so the bundle
    // must stay where it was made.
    m_Index = {Hash128::Of(archive).ToString(), fileNames,
               [this](const std::string& file) { return m_Files.at(file); }};
    SetName(std::move(name));
}

std::vector<std::string> Bundle::AssetNames() const {
    std::vector<std::string> names;
    for (const auto& [assetName, fileName] : m_FileNamesByAssetName) names.push_back(assetName);
    return names;
}

Ref<Object> Bundle::Load(std::string_view assetName, AssetType type) const {
    const auto found = m_FileNamesByAssetName.find(assetName);
    return found == m_FileNamesByAssetName.end() ? nullptr : type.Select(m_Index.LoadFile(found->second));
}

void Bundle::Close(LoadedAssets loaded) {
    // When the objects are kept, so are their records: opening the same archive again finds them
    // without decoding.
    if (loaded == LoadedAssets::Destroy) m_Index.DestroyLoaded();
    Destroy();
}

}  // namespace engine
