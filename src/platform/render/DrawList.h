#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Maybe.h"
#include "platform/base/Ref.h"
#include "platform/render/Vertex.h"

namespace engine {

class Camera;
class Material;
class Node;
class Texture;

namespace gpu {
class Buffer;
}

/// How a run of quads is painted. Neighbouring quads with equal paints share one draw call.
struct Paint {
    /// Multiplied by the vertex colour; empty means plain white.
    Ref<Texture> texture;
    /// When set, its alpha at the vertex's `maskUv` multiplies the quad's.
    Ref<Texture> mask;
    /// When set, its shader, blend mode and properties replace the plain look; `texture` is its "_MainTex".
    Ref<Material> material;
    bool grey = false;

    bool operator==(const Paint&) const = default;
};

/// Flat, textured quads drawn back to front in the order they were added. The quads go to the graphics card again only
/// after Clear or Add; the public fields may change every frame at no cost.
class DrawList {
public:
    struct Run {
        Paint paint;
        int firstQuad = 0;
        int quadCount = 0;
    };

    DrawList();
    ~DrawList();
    DrawList(DrawList&&) noexcept;
    DrawList& operator=(DrawList&&) noexcept;

    void Clear();
    /// Four vertices a quad, going round it in either direction, in the local space of `space`.
    void Add(const Paint& paint, std::span<const Vertex2D> quads);

    bool IsEmpty() const { return m_Vertices.empty(); }
    std::span<const Run> Runs() const { return m_Runs; }
    std::span<const Vertex2D> Vertices() const { return m_Vertices; }
    /// The same vertices to change in place, such as their colours, without adding or taking any; they go to the
    /// graphics card again.
    std::span<Vertex2D> ChangeVertices() {
        m_Changed = true;
        return m_Vertices;
    }
    /// The vertices on the graphics card; needs a context.
    gpu::Buffer& Uploaded() const;

    /// The node whose local space the vertices are in; empty means world space.
    Ref<Node> space;
    float alpha = 1;
    /// Nothing is drawn outside this rectangle, given in the same space as the vertices.
    Maybe<Rect> clip;
    /// The width of the fade at the inside of the clip's left and right (x) and top and bottom (y) edges.
    Vec2 clipSoftness;
    /// Lists are drawn by rising order, equal ones as handed over. A see-through Drawable that the same camera sees
    /// comes after the lists whose order is not above its own.
    int order = 0;

private:
    std::vector<Vertex2D> m_Vertices;
    std::vector<Run> m_Runs;
    mutable std::unique_ptr<gpu::Buffer> m_Buffer;
    mutable bool m_Changed = false;
};

/// Something that hands cameras draw lists, as the widget toolkit does. Cameras ask every living source.
class DrawListSource {
public:
    DrawListSource();
    virtual ~DrawListSource();
    DrawListSource(const DrawListSource&) = delete;
    DrawListSource& operator=(const DrawListSource&) = delete;

    /// Appends the lists that `camera` sees (see Camera::Sees). Called only in frames that are really drawn, so
    /// meshing can wait until here. The lists must stay alive until the camera has finished.
    virtual void Collect(const Camera& camera, std::vector<const DrawList*>& lists) = 0;
    /// Collects for a camera whose turn comes after cameras of the frame still being drawn, as Collect would; or
    /// returns false, with `lists` as they were, where that would change what those cameras show, and the camera
    /// then collects in its turn.
    virtual bool CollectAhead(const Camera& camera, std::vector<const DrawList*>& lists) {
        Collect(camera, lists);
        return true;
    }

    static std::span<DrawListSource* const> All();
};

}  // namespace engine
