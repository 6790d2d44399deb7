/*
 * Loads atlases by name and keeps them in one shared dictionary, so later requests for a name
 * reuse the first result.
 */
#include "client/ui/widgets/layout/AtlasManager.h"

#include "client/ui/widgets/Parts.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(AtlasLink);

namespace {

Ref<ui::Atlas> LoadAtlas(const std::string& path) {
    if (const Ref<ui::Atlas> atlas = LoadPart<ui::Atlas>(path)) return atlas;
    // The prefab may hold a link to an atlas instead of the atlas itself.
    const Ref<AtlasLink> link = LoadPart<AtlasLink>(path);
    if (link && link->GetTargetAtlas()) return link->GetTargetAtlas();
    engine::Log::Error("GetTechIconAtlas failed !! {0}{1}", path,
                       link ? " targetAtlas is null !!" : " prefab is null !!");
    return nullptr;
}

}  // namespace

AtlasManager& AtlasManager::Instance() {
    static AtlasManager instance;
    return instance;
}

Ref<ui::Atlas> AtlasManager::GetAtlas(const std::string& atlasName) {
    if (atlasName.empty()) return nullptr;
    // A failed load leaves a null entry, so the next request for that name tries, and logs, again.
    Ref<ui::Atlas>& atlas = atlasDict[atlasName];
    if (!atlas) atlas = LoadAtlas(engine::Compose(ATLASES_PATH, atlasName));
    return atlas;
}
