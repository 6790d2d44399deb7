#pragma once

#include <vector>

#include "client/content/pooling/OverridableSceneBehaviour.h"
#include "platform/base/Math.h"

namespace engine {
class SkinnedMeshView;
}

/// The decorative edge model of a ground-set area: its skinned meshes bend along the skin points, which the galaxy map
/// lays from one side of the area to the other.
class GroundSetPrefabViewer : public OverridableSceneBehaviour {
public:
    /// Point i goes to posArray[i], for as many as both have.
    void SetSkinPos(const std::vector<Vec3>& posArray);
    void UpdateSkinnedMeshOffscreen();
    void EnableSkinnedMeshOffscreen(bool enable);

    std::vector<Ref<engine::SkinnedMeshView>> m_SkinMeshRenderers;
    std::vector<Ref<Node>> m_SkinPoints;

    FIELDS(m_SkinMeshRenderers, m_SkinPoints);
};
