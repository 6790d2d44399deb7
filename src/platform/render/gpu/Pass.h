#pragma once

#include <functional>
#include <span>

#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Viewpoint.h"

namespace engine::gpu {

class Program;
class Surface;

/// A rectangle of a framebuffer, in pixels. Framebuffer 0 is the window.
struct Target {
    /// The first context's framebuffer; workers draw only into a surface.
    unsigned framebuffer = 0;
    Rect area;
    Surface* surface = nullptr;
    /// The surface's layer drawn into.
    int layer = 0;

    static Target Of(const RenderTexture& texture, int layer = 0);
};

/// A run of a buffer's indices and how to draw it.
struct DrawCall {
    const Material* material = nullptr;
    const Buffer* buffer = nullptr;
    int firstIndex = 0;
    int indexCount = 0;
    Mat4 transform = Mat4::Identity();
    Color tint = Color::White();
    /// What asked for it, which names it in the DrawTimer's groups.
    const Object* source = nullptr;
};

/// What the passes of one thread have done since it began, counted for DrawPhases.
struct PassCounts {
    long calls = 0;
    /// Materials set up for a draw, and programs switched to.
    long materials = 0;
    long programs = 0;
};

/// Draws into one target from one viewpoint. Only the newest pass may be used.
class Pass {
public:
    Pass(const Target& target, const Viewpoint& view, const LightRig& lights = {});

    /// Covers a target with a material whose "_MainTex" is `source`.
    static void Fill(const Target& target, const Material& material, Ref<Texture> source);
    /// What all passes of this thread have drawn since somebody reset it.
    static FrameTotals& Drawn();
    /// What this thread's passes have done, never reset.
    static const PassCounts& Counts();
    /// Has `count` contexts, this one among them, each run `job` with its index at once (Context::Begin, then index 0
    /// here, then Context::Join, whatever index 0 does), and gives what each drew, with the processor time that its
    /// thread took as `slowestBandMs`, until the next call. What the workers drew is added to this thread's Drawn().
    /// The contexts hand their work over in `pieces`, in turn unless `inTurn` is false (Context::Begin).
    static std::span<const FrameTotals> OnEveryContext(int count, const std::function<void(int index)>& job,
                                                       int pieces = 0, bool inTurn = true);
    /// Does in this context what drawing in a worker's must not: compiles the programs and uploads the textures and
    /// lists that the drawing will use. A call is readied for the lights of the pass that will draw it.
    static void Ready(const DrawCall& call, const LightRig& lights);
    static void Ready(const DrawList& list);
    static void ReadyOutline();
    static void ReadyFill(const Material& material, Ref<Texture> source);
    /// Whether drawing the call binds textures. The software renderer, binding a texture in one context, reads what
    /// every other context is drawing without a lock, so such calls are not drawn while other contexts draw.
    static bool BindsTextures(const DrawCall& call);

    const Target& GetTarget() const { return m_Target; }
    const Viewpoint& View() const { return m_View; }
    const LightRig& Lights() const { return m_Lights; }
    /// Makes this the newest pass again, after another has drawn.
    void Resume();
    /// From now on everything is drawn at the far plane, without leaving depth, and only where nothing has been drawn
    /// with depth: a backdrop drawn after the opaque things is paid for only at the pixels that they leave free.
    void DrawAtFarPlane();
    /// From now on every draw also sets the depth of the pixels it covers to the far plane, whatever lies there, as a
    /// clear of just those pixels would: a software renderer clears a target's depth tile by tile over all of it, and
    /// each cleared rectangle of it is a draw of its own.
    void EmptyDepthWhereDrawn();
    /// From now on nothing tests depth. Where nothing drawn into a target leaves depth, a test against its depth just
    /// cleared would pass everywhere, so a camera that draws only such things over others is spared the clearing of
    /// its whole target by drawing without the tests.
    void TestNoDepth();
    /// Goes on in another rectangle of the same framebuffer and from another viewpoint, keeping the program, lights
    /// and state already set: many small pictures in one texture are painted as one pass. The next draw applies its
    /// material afresh, since its values may have changed in between.
    void MoveTo(const Rect& area, const Viewpoint& view);

    void ClearColor(const Color& color);
    /// Until something drawn leaves depth, what is drawn at the far plane tests none: every such test against a depth
    /// just cleared would pass, and on a software renderer the test is a read of the depth at every pixel, as the
    /// layers drawn first over a whole target are.
    void ClearDepth();
    void Draw(const DrawCall& call);
    void Draw(const DrawList& list);
    /// Draws a border of `width` pixels round the joint silhouette of the calls, over everything.
    void DrawOutline(std::span<const DrawCall> calls, const Color& color, float width);

private:
    void Prepare(const Material& material, unsigned features, Ref<Texture> mainTexture, bool usesDepth);
    /// Everything the programs read of the viewpoint and the lights.
    void SendView() const;
    /// Only the viewpoint's projection and eye.
    void SendPlace() const;
    void Submit(const DrawCall& call, const Material* material);
    void Scissor(const Rect& area) const;
    Rect PixelBounds(const Rect& local, const Mat4& transform) const;

    Target m_Target;
    /// The framebuffer of this context that the target is.
    unsigned m_Framebuffer = 0;
    Viewpoint m_View;
    LightRig m_Lights;
    const Program* m_Program = nullptr;
    const Material* m_Material = nullptr;
    bool m_AtFarPlane = false;
    bool m_EmptiesDepth = false;
    bool m_TestsDepth = true;
    /// The depth is all at the far plane, as ClearDepth left it.
    bool m_DepthCleared = false;
    /// The draws as prepared leave their depth.
    bool m_LeavesDepth = false;
};

}  // namespace engine::gpu
