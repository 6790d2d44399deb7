#include <set>

#include "content_builder/Steps.h"

namespace builder {

namespace fs = std::filesystem;

void Publish(const Workshop& workshop, const fs::path& out) {
    std::set<fs::path> published;
    const auto copy = [&](const std::string& product, const fs::path& file) {
        WriteIfChanged(file, ReadFile(workshop.FileOf(product)));
        published.insert(file);
    };
    for (const std::string& name : workshop.Products("files")) copy("files/" + name, out / "Streaming" / name);
    for (const std::string& name : workshop.Products("assets")) copy("assets/" + name, out / "Resources" / name);

    for (const Source& file : Sources(out).Find({})) {
        if (!published.contains(file.file)) fs::remove(file.file);
    }
}

}  // namespace builder
