/*
 * Checks the two content configurations and looks entries up in them. Validate() throws at the
 * first bad entry, so a caller can refuse a configuration before a name from it is joined to a
 * folder. The lookups do not throw: an unlisted name gives an entry with an empty name and version
 * 0, which callers can compare like a listed one.
 */
#include "client/content/patching/ContentConfigs.h"

#include <algorithm>
#include <filesystem>

#include "platform/base/ParseError.h"

namespace {

/// Names come from the server and are joined to local folders, so each must stay inside them.
void ValidateFile(const DownloadData& file) {
    const std::filesystem::path path = file.Name;
    // Joining an absolute path would replace the folder, and ".." would climb out of it. Since
    // each element is compared, "a/../b" is refused while "a..b" passes.
    const bool escapes = path.has_root_path() || std::ranges::count(path, "..") > 0;
    // The explicit length of 2 keeps the null character in the searched set; a view made from the
    // plain literal would end before it.
    if (path.empty() || escapes || file.Name.find_first_of(std::string_view("\\\0", 2)) != std::string::npos) {
        throw engine::ParseError("\"" + file.Name + "\" is no safe file name");
    }
    if (file.BundleLength < 0) throw engine::ParseError(file.Name + " has a negative size");
}

template <class Entry>
Entry FindByName(const std::vector<Entry>& entries, std::string_view name) {
    const auto found = std::ranges::find(entries, name, &Entry::Name);
    return found == entries.end() ? Entry() : *found;
}

}  // namespace

bool DownloadData::IsContentOf(std::string_view bytes) const {
    return FileHash.empty() || engine::Hash128::Of(bytes).ToString() == FileHash;
}

void AssetBundleConfig::CreateAssetBundleDataTable(AssetBundleTable& abNameTable,
                                                   AssetBundleTable& abResourcesPathTable) const {
    abNameTable.clear();
    abResourcesPathTable.clear();
    for (const AssetBundleData& bundle : AssetBundleDataArray) abNameTable.try_emplace(bundle.Name, bundle);
    // Stopping at the shorter array keeps the loop within bounds for a configuration that has not
    // been through Validate().
    for (size_t i = 0; i < std::min(ResourcesPathArray.size(), ResourcesIndexArray.size()); ++i) {
        const int index = ResourcesIndexArray[i];
        if (index < 0 || index >= std::ssize(AssetBundleDataArray)) continue;
        abResourcesPathTable.try_emplace(ResourcesPathArray[i], AssetBundleDataArray[index]);
    }
}

AssetBundleData AssetBundleConfig::GetData(std::string_view abName) const {
    return FindByName(AssetBundleDataArray, abName);
}

uint32_t AssetBundleConfig::GetVersion(std::string_view abName) const {
    // With no bundles at all the answer is 10000; with bundles but without this name it is 0, from
    // the empty entry.
    return AssetBundleDataArray.empty() ? kDefaultContentVersion : GetData(abName).Version;
}

void AssetBundleConfig::Validate() const {
    std::ranges::for_each(AssetBundleDataArray, ValidateFile);
    const auto namesBundle = [&](int index) { return index >= 0 && index < std::ssize(AssetBundleDataArray); };
    if (ResourcesIndexArray.size() != ResourcesPathArray.size() ||
        !std::ranges::all_of(ResourcesIndexArray, namesBundle)) {
        throw engine::ParseError("a resources path has no bundle");
    }
}

void XmlConfig::CreateXmlDataTable(OrderedMap<std::string, DownloadData>& xmlDataTable) const {
    xmlDataTable.clear();
    for (const DownloadData& file : XmlDataArray) xmlDataTable.try_emplace(file.Name, file);
}

DownloadData XmlConfig::GetData(std::string_view name) const {
    return FindByName(XmlDataArray, name);
}

void XmlConfig::Validate() const {
    std::ranges::for_each(XmlDataArray, ValidateFile);
}
