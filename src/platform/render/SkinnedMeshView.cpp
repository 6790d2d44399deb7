/*
 * Bends a mesh by tying each vertex to a single bone. Bind picks the bone and stores the vertex's
 * offset in that bone's frame; Skin turns the offsets back into world positions from where the
 * bones are now. Bind has to run before Skin, which reads the arrays and the mesh copy that Bind
 * makes.
 */
#include "platform/render/SkinnedMeshView.h"

#include <algorithm>

#include "platform/render/DrawQueue.h"
#include "platform/scene/ComponentType.h"

namespace engine {

REGISTER_COMPONENT_AS("SkinnedMesh", SkinnedMeshView);

namespace {

/// A flat strip along x, facing up.
Shared<Mesh> Strip(Vec2 size, int segments) {
    const int count = std::max(1, segments);
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (int i = 0; i <= count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        const float x = (t - 0.5f) * size.x;
        for (const float side : {-0.5f, 0.5f}) {
            Vertex& vertex = vertices.emplace_back();
            vertex.position = {x, 0, side * size.y};
            vertex.normal = Vec3::Up();
            vertex.uv = {t, side + 0.5f};
        }
        if (i == 0) continue;
        // Column i adds vertices 2i and 2i + 1, so this is the first vertex of the column before:
        // for i = 1 the triangles are 0, 1, 3 and 0, 3, 2.
        const auto a = static_cast<uint32_t>(2 * (i - 1));
        indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    return MakeShared<Mesh>(std::move(vertices), std::move(indices));
}

}  // namespace

SkinnedMeshView::SkinnedMeshView() = default;

void SkinnedMeshView::OnCreated() {
    Bind();
}

void SkinnedMeshView::SetMesh(Shared<Mesh> mesh) {
    m_Mesh = std::move(mesh);
    Bind();
}

void SkinnedMeshView::SetBones(std::vector<Ref<Node>> bones) {
    m_Bones = std::move(bones);
    Bind();
}

void SkinnedMeshView::Bind() const {
    // The strip then stays as the mesh, so later changes to size or segments do not reshape it
    // unless SetMesh is given null.
    if (!m_Mesh) m_Mesh = Strip(size, segments);
    m_BoneOf.assign(m_Mesh->Vertices().size(), 0);
    m_Offsets.assign(m_Mesh->Vertices().size(), Vec3{});
    const Mat4& toWorld = GetNode()->LocalToWorld();
    for (size_t i = 0; i < m_Mesh->Vertices().size(); ++i) {
        const Vec3 at = toWorld.TransformPoint(m_Mesh->Vertices()[i].position);
        // Negative until a bone is found; if none is, the offset is the world position itself,
        // which Skin uses as it stands.
        float nearest = -1;
        for (size_t b = 0; b < m_Bones.size(); ++b) {
            if (!m_Bones[b]) continue;
            const float distance = Vec3::Distance(at, m_Bones[b]->Position());
            if (nearest < 0 || distance < nearest) nearest = distance, m_BoneOf[i] = b;
        }
        m_Offsets[i] =
            nearest < 0 ? at : m_Bones[m_BoneOf[i]]->Rotation().Inverse() * (at - m_Bones[m_BoneOf[i]]->Position());
    }
    // A copy, since Skin overwrites positions and a later Bind measures from the unbent ones.
    m_Skinned = MakeShared<Mesh>(*m_Mesh);
    m_Bound = true;
}

void SkinnedMeshView::Skin() const {
    std::span<Vertex> vertices = m_Skinned->EditVertices();
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Ref<Node>& bone = m_Bones.empty() ? Ref<Node>() : m_Bones[m_BoneOf[i]];
        vertices[i].position = bone ? bone->Position() + bone->Rotation() * m_Offsets[i] : m_Offsets[i];
    }
}

const Mesh& SkinnedMeshView::SkinnedMesh() {
    if (!m_Bound) Bind();
    Skin();
    return *m_Skinned;
}

Bounds SkinnedMeshView::WorldBounds() const {
    if (!m_Bound) {
        Bind();
        Skin();
    } else if (updateWhenOffscreen) {
        Skin();
    }
    return m_Skinned->LocalBounds();
}

void SkinnedMeshView::Submit(DrawQueue& queue) {
    const Mesh& mesh = SkinnedMesh();
    // The vertices are already in world space, hence the identity matrix.
    for (int i = 0; i < MaterialCount(); ++i) queue.AddMesh(mesh, *SharedMaterial(i), Mat4::Identity(), color);
}

}  // namespace engine
