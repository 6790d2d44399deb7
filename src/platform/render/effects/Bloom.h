#pragma once

#include <array>
#include <memory>

#include "platform/render/Material.h"
#include "platform/render/effects/ImageEffect.h"

namespace engine {

/// Lets the brightest parts of a camera's picture glow: `<Camera with="Bloom">`.
class Bloom : public ImageEffect {
public:
    Bloom();
    void Apply(Ref<RenderTexture> source, Ref<RenderTexture> destination) override;
    bool Changes() const override { return intensity != 0; }

    float intensity = 1;
    /// A colour starts to glow where its strongest channel passes this.
    float threshold = 0.72f;
    /// How much the glow is drawn out sideways into streaks; 0 for none.
    float glare = 0;

private:
    void Blur(Vec2 step);

    Material m_Extract;
    Material m_Blur;
    Material m_Glare;
    Material m_Combine;
    /// The glow, and the other half of each blur.
    std::array<std::unique_ptr<RenderTexture>, 2> m_Layers;

    FIELDS(intensity, threshold, glare);
};

}  // namespace engine
