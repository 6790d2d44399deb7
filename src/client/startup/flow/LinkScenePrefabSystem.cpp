/*
 * Clones a scene's linked templates on first request and keeps each clone in its link, so later
 * requests get the same node.
 */
#include "client/startup/flow/LinkScenePrefabSystem.h"

#include <algorithm>

#include "client/content/loading/ResourcesLoader.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(LinkScenePrefabSystem);

Ref<LinkScenePrefabSystem> LinkScenePrefabSystem::FindSystemBySelfScene(Ref<engine::Scene> scene) {
    if (!scene) return nullptr;
    // Looks at the root nodes only; a system placed deeper is not found.
    for (const Ref<Node>& root : scene->Roots()) {
        if (const auto system = root->GetComponent<LinkScenePrefabSystem>()) return system;
    }
    return nullptr;
}

Ref<Node> LinkScenePrefabSystem::GetLinkPrefab(std::string_view path) {
    const auto link = std::ranges::find(m_Links, path, &Link::path);
    if (link == m_Links.end()) return nullptr;
    if (link->copy) return link->copy;

    const Ref<Node> source = ResourcesLoader::Instance()->GetAssetObject<Node>(path);
    // A failure is not remembered, so the next request tries the asset again.
    if (!source) return nullptr;
    link->copy = source->Clone(link->target);
    // Drops the template's own offset and rotation, so the copy sits at its target's origin.
    link->copy->SetLocalPosition({});
    link->copy->SetLocalRotation(Quat::Identity());
    link->copy->SetActive(link->active);
    return link->copy;
}
