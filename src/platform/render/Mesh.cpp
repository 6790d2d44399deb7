/*
 * Keeps a mesh's vertices and indices in main memory and derives two things from them on demand:
 * the bounding box and the buffer for the graphics card. Whatever changes the vertices goes
 * through Set or EditVertices, which mark both as stale. LocalBounds and Uploaded rebuild their
 * part at the next call and are const, so their caches are mutable.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <stdexcept>

#include "platform/render/gpu/Buffer.h"

namespace engine {

Mesh::Mesh() = default;
Mesh::~Mesh() = default;
// The copy's stale flags start true, so it works out its own bounds and makes its own buffer,
// which a unique_ptr could not share.
Mesh::Mesh(const Mesh& other) : m_Vertices(other.m_Vertices), m_Indices(other.m_Indices) {}

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices) {
    Set(std::move(vertices), std::move(indices));
}

Shared<Mesh> Mesh::Quad() {
    std::vector<Vertex> corners;
    for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        corners.push_back({.position = Vec3(uv - Vec2(0.5f, 0.5f)), .normal = Vec3::Back(), .uv = uv});
    }
    return MakeShared<Mesh>(std::move(corners), std::vector<uint32_t>{0, 2, 1, 1, 2, 3});
}

void Mesh::Set(std::vector<Vertex> vertices, std::vector<uint32_t> indices) {
    // Checked before any member is touched, so a throw leaves the mesh as it was.
    if (std::ranges::any_of(indices, [&](uint32_t index) { return index >= vertices.size(); })) {
        throw std::out_of_range("A mesh's triangle names a vertex that it does not have");
    }
    // Drops an unfinished triangle, 8 indices becoming 6, since ComputeNormals reads indices three
    // at a time.
    indices.resize(indices.size() / 3 * 3);
    m_Vertices = std::move(vertices);
    m_Indices = std::move(indices);
    m_BoundsStale = m_BufferStale = true;
}

std::span<Vertex> Mesh::EditVertices() {
    // Marked when the span is handed out: writes made after a later LocalBounds or Uploaded go
    // unnoticed.
    m_BoundsStale = m_BufferStale = true;
    return m_Vertices;
}

void Mesh::SetColor(const Color& color) {
    const Pixel pixel = Pixel::From(color);
    for (Vertex& vertex : EditVertices()) vertex.color = pixel;
}

void Mesh::ComputeNormals() {
    for (Vertex& vertex : EditVertices()) vertex.normal = {};
    for (size_t i = 0; i < m_Indices.size(); i += 3) {
        Vertex &a = m_Vertices[m_Indices[i]], &b = m_Vertices[m_Indices[i + 1]], &c = m_Vertices[m_Indices[i + 2]];
        // With both edges at unit length, a triangle's weight depends on its angle at a, not on
        // its area.
        const Vec3 normal = Vec3::Cross((b.position - a.position).Normalized(), (c.position - a.position).Normalized());
        for (Vertex* corner : {&a, &b, &c}) corner->normal += normal;
    }
    for (Vertex& vertex : m_Vertices) vertex.normal = vertex.normal.Normalized();
}

const Bounds& Mesh::LocalBounds() const {
    if (std::exchange(m_BoundsStale, false)) {
        // Starts at a vertex, so that the box does not take in the origin needlessly.
        m_Bounds = m_Vertices.empty() ? Bounds() : Bounds(m_Vertices.front().position, {});
        for (const Vertex& vertex : m_Vertices) m_Bounds.Include(vertex.position);
    }
    return m_Bounds;
}

gpu::Buffer& Mesh::Uploaded() const {
    if (!m_Buffer) m_Buffer = std::make_unique<gpu::Buffer>();
    if (m_BufferStale) {
        m_Buffer->Upload(m_Vertices, m_Indices);
        m_BufferStale = false;
    }
    return *m_Buffer;
}

}  // namespace engine
