#include "platform/render/Graphics.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <optional>
#include <thread>

#include "platform/base/Environment.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawPhases.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/DrawTimer.h"
#include "platform/render/Drawable.h"
#include "platform/render/Roster.h"
#include "platform/render/Screen.h"
#include "platform/render/WindowFrames.h"
#include "platform/render/effects/Backdrop.h"
#include "platform/render/effects/ImageEffect.h"
#include "platform/render/effects/Outline.h"
#include "platform/render/gpu/Context.h"
#include "platform/render/gpu/Surface.h"
#include "platform/render/model/ModelPictures.h"
#include "platform/scene/World.h"

namespace engine {
namespace {

/// The backdrop of an orthographic camera is seen through this angle.
constexpr float kFlatBackdropDegrees = 50;
constexpr size_t kKeptWorkspaces = 4;

/// Where the camera being drawn puts its finished picture.
gpu::Target output;
FrameTotals lastFrame;

/// The surfaces for pictures of one size that cannot be drawn straight into their target.
struct Workspace {
    Workspace(int width, int height) : front(width, height), back(width, height) {}

    static Workspace& For(const Camera& camera) {
        static auto& workspaces = *new std::map<std::pair<int, int>, Workspace>;
        const std::pair size{camera.PixelWidth(), camera.PixelHeight()};
        if (workspaces.size() >= kKeptWorkspaces && !workspaces.contains(size)) workspaces.clear();
        return workspaces.try_emplace(size, size.first, size.second).first->second;
    }

    RenderTexture front, back;
    std::unique_ptr<gpu::SmoothSurface> smooth;
};

bool ClearsColor(const Camera& camera) {
    return camera.clear == ClearMode::Backdrop || camera.clear == ClearMode::Color;
}

/// The running drawables with their nodes' layers, found once for every camera of a frame, so that a camera walks
/// only a short list to find those on its layers.
struct Layered {
    Drawable* drawable = nullptr;
    /// Only for fetching it from memory ahead of its turn.
    const Node* node = nullptr;
    int layer = 0;
};
using Drawables = std::vector<Layered>;

/// How many drawables ahead of the one at hand the walks start fetching: a walk of thousands of them waits on memory
/// more than it works.
constexpr size_t kFetchedAhead = 6;

/// The whole of both, which may start anywhere in a line: a node's world and whether it is stale lie at its end, and a
/// model's kept inverse beyond its drawable's fields.
void FetchAhead(const Drawable* drawable, const Node* node) {
    constexpr int kLine = 64;
    constexpr int kDrawableLines = 6, kNodeLines = 5;
    for (int line = 0; line < kDrawableLines; ++line)
        __builtin_prefetch(reinterpret_cast<const char*>(drawable) + line * kLine);
    for (int line = 0; line < kNodeLines; ++line)
        __builtin_prefetch(reinterpret_cast<const char*>(node) + line * kLine);
}

void ListDrawables(Drawables& drawables) {
    drawables.clear();
    const std::span<Drawable* const> all = Roster<Drawable>::All();
    drawables.reserve(all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        if (i + kFetchedAhead < all.size()) __builtin_prefetch(all[i + kFetchedAhead]);
        const Node* node = all[i]->GetNode().Get();
        drawables.push_back({all[i], node, node->Layer()});
    }
}

/// Those of the frame being drawn; empty between frames.
Drawables frameDrawables;
bool listedForFrame = false;

DrawQueue GatherDrawables(const Camera& camera) {
    const DrawPhases::Scope timed(DrawPhases::Phase::Gather);
    DrawQueue queue(camera.View());
    queue.pictures = ModelPictures::Begin(camera);
    Drawables alone;
    if (!listedForFrame) ListDrawables(alone);
    const Drawables& drawables = listedForFrame ? frameDrawables : alone;
    for (size_t i = 0; i < drawables.size(); ++i) {
        if (i + kFetchedAhead < drawables.size()) {
            const Layered& next = drawables[i + kFetchedAhead];
            if (camera.Sees(next.layer)) FetchAhead(next.drawable, next.node);
        }
        Drawable* drawable = drawables[i].drawable;
        // A drawable switched off by what another camera drew is left out, as the roster would have it.
        if (camera.Sees(drawables[i].layer) && drawable->IsRunning())
            Guard("drawing", drawable, [&] { queue.Add(*drawable); });
    }
    for (const Outline* outline : Roster<Outline>::All()) {
        std::vector<Ref<Drawable>> drawables = outline->GetNode()->FindAllInChildren<Drawable>();
        std::erase_if(drawables, [&](const Ref<Drawable>& drawable) {
            return !drawable->IsRunning() || !camera.Sees(drawable->GetNode()->Layer());
        });
        if (!drawables.empty()) queue.AddOutline(drawables, outline->color, outline->width);
    }
    return queue;
}

/// The cameras of the frame still to be drawn after the one being drawn.
std::span<const Ref<Camera>> camerasAfter;

/// Whether a camera still to be drawn in this frame would draw over the depth that the one being drawn leaves.
bool LaterCameraKeepsDepth() {
    return std::ranges::any_of(camerasAfter,
                               [](const Ref<Camera>& camera) { return camera && camera->clear == ClearMode::Nothing; });
}

/// The interface's lists of the next of them, gathered ahead (GatherListsAhead).
struct ListsAhead {
    const Camera* camera = nullptr;
    std::vector<const DrawList*> lists;
    /// A source refused them, so they are gathered in the camera's turn.
    bool refused = false;
};
ListsAhead listsAhead;
/// Whether the camera about to be drawn is the frame's first.
bool firstOfFrame = false;

std::vector<const DrawList*> GatherLists(const Camera& camera) {
    if (listsAhead.camera == &camera && !listsAhead.refused) return std::exchange(listsAhead, {}).lists;
    if (listsAhead.camera == &camera) listsAhead = {};
    const DrawPhases::Scope timed(DrawPhases::Phase::Lists);
    std::vector<const DrawList*> lists;
    for (DrawListSource* source : DrawListSource::All()) source->Collect(camera, lists);
    std::ranges::stable_sort(lists, {}, &DrawList::order);
    return lists;
}

/// While this thread would wait for the renderer to paint the pictures that the camera shows, or for the other
/// contexts' shares or painting, the next camera's lists, which need neither GL nor pixels, unless a source would
/// change what this camera shows; then they are gathered in their turn.
void GatherListsAhead() {
    if (camerasAfter.empty() || !camerasAfter.front() || listsAhead.camera == camerasAfter.front().Get()) return;
    const Camera& next = *camerasAfter.front();
    if (next.PixelWidth() <= 0 || next.PixelHeight() <= 0) return;
    Guard("drawing", &next, [&] {
        const DrawPhases::CameraScope timedCamera(next.GetNode()->Name());
        const DrawPhases::Scope timed(DrawPhases::Phase::Lists);
        std::vector<const DrawList*> lists;
        for (DrawListSource* source : DrawListSource::All()) {
            if (!source->CollectAhead(next, lists)) {
                listsAhead = {&next, {}, true};
                return;
            }
        }
        std::ranges::stable_sort(lists, {}, &DrawList::order);
        listsAhead = {&next, std::move(lists)};
    });
}

/// Before the frame's first camera draws, nothing is in flight, so a texture that the next camera's lists change, such
/// as the glyph page taking the new glyphs of plates coming into view, is sent at once; sent while the renderer paints,
/// it waits for all that the renderer was handed.
void GatherListsBeforeDrawing() {
    GatherListsAhead();
    for (const DrawList* list : listsAhead.lists) {
        for (const DrawList::Run& run : list->Runs()) {
            if (run.paint.texture) run.paint.texture->SendNow();
            if (run.paint.mask) run.paint.mask->SendNow();
        }
    }
}

std::vector<Ref<ImageEffect>> GatherEffects(const Camera& camera) {
    if (!ClearsColor(camera) || !Graphics::Quality().imageEffects) return {};
    std::vector<Ref<ImageEffect>> effects = camera.GetNode()->GetComponents<ImageEffect>();
    std::erase_if(effects, [](const Ref<ImageEffect>& effect) { return !effect->IsEnabled() || !effect->Changes(); });
    return effects;
}

/// How many contexts draw a camera whose queue is heavy. Left to choose, one for every two cores on the software
/// renderer that the workers were proven on, whose other threads fill the pixels on the rest, and one elsewhere.
int DrawingContexts() {
    static const int chosen =
        gpu::Context::RastersInTurn()
            ? gpu::Context::ContextsForCores(static_cast<int>(std::thread::hardware_concurrency()))
            : 1;
    const int wanted = Graphics::Quality().drawingContexts > 0 ? Graphics::Quality().drawingContexts : chosen;
    return std::clamp(wanted, 1, gpu::Context::kMostContexts);
}

/// The backdrop, seen from the camera's place turned as it is.
DrawQueue GatherBackdrop(const Camera& camera, const gpu::Target& target) {
    const float degrees = camera.orthographic ? kFlatBackdropDegrees : camera.fieldOfView;
    DrawQueue queue(
        {{}, camera.GetNode()->Rotation(), Mat4::Perspective(degrees, camera.Aspect(), 0.1f, 4), target.area.height});
    Backdrop::Submit(camera, queue);
    return queue;
}

/// Whether the layers that cover the screen (the backdrop and what goes at the far plane) are drawn before the opaque
/// things rather than behind them (DrawQueue::PlayLayersFirst): so on a software renderer with threads of its own,
/// where their pixels are then painted while this thread sets up the models; not on one thread (LP_NUM_THREADS=0),
/// nor on a graphics card, where painting them only where the opaque things leave pixels free costs less; or as
/// Graphics::LayersFirst chooses.
bool DrawsLayersFirst() {
    if (const std::optional<bool> chosen = Graphics::LayersFirst()) return *chosen;
    static const bool threaded = SwitchFromEnvironment("LP_NUM_THREADS", true);
    return threaded && gpu::Context::IsSoftware();
}

/// With `behindOpaque`, the backdrop goes at the far plane of a target whose opaque things are drawn already.
void PlayBackdrop(const DrawQueue& backdrop, const gpu::Target& target, bool behindOpaque) {
    gpu::Pass pass(target, backdrop.View());
    if (behindOpaque) pass.DrawAtFarPlane();
    backdrop.Play(pass);
}

/// What a camera draws, prepared on the first context, so that any context can draw its share.
struct Scene {
    const Camera& camera;
    DrawQueue& queue;
    std::optional<DrawQueue> backdrop;
    bool backdropBehind = false;
    LightRig lights;
    /// The layers that cover the screen come before the opaque things, which keep their depth: on one context the
    /// backdrop, the pictures' quads and the layers at the far plane; where contexts share the opaque things, only the
    /// pictures' quads, and the backdrop and the layers follow the shares, so that the renderer's threads paint them
    /// while this thread draws the rest and the next camera, and only where the opaque things leave pixels free.
    bool layersFirst = false;

    void Play(const gpu::Target& target) const {
        // Where the layers go first, the backdrop is drawn before the pictures' quads, which then wait for its pixels
        // too.
        if (backdrop && (!backdropBehind || layersFirst)) PlayBackdrop(*backdrop, target, false);
        gpu::Pass pass = Begin(target);
        if (layersFirst) return queue.PlayLayersFirst(pass);
        queue.Play(pass, BehindOpaque(target));
    }

    /// Before the shares, on this context alone: the clearing and, with the layers first, the pictures' quads.
    void PlayBefore(const gpu::Target& target) const {
        gpu::Pass pass = Begin(target);
        if (layersFirst) queue.PlayPictures(pass);
    }

    /// What one context draws at once with the others: a share of the opaque things, or of the last things.
    void PlayShare(const gpu::Target& target, int share, bool tail = false) const {
        gpu::Pass pass(target, queue.View(), lights);
        tail ? queue.PlayTailShare(pass, share) : queue.PlayShare(pass, share);
    }

    /// The rest, once the shares are drawn: a backdrop behind the opaque things unless it came first, and all over
    /// them.
    void PlayRest(const gpu::Target& target) const {
        gpu::Pass pass(target, queue.View(), lights);
        queue.PlayRest(pass, BehindOpaque(target), layersFirst);
    }

private:
    gpu::Pass Begin(const gpu::Target& target) const {
        gpu::Pass pass(target, queue.View(), lights);
        if (camera.clear == ClearMode::Color) pass.ClearColor(camera.background);
        // Draw lists have no use for depth, so a camera that shows nothing else is spared the clearing, and so is one
        // that shows nothing that leaves depth (nothing opaque), which then tests none: every test against the depth
        // just cleared would pass. Only a later camera that keeps the depth it finds could tell.
        if (camera.clear == ClearMode::Nothing || queue.IsEmpty()) return pass;
        if (queue.HasOpaque() || LaterCameraKeepsDepth()) {
            pass.ClearDepth();
        } else {
            pass.TestNoDepth();
        }
        return pass;
    }

    std::function<void()> BehindOpaque(const gpu::Target& target) const {
        if (!backdropBehind) return {};
        return [this, target] { PlayBackdrop(*backdrop, target, true); };
    }
};

/// Draws each share on a context of its own at once, the first on this one, adds what the others drew to this
/// thread's totals, then draws the rest here, and then the shares of the last things, if any.
void PlayInShares(Scene& scene, const gpu::Target& target, int shares) {
    {
        const DrawPhases::Scope timed(DrawPhases::Phase::Before);
        scene.PlayBefore(target);
    }
    // The workers wait for this context's turn.
    const std::span<const FrameTotals> drawn = gpu::Pass::OnEveryContext(
        shares,
        [&](int index) {
            const DrawPhases::Scope timed(DrawPhases::Phase::Share);
            scene.PlayShare(target, index);
            // Its last piece handed over, this context has only the wait for the others' left.
            if (index > 0) return;
            gpu::Context::HandOver();
            GatherListsAhead();
        },
        scene.queue.SharePieces());
    FrameTotals& totals = gpu::Pass::Drawn();
    for (const FrameTotals& share : drawn) totals.slowestBandMs = std::max(totals.slowestBandMs, share.slowestBandMs);
    {
        const DrawPhases::Scope timed(DrawPhases::Phase::Rest);
        scene.PlayRest(target);
    }
}

/// The shares of the last things, if any, each on a context of its own at once, once all before them is drawn.
void PlayTailShares(const Scene& scene, const gpu::Target& target) {
    if (scene.queue.TailShares() < 2) return;
    const std::span<const FrameTotals> tail = gpu::Pass::OnEveryContext(scene.queue.TailShares(), [&](int index) {
        const DrawPhases::Scope timed(DrawPhases::Phase::Share);
        scene.PlayShare(target, index, true);
    });
    double slowest = 0;
    for (const FrameTotals& share : tail) slowest = std::max(slowest, share.slowestBandMs);
    gpu::Pass::Drawn().slowestBandMs += slowest;
}

/// With contexts above one, and a target that is a surface, the scene's shared things (its opaque things and its last
/// things) are drawn by several at once; `painters` contexts paint the kept models' pictures.
void DrawScene(const Camera& camera, DrawQueue& queue, std::span<const DrawList* const> lists,
               const gpu::Target& target, int contexts = 1, int painters = 1) {
    // Behind opaque things that leave their depth, the backdrop comes after them, at the far plane, so that the pixels
    // they cover pay for its depth test only, not for its painting; the see-through things still come over it.
    const bool backdrop = camera.clear == ClearMode::Backdrop;
    const bool opaqueHides = queue.HasOpaque() && queue.OpaqueKeepsDepth();
    Scene scene{camera,
                queue,
                std::nullopt,
                backdrop && opaqueHides,
                LightRig::For(queue.View(), camera.layerMask),
                opaqueHides && DrawsLayersFirst()};
    if (backdrop) {
        const DrawPhases::Scope timed(DrawPhases::Phase::Backdrop);
        scene.backdrop.emplace(GatherBackdrop(camera, target));
        gpu::Pass pass(target, scene.backdrop->View());
        scene.backdrop->Prepare(pass);
    }
    gpu::Pass pass(target, queue.View(), scene.lights);
    // A backdrop drawn first binds its textures, which no context may do while the others draw.
    const bool shares = target.surface && !(backdrop && !scene.backdropBehind);
    {
        const DrawPhases::Scope timed(DrawPhases::Phase::Prepare);
        // While the workers paint the pictures, the next camera's lists are gathered, as while they draw shares.
        queue.Prepare(pass, lists, shares ? contexts : 1, painters, GatherListsAhead);
    }
    const DrawPhases::Scope timed(DrawPhases::Phase::Play);
    if (queue.Shares() < 2) {
        scene.Play(target);
    } else {
        PlayInShares(scene, target, queue.Shares());
    }
    PlayTailShares(scene, target);
}

/// How many contexts draw the camera: one unless they would share many of its triangles, or as chosen. Only a renderer
/// that paints the contexts' work in the order they hand it over paints shares as one context would.
int ContextsFor(const Camera& camera, const DrawQueue& queue, bool smooth) {
    if (smooth || !gpu::Context::RastersInTurn() || !ClearsColor(camera) || DrawTimer::KeepsToOneContext()) return 1;
    // Sharing the last things alone, where the opaque things are not shared (zoom 3's jets), cost a round of the
    // workers more a frame and left the frames longer.
    if (queue.SharedTriangles() < Graphics::Quality().bandedTriangles) return 1;
    const int wanted = DrawingContexts();
    return wanted > 1 ? std::min(wanted, gpu::Context::StartWorkers(wanted - 1) + 1) : 1;
}

/// Painting fewer triangles of kept pictures than this in a frame stays on the first context, which then needs no
/// workers: at the start, the home and the battle nothing is kept, and a frame that paints a few pictures would
/// spend more on the hand-over than it spares.
constexpr long kSharedPaintTriangles = 4'000;
constexpr long kMostContexts = gpu::Context::kMostContexts;

/// How many contexts paint the kept models' pictures of the camera's frame: as many as draw bands where there are
/// enough of them, whether the camera is drawn in bands or not.
int PaintersFor(const DrawQueue& queue) {
    if (!queue.pictures || DrawTimer::KeepsToOneContext()) return 1;
    const long painters = queue.pictures->TrianglesToPaint() >= kSharedPaintTriangles ? kMostContexts : 1;
    const int wanted = std::min<long>(DrawingContexts(), painters);
    return wanted > 1 ? std::min(wanted, gpu::Context::StartWorkers(wanted - 1) + 1) : 1;
}

void ApplyEffects(const std::vector<Ref<ImageEffect>>& effects, Workspace& workspace) {
    const DrawPhases::Scope timed(DrawPhases::Phase::Play);
    Ref<RenderTexture> source = &workspace.front, spare = &workspace.back;
    if (effects.empty()) Graphics::Blit(source, nullptr);
    for (const Ref<ImageEffect>& effect : effects) {
        effect->Apply(source, effect == effects.back() ? nullptr : spare);
        std::swap(source, spare);
    }
}

/// What waits for the frame's first drawing (WindowFrames::BeforeNextDrawing), counted as the frame's own step.
void BeginDrawing() {
    const DrawPhases::CameraScope timed("");
    WindowFrames::DrawingBegins();
}

void Draw(const Camera& camera, const gpu::Target& screen) {
    if (camera.PixelWidth() <= 0 || camera.PixelHeight() <= 0) return;
    const DrawPhases::CameraScope timedCamera(camera.GetNode()->Name());
    const DrawPhases::Scope timed(DrawPhases::Phase::Frame);
    const std::vector<const DrawList*> lists = GatherLists(camera);
    const std::vector<Ref<ImageEffect>> effects = GatherEffects(camera);
    DrawQueue queue = GatherDrawables(camera);
    BeginDrawing();
    if (std::exchange(firstOfFrame, false)) GatherListsBeforeDrawing();
    output = camera.target ? gpu::Target::Of(*camera.target) : screen;
    output.area = camera.PixelRect();
    const bool smooth = Graphics::Quality().smoothEdges && ClearsColor(camera) && queue.HasOpaque();
    const int contexts = ContextsFor(camera, queue, smooth);
    // Workers draw only into surfaces: the window's picture is drawn in one first, then laid over it.
    const bool direct = contexts == 1 || output.surface;
    const int painters = PaintersFor(queue);
    if (!smooth && effects.empty() && direct) return DrawScene(camera, queue, lists, output, contexts, painters);

    Workspace& workspace = Workspace::For(camera);
    gpu::Target target = gpu::Target::Of(workspace.front);
    if (smooth) {
        if (!workspace.smooth)
            workspace.smooth = std::make_unique<gpu::SmoothSurface>(workspace.front.Width(), workspace.front.Height());
        target.framebuffer = workspace.smooth->Framebuffer();
        target.surface = nullptr;
    }
    DrawScene(camera, queue, lists, target, contexts, painters);
    if (smooth) workspace.smooth->ResolveInto(workspace.front.Uploaded());
    ApplyEffects(effects, workspace);
}

/// Once a camera is drawn, a software renderer with threads of its own is handed its pixels at once, to paint them
/// while this thread gathers the next camera, rather than along with that camera's.
void DrawAndHandOver(const Camera& camera, const gpu::Target& screen) {
    Draw(camera, screen);
    if (DrawsLayersFirst()) gpu::Context::Flush();
}

bool CoversScreen(const Ref<Camera>& camera) {
    return !camera->target && ClearsColor(*camera) && camera->viewport == Rect(0, 0, 1, 1);
}

const PhaseWork kDrawing{Phase::Draw, [] { Graphics::DrawFrame(); }};

}  // namespace

void Graphics::Start() {
    gpu::Context::Require();
}

bool Graphics::IsStarted() {
    return gpu::Context::Exists();
}

GraphicsQuality& Graphics::Quality() {
    static GraphicsQuality quality;
    return quality;
}

std::optional<bool>& Graphics::LayersFirst() {
    static std::optional<bool> chosen;
    return chosen;
}

void Graphics::DrawFrame(Ref<RenderTexture> screen) {
    if (!IsStarted() || (!screen && WindowFrames::DrawLate())) return;
    const DrawPhases::Scope timed(DrawPhases::Phase::Frame);
    gpu::Pass::Drawn() = {};
    std::vector<Ref<Camera>> cameras = Camera::All();
    // What lies under the last camera to wipe the whole screen would never be seen.
    const auto last = std::find_if(cameras.rbegin(), cameras.rend(), CoversScreen);
    const bool covered = last != cameras.rend();
    if (covered) {
        const auto cover = std::prev(last.base());
        cameras.erase(std::remove_if(cameras.begin(), cover, [](const Ref<Camera>& camera) { return !camera->target; }),
                      cover);
    }
    std::ranges::stable_partition(cameras, [](const Ref<Camera>& camera) { return !!camera->target; });
    const gpu::Target whole = screen ? gpu::Target::Of(*screen) : gpu::Target{0, {{}, Screen::Size()}, nullptr};
    if (!covered) {
        BeginDrawing();
        gpu::Pass(whole, {{}, Quat::Identity(), Mat4::Identity(), 1}).ClearColor(Color::Black());
    }
    // A frame drawn while another is (a camera's picture asked for by what it draws) keeps the outer frame's list.
    const bool outer = !std::exchange(listedForFrame, true);
    if (outer) ListDrawables(frameDrawables);
    // A frame drawn inside another gathers nothing ahead for the outer one.
    const std::span<const Ref<Camera>> outerAfter = std::exchange(camerasAfter, {});
    for (size_t i = 0; i < cameras.size(); ++i) {
        camerasAfter = std::span(cameras).subspan(i + 1);
        firstOfFrame = i == 0;
        if (cameras[i]) Guard("drawing", cameras[i].Get(), [&] { DrawAndHandOver(*cameras[i], whole); });
    }
    camerasAfter = outerAfter;
    listsAhead = {};
    if (outer) listedForFrame = false;
    BeginDrawing();
    lastFrame = gpu::Pass::Drawn();
    DrawPhases::FrameDrawn();
}

Image Graphics::Capture() {
    Start();
    RenderTexture screen(Screen::Width(), Screen::Height());
    DrawFrame(&screen);
    Image image = screen.Read();
    for (Pixel& pixel : image.Pixels()) {
        if (pixel.a != 255) pixel = Pixel::From((pixel.ToColor() * (pixel.a / 255.0f)).WithAlpha(1));
    }
    return image;
}

void Graphics::DrawCamera(const Camera& camera) {
    if (IsStarted() && camera.target) Draw(camera, {});
}

void Graphics::Blit(Ref<Texture> source, Ref<RenderTexture> destination, Ref<Material> material) {
    if (!IsStarted()) return;
    gpu::Pass::Fill(destination ? gpu::Target::Of(*destination) : output,
                    material ? *material : *Material::Plain(nullptr, Blend::Opaque), source);
}

void Graphics::Finish() {
    if (IsStarted()) gpu::Context::Finish();
}

FrameTotals Graphics::LastFrame() {
    return lastFrame;
}

}  // namespace engine
