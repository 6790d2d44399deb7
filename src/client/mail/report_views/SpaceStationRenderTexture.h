#pragma once

#include <memory>
#include <string_view>

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace engine {
class Camera;
}  // namespace engine

/// A space station of some level as a hologram, which its camera draws into a render texture. The model stands far
/// from everything else in the scene, on a layer of its own, where only that camera sees it.
class SpaceStationRenderTexture : public engine::Component {
public:
    static constexpr std::string_view kLayer = "RenderTexture";

    static constexpr int kTextureSize = 256;

    /// Replaces the model by that level's; a level without a model shows nothing.
    void setGameObject(int level);
    /// What the camera draws the hologram into, made on first use; empty without a camera.
    Ref<engine::RenderTexture> Texture();

    float XPoint = 0, YPoint = 0, ZPoint = 0;
    Ref<engine::Camera> m_Camera;
    FIELDS(XPoint, YPoint, ZPoint, m_Camera);

private:
    void OnLateFrame() override;

    std::unique_ptr<engine::RenderTexture> m_Texture;
};

/// Has the camera draw only the hologram layer, over a clear backdrop, into `texture`, which it makes when empty.
/// Gives the texture, or nothing without a camera. The camera's parent, which holds the model too, is kept at a world
/// scale of one: inside the interface's tiny scale the model would stand nearer than the camera's near plane.
Ref<engine::RenderTexture> DrawHologramLayer(const Ref<engine::Camera>& camera,
                                             std::unique_ptr<engine::RenderTexture>& texture, int width, int height);
/// Sets the node's own scale so that its world scale is one, as the interface's scale changes with the window.
void KeepWorldScaleOne(const Ref<Node>& node);

/// Moves whole trees of objects onto one layer.
class TransformTool {
public:
    /// The node and all below it, depth first.
    static void ChangeLayersRecursively(const Ref<Node>& node, std::string_view layerName);
};
