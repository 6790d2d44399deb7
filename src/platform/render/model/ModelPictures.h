#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/model/FacingSets.h"
#include "platform/render/model/Model.h"

namespace engine {

class Camera;
class DrawQueue;
class ModelView;

namespace gpu {
class Buffer;
class Pass;
}  // namespace gpu

/// Kept pictures of the models that stand still or move without turning in the main camera's view
/// (`<Model kept="true">`), such as the fields and fleets of a map seen from far out: each is painted from the camera's
/// own view into a cell of a page (cells of one size that many pictures share, a layer of one texture), with its colour
/// and depth, and shown as one quad of that page (one draw call for all the quads of a frame) until the view of it has
/// changed by more than shows. That spares the main thread the model's vertices, which a software renderer pays for
/// there.
///
/// A picture is painted pixel for pixel as the model would be drawn on the screen, and shown moved by whole pixels
/// only. It is painted again when a corner of the model's box would move by more than a quarter of a pixel against
/// its middle (the view turned round it, it grew or shrank, or it turned), at most half a pixel, when its shape,
/// tint, the lights or the screen change, or when it comes into view. A few are painted each frame before they must
/// be, so that the work is spread over frames as the view pans. Only the solid parts are kept: lights and flares are
/// drawn as they are every frame. A model that spins, has materials of its own, or is wider than 96 pixels is drawn
/// as it is, as is one whose picture would not last two frames: there a picture costs more than it spares. Only a
/// perspective camera drawing to the screen without smoothed edges keeps pictures: smoothed edges would be lost.
///
/// The pictures of a frame are painted before its queue is drawn, shared out between the drawing contexts when there
/// are several, each painting its own cells at once with the others, a page after another: no cell overlaps another,
/// and painting binds no texture. Each empties its cells first, with quads that the first context sends, which alone
/// finds the triangles that face the eye and makes the pages' surfaces.
class ModelPictures {
public:
    /// The pictures of the camera's view this frame, or none where it keeps none. Called once before each time its
    /// drawables are gathered.
    static ModelPictures* Begin(const Camera& camera);
    ModelPictures();
    ~ModelPictures();

    /// Adds the picture of the model to the queue, painting it first where need be, and tells whether it did: where
    /// it cannot be kept, the caller draws the model as it is.
    bool Show(DrawQueue& queue, const ModelView& view, const ModelShape& shape);

    /// How many pictures have been painted, and how many times one was shown as it was, since the start.
    static int Painted();
    static int Reused();
    /// How many of those painted were painted by the worker contexts.
    static int PaintedOnWorkers();
    /// How many pixels the quads that show the pictures have covered since the start, overlapping ones each time: the
    /// renderer reads the picture and works out a depth at each.
    static double ShownPixels();
    /// What painting this frame's pictures will cost the thread that paints them, in triangles, calls counted as a
    /// few each: worth sharing out between contexts only when it is large.
    int TrianglesToPaint() const { return m_ToPaint; }
    /// How many pages of pictures are held now, each a layer of one texture, with 4 MB of colour and as much of depth.
    static int Pages();
    /// What the pages hold on the graphics card, in MB: the colour of every layer, as soon as one page is held, and the
    /// depth of those painted into.
    static double Megabytes();

    /// Makes the pages' colour now, unless it is made already, the renderer has not started or edges are smoothed
    /// (which keeps no picture), and keeps it until as many LetGoOfSheet, pages or none: a screen that keeps pictures
    /// holds it while it is open, made as it opens, so that no frame of play waits for its making (the software
    /// renderer empties the 32 MB as it makes them, 22 to 30 ms).
    static void HoldSheet();
    static void LetGoOfSheet();

    /// Lets go of the pictures whose models have gone, at once, and of every picture once no camera has kept any for
    /// ten seconds, as when the map has been left, whether frames are drawn meanwhile or not. Runs in every frame.
    static void LetGoOfUnused();

private:
    struct Page;
    struct Picture;
    struct Job;
    /// The jobs [first, end) that one context paints.
    struct Share {
        int first = 0;
        int end = 0;
    };

    static ModelPictures& Kept();
    void StartFrame(const Camera& camera);
    /// Frees the pictures whose models have gone, or have not been seen for a while or at all when `everything`, and
    /// the pages that are then empty.
    void Forget(bool everything);
    bool CanKeep(const ModelView& view, const ModelShape& shape) const;
    void MakeSheet();
    /// The model's picture, made empty where it has none.
    Picture& PictureOf(const ModelView& view);
    /// Finds a free cell of the size class, taking the one of a picture out of view longest when there is none.
    bool Place(Picture& picture, int sizeClass);
    void Free(Picture& picture);
    /// The values that showing a picture takes from the view.
    void SetShowing(Material& material) const;
    void AddQuad(DrawQueue& queue, const Picture& picture, Vec2 shift, float centreDepth) const;
    /// Paints the frame's pictures from the pass's view, on `contexts` contexts at once; on several, this context does
    /// `meanwhile` once its own are handed over, while the others paint theirs.
    void PaintAll(const gpu::Pass& pass, int contexts, const std::function<void()>& meanwhile);
    /// Sends the quads that empty the cells of this frame's jobs, six indices a job.
    void SendClearing();
    /// Shares the frame's jobs out between `contexts` contexts (m_Shares).
    void ShareOut(int contexts);
    /// Runs on the context given, which touches nothing but the share's pictures and the material of its own.
    void PaintShare(const Viewpoint& view, const LightRig& lights, int context, Share share) const;

    std::vector<std::unique_ptr<Page>> m_Pages;
    /// The pages' colour, a layer a page, which the frame's quads read in one call; made with the first page or as a
    /// screen holds it, and gone with the last page once none holds it.
    std::unique_ptr<RenderTexture> m_Sheet;
    /// How many screens hold the sheet (HoldSheet).
    int m_SheetHolds = 0;
    /// By the slot that each model keeps (ModelView::m_PictureSlot); a slot let go of is empty until it is taken
    /// again, first those of m_FreeSlots.
    std::vector<std::unique_ptr<Picture>> m_Pictures;
    std::vector<int> m_FreeSlots;
    /// The slots that hold a picture.
    int m_Held = 0;
    std::vector<Job> m_Jobs;
    std::vector<FacingSets::Part> m_Parts;
    std::vector<Share> m_Shares;
    /// The quads that empty the cells to paint, by turns a frame each (SendClearing).
    std::array<std::unique_ptr<gpu::Buffer>, 2> m_Clearing;
    /// What this frame's jobs cost to paint (TrianglesToPaint).
    int m_ToPaint = 0;
    Mat4 m_ViewProjection;
    Mat4 m_FromClip;
    Vec3 m_Eye;
    Vec3 m_Forward;
    Rect m_Area;
    LightRig m_Lights;
    /// Changes with the lights and the screen's area, which every picture depends on.
    unsigned m_Epoch = 0;
    int m_Frame = 0;
    /// When a camera last asked for pictures, on the real clock.
    double m_BegunAt = 0;
    /// Pictures that may still be painted before they must be, this frame.
    int m_Early = 0;
    /// The depth buffer's value is near + far / depth.
    float m_DepthNear = 0, m_DepthFar = 0;
};

}  // namespace engine
