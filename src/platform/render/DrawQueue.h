#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/base/Maybe.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Viewpoint.h"
#include "platform/render/gpu/Context.h"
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
///
/// Drawing has two halves. Prepare does, on the first context, all that must happen there: the work before drawing,
/// the order, the quads' buffer, the kept layers' pictures, the programs and the textures. Then Play draws what was
/// prepared. Several contexts may play the opaque things that bind no texture at once (PlayShare), each a run of them
/// in the queue's order over the whole target, the runs holding about as many triangles each; handed over to the
/// renderer in turn, they are painted in the order that one context would paint them (gpu::Context::Begin). The rest
/// follows on the first context alone (PlayRest): the software renderer, binding a texture in one context, reads what
/// every other context is drawing without a lock.
class DrawQueue {
public:
    explicit DrawQueue(const Viewpoint& view);
    ~DrawQueue();
    DrawQueue(DrawQueue&& other) noexcept;
    DrawQueue& operator=(DrawQueue&&) = delete;

    const Viewpoint& View() const { return m_View; }
    /// While a drawable submits itself, the box round it that Add found in view.
    const Maybe<Bounds>& SubmittedBounds() const { return m_Bounds; }
    /// Has the drawable submit itself, if it is in view.
    void Add(Drawable& drawable);
    /// The opaque meshes of the drawables get one common border.
    void AddOutline(std::span<const Ref<Drawable>> drawables, const Color& color, float width);

    void AddMesh(const Mesh& mesh, const Material& material, const Mat4& transform, const Color& tint);
    /// Some of a buffer's triangles: `indexCount` of its indices from `firstIndex` on.
    void AddTriangles(const gpu::Buffer& buffer, int firstIndex, int indexCount, const Material& material,
                      const Mat4& transform, const Color& tint);
    /// `right` and `up` reach from the centre to the edges.
    void AddQuad(const Material& material, Vec3 center, Vec3 right, Vec3 up, const Color& color,
                 const Rect& uv = {0, 0, 1, 1});
    /// Corners go round the quad.
    void AddQuad(const Material& material, const std::array<Vertex, 4>& corners);
    /// An opaque quad that shows a picture painted for this frame (BeforeDrawing). It is drawn after the other opaque
    /// things: a software renderer waits at the first draw that reads a picture until it has painted it, with all
    /// else asked for so far, so the longer this thread has meanwhile been setting up other things, the less it waits.
    void AddPictureQuad(const Material& material, const std::array<Vertex, 4>& corners);
    /// Quads of one material, four corners each, as if added one by one.
    void AddQuads(const Material& material, std::span<const Vertex> corners);
    void AddRibbon(const Material& material, std::span<const RibbonPoint> points, const RibbonStyle& style);

    /// Work to do in other targets before this queue draws, given the pass it will draw with, how many contexts may
    /// share it out (gpu::Context::Begin), such as painting the pictures that its quads show, and what this context may
    /// do once its own part is handed over while the others do theirs, at most once (none where nothing waits). It is
    /// done, and any workers joined, before Prepare goes on.
    using Work = std::function<void(const gpu::Pass&, int contexts, const std::function<void()>& meanwhile)>;
    void BeforeDrawing(Work work) { m_BeforeDrawing.push_back(std::move(work)); }

    bool IsEmpty() const { return m_Items.empty(); }
    bool HasOpaque() const;
    /// Whether every opaque thing leaves its depth, so that what is drawn at the far plane after them shows only
    /// where none of them is.
    bool OpaqueKeepsDepth() const;
    /// Where models that may be kept as pictures show them; without, they are drawn as they are.
    ModelPictures* pictures = nullptr;

    /// How many triangles it holds.
    long Triangles() const;
    /// How many of them contexts may share (PlayShare).
    long SharedTriangles() const;

    /// Prepare, then Play.
    void Draw(gpu::Pass& pass, std::span<const DrawList* const> lists = {},
              const std::function<void()>& behindOpaque = {});
    /// `lists` must be sorted by order, and live until the last Play. It puts the opaque things that bind no texture
    /// first and, for several contexts, cuts them into as many runs of about as many triangles (and calls) each.
    /// As many may share the last things (TailShares). `painters` is how many contexts the work before drawing may
    /// share out. While the work before drawing waits for other contexts, this thread orders the queue and batches its
    /// quads, then does `meanwhile`, which must need neither GL nor pixels.
    void Prepare(gpu::Pass& pass, std::span<const DrawList* const> lists = {}, int contexts = 1, int painters = 1,
                 const std::function<void()>& meanwhile = {});
    /// How many contexts share the shared things: one for one context, or when nothing can be shared.
    int Shares() const { return m_Shares.contexts; }
    /// How many pieces they are cut into, which the contexts hand over in turn (gpu::Context::Begin): rounds of one a
    /// context, each context drawing as much as each other, as few as keep each piece below the triangles that a
    /// context sets up before it waits for its turn.
    int SharePieces() const { return m_Shares.count; }
    /// How many contexts share the last things, which follow the rest: the things after the last that binds a
    /// texture, where there are many of them; one for none. As many contexts share them as share the rest, or as
    /// Prepare was given. Play and PlayLayersFirst end before them.
    int TailShares() const { return m_Tail.contexts; }
    /// Draws into the pass's target. `behindOpaque` runs once the opaque things are drawn, before the rest. Only the
    /// contexts' threads that play the queue may touch it meanwhile.
    void Play(gpu::Pass& pass, const std::function<void()>& behindOpaque = {}) const;
    /// The pieces of the shared things that the context draws at once with the others, each handed over in its turn
    /// but the last, which is left to the end of the context's job; a piece that would set up more than
    /// gpu::Context::kTrianglesBeforeTurn waits there for its turn first.
    void PlayShare(gpu::Pass& pass, int share) const;
    /// One run of the last things, which contexts draw at once once the rest is drawn, as PlayShare.
    void PlayTailShare(gpu::Pass& pass, int share) const;
    /// The quads that show pictures painted for this frame (AddPictureQuad), which PlayLayersFirst draws first, and
    /// which go before the shares where the layers go first.
    void PlayPictures(gpu::Pass& pass) const;
    /// The rest, on the first context, once every share is drawn, up to the shared last things; without the pictures'
    /// quads where PlayPictures drew them before the shares.
    void PlayRest(gpu::Pass& pass, const std::function<void()>& behindOpaque = {}, bool picturesDrawn = false) const;
    /// The same pixels as Play, on one context: first the quads that show pictures painted for this frame, then the
    /// layers at the far plane that would follow the opaque things (Material::behind), handed to the renderer at once,
    /// then the rest. Under a software renderer the thread
    /// that draws sets up the triangles, and the renderer's threads paint only what has been handed to them, so the
    /// layers that cover the screen, few triangles and many pixels, are painted while this thread sets up the models;
    /// they are painted under the opaque things too, which cover them. The renderer makes the first draw that reads a
    /// picture painted in the frame wait until all that was asked for is painted: first of all, that is only the
    /// pictures, where after the models it was every model's pixels, and before the backdrop the backdrop's too. A
    /// queue with outlines, which the layers would cover, or whose layers' kept picture was painted just now, which
    /// would be waited for at once, keeps its layers behind.
    void PlayLayersFirst(gpu::Pass& pass) const;

private:
    struct Item {
        /// Without a buffer, the indices count into m_Quads.
        gpu::DrawCall call;
        int order = 0;
        float depth = 0;
        /// A mesh whose picture may be kept.
        bool kept = false;
        /// Contexts may draw it at once with others: opaque, leaving its depth, binding no texture.
        bool shared = false;
        /// It shows a picture painted for this frame.
        bool picture = false;
    };
    /// One thing that Play does, in the order that Prepare found.
    struct Step {
        enum Kind : uint8_t { kItem, kItems, kPicture, kBehindOpaque, kBorders, kList };
        Kind kind = kItem;
        /// The item or the first of a run of items; the list.
        int first = 0;
        int end = 0;
        /// A kept run's picture, laid over the target in place of its items.
        RenderTexture* picture = nullptr;
        bool behind = false;
        /// The picture was painted for this frame.
        bool fresh = false;
    };
    struct Border {
        std::vector<gpu::DrawCall> calls;
        Color color;
        float width = 0;
    };

    void Sort(bool sharedFirst);
    void PlaySteps(gpu::Pass& pass, const std::function<void()>& behindOpaque, size_t first, size_t end) const;
    long StepTriangles(const Step& step) const;
    /// Plays the steps, handing what came before a step of many triangles to the renderer before it.
    void PlayHandingOver(gpu::Pass& pass, size_t first, size_t end) const;
    void PlayFarLayers(gpu::Pass& pass) const;
    /// The steps of the layers at the far plane that follow the opaque things, [first, end): none with outlines, or
    /// with a kept picture of such layers painted for this frame.
    std::pair<size_t, size_t> FarLayerSteps() const;
    /// The steps of the quads that show pictures, the last of the opaque things.
    std::pair<size_t, size_t> PictureSteps() const;
    /// Plays the steps [from, to) but for those that PlayPictures and, unless `picturesOnly`, PlayFarLayers drew first.
    void PlayAllButFirst(gpu::Pass& pass, const std::function<void()>& behindOpaque, size_t from, size_t to,
                         bool picturesOnly = false) const;
    /// Orders the items and joins the quads into calls, which needs no GL once the materials' programs are made: the
    /// quads are sent by SendQuads.
    void Arrange();
    void BatchQuads();
    void SendQuads();
    /// The steps of the item, or of the run of kept layers that begins with it, up to `end`; returns the next item.
    size_t PlanRun(const gpu::Pass& pass, size_t item, size_t end);
    static constexpr int kMostPieces = 8 * gpu::Context::kMostContexts;
    /// Where each run of steps begins, and the last ends; context k draws runs k, k + contexts and so on.
    struct Runs {
        std::array<size_t, kMostPieces + 1> bounds{};
        int count = 1;
        int contexts = 1;
    };
    /// Cuts the steps [first, end), each an item that binds no texture, into `pieces` runs of about the same cost for
    /// `contexts`.
    void Cut(Runs& runs, size_t first, size_t end, int contexts, int pieces);
    void PlayRun(gpu::Pass& pass, const Runs& runs, int run) const;
    double StepCost(size_t step) const;
    /// How many pieces the first `steps`, which contexts share, are handed over in.
    int PiecesFor(size_t steps, int contexts) const;
    void DrawItem(gpu::Pass& pass, int index) const;

    Viewpoint m_View;
    std::vector<Item> m_Items;
    std::vector<Step> m_Steps;
    std::vector<const DrawList*> m_Lists;
    /// The shared opaque things; the rest begins where they end.
    Runs m_Shares;
    /// The shared last things, where the rest ends.
    Runs m_Tail;
    /// Which of the shared quad buffers holds this queue's quads once prepared; -1 for none.
    int m_QuadBuffer = -1;
    Maybe<Bounds> m_Bounds;
    std::vector<Vertex> m_Quads;
    /// The quads' indices from BatchQuads until SendQuads.
    std::vector<uint32_t> m_QuadIndices;
    std::vector<Border> m_Borders;
    std::vector<Work> m_BeforeDrawing;
    int m_Order = 0;
    float m_Depth = 0;
    /// The drawable being added, which names its calls for the DrawTimer.
    const Object* m_Source = nullptr;
    /// Whether the quads being added show pictures (AddPictureQuad).
    bool m_Picture = false;
};

}  // namespace engine
