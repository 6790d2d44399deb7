#include "content_builder/BuildContent.h"

#include "content_builder/Steps.h"

namespace builder {

namespace fs = std::filesystem;

int BuildContent(const BuildOptions& options) {
    const fs::path out = (options.out / "").parent_path();
    const fs::path work = out.string() + ".work";
    const Sources sources(options.assets);

    const fs::path stampFile = work / "stamp.txt";
    const std::string stamp = options.toolVersion + " " + sources.Fingerprint();
    if (fs::exists(out) && fs::exists(stampFile) && ReadFile(stampFile) == stamp) return 0;
    fs::remove(stampFile);

    Workshop workshop(work, options.toolVersion);
    OrderTables(sources, workshop);
    OrderCopies(sources, workshop);
    workshop.Finish();
    Publish(workshop, out);
    WriteIfChanged(stampFile, stamp);
    return workshop.MadeCount();
}

}  // namespace builder
