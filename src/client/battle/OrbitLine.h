#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class Camera;
class Material;
class Texture;
class VectorLine;
}  // namespace engine

/// A horizontal ring of fixed on-screen width round an origin, as the battle grid and the base war draw their orbits.
/// Built by Set, on a child node named "OrbitLine"; from then on it takes up its settings once a frame and, when it
/// has four segments or more, follows its origin.
class OrbitLine : public engine::Component {
public:
    /// How the segments of the ring meet.
    enum class Joins { Fill, Weld, None };

    /// Builds the ring; again on a second call.
    void Set();
    void Set(Ref<engine::Camera> camera);

    /// Builds the ring when created, without waiting for a camera.
    bool editorMode = false;
    Ref<engine::Camera> mainCamera;
    /// Points of the ring, the last one closing it onto the first.
    int linePointCount = 1;
    /// Pixels.
    float lineWidth = 1;
    /// World units.
    float orbitRadius = 1;
    /// Repeats of the texture along the ring. The ring's texture spans each segment once, whatever this says.
    float textureScale = 1;
    /// The ring is one joined path, drawn segment by segment, so the kind of join does not change its look.
    Joins lineJoinsType = Joins::None;
    Color lineColor = Color::White();
    Ref<engine::Texture> lineTexture;
    Ref<engine::Material> lineMaterial;
    /// The ring's centre; the ring's own node when none is given.
    Ref<Node> origin;

    /// The ring once built; none before.
    Ref<engine::VectorLine> Line() const { return vectorLine_; }

protected:
    void OnCreated() override;
    void OnLateFrame() override;

private:
    void UpdateVectorLine_();
    void MakeCircle_();
    Vec3 Centre_() const;

    Ref<engine::VectorLine> vectorLine_;

    FIELDS(editorMode, mainCamera, linePointCount, lineWidth, orbitRadius, textureScale, lineJoinsType, lineColor,
           lineTexture, lineMaterial, origin);
};

ENUM_NAMES(OrbitLine::Joins, Fill, Weld, None);
