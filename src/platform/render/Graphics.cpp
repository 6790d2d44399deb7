#include "platform/render/Graphics.h"

#include "platform/render/Camera.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/Drawable.h"
#include "platform/render/Roster.h"
#include "platform/render/Screen.h"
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

DrawQueue GatherDrawables(const Camera& camera) {
    DrawQueue queue(camera.View());
    queue.pictures = ModelPictures::Begin(camera);
    for (Drawable* drawable : Roster<Drawable>::All()) {
        if (camera.Sees(drawable->GetNode()->Layer())) Guard("drawing", drawable, [&] { queue.Add(*drawable); });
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

std::vector<const DrawList*> GatherLists(const Camera& camera) {
    std::vector<const DrawList*> lists;
    for (DrawListSource* source : DrawListSource::All()) source->Collect(camera, lists);
    std::ranges::stable_sort(lists, {}, &DrawList::order);
    return lists;
}

std::vector<Ref<ImageEffect>> GatherEffects(const Camera& camera) {
    if (!ClearsColor(camera) || !Graphics::Quality().imageEffects) return {};
    std::vector<Ref<ImageEffect>> effects = camera.GetNode()->GetComponents<ImageEffect>();
    std::erase_if(effects, [](const Ref<ImageEffect>& effect) { return !effect->IsEnabled() || !effect->Changes(); });
    return effects;
}

/// With `behindOpaque`, the backdrop goes at the far plane of a target whose opaque things are drawn already.
void DrawBackdrop(const Camera& camera, const gpu::Target& target, bool behindOpaque = false) {
    const float degrees = camera.orthographic ? kFlatBackdropDegrees : camera.fieldOfView;
    DrawQueue queue(
        {{}, camera.GetNode()->Rotation(), Mat4::Perspective(degrees, camera.Aspect(), 0.1f, 4), target.area.height});
    Backdrop::Submit(camera, queue);
    gpu::Pass pass(target, queue.View());
    if (behindOpaque) pass.DrawAtFarPlane();
    queue.Draw(pass);
}

void DrawScene(const Camera& camera, DrawQueue& queue, std::span<const DrawList* const> lists,
               const gpu::Target& target) {
    // Behind opaque things that leave their depth, the backdrop comes after them, at the far plane, so that the pixels
    // they cover pay for its depth test only, not for its painting; the see-through things still come over it.
    const bool backdrop = camera.clear == ClearMode::Backdrop;
    const bool backdropBehind = backdrop && queue.HasOpaque() && queue.OpaqueKeepsDepth();
    if (backdrop && !backdropBehind) DrawBackdrop(camera, target);
    gpu::Pass pass(target, queue.View(), LightRig::For(queue.View(), camera.layerMask));
    if (camera.clear == ClearMode::Color) pass.ClearColor(camera.background);
    // Draw lists have no use for depth, so a camera that shows nothing else is spared the clearing.
    if (camera.clear != ClearMode::Nothing && !queue.IsEmpty()) pass.ClearDepth();
    if (!backdropBehind) return queue.Draw(pass, lists);
    queue.Draw(pass, lists, [&] { DrawBackdrop(camera, target, true); });
}

void ApplyEffects(const std::vector<Ref<ImageEffect>>& effects, Workspace& workspace) {
    Ref<RenderTexture> source = &workspace.front, spare = &workspace.back;
    if (effects.empty()) Graphics::Blit(source, nullptr);
    for (const Ref<ImageEffect>& effect : effects) {
        effect->Apply(source, effect == effects.back() ? nullptr : spare);
        std::swap(source, spare);
    }
}

void Draw(const Camera& camera, unsigned screenFramebuffer) {
    if (camera.PixelWidth() <= 0 || camera.PixelHeight() <= 0) return;
    const std::vector<const DrawList*> lists = GatherLists(camera);
    const std::vector<Ref<ImageEffect>> effects = GatherEffects(camera);
    DrawQueue queue = GatherDrawables(camera);
    output = {camera.target ? gpu::Target::Of(*camera.target).framebuffer : screenFramebuffer, camera.PixelRect()};
    const bool smooth = Graphics::Quality().smoothEdges && ClearsColor(camera) && queue.HasOpaque();
    if (!smooth && effects.empty()) return DrawScene(camera, queue, lists, output);

    Workspace& workspace = Workspace::For(camera);
    gpu::Target target = gpu::Target::Of(workspace.front);
    if (smooth) {
        if (!workspace.smooth)
            workspace.smooth = std::make_unique<gpu::SmoothSurface>(workspace.front.Width(), workspace.front.Height());
        target.framebuffer = workspace.smooth->Framebuffer();
    }
    DrawScene(camera, queue, lists, target);
    if (smooth) workspace.smooth->ResolveInto(workspace.front.Uploaded());
    ApplyEffects(effects, workspace);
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

void Graphics::DrawFrame(Ref<RenderTexture> screen) {
    if (!IsStarted()) return;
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
    const gpu::Target whole = screen ? gpu::Target::Of(*screen) : gpu::Target{0, {{}, Screen::Size()}};
    if (!covered) gpu::Pass(whole, {{}, Quat::Identity(), Mat4::Identity(), 1}).ClearColor(Color::Black());
    for (const Ref<Camera>& camera : cameras) {
        if (camera) Guard("drawing", camera.Get(), [&] { Draw(*camera, whole.framebuffer); });
    }
    lastFrame = gpu::Pass::Drawn();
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
    if (IsStarted() && camera.target) Draw(camera, 0);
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
