/*
 * Turns the finished products into the content folder. Publish loads the assets into one map, and
 * the bundle steps move entries out of it into the release, so each asset ends up in one place.
 * Listed bundles have first claim and changed resources second; what remains goes to Resources,
 * while the release's files go to Streaming. Server then offers Streaming under the application
 * version.
 */
#include <algorithm>
#include <set>

#include "content_builder/Steps.h"
#include "content_builder/release/Release.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"

namespace builder {

namespace fs = std::filesystem;

namespace {

/// The bytes of files, by their paths.
using Files = std::map<std::string, std::string>;

/// Takes out the files at an asset path or in the folder of that name.
Files TakeAssets(Files& assets, const std::string& path) {
    Files taken;
    // The path must be followed by a dot or a slash: UI/Map takes UI/Map.png and UI/Map/a.png but
    // leaves UI/MapPins.png.
    for (const char* next : {".", "/"}) {
        for (auto at = assets.lower_bound(path + next); at != assets.end() && at->first.starts_with(path + next);) {
            // The iterator steps on before its node leaves the map.
            taken.insert(assets.extract(at++));
        }
    }
    return taken;
}

void PackListedBundles(const Sources& sources, Files& assets, Release& release) {
    std::set<std::string> names;
    for (const Source& list : sources.Find("bundles", ".csv")) {
        for (const Row& row : list.ReadRows()) {
            row.AllowOnly("bundle path needs");
            const std::string& name = row.Require("bundle");
            const Files packed = TakeAssets(assets, row.Require("path"));
            const std::vector<std::string> needs = engine::Split(row.Get("needs"), ' ', engine::EmptyParts::Drop);
            // Only bundles from earlier rows are in the set here, so a bundle cannot need itself
            // or a later one, and no cycle can arise.
            for (const std::string& need : needs) {
                if (!names.contains(need))
                    throw SourceError(row.place, "no bundle " + need + " is listed before this one");
            }
            // Earlier rows take their assets away, so a path listed after its parent folder finds
            // nothing.
            if (packed.empty()) throw SourceError(row.place, "no asset is left at " + row.Get("path"));
            if (!engine::IsSafeRelativePath(name) || !names.insert(name).second) {
                throw SourceError(row.place, "the bundle name " + name + " is taken, or is no file name");
            }
            release.AddBundle(name, packed, needs);
        }
    }
}

/// An installed game's built-in resources cannot change, so each one that differs gets a bundle that overrides it.
void PackChangedResources(const fs::path& installed, Files& assets, Release& release) {
    // Paths are collected first because TakeAssets removes entries from the map being walked.
    // Cutting at the first dot keeps the files of one asset together.
    std::set<std::string> paths;
    for (const auto& [name, bytes] : assets) {
        if (engine::TryReadFile(installed / name) != bytes) paths.insert(name.substr(0, name.find('.')));
    }
    for (const std::string& path : paths) {
        const Files packed = TakeAssets(assets, path);
        // An earlier path may have emptied this one: UI/Map also takes UI/Map/a.png, leaving
        // nothing for UI/Map/a.
        if (!packed.empty()) release.AddBundle("patch-" + engine::Replace(engine::ToLower(path), "/", "-"), packed, {});
    }
}

/// Makes a folder hold exactly these files.
void Mirror(const Files& files, const fs::path& folder) {
    for (const auto& [name, bytes] : files) WriteIfChanged(folder / name, bytes);
    for (const std::string& name : engine::ListFiles(folder)) {
        if (!files.contains(name)) fs::remove(folder / name);
    }
}

}  // namespace

void Publish(const Sources& sources, const Workshop& workshop, const fs::path& out, const fs::path& newerThan) {
    Files assets;
    for (const std::string& name : workshop.Products("assets"))
        assets[name] = ReadFile(workshop.FileOf("assets/" + name));

    Release release(newerThan.empty() ? newerThan : newerThan / "Streaming");
    for (const std::string& name : workshop.Products("files"))
        release.AddFile(name, ReadFile(workshop.FileOf("files/" + name)));
    PackListedBundles(sources, assets, release);
    if (!newerThan.empty()) PackChangedResources(newerThan / "Resources", assets, release);

    Mirror(assets, out / "Resources");
    Mirror(std::move(release).Finish(), out / "Streaming");

    const fs::path served = out / "Server/ClientDownload" / engine::kApplicationVersion;
    // If this is a link from an earlier run, only the link is removed, not the Streaming folder
    // behind it.
    fs::remove_all(served);
    fs::create_directories(served.parent_path());
    if (newerThan.empty()) {
        // The target is resolved from the link's own folder, so two steps up from
        // Server/ClientDownload lead to the content folder.
        fs::create_directory_symlink("../../Streaming", served);
    } else {
        fs::copy(out / "Streaming", served, fs::copy_options::recursive);
    }
}

}  // namespace builder
