/*
 * Cuts decal meshes out of hull geometry, fades them by vertex colour and limits how many charred
 * marks a hull keeps. DecalBuilder moves each triangle into the decal's local space, clips it
 * against the six faces of a unit box and welds the remains into one mesh. Decal shows that mesh
 * and repaints it every frame from colorAmount, which PlayAnim sets running. DecalController
 * drives a glow and a charred mark as a pair, and DecalManager calls its PlaySecondHide when a
 * hull has too many marks. A controller's affected objects must be set before BuildDecals, which
 * copies them to both decals.
 */
#include "client/battle/weapons/Decal.h"

#include <cmath>

#include "platform/render/Mesh.h"
#include "platform/render/MeshView.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

REGISTER_COMPONENT(Decal);
REGISTER_COMPONENT(DecalController);

namespace {

/// Vertices nearer than this are one.
constexpr float kWeld = 0.01f;

// The mesh under construction. Vertices and normals grow in step, and Build adds the texture
// coordinates after each object so that all three end with the same length.
struct Buffers {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> texCoords;
    std::vector<uint32_t> indices;

    // Returns the index of a vertex already within the weld distance, or adds a new one. A shared
    // vertex gets the normalised sum of the normals, which smooths the shading across neighbouring
    // triangles. The search is linear, so the cost rises with the square of the vertex count.
    uint32_t AddVertex(Vec3 vertex, Vec3 normal) {
        for (size_t i = 0; i < vertices.size(); ++i) {
            if (Vec3::Distance(vertices[i], vertex) < kWeld) {
                normals[i] = (normals[i] + normal).Normalized();
                return static_cast<uint32_t>(i);
            }
        }
        vertices.push_back(vertex);
        normals.push_back(normal);
        return static_cast<uint32_t>(vertices.size() - 1);
    }

    // Splits the convex polygon into a fan around its first vertex, so five corners give three
    // triangles. The polygon must not be empty, which holds because ClipPolygon returns none
    // instead of an empty one.
    void AddPolygon(const DecalPolygon& polygon, Vec3 normal) {
        const uint32_t first = AddVertex(polygon.vertices.front(), normal);
        for (size_t i = 1; i + 1 < polygon.vertices.size(); ++i) {
            const uint32_t a = AddVertex(polygon.vertices[i], normal);
            const uint32_t b = AddVertex(polygon.vertices[i + 1], normal);
            indices.insert(indices.end(), {first, a, b});
        }
    }
};

}  // namespace

// Walks the edges in order, keeping each inside corner and adding a point wherever an edge crosses
// the plane. The winding is preserved, and a triangle with one corner inside stays a triangle
// while one with two becomes a quad.
Maybe<DecalPolygon> DecalPolygon::ClipPolygon(const DecalPolygon& polygon, int axis, float side) {
    const auto inside = [&](Vec3 v) { return v[axis] * side <= 0.5f; };
    const size_t count = polygon.vertices.size();
    const size_t kept = static_cast<size_t>(std::ranges::count_if(polygon.vertices, inside));
    if (kept == 0) return {};
    if (kept == count) return polygon;
    DecalPolygon clipped;
    for (size_t i = 0; i < count; ++i) {
        const Vec3 a = polygon.vertices[i];
        const Vec3 b = polygon.vertices[(i + 1) % count];
        if (inside(a)) clipped.vertices.push_back(a);
        if (inside(a) != inside(b)) {
            // The divisor cannot be zero, since one end is inside and the other is not. With side
            // 1, a at 0.25 and b at 0.75, t is (0.5 - 0.25) / 0.5 = 0.5, which puts the new corner
            // at 0.5.
            const float t = (0.5f * side - a[axis]) / (b[axis] - a[axis]);
            clipped.vertices.push_back(a + (b - a) * t);
        }
    }
    return clipped;
}

Shared<engine::Mesh> DecalBuilder::Build(const Ref<Node>& decal, const std::vector<Ref<Node>>& affectedObjs,
                                         float maxAngle, float pushDistance, Rect uvArea) {
    Buffers buffers;
    const engine::Mat4 toDecal = decal->WorldToLocal();
    for (const Ref<Node>& object : affectedObjs) {
        const Ref<engine::MeshView> view = object ? object->FindInChildren<engine::MeshView>() : nullptr;
        if (!view || !view->SharedMesh()) continue;
        // Goes from the mesh's own space to the world and from there into the decal's box, so the
        // clipping can use fixed limits of 0.5 whatever the decal's size or rotation.
        const engine::Mat4 toLocal = toDecal * view->GetNode()->LocalToWorld();
        const std::span<const engine::Vertex> vertices = view->SharedMesh()->Vertices();
        const std::span<const uint32_t> indices = view->SharedMesh()->Indices();
        // Texture coordinates are added only for vertices from here on. A vertex welded to one
        // from an earlier object already has its own.
        const size_t firstNew = buffers.vertices.size();
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            DecalPolygon polygon;
            for (size_t corner = 0; corner < 3; ++corner)
                polygon.vertices.push_back(toLocal.TransformPoint(vertices[indices[i + corner]].position));
            const Vec3 normal =
                Vec3::Cross(polygon.vertices[1] - polygon.vertices[0], polygon.vertices[2] - polygon.vertices[0])
                    .Normalized();
            // The angle is measured in the decal's space against its backward direction. At the
            // default limit of 90 degrees, triangles seen edge-on or from behind are dropped.
            if (Vec3::Angle(normal, -Vec3::Forward()) >= maxAngle) continue;
            Maybe<DecalPolygon> clipped = polygon;
            for (int axis = 0; axis < 3 && clipped; ++axis) {
                for (const float side : {1.0f, -1.0f}) {
                    if (clipped) clipped = DecalPolygon::ClipPolygon(*clipped, axis, side);
                }
            }
            if (clipped) buffers.AddPolygon(*clipped, normal);
        }
        // The box runs from -0.5 to 0.5, so adding 0.5 gives a share from 0 to 1 across the
        // texture area. A vertex at x = 0 lands in the middle of its width.
        for (size_t i = firstNew; i < buffers.vertices.size(); ++i) {
            const Vec3 at = buffers.vertices[i];
            buffers.texCoords.push_back(
                {uvArea.x + uvArea.width * (at.x + 0.5f), uvArea.y + uvArea.height * (at.y + 0.5f)});
        }
    }
    if (buffers.indices.empty()) return nullptr;
    std::vector<engine::Vertex> made;
    // The push along the normals comes last, so it affects neither the clipping nor the texture
    // coordinates. It is measured in the decal's space and so scales with the node.
    for (size_t i = 0; i < buffers.vertices.size(); ++i)
        made.push_back({.position = buffers.vertices[i] + buffers.normals[i] * pushDistance,
                        .normal = buffers.normals[i],
                        .uv = buffers.texCoords.at(i)});
    return MakeShared<engine::Mesh>(std::move(made), std::move(buffers.indices));
}

void Decal::OnCreated() {
    meshFilter_ = GetComponent<engine::MeshView>();
}

void Decal::OnEnabled() {
    isPlay_ = false;
    currentTime_ = activeTime_ = 0;
    colorAmount = startColorAmount;
}

// When nothing lies inside the box, mesh_ becomes null and the view is not given a new mesh.
// HasMesh then returns false and OnFrame stops painting.
void Decal::BuildDecal() {
    mesh_ = DecalBuilder::Build(GetNode(), affectedObjs, maxAngle, pushDistance, sprite);
    if (mesh_ && meshFilter_) meshFilter_->SetMesh(mesh_);
}

void Decal::PlayAnim() {
    colorAmount = startColorAmount;
    currentTime_ = activeTime_ = 0;
    isPlay_ = true;
}

// Paints on every frame, playing or not, so a change to the colour shows without an animation. The
// fade is computed after the painting, so a new amount appears one frame later.
void Decal::OnFrame() {
    if (meshFilter_ && mesh_) {
        const engine::Pixel painted = engine::Pixel::From(color * colorAmount);
        for (engine::Vertex& vertex : meshFilter_->OwnMesh().EditVertices()) vertex.color = painted;
    }
    if (!isPlay_ || animDuration <= 0) return;
    const float delta = engine::Time::Delta();
    currentTime_ += delta / animDuration;
    // currentTime_ counts in shares of the whole duration. With a duration of 3 and a delay of 1,
    // the fade begins once it reaches 1/3, and the remaining 2 seconds carry activeTime_ from 0 to
    // 1.
    if (currentTime_ < delayDuration / animDuration) return;
    const float active = animDuration - delayDuration;
    // A delay as long as the whole animation leaves no time to fade, so the end is reached in one
    // step and the division by zero is avoided.
    activeTime_ = active > 0 ? std::min(activeTime_ + delta / active, 1.0f) : 1;
    // With the default amounts of 5 and 0, the halfway point gives 5 + (0 - 5) * 0.5 = 2.5.
    colorAmount = startColorAmount + (endColorAmount - startColorAmount) * activeTime_;
    if (activeTime_ < 1) return;
    // Cleared before the callback, so a callback that calls PlayAnim again is not undone.
    isPlay_ = false;
    OnAnimOver_();
}

void DecalController::SetUp() {
    decalAnimOverCount_ = 0;
    // The callback is looked up when the fade ends, so the controller's own callbacks may be
    // registered after SetUp.
    if (glowDecal) glowDecal->RegisterOnAnimOver({this, [this] { OnFirstHidden_(); }});
    if (charredDecal) charredDecal->RegisterOnAnimOver({this, [this] { OnSecondHidden_(); }});
}

void DecalController::BuildDecals() {
    if (!glowDecal || !charredDecal) return;
    for (const Ref<Decal>& decal : {glowDecal, charredDecal}) {
        decal->affectedObjs = affectedObjs;
        decal->BuildDecal();
    }
}

void DecalController::PlayFirstHide() {
    if (glowDecal) glowDecal->PlayAnim();
}

void DecalController::PlaySecondHide() {
    if (charredDecal) charredDecal->PlayAnim();
}

void DecalManager::AddDecal(const Ref<Node>& Target, const Ref<DecalController>& controller) {
    if (!Target || !controller) return;
    std::vector<Ref<DecalController>>& marks = m_DecalsMap[Target.Get()];
    // Marks that no longer exist are dropped first. They do not count towards the limit, and
    // front() below is sure to be a live one.
    std::erase_if(marks, [](const Ref<DecalController>& mark) { return !mark; });
    if (static_cast<int>(marks.size()) >= MAX_COUNT) {
        marks.front()->PlaySecondHide();
        // The mark leaves the list as soon as its fade starts, so the count stays at the limit
        // while the old mark is still fading.
        marks.erase(marks.begin());
    }
    marks.push_back(controller);
}

int DecalManager::CountOn(const Ref<Node>& Target) {
    const auto found = Target ? m_DecalsMap.find(Target.Get()) : m_DecalsMap.end();
    return found == m_DecalsMap.end() ? 0 : static_cast<int>(found->second.size());
}
