/*
 * Runs a whole content build: it compares a stamp of the tool and the sources with the last one,
 * has every step order its products, finishes them and publishes the result.
 */
#include "content_builder/BuildContent.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include "content_builder/Steps.h"

namespace builder {

namespace fs = std::filesystem;

namespace {

/// A hash of the library that holds this code, so that an edit of a generator remakes its products.
std::string ToolVersion() {
    Dl_info library{};
    dladdr(reinterpret_cast<void*>(&ToolVersion), &library);
    return fmt::format("{:x}", std::hash<std::string>{}(ReadFile(library.dli_fname)));
}

}  // namespace

int BuildContent(const BuildOptions& options) {
    // Drops a trailing slash, so that "content/" gives "content.work" beside the folder and not
    // "content/.work" inside it.
    const fs::path out = (options.out / "").parent_path();
    const fs::path work = out.string() + ".work";
    const Sources sources(options.assets);

    const std::string toolVersion = ToolVersion();
    const fs::path stampFile = work / "stamp.txt";
    const std::string stamp = toolVersion + " " + sources.Fingerprint();
    const bool upToDate = fs::exists(out) && fs::exists(stampFile) && ReadFile(stampFile) == stamp;
    if (upToDate && options.newerThan.empty()) return 0;
    // The stamp goes before any work starts, so a build that throws halfway cannot pass for up to
    // date next time.
    fs::remove(stampFile);

    Workshop workshop(work, toolVersion);
    OrderTables(sources, workshop);
    OrderCopies(sources, workshop);
    OrderSounds(sources, workshop);
    OrderPictures(sources, workshop);
    OrderFormations(sources, workshop);
    OrderVideos(sources, workshop);
    // Publish reads the products from disk, so the queue must be worked off first.
    workshop.Finish();
    Publish(sources, workshop, out, options.newerThan);
    if (options.newerThan.empty()) WriteIfChanged(stampFile, stamp);
    return workshop.MadeCount();
}

}  // namespace builder
