#pragma once

#include "platform/render/Drawable.h"

namespace engine {

/// A level layer of stars at its node's height, such as those far below a map: at most one star to each square of
/// `cell` units, in a place, size, hue and brightness of its own that the Scatter pattern gives, twinkling. Stars keep
/// at least `pixels` of radius on the screen, and the layer fades out where its squares come within 6 to 14 pixels.
/// Only the small squares round the stars in view are drawn, and each pixel of them is worked out as a shader over
/// the whole plane would; a pixel left out would have had less than half a level of light. Added light, drawn without
/// a depth test, and kept as the material's `keep` allows (a tenth of a second).
class StarField : public Drawable {
public:
    StarField();

    /// Infinite in x and z, so it is always in view of a camera that looks at its plane.
    Bounds WorldBounds() const override;
    /// The stars it drew in the last frame.
    int StarsDrawn() const { return m_Drawn; }

    float cell = 6;
    float pixels = 1.4f;
    float brightness = 1;
    /// The hue of the cooler stars; the warmer ones are pale orange.
    Color tint = Color::White();
    /// Squares are looked up in the Scatter pattern from this offset, so that layers do not share their values.
    Vec2 shift;
    float keep = 0.1f;

protected:
    Ref<Material> DefaultMaterial() const override;

private:
    void Submit(DrawQueue& queue) override;

    mutable Material m_Material;
    int m_Drawn = 0;

    FIELDS(cell, pixels, brightness, tint, shift, keep);
};

}  // namespace engine
