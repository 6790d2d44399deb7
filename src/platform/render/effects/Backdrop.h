#pragma once

#include "platform/scene/Component.h"

namespace engine {

class Camera;
class DrawQueue;

/// What the nebula and the stars of a backdrop look like.
struct Sky {
    int seed = 1;
    Color space = Color::Rgb(0x050917);
    /// The wide clouds, the clouds of another hue between them, and their bright cores.
    Color cloud = Color::Rgb(0x143C78);
    Color veil = Color::Rgb(0x45216E);
    Color core = Color::Rgb(0x3D9DB8);
    /// How much of the sky the clouds cover, from 0 to 1.
    float density = 0.5f;
    /// Over the whole sky.
    int stars = 5000;

    bool operator==(const Sky&) const = default;
    FIELDS(seed, space, cloud, veil, core, density, stars);
};

/// The endlessly distant nebula and stars behind a camera that clears to the backdrop. The newest enabled one on a
/// layer that the camera sees is used, turned as its node is; without any, a default sky is.
class Backdrop : public Component {
public:
    /// Adds the camera's backdrop to a queue whose viewpoint is at the origin.
    static void Submit(const Camera& camera, DrawQueue& queue);

    /// In templates it is `<Sky>`, whose attributes are the fields of Sky.
    bool ReadAttribute(std::string_view name, std::string_view value) override;

    Sky sky;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    FIELDS(sky);
};

}  // namespace engine
