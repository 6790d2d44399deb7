/*
 * Holds one vertex and one index buffer, which all contexts share, and a vertex layout for each
 * context that draws them. Uploads and writes go through the first context's layout, so they need
 * that context to be current. Every call that replaces storage raises m_Storage; Draw asks Layout
 * for the current context's layout, which a worker makes anew when that count has moved on.
 */
#include "platform/render/gpu/Buffer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/base/FrameTally.h"
#include "platform/render/gpu/Context.h"

namespace engine::gpu {
namespace {

/// The locations that the vertex shaders give their inputs.
enum Input : GLuint { kPosition, kUv, kColor, kNormal, kGlow, kMaskUv };

template <class VertexType>
void Describe(Input input, int count, size_t offset) {
    // Colours are the only input sent as bytes, and the same flag has them normalized, so that 255
    // reaches the shader as 1.0.
    const bool bytes = input == kColor;
    glEnableVertexAttribArray(input);
    // This records the buffer now bound to GL_ARRAY_BUFFER in the layout now bound, so callers
    // must bind both first.
    glVertexAttribPointer(input, count, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes, sizeof(VertexType),
                          reinterpret_cast<const void*>(offset));
}

template <class VertexType>
void DescribeShared() {
    Describe<VertexType>(kPosition, 3, offsetof(VertexType, position));
    Describe<VertexType>(kUv, 2, offsetof(VertexType, uv));
    Describe<VertexType>(kColor, 4, offsetof(VertexType, color));
}

void DescribeModel() {
    DescribeShared<Vertex>();
    Describe<Vertex>(kNormal, 3, offsetof(Vertex, normal));
    Describe<Vertex>(kGlow, 1, offsetof(Vertex, glow));
}

void DescribeQuads() {
    DescribeShared<Vertex2D>();
    Describe<Vertex2D>(kMaskUv, 2, offsetof(Vertex2D, maskUv));
}

template <class VertexType>
void SendVertices(GLuint layout, GLuint buffer, std::span<const VertexType> vertices, size_t& bytes) {
    // Compared before `bytes` is overwritten. It only picks the tally's label: the storage is
    // replaced either way.
    const bool same = bytes == vertices.size_bytes();
    bytes = vertices.size_bytes();
    const FrameTally::Scope timed(same ? "gpu: vertices sent, same size" : "gpu: vertices sent, new size");
    FrameTally::Count("gpu: kB sent", static_cast<double>(vertices.size_bytes()) / 1024);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_DYNAMIC_DRAW);
}

void SendIndices(GLuint buffer, std::span<const uint32_t> indices) {
    const FrameTally::Scope timed("gpu: indices sent");
    FrameTally::Count("gpu: kB sent", static_cast<double>(indices.size_bytes()) / 1024);
    // The index buffer's binding belongs to the bound layout. Both callers run SendVertices first,
    // which binds the right one.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_DYNAMIC_DRAW);
}

}  // namespace

Buffer::Buffer() {
    // The other layouts stay 0, which Layout takes to mean not yet made.
    glGenVertexArrays(1, &m_Layouts[0]);
    glGenBuffers(1, &m_Vertices);
    glGenBuffers(1, &m_Indices);
}

Buffer::~Buffer() {
    glDeleteVertexArrays(1, &m_Layouts[0]);
    // A vertex array can be deleted only in its own context, so the workers' are queued for them,
    // while the shared buffers can go from here.
    for (int index = 1; index < Context::kMostContexts; ++index) {
        if (m_Layouts[index]) Context::ForgetLayout(index, m_Layouts[index]);
    }
    glDeleteBuffers(1, &m_Vertices);
    glDeleteBuffers(1, &m_Indices);
}

void Buffer::Upload(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
    m_Quads = false;
    ++m_Storage;
    SendVertices(m_Layouts[0], m_Vertices, vertices, m_VertexBytes);
    DescribeModel();
    SendIndices(m_Indices, indices);
}

// Describes no inputs: the first context's layout keeps those that an earlier Upload gave it,
// since the buffer's name stays the same.
void Buffer::UploadVertices(std::span<const Vertex> vertices, size_t room) {
    const FrameTally::Scope timed("gpu: vertices sent, new size");
    FrameTally::Count("gpu: kB sent", static_cast<double>(vertices.size_bytes()) / 1024);
    // With 60 vertices and room for 100, storage for 100 is made and the first 60 are filled; the
    // rest is undefined until WriteVertices fills it.
    m_VertexBytes = std::max(room, vertices.size()) * sizeof(Vertex);
    ++m_Storage;
    glBindVertexArray(m_Layouts[0]);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_VertexBytes), nullptr, GL_DYNAMIC_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data());
}

// Leaves m_Storage alone, because the storage stays the same and the workers' layouts still fit
// it. OpenGL rejects a write that runs past the room and changes nothing.
void Buffer::WriteVertices(size_t first, std::span<const Vertex> vertices) {
    const FrameTally::Scope timed("gpu: vertices written");
    FrameTally::Count("gpu: kB sent", static_cast<double>(vertices.size_bytes()) / 1024);
    glBindVertexArray(m_Layouts[0]);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(Vertex)),
                    static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data());
}

void Buffer::UploadIndices(std::span<const uint32_t> indices, size_t room) {
    const FrameTally::Scope timed("gpu: indices sent");
    FrameTally::Count("gpu: kB sent", static_cast<double>(indices.size_bytes()) / 1024);
    ++m_Storage;
    // Bound before the index buffer, which would otherwise be attached to whatever layout was
    // bound last.
    glBindVertexArray(m_Layouts[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::max(room, indices.size()) * sizeof(uint32_t), nullptr, GL_DYNAMIC_DRAW);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, indices.size_bytes(), indices.data());
}

void Buffer::WriteIndices(size_t first, std::span<const uint32_t> indices) {
    const FrameTally::Scope timed("gpu: indices written");
    FrameTally::Count("gpu: kB sent", static_cast<double>(indices.size_bytes()) / 1024);
    glBindVertexArray(m_Layouts[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Indices);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(uint32_t)), indices.size_bytes(),
                    indices.data());
}

void Buffer::UploadQuads(std::span<const Vertex2D> vertices) {
    m_Quads = true;
    ++m_Storage;
    SendVertices(m_Layouts[0], m_Vertices, vertices, m_VertexBytes);
    DescribeQuads();
    // The index pattern depends only on the number of quads, so a smaller or equal batch sends its
    // vertices alone.
    if (vertices.size() / 4 <= m_IndexedQuads) return;
    // Half the vertices is twice the quads: 40 vertices are 10 quads, and indices are made for 20,
    // so a growing batch does not resend them each time.
    m_IndexedQuads = vertices.size() / 2;
    std::vector<uint32_t> indices;
    for (uint32_t first = 0; first < m_IndexedQuads * 4; first += 4) {
        // Two triangles that share the diagonal from the first corner to the third: 0 1 2 and 0 2
        // 3, then 4 5 6 and 4 6 7.
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    SendIndices(m_Indices, indices);
}

unsigned Buffer::Layout() const {
    const int context = Context::Index();
    unsigned& layout = m_Layouts.at(context);
    // A worker's layout made at storage 3 is returned until an upload raises the count to 4. Each
    // context changes only its own slots here, so several may do this at once without a lock.
    if (layout && (context == 0 || m_Described[context] == m_Storage)) return layout;
    // A worker's: the same buffers, described as the first context's layout describes them. One made before the
    // vertices or indices had new storage is made anew: described again, it would go on reading the old storage.
    if (layout) glDeleteVertexArrays(1, &layout);
    glGenVertexArrays(1, &layout);
    m_Described[context] = m_Storage;
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    m_Quads ? DescribeQuads() : DescribeModel();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Indices);
    return layout;
}

void Buffer::Draw(int firstIndex, int indexCount) const {
    glBindVertexArray(Layout());
    // OpenGL takes the start as a byte offset into the bound index buffer: index 6 becomes 24.
    const auto* first = reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t));
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, first);
}

}  // namespace engine::gpu
