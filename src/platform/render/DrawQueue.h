#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Viewpoint.h"
#include "platform/render/gpu/Pass.h"

namespace engine {

class Drawable;
class ModelPictures;

/// A point on the middle line of a ribbon.
struct RibbonPoint {
    Vec3 position;
    float width = 1;
    Color color;
    float u = 0;
};

struct RibbonStyle {
    bool closed = false;
    /// The direction that it faces; zero means the camera.
    Vec3 normal;
    /// Extra cross-sections that round each corner.
    int cornerVertices = 0;
};

/// Gathers what one camera sees, then draws it: opaque things grouped by material, see-through ones from far to near.
/// Quads and ribbons are given in world space and share a draw call while their material stays the same.
class DrawQueue {
public:
    explicit DrawQueue(const Viewpoint& view);

    const Viewpoint& View() const { return m_View; }
    /// Has the drawable submit itself, if it is in view.
    void Add(Drawable& drawable);
    /// The opaque meshes of the drawables get one common border.
    void AddOutline(std::span<const Ref<Drawable>> drawables, const Color& color, float width);

    void AddMesh(const Mesh& mesh, const Material& material, const Mat4& transform, const Color& tint);
    /// `right` and `up` reach from the centre to the edges.
    void AddQuad(const Material& material, Vec3 center, Vec3 right, Vec3 up, const Color& color,
                 const Rect& uv = {0, 0, 1, 1});
    /// Corners go round the quad.
    void AddQuad(const Material& material, const std::array<Vertex, 4>& corners);
    void AddRibbon(const Material& material, std::span<const RibbonPoint> points, const RibbonStyle& style);

    /// Work to do in other targets before this queue draws, given the pass it will draw with, such as painting the
    /// pictures that its quads show.
    void BeforeDrawing(std::function<void(const gpu::Pass&)> work) { m_BeforeDrawing.push_back(std::move(work)); }

    bool IsEmpty() const { return m_Items.empty(); }
    bool HasOpaque() const;
    /// Whether every opaque thing leaves its depth, so that what is drawn at the far plane after them shows only
    /// where none of them is.
    bool OpaqueKeepsDepth() const;
    /// Where models that may be kept as pictures show them; without, they are drawn as they are.
    ModelPictures* pictures = nullptr;

    /// `lists` must be sorted by order. `behindOpaque` runs once the opaque things are drawn, before the rest.
    void Draw(gpu::Pass& pass, std::span<const DrawList* const> lists = {},
              const std::function<void()>& behindOpaque = {});

private:
    struct Item {
        /// Without a buffer, the indices count into m_Quads.
        gpu::DrawCall call;
        int order = 0;
        float depth = 0;
        /// A mesh whose picture may be kept.
        bool kept = false;
    };
    struct Border {
        std::vector<gpu::DrawCall> calls;
        Color color;
        float width = 0;
    };

    void Sort();
    void BatchQuads();
    /// Draws the item, or the run of kept layers that begins with it, up to `end`; returns the next item.
    std::vector<Item>::iterator DrawRun(gpu::Pass& pass, std::vector<Item>::iterator item,
                                        std::vector<Item>::iterator end);

    Viewpoint m_View;
    std::vector<Item> m_Items;
    std::vector<Vertex> m_Quads;
    std::vector<Border> m_Borders;
    std::vector<std::function<void(const gpu::Pass&)>> m_BeforeDrawing;
    int m_Order = 0;
    float m_Depth = 0;
    /// The drawable being added, which names its calls for the DrawTimer.
    const Object* m_Source = nullptr;
};

}  // namespace engine
