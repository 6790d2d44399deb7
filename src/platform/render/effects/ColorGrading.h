#pragma once

#include "platform/render/Material.h"
#include "platform/render/effects/ImageEffect.h"

namespace engine {

/// Grades a camera's picture: a tint that multiplies it, saturation, contrast about mid-grey and an exposure,
/// faded in by `blend` (0 leaves the picture as it was, 1 grades it fully): `<Camera with="ColorGrading">`.
class ColorGrading : public ImageEffect {
public:
    ColorGrading();
    void Apply(Ref<RenderTexture> source, Ref<RenderTexture> destination) override;
    bool Changes() const override;

    /// The share of the graded picture, clamped to 0..1 when it is used.
    float blend = 1;
    Color tint = Color::White();
    float saturation = 1;
    float contrast = 1;
    /// Stops of light: 1 doubles the picture's brightness.
    float exposure = 0;

private:
    Material m_Grade;

    FIELDS(blend, tint, saturation, contrast, exposure);
};

}  // namespace engine
