/*
 * Orders each file of a fixed set of source folders as a product with the same bytes.
 */
#include "content_builder/Steps.h"

namespace builder {
namespace {

struct CopiedFolder {
    const char* source;
    const char* product;
};

// Templates and models share one target folder, so a relative name used in both, whatever its
// case, is an error in Order.
constexpr CopiedFolder kCopiedFolders[] = {
    {"templates", "assets/"}, {"models", "assets/"}, {"scenes", "assets/Scenes/"},
    {"kit", "assets/Kit/"},   {"files", "files/"},   {"fonts", "assets/Font/"},
};

}  // namespace

void OrderCopies(const Sources& sources, Workshop& workshop) {
    for (const CopiedFolder& folder : kCopiedFolders) {
        for (const Source& source : sources.Find(folder.source)) {
            workshop.Put(folder.product + source.name.string(), {source.file.string()}, source.Read());
        }
    }
}

}  // namespace builder
