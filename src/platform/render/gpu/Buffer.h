#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/render/Vertex.h"
#include "platform/render/gpu/Context.h"

namespace engine::gpu {

/// Vertices and indices on the graphics card. Its vertex layout is made again in each context that draws it.
class Buffer {
public:
    Buffer();
    ~Buffer();
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    void Upload(std::span<const Vertex> vertices, std::span<const uint32_t> indices);
    /// Replaces the vertices only, in new storage with room for `room` of them, as UploadIndices does the indices.
    void UploadVertices(std::span<const Vertex> vertices, size_t room);
    /// Writes vertices from the `first` on, within the room that UploadVertices made.
    void WriteVertices(size_t first, std::span<const Vertex> vertices);
    /// Replaces the indices only, in new storage with room for `room` of them. The software renderer waits for every
    /// draw that uses a buffer before it takes new contents of the same size, and copying unchanged vertices is waste.
    void UploadIndices(std::span<const uint32_t> indices, size_t room);
    /// Writes indices from the `first` on, within the room that UploadIndices made.
    void WriteIndices(size_t first, std::span<const uint32_t> indices);
    /// Each four vertices become six indices.
    void UploadQuads(std::span<const Vertex2D> vertices);
    /// Draws `indexCount` indices from `firstIndex` on.
    void Draw(int firstIndex, int indexCount) const;

private:
    /// The layout in the current context, made on first use in a worker's.
    unsigned Layout() const;

    /// One for each context; the first context's is made with the buffer.
    mutable std::array<unsigned, Context::kMostContexts> m_Layouts{};
    /// The storage of the vertices and indices, counted up by every call that replaces either (each upload but the
    /// writes), and the storage that each context's layout was made for: a worker's layout goes on reading the
    /// storage it was made for, however described again. The first context's own layout follows its uploads.
    unsigned m_Storage = 0;
    mutable std::array<unsigned, Context::kMostContexts> m_Described{};
    bool m_Quads = false;
    unsigned m_Vertices = 0;
    unsigned m_Indices = 0;
    size_t m_IndexedQuads = 0;
    size_t m_VertexBytes = 0;
};

}  // namespace engine::gpu
