/*
 * Stores the manifest as a zip with one JSON entry, reads it back from that entry, and derives a
 * load order from it. AllDependencies walks the bundle map depth first through Collect, with one
 * set of seen names and one result list shared by the whole recursion.
 */
#include "platform/assets/BundleManifest.h"

#include <set>

#include "platform/assets/Zip.h"
#include "platform/base/RecordJson.h"

namespace engine {
namespace {

constexpr const char* kEntryName = "AssetBundleManifest.json";

// A dependency is marked as seen before the walk enters it, which ends cycles, and listed after
// its own. If A needs B and C, and B needs C, the result for A is C, B.
void Collect(const BundleManifest& manifest, const std::string& name, std::set<std::string>& seen,
             std::vector<std::string>& ordered) {
    const auto entry = manifest.bundles.find(name);
    if (entry == manifest.bundles.end()) return;
    for (const std::string& dependency : entry->second.dependencies) {
        if (!seen.insert(dependency).second) continue;
        Collect(manifest, dependency, seen, ordered);
        ordered.push_back(dependency);
    }
}

}  // namespace

BundleManifest BundleManifest::Unpack(std::string_view archive, std::string_view fileName) {
    const ZipEntries entries = UnpackZip(archive, fileName);
    if (!entries.contains(kEntryName)) throw ParseError(fileName, 0, 0, "the bundle holds no manifest");
    return ParseJsonAs<BundleManifest>(entries.at(kEntryName), fileName);
}

std::string BundleManifest::Pack() const {
    return PackZip({{kEntryName, WriteJson(ToJson(*this))}});
}

std::vector<std::string> BundleManifest::AllDependencies(const std::string& bundleName) const {
    // The bundle itself counts as seen, so a cycle back to it does not put it in its own list.
    std::set<std::string> seen{bundleName};
    std::vector<std::string> ordered;
    Collect(*this, bundleName, seen, ordered);
    return ordered;
}

}  // namespace engine
