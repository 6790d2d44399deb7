#include "platform/render/gpu/Buffer.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <vector>

namespace engine::gpu {
namespace {

/// The locations that the vertex shaders give their inputs.
enum Input : GLuint { kPosition, kUv, kColor, kNormal, kGlow, kMaskUv };

template <class VertexType>
void Describe(Input input, int count, size_t offset) {
    const bool bytes = input == kColor;
    glEnableVertexAttribArray(input);
    glVertexAttribPointer(input, count, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes, sizeof(VertexType),
                          reinterpret_cast<const void*>(offset));
}

template <class VertexType>
void SendVertices(GLuint layout, GLuint buffer, std::span<const VertexType> vertices) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_DYNAMIC_DRAW);
    Describe<VertexType>(kPosition, 3, offsetof(VertexType, position));
    Describe<VertexType>(kUv, 2, offsetof(VertexType, uv));
    Describe<VertexType>(kColor, 4, offsetof(VertexType, color));
}

void SendIndices(GLuint buffer, std::span<const uint32_t> indices) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_DYNAMIC_DRAW);
}

}  // namespace

Buffer::Buffer() {
    glGenVertexArrays(1, &m_Layout);
    glGenBuffers(1, &m_Vertices);
    glGenBuffers(1, &m_Indices);
}

Buffer::~Buffer() {
    glDeleteVertexArrays(1, &m_Layout);
    glDeleteBuffers(1, &m_Vertices);
    glDeleteBuffers(1, &m_Indices);
}

void Buffer::Upload(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
    SendVertices(m_Layout, m_Vertices, vertices);
    Describe<Vertex>(kNormal, 3, offsetof(Vertex, normal));
    Describe<Vertex>(kGlow, 1, offsetof(Vertex, glow));
    SendIndices(m_Indices, indices);
}

void Buffer::UploadQuads(std::span<const Vertex2D> vertices) {
    SendVertices(m_Layout, m_Vertices, vertices);
    Describe<Vertex2D>(kMaskUv, 2, offsetof(Vertex2D, maskUv));
    if (vertices.size() / 4 <= m_IndexedQuads) return;
    m_IndexedQuads = vertices.size() / 2;
    std::vector<uint32_t> indices;
    for (uint32_t first = 0; first < m_IndexedQuads * 4; first += 4) {
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    SendIndices(m_Indices, indices);
}

void Buffer::Draw(int firstIndex, int indexCount) const {
    glBindVertexArray(m_Layout);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
}

}  // namespace engine::gpu
