#pragma once

#include <map>
#include <vector>

#include "platform/base/Shared.h"
#include "platform/scene/Component.h"

namespace engine {
class Mesh;
class MeshView;
}  // namespace engine

/// A convex polygon of a decal being built, clipped face by face against the decal's box.
struct DecalPolygon {
    std::vector<Vec3> vertices;

    /// What remains inside the plane `x[axis] * side <= 0.5`; none when nothing does.
    static Maybe<DecalPolygon> ClipPolygon(const DecalPolygon& polygon, int axis, float side);
};

/// Cuts a decal's mesh out of the meshes of the objects it lies on: the triangles inside its unit box that face it,
/// lifted off the hull a little, textured by where they lie in the box.
class DecalBuilder {
public:
    /// The mesh for the decal node; none when no triangle is inside.
    static Shared<engine::Mesh> Build(const Ref<Node>& decal, const std::vector<Ref<Node>>& affectedObjs,
                                      float maxAngle, float pushDistance, Rect uvArea);
};

/// A mark burnt into a hull: its mesh is cut from the hull inside its box, and its colour fades when it is played.
class Decal : public engine::Component {
public:
    void RegisterOnAnimOver(Action<> call) { OnAnimOver_ = std::move(call); }
    void PlayAnim();
    void BuildDecal();
    bool HasMesh() const { return static_cast<bool>(mesh_); }
    float ColorAmount() const { return colorAmount; }

    Color color = Color::White();
    float colorAmount = 1;
    float animDuration = 3;
    float delayDuration = 0;
    float startColorAmount = 5;
    float endColorAmount = 0;
    float maxAngle = 90;
    float pushDistance = 0.01f;
    /// The area of the texture that it shows, in texture coordinates.
    Rect sprite{0, 0, 1, 1};
    std::vector<Ref<Node>> affectedObjs;

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void OnFrame() override;

    Ref<engine::MeshView> meshFilter_;
    Shared<engine::Mesh> mesh_;
    bool isPlay_ = false;
    float currentTime_ = 0;
    float activeTime_ = 0;
    Action<> OnAnimOver_;

    FIELDS(color, animDuration, delayDuration, startColorAmount, endColorAmount, maxAngle, pushDistance, sprite);
};

/// A hit decal effect: a glow that fades at once and a charred mark that stays until newer marks push it out.
class DecalController : public engine::Component {
public:
    void RegisterOnFirstHidden(Action<> call) { OnFirstHidden_ = std::move(call); }
    void RegisterOnSecondHidden(Action<> call) { OnSecondHidden_ = std::move(call); }
    void SetUp();
    void SetAffectedObjs(std::vector<Ref<Node>> objs) { affectedObjs = std::move(objs); }
    void BuildDecals();
    void PlayFirstHide();
    void PlaySecondHide();

    Ref<Decal> glowDecal;
    Ref<Decal> charredDecal;
    std::vector<Ref<Node>> affectedObjs;

private:
    int decalAnimOverCount_ = 0;
    Action<> OnFirstHidden_;
    Action<> OnSecondHidden_;

    FIELDS(glowDecal, charredDecal);
};

/// The charred marks of each hull, oldest first; a hull keeps five, and a sixth starts the first one's fade.
class DecalManager {
public:
    static constexpr int MAX_COUNT = 5;

    static void AddDecal(const Ref<Node>& Target, const Ref<DecalController>& controller);
    static int CountOn(const Ref<Node>& Target);

private:
    static inline std::map<Node*, std::vector<Ref<DecalController>>> m_DecalsMap;
};
