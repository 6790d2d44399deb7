#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace engine {

/// Reworks the picture of the camera on its node, provided that camera clears its colour. Several run in the order of
/// the node's components.
class ImageEffect : public Component {
public:
    /// Must end with a Graphics::Blit into `destination`, which is empty for the camera's own target.
    virtual void Apply(Ref<RenderTexture> source, Ref<RenderTexture> destination) = 0;
    /// False while its settings would leave the picture as it is; then it is skipped, which saves its passes.
    virtual bool Changes() const { return true; }
};

}  // namespace engine
