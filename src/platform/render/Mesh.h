#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/base/Shared.h"
#include "platform/render/Vertex.h"

namespace engine {

namespace gpu {
class Buffer;
}

/// Triangles with normals, texture coordinates and colours. A triangle's front is the side from which its corners
/// run clockwise. The mesh goes to the graphics card when it is first drawn after a change.
class Mesh {
public:
    Mesh();
    /// Throws std::out_of_range when an index names no vertex.
    Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices);
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh();

    /// A square of side 1 in the XY plane that faces -Z: bottom left, bottom right, top left, top right.
    static Shared<Mesh> Quad();

    std::span<const Vertex> Vertices() const { return m_Vertices; }
    std::span<const uint32_t> Indices() const { return m_Indices; }
    int TriangleCount() const { return static_cast<int>(m_Indices.size() / 3); }
    const Bounds& LocalBounds() const;

    /// Throws std::out_of_range when an index names no vertex.
    void Set(std::vector<Vertex> vertices, std::vector<uint32_t> indices);
    /// The vertices, to be changed before the next frame is drawn.
    std::span<Vertex> EditVertices();
    void SetColor(const Color& color);
    /// Gives each vertex the mean direction of the triangles that use it.
    void ComputeNormals();

    gpu::Buffer& Uploaded() const;

private:
    std::vector<Vertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
    mutable Bounds m_Bounds;
    mutable bool m_BoundsStale = true;
    mutable bool m_BufferStale = true;
    mutable std::unique_ptr<gpu::Buffer> m_Buffer;
};

}  // namespace engine
