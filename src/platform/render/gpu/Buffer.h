#pragma once

#include <cstdint>
#include <span>

#include "platform/render/Vertex.h"

namespace engine::gpu {

/// Vertices and indices on the graphics card.
class Buffer {
public:
    Buffer();
    ~Buffer();
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    void Upload(std::span<const Vertex> vertices, std::span<const uint32_t> indices);
    /// Each four vertices become six indices.
    void UploadQuads(std::span<const Vertex2D> vertices);
    void Draw(int firstIndex, int indexCount) const;

private:
    unsigned m_Layout = 0;
    unsigned m_Vertices = 0;
    unsigned m_Indices = 0;
    size_t m_IndexedQuads = 0;
};

}  // namespace engine::gpu
