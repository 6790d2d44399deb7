#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace engine {
class Camera;
}

/// A space station of some level as a hologram, which its camera draws into a render texture. The model stands far
/// from everything else in the scene, on a layer of its own, where only that camera sees it.
class SpaceStationRenderTexture : public engine::Component {
public:
    static constexpr std::string_view kLayer = "RenderTexture";

    /// Replaces the model by that level's; a level without a model shows nothing.
    void setGameObject(int level);

    float XPoint = 0, YPoint = 0, ZPoint = 0;
    Ref<engine::Camera> m_Camera;
    FIELDS(XPoint, YPoint, ZPoint, m_Camera);
};

/// Moves whole trees of objects onto one layer.
class TransformTool {
public:
    /// The node and all below it, depth first.
    static void ChangeLayersRecursively(const Ref<Node>& node, std::string_view layerName);
};
