#pragma once

#include <array>

#include "platform/render/Viewpoint.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

namespace engine {

/// The light that comes from everywhere, blended between what faces up and what faces down.
struct Ambient {
    Color sky{0.3f, 0.35f, 0.47f};
    Color ground{0.12f, 0.13f, 0.22f};

    static Ambient& Current();
};

/// The haze into which lit things fade with their distance from the camera, from `start` to full at `end`.
struct Fog {
    bool enabled = false;
    Color color{0.03f, 0.06f, 0.12f};
    float start = 40;
    float end = 200;

    static Fog& Current();
    /// The share of fog at that distance.
    float Amount(float distance) const;
};

/// Shines along its node's +Z or, given a range, all round it. A camera uses the first two directional lights on the
/// layers it sees, as key and fill, and the nearest point light. Where key or fill is missing, a well-placed one
/// follows the camera, so a scene needs no lights at all.
class Light : public Component {
public:
    Color color = Color::White();
    float intensity = 1;
    float range = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    FIELDS(color, intensity, range);
};

/// The lights of one picture, as shaders take them.
struct LightRig {
    static LightRig For(const Viewpoint& view, LayerMask layers);

    /// The direction to the light and 0, or its position and 1: the first two, key and fill, are always directions,
    /// and only the last may be a point light (HasPointLight).
    std::array<Vec4, 3> places;
    /// Alpha is one over the square of the range.
    std::array<Color, 3> colors;
    std::array<Color, 2> ambient;
    /// The fog's colour with 1 or 0 for on or off, and its start and one over its depth.
    std::array<Vec4, 2> fog;

    /// Whether the last light shines on anything; the lit shaders leave it out where it does not.
    bool HasPointLight() const { return colors[2].r > 0 || colors[2].g > 0 || colors[2].b > 0; }
    bool HasFog() const { return fog[0].w > 0; }
};

}  // namespace engine
