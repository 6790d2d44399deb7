/*
 * Lays the skin points of an edge model at given world positions and switches whether its skinned
 * meshes update while offscreen. Null entries in either list are skipped.
 */
#include "client/galaxy/art/GroundSetPrefabViewer.h"

#include <algorithm>

#include "platform/render/SkinnedMeshView.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(GroundSetPrefabViewer);

void GroundSetPrefabViewer::SetSkinPos(const std::vector<Vec3>& posArray) {
    // Five positions for eight points move points 0 to 4 and leave the rest.
    const size_t count = std::min(posArray.size(), m_SkinPoints.size());
    for (size_t i = 0; i < count; ++i)
        if (m_SkinPoints[i]) m_SkinPoints[i]->SetPosition(posArray[i]);
}

void GroundSetPrefabViewer::UpdateSkinnedMeshOffscreen() {
    if (!m_SkinMeshRenderers.empty()) EnableSkinnedMeshOffscreen(true);
}

void GroundSetPrefabViewer::EnableSkinnedMeshOffscreen(bool enable) {
    for (const Ref<engine::SkinnedMeshView>& renderer : m_SkinMeshRenderers)
        if (renderer) renderer->updateWhenOffscreen = enable;
}
