#pragma once

#include <array>
#include <memory>

#include "platform/render/Material.h"
#include "platform/render/effects/ImageEffect.h"

namespace engine {

/// Keeps what lies round the focus sharp and softens the picture away from it: `<Camera with="DepthOfField">`. It
/// works on the picture alone, so the blur grows with the distance on screen from the focus target (or from the
/// middle, without one), beyond `focusRadius`, up to full blur at `focusRadius + falloff` (shares of the height).
class DepthOfField : public ImageEffect {
public:
    DepthOfField();
    void Apply(Ref<RenderTexture> source, Ref<RenderTexture> destination) override;
    bool Changes() const override;

    Ref<Node> focusTarget;
    float focusRadius = 0.3f;
    float falloff = 0.4f;
    /// 0 keeps everything sharp, 1 blurs fully at the far edge.
    float strength = 1;

    /// The focus in viewport coordinates (0..1 from the bottom left): the target's place, or the middle.
    Vec2 FocusPoint() const;

private:
    void Blur(Vec2 step);

    Material m_Blur;
    Material m_Combine;
    std::array<std::unique_ptr<RenderTexture>, 2> m_Layers;

    FIELDS(focusTarget, focusRadius, falloff, strength);
};

}  // namespace engine
