#include "platform/render/model/ModelPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/base/FrameTally.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/Graphics.h"
#include "platform/render/gpu/Buffer.h"
#include "platform/render/gpu/Context.h"
#include "platform/render/gpu/Pass.h"
#include "platform/render/model/ModelView.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace engine {
namespace {

/// The width of a cell, by size class: each about 1.4 times the one before.
constexpr std::array kCellSizes{16, 24, 32, 48, 64, 96};
constexpr int kPageSize = 1024;
/// The layers of the pages' colour, 32 MB, with 4 MB of depth for each page in use.
constexpr int kMostPages = 8;
/// How far, in pixels, a corner of the model's box may move against its middle before the picture is painted again,
/// soon or at once.
constexpr float kSoonMoved = 0.25f;
constexpr float kMostMoved = 0.5f;
/// The share of the pictures that may be painted early in one frame.
constexpr int kEarlyShare = 12;
constexpr int kLeastEarly = 24;
/// A picture that would be painted again within this many frames of its painting is drawn as it is instead.
constexpr int kShortestLife = 2;
/// A picture out of view this many frames gives up its cell; the sweep runs every so many frames.
constexpr int kForgetFrames = 600;
constexpr int kSweepFrames = 64;
/// Real seconds without a camera that keeps pictures, after which they all go.
constexpr double kForgetSeconds = 10;
/// The depths of a picture's pixels are kept in its alpha, round the depth of its middle, within a half span that the
/// quad's colour holds in 16 bits, as a share of the middle's distance from the eye up to the whole.
constexpr int kSpanSteps = 65535;

/// Lit as the model is, with the depth of each pixel against the middle of the model in its alpha: an empty pixel has
/// none, a full one 1 to 255, with 128 at the middle.
constexpr std::string_view kPaint = R"(
uniform vec4 _Picture;
uniform float _Span;
vec4 Shade() {
    float offset = (dot(vWorld - uEye.xyz, _Picture.xyz) - _Picture.w) / _Span;
    return vec4(vColor.rgb, (128.0 + clamp(floor(offset * 127.0 + 0.5), -127.0, 127.0)) / 255.0);
})";

/// The picture's pixels where it has any, at the depths kept in their alpha. The quad stands at the depth of the
/// model's middle, square to the view, and its colour holds the half span as a share of that distance, and its page's
/// layer. Its corners give the page's pixels, which `_Sheet` turns into the texture's coordinates.
///
/// The depth buffer holds a + b / distance, and the quad's own depth there is that of the middle, so a pixel's is
/// a + (the quad's - a) / (1 + its offset times the share): a few steps at each pixel, which the renderer pays for
/// at every pixel of every quad, since a depth written by the shader is tested only after it.
///
/// The page is read at full precision: at a sampler's own low precision the compiler works the read in half floats,
/// which the software renderer turns to and from full floats lane by lane, a fifth of the quads' cost where the
/// discard and the depth hang on it.
constexpr std::string_view kShow = R"(
uniform highp sampler2DArray _Pictures;
uniform vec4 _DepthMap;
uniform vec4 _Sheet;
vec4 Shade() {
    vec4 picture = texture(_Pictures, vec3(vUv * _Sheet.xy, floor(vColor.b * 255.0 + 0.5)));
    if (picture.a == 0.0) discard;
    float share = (vColor.r * 65280.0 + vColor.g * 255.0) * _DepthMap.y;
    float offset = picture.a * (255.0 / 127.0) - (128.0 / 127.0);
    gl_FragDepth = _DepthMap.x + (gl_FragCoord.z - _DepthMap.x) / (1.0 + offset * share);
    return vec4(picture.rgb, 1.0);
})";

struct Counts {
    int painted = 0;
    int reused = 0;
    int paintedOnWorkers = 0;
    double shownPixels = 0;
};

Counts& Totals() {
    static Counts counts;
    return counts;
}

/// Empties the colour and coverage of what it covers (and its depth, drawn in a pass that empties depth).
Material& ClearingMaterial() {
    static auto& material = []() -> Material& {
        auto& clearing = *new Material(Shader::FromSource("vec4 Shade() { return vec4(0.0); }"), Blend::Opaque);
        clearing.twoSided = true;
        clearing.depthTest = false;
        return clearing;
    }();
    return material;
}

/// One for each context, since each paint sets the material's values for its picture, and contexts paint at once.
/// Made all at once on the first context's thread, which alone may make an asset.
Material& PaintMaterial(int context) {
    static auto& materials = []() -> std::array<Material*, gpu::Context::kMostContexts>& {
        auto& made = *new std::array<Material*, gpu::Context::kMostContexts>;
        const Shader& shader = Shader::FromSource(kPaint, true);
        for (Material*& material : made) {
            material = new Material(shader, Blend::Opaque);
            material->SetName("kept models painted");
        }
        return made;
    }();
    return *materials.at(context);
}

/// The material that shows the pictures of every page, which a frame's quads share, all in one call: reading one
/// texture, they are drawn once the renderer has painted the pages, where a texture a page had each page's quads wait,
/// as that page was read, for the software renderer to paint the quads of the page before.
Material& ShowingMaterial() {
    static auto& material = []() -> Material& {
        auto& showing = *new Material(Shader::FromSource(kShow), Blend::Opaque);
        showing.twoSided = true;
        showing.SetName("kept models");
        showing.SetVector("_Sheet", {1.0f / kPageSize, 1.0f / kPageSize, 0, 0});
        return showing;
    }();
    return material;
}

/// What painting a picture costs the thread that paints it, in triangles: its own, and about this many for the call
/// and the move to its cell.
constexpr int kTrianglesAPicture = 40;

bool SameLights(const LightRig& a, const LightRig& b) {
    return a.places == b.places && a.colors == b.colors && a.ambient == b.ambient && a.fog == b.fog;
}

Vec2 Rounded(Vec2 v) {
    return {std::round(v.x), std::round(v.y)};
}

/// The least and most pixels that the solid parts' corners reach on the screen of `area`, or false where a corner lies
/// behind the eye.
bool ReachOf(const Mat4& toClip, const ModelShape& shape, const Rect& area, Vec2& least, Vec2& most) {
    Vec2 low = Vec2::One() * math::kInfinity, high = -low;
    for (const ModelShape::Piece& piece : shape.pieces) {
        const Mat4 toPieceClip = toClip * piece.placement;
        for (const Vec3 corner : piece.corners) {
            const Vec4 clip = toPieceClip * Vec4(corner, 1);
            if (clip.w <= 0) return false;
            const Vec2 ndc = Vec2(clip.x, clip.y) / clip.w;
            low = Vec2::Min(low, ndc);
            high = Vec2::Max(high, ndc);
        }
    }
    if (low.x > high.x) return false;
    least = area.Min() + (low + Vec2::One()) * 0.5f * area.Size();
    most = area.Min() + (high + Vec2::One()) * 0.5f * area.Size();
    return true;
}

int SizeClassFor(int pixels) {
    const auto found = std::ranges::lower_bound(kCellSizes, pixels);
    return found == kCellSizes.end() ? -1 : static_cast<int>(found - kCellSizes.begin());
}

}  // namespace

/// The cells of one size class, in a layer of the sheet (m_Sheet), with a depth of its own that its painters draw
/// into. The sheet's colour is made whole with the first page, and a page's depth as it is first painted (4 MB): pages
/// in one tall texture, copied into a texture twice as tall whenever they ran out, cost the frame that grew it the
/// making of up to 64 MB at once (50 to 70 ms).
struct ModelPictures::Page {
    Page(int sizeClass, int slot) : sizeClass(sizeClass), slot(slot), cellSize(kCellSizes.at(sizeClass)) {
        for (int cell = perRow() * perRow() - 1; cell >= 0; --cell) free.push_back(cell);
    }
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    int perRow() const { return kPageSize / cellSize; }

    /// In the page's pixels.
    Vec2 CellCorner(int cell) const {
        return {static_cast<float>(cell % perRow() * cellSize), static_cast<float>(cell / perRow() * cellSize)};
    }

    int sizeClass;
    /// The sheet's layer that it takes.
    int slot;
    int cellSize;
    std::vector<int> free;
};

struct ModelPictures::Picture {
    Ref<const ModelView> view;
    Page* page = nullptr;
    int cell = -1;
    const ModelShape* shape = nullptr;
    Color tint;
    unsigned epoch = 0;
    /// Where the corners of the model's box and its middle were on the screen when it was painted, in pixels.
    std::array<Vec2, 8> corners;
    Vec2 centre;
    /// The pixels it was painted over, and of those the ones that it may cover, which its quad shows.
    Rect area;
    Rect shown;
    /// The half span of depth kept in its alpha.
    float span = 0;
    int lastSeen = 0;
    int paintedAt = 0;
};

struct ModelPictures::Job {
    const Picture* picture = nullptr;
    Mat4 world;
    float centreDepth = 0;
    /// The triangles of its pieces that face the eye, m_Parts[firstPart, endPart), found on the first context, which
    /// alone may make a facing set.
    int firstPart = 0;
    int endPart = 0;
    int triangles = 0;
    /// What names its draws in the DrawTimer's groups.
    const Object* source = nullptr;
};

ModelPictures::ModelPictures() = default;
ModelPictures::~ModelPictures() = default;

ModelPictures& ModelPictures::Kept() {
    static auto& pictures = *new ModelPictures;
    return pictures;
}

ModelPictures* ModelPictures::Begin(const Camera& camera) {
    if (!Graphics::IsStarted() || Graphics::Quality().smoothEdges || camera.target || camera.orthographic ||
        Camera::Main().Get() != &camera)
        return nullptr;
    ModelPictures& pictures = Kept();
    pictures.m_BegunAt = Time::UnscaledNow();
    pictures.StartFrame(camera);
    return &pictures;
}

void ModelPictures::LetGoOfUnused() {
    ModelPictures& pictures = Kept();
    // While a camera keeps pictures, its frames sweep them; after that, a sweep a second is enough.
    static double sweptAt = 0;
    const double now = Time::UnscaledNow();
    if (pictures.m_Pages.empty() || now - pictures.m_BegunAt < 1 || now - sweptAt < 1) return;
    sweptAt = now;
    pictures.m_Jobs.clear();
    pictures.m_Parts.clear();
    pictures.m_ToPaint = 0;
    pictures.Forget(now - pictures.m_BegunAt > kForgetSeconds);
}

int ModelPictures::Pages() {
    return static_cast<int>(Kept().m_Pages.size());
}

double ModelPictures::Megabytes() {
    const std::unique_ptr<RenderTexture>& sheet = Kept().m_Sheet;
    constexpr double kMegabyte = 1024.0 * 1024.0;
    return sheet ? sheet->Bytes() / kMegabyte : 0;
}

const PhaseWork kLetGo{Phase::Layout, &ModelPictures::LetGoOfUnused};

int ModelPictures::Painted() {
    return Totals().painted;
}

int ModelPictures::Reused() {
    return Totals().reused;
}

int ModelPictures::PaintedOnWorkers() {
    return Totals().paintedOnWorkers;
}

double ModelPictures::ShownPixels() {
    return Totals().shownPixels;
}

void ModelPictures::StartFrame(const Camera& camera) {
    ++m_Frame;
    const Viewpoint view = camera.View();
    m_ViewProjection = view.viewProjection;
    m_FromClip = m_ViewProjection.Inverse();
    m_Eye = view.position;
    m_Forward = view.forward;
    const LightRig lights = LightRig::For(view, camera.layerMask);
    const Rect area = camera.PixelRect();
    if (!SameLights(lights, m_Lights) || area != m_Area) ++m_Epoch;
    m_Lights = lights;
    m_Area = area;
    // The depth buffer holds 0.5 + 0.5 * (a + b / depth) for a perspective projection.
    constexpr float kNear = 10, kFar = 100;
    const float nearZ = m_ViewProjection.ProjectPoint(m_Eye + m_Forward * kNear).z;
    const float farZ = m_ViewProjection.ProjectPoint(m_Eye + m_Forward * kFar).z;
    const float b = (nearZ - farZ) / (1 / kNear - 1 / kFar);
    m_DepthNear = 0.5f + 0.5f * (nearZ - b / kNear);
    m_DepthFar = 0.5f * b;
    if (!m_Pages.empty()) SetShowing(ShowingMaterial());
    m_Jobs.clear();
    m_Parts.clear();
    m_ToPaint = 0;
    m_Early = std::max(kLeastEarly, m_Held / kEarlyShare);
    if (m_Frame % kSweepFrames == 0) Forget(false);
}

void ModelPictures::Forget(bool everything) {
    for (size_t slot = 0; slot < m_Pictures.size(); ++slot) {
        std::unique_ptr<Picture>& picture = m_Pictures[slot];
        if (!picture || (!everything && picture->view && m_Frame - picture->lastSeen < kForgetFrames)) continue;
        Free(*picture);
        picture.reset();
        m_FreeSlots.push_back(static_cast<int>(slot));
        --m_Held;
    }
    std::erase_if(m_Pages, [](const std::unique_ptr<Page>& page) {
        return static_cast<int>(page->free.size()) == page->perRow() * page->perRow();
    });
    if (m_Pages.empty() && m_SheetHolds == 0) m_Sheet.reset();
}

void ModelPictures::MakeSheet() {
    if (m_Sheet) return;
    m_Sheet = std::make_unique<RenderTexture>(kPageSize, kPageSize, kMostPages);
    m_Sheet->SetSampling({.smooth = false});
    ShowingMaterial().SetTexture("_Pictures", m_Sheet.get());
}

void ModelPictures::HoldSheet() {
    ModelPictures& pictures = Kept();
    ++pictures.m_SheetHolds;
    if (!Graphics::IsStarted() || Graphics::Quality().smoothEdges) return;
    pictures.MakeSheet();
    pictures.m_Sheet->Uploaded();
}

void ModelPictures::LetGoOfSheet() {
    ModelPictures& pictures = Kept();
    if (--pictures.m_SheetHolds <= 0 && pictures.m_Pages.empty()) {
        pictures.m_SheetHolds = 0;
        pictures.m_Sheet.reset();
    }
}

void ModelPictures::SetShowing(Material& material) const {
    material.SetVector("_DepthMap", {m_DepthNear, 1.0f / kSpanSteps, 0, 0});
}

bool ModelPictures::CanKeep(const ModelView& view, const ModelShape& shape) const {
    if (view.HasMaterials() || view.color.a < 1) return false;
    return std::ranges::all_of(shape.pieces, [](const ModelShape::Piece& piece) { return piece.spin == Vec3(); });
}

bool ModelPictures::Show(DrawQueue& queue, const ModelView& view, const ModelShape& shape) {
    if (!CanKeep(view, shape)) return false;
    const Mat4 world = view.GetNode()->LocalToWorld();
    const Mat4 toClip = m_ViewProjection * world;
    const Bounds& box = shape.solidBounds;
    const auto onScreen = [&](Vec3 local) -> std::optional<Vec2> {
        const Vec4 clip = toClip * Vec4(local, 1);
        if (clip.w <= 0) return std::nullopt;
        return m_Area.Min() + (Vec2(clip.x, clip.y) / clip.w + Vec2::One()) * 0.5f * m_Area.Size();
    };
    std::array<Vec2, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const Vec3 sign(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        const std::optional<Vec2> corner = onScreen(box.center + box.extents * sign);
        if (!corner) return false;
        corners.at(i) = *corner;
    }
    const std::optional<Vec2> centre = onScreen(box.center);
    if (!centre) return false;
    const float centreDepth = Vec3::Dot(world.TransformPoint(box.center) - m_Eye, m_Forward);
    const float scale =
        std::max({world.Column(0).XYZ().Length(), world.Column(1).XYZ().Length(), world.Column(2).XYZ().Length()});
    // With a margin, so that no pixel's depth is clamped; a model that reaches as near as the eye is drawn as it is.
    const float span = box.extents.Length() * scale * 1.05f;
    if (span >= centreDepth) return false;

    Picture& picture = PictureOf(view);
    picture.lastSeen = m_Frame;
    const bool same = picture.page && picture.epoch == m_Epoch && picture.shape == &shape && picture.tint == view.color;
    float moved = math::kInfinity;
    if (same) {
        moved = 0;
        for (int i = 0; i < 8; ++i) {
            moved = std::max(moved, ((corners.at(i) - picture.corners.at(i)) - (*centre - picture.centre)).Length());
        }
    }
    const bool young = same && m_Frame - picture.paintedAt < kShortestLife;
    if (moved <= kSoonMoved || (moved <= kMostMoved && (m_Early <= 0 || young))) {
        ++Totals().reused;
        AddQuad(queue, picture, Rounded(*centre - picture.centre), centreDepth);
        return true;
    }
    // Where the view moves too fast for a picture to last, painting it would cost more than drawing the model.
    if (young) return false;
    if (moved <= kMostMoved) --m_Early;

    // The pixels that its corners reach, which its box's bound: the quad that shows the picture costs the renderer's
    // threads a texture read and a depth worked out at each of its pixels, painted or not.
    Vec2 least = corners.front(), most = least;
    if (!ReachOf(toClip, shape, m_Area, least, most)) {
        for (const Vec2 corner : corners) {
            least = Vec2::Min(least, corner);
            most = Vec2::Max(most, corner);
        }
    }
    // Only a pixel whose centre the outline reaches is drawn, which the quad shows: those within an eighth of a pixel
    // of it, for the renderer's own rounding.
    constexpr float kSlack = 0.125f;
    const Vec2 firstShown(std::ceil(least.x - 0.5f - kSlack), std::ceil(least.y - 0.5f - kSlack));
    const Vec2 endShown(std::floor(most.x - 0.5f + kSlack) + 1, std::floor(most.y - 0.5f + kSlack) + 1);
    // It is painted with a pixel more all round.
    least = Vec2(std::floor(least.x), std::floor(least.y)) - Vec2::One();
    most = Vec2(std::ceil(most.x), std::ceil(most.y)) + Vec2::One();
    const Vec2 size = most - least;
    const int sizeClass = SizeClassFor(math::RoundToInt(std::max(size.x, size.y)));
    if (sizeClass < 0 || !Place(picture, sizeClass)) {
        Free(picture);
        return false;
    }
    picture.shape = &shape;
    picture.tint = view.color;
    picture.epoch = m_Epoch;
    picture.paintedAt = m_Frame;
    picture.corners = corners;
    picture.centre = *centre;
    picture.area = Rect::MinMax(least, most);
    picture.shown = Rect::MinMax(firstShown, Vec2::Max(firstShown, endShown));
    picture.span = span;
    if (m_Jobs.empty()) {
        queue.BeforeDrawing([this](const gpu::Pass& pass, int contexts, const std::function<void()>& meanwhile) {
            PaintAll(pass, contexts, meanwhile);
        });
    }
    Job& job = m_Jobs.emplace_back(Job{&picture, world, centreDepth});
    job.firstPart = static_cast<int>(m_Parts.size());
    // No piece of a kept model spins, so each is placed as the node is.
    const Vec3 eye = view.WorldToLocal().TransformPoint(m_Eye);
    for (const ModelShape::Piece& piece : shape.pieces) {
        const FacingSets::Part seen = piece.facing->SeenByLocal(eye, false);
        if (seen.indexCount == 0) continue;
        m_Parts.push_back(seen);
        job.triangles += seen.indexCount / 3;
    }
    job.endPart = static_cast<int>(m_Parts.size());
    job.source = &view;
    m_ToPaint += job.triangles + kTrianglesAPicture;
    AddQuad(queue, picture, {}, centreDepth);
    return true;
}

ModelPictures::Picture& ModelPictures::PictureOf(const ModelView& view) {
    const int slot = view.m_PictureSlot;
    if (slot >= 0 && slot < static_cast<int>(m_Pictures.size()) && m_Pictures[slot] &&
        m_Pictures[slot]->view.Get() == &view)
        return *m_Pictures[slot];
    if (m_FreeSlots.empty()) {
        m_FreeSlots.push_back(static_cast<int>(m_Pictures.size()));
        m_Pictures.emplace_back();
    }
    view.m_PictureSlot = m_FreeSlots.back();
    m_FreeSlots.pop_back();
    ++m_Held;
    std::unique_ptr<Picture>& picture = m_Pictures[view.m_PictureSlot];
    picture = std::make_unique<Picture>(Picture{.view = &view});
    return *picture;
}

bool ModelPictures::Place(Picture& picture, int sizeClass) {
    if (picture.page && picture.page->sizeClass == sizeClass) return true;
    Free(picture);
    for (const std::unique_ptr<Page>& page : m_Pages) {
        if (page->sizeClass != sizeClass || page->free.empty()) continue;
        picture.page = page.get();
        picture.cell = page->free.back();
        page->free.pop_back();
        return true;
    }
    if (static_cast<int>(m_Pages.size()) < kMostPages) {
        // The lowest slot that no page takes.
        int slot = 0;
        while (std::ranges::any_of(m_Pages, [&](const std::unique_ptr<Page>& page) { return page->slot == slot; }))
            ++slot;
        MakeSheet();
        Page& page = *m_Pages.emplace_back(std::make_unique<Page>(sizeClass, slot));
        SetShowing(ShowingMaterial());
        picture.page = &page;
        picture.cell = page.free.back();
        page.free.pop_back();
        return true;
    }
    // The cell of the picture out of view the longest.
    Picture* oldest = nullptr;
    for (const std::unique_ptr<Picture>& other : m_Pictures) {
        if (other && other->page && other->page->sizeClass == sizeClass && other->lastSeen < m_Frame &&
            (!oldest || other->lastSeen < oldest->lastSeen))
            oldest = other.get();
    }
    if (!oldest) return false;
    picture.page = std::exchange(oldest->page, nullptr);
    picture.cell = std::exchange(oldest->cell, -1);
    return true;
}

void ModelPictures::Free(Picture& picture) {
    if (picture.page) picture.page->free.push_back(picture.cell);
    picture.page = nullptr;
    picture.cell = -1;
}

void ModelPictures::AddQuad(DrawQueue& queue, const Picture& picture, Vec2 shift, float centreDepth) const {
    const Page& page = *picture.page;
    const Vec2 cell = page.CellCorner(picture.cell) + (picture.shown.Min() - picture.area.Min());
    const Rect shown(picture.shown.Min() + shift, picture.shown.Size());
    const float depthZ = ((m_DepthNear + m_DepthFar / centreDepth) - 0.5f) * 2;
    // Below the whole, as Show keeps it, but for a model grown since it was painted, whose depths are then squeezed.
    const int share = std::min(kSpanSteps, math::RoundToInt(picture.span / centreDepth * kSpanSteps));
    const Pixel span{static_cast<uint8_t>(share >> 8), static_cast<uint8_t>(share & 0xff),
                     static_cast<uint8_t>(page.slot), 255};
    const auto corner = [&](Vec2 offset) {
        const Vec2 pixel = shown.Min() + offset;
        const Vec2 ndc = (pixel - m_Area.Min()) / m_Area.Size() * 2 - Vec2::One();
        const Vec2 uv = cell + offset;
        return Vertex{m_FromClip.ProjectPoint({ndc.x, ndc.y, depthZ}), -m_Forward, uv, span};
    };
    const Vec2 size = shown.Size();
    Totals().shownPixels += size.x * size.y;
    queue.AddPictureQuad(ShowingMaterial(), {corner({}), corner({0, size.y}), corner(size), corner({size.x, 0})});
}

void ModelPictures::PaintAll(const gpu::Pass& pass, int contexts, const std::function<void()>& meanwhile) {
    // What only the first context may do: making the materials and the programs that they share, the pages' surfaces
    // and framebuffers, and sending the quads that empty the cells; then the pictures are painted in shares of about
    // as many triangles, one a context, all at once, each context emptying its own cells first. Cells do not overlap,
    // so the order of the shares changes no pixel.
    gpu::Pass::Ready(gpu::DrawCall{.material = &PaintMaterial(0)}, pass.Lights());
    gpu::Pass::Ready(gpu::DrawCall{.material = &ClearingMaterial()}, {});
    // A picture that gave its cell up since has nothing to paint into.
    std::erase_if(m_Jobs, [](const Job& job) { return !job.picture->page; });
    if (m_Jobs.empty()) return;
    // A page after another: each page that a context paints into is a scene of its own for the renderer.
    std::ranges::stable_sort(m_Jobs, {}, [](const Job& job) { return job.picture->page->slot; });
    SendClearing();
    ShareOut(contexts);
    Totals().painted += static_cast<int>(m_Jobs.size());
    FrameTally::Count("kept pictures painted", static_cast<double>(m_Jobs.size()));
    m_ToPaint = 0;
    const Viewpoint& view = pass.View();
    const LightRig& lights = pass.Lights();
    const std::vector<Share>& shares = m_Shares;
    if (shares.size() < 2) return PaintShare(view, lights, 0, {0, static_cast<int>(m_Jobs.size())});
    // Cells do not overlap, so each context hands its pictures over as soon as they are painted, not in turn. The
    // workers end some time after this context, which meanwhile hands its own over and gets on.
    gpu::Pass::OnEveryContext(
        static_cast<int>(shares.size()),
        [&](int context) {
            PaintShare(view, lights, context, shares[context]);
            if (context > 0 || !meanwhile) return;
            gpu::Context::HandOver();
            meanwhile();
        },
        0, false);
    for (size_t share = 1; share < shares.size(); ++share)
        Totals().paintedOnWorkers += shares[share].end - shares[share].first;
}

void ModelPictures::SendClearing() {
    // Each job's cell, or rather the pixels of it that its quad shows: the painting leaves the others as they are.
    thread_local std::vector<Vertex> corners;
    thread_local std::vector<uint32_t> indices;
    corners.clear();
    indices.clear();
    const Page* page = nullptr;
    for (const Job& job : m_Jobs) {
        const Picture& picture = *job.picture;
        // Made here, on the first context, for the painters to draw into.
        if (std::exchange(page, picture.page) != picture.page) gpu::Target::Of(*m_Sheet, page->slot);
        const Vec2 low = page->CellCorner(picture.cell) + (picture.shown.Min() - picture.area.Min());
        const Vec2 high = low + picture.shown.Size();
        const auto first = static_cast<uint32_t>(corners.size());
        for (const Vec2 corner : {low, Vec2(low.x, high.y), high, Vec2(high.x, low.y)})
            corners.push_back({Vec3(corner), Vec3(0, 0, -1), {}, {}});
        for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + corner);
    }
    // Two by turns, so that a frame's sending never waits for the draws of the frame before.
    std::unique_ptr<gpu::Buffer>& buffer = m_Clearing.at(m_Frame % 2);
    if (!buffer) buffer = std::make_unique<gpu::Buffer>();
    buffer->Upload(corners, indices);
}

void ModelPictures::ShareOut(int contexts) {
    // Each page that a context paints into costs the renderer a scene of its own, so no context paints into more
    // pages than it must: with no more pages than contexts, each context paints part of one page, the pages taking
    // contexts by turns as they have the most cost left for each, and a page's contexts paint about as many
    // triangles each; with more, each context paints whole pages, those that bring its cost nearest its part.
    m_Shares.clear();
    const auto costOf = [&](int job) { return static_cast<long>(m_Jobs[job].triangles + kTrianglesAPicture); };
    struct Run {
        int first = 0;
        int end = 0;
        long cost = 0;
        int contexts = 1;
    };
    thread_local std::vector<Run> pages;
    pages.clear();
    long whole = 0;
    for (int job = 0; job < static_cast<int>(m_Jobs.size()); ++job) {
        if (pages.empty() || m_Jobs[job].picture->page != m_Jobs[pages.back().first].picture->page)
            pages.push_back({job, job});
        pages.back().end = job + 1;
        pages.back().cost += costOf(job);
        whole += costOf(job);
    }
    contexts = std::max(1, contexts);
    if (static_cast<int>(pages.size()) <= contexts) {
        for (int left = contexts - static_cast<int>(pages.size()); left > 0; --left) {
            Run& most = *std::ranges::max_element(
                pages, [](const Run& a, const Run& b) { return a.cost * b.contexts < b.cost * a.contexts; });
            ++most.contexts;
        }
        for (const Run& page : pages) {
            const auto before = static_cast<long>(m_Shares.size());
            long cost = 0;
            int first = page.first;
            for (int job = page.first; job < page.end; ++job) {
                cost += costOf(job);
                const long share = static_cast<long>(m_Shares.size()) - before + 1;
                if (job + 1 == page.end || (share < page.contexts && cost * page.contexts >= page.cost * share)) {
                    m_Shares.push_back({first, job + 1});
                    first = job + 1;
                }
            }
        }
        return;
    }
    long cost = 0;
    int first = 0;
    for (size_t page = 0; page < pages.size(); ++page) {
        cost += pages[page].cost;
        const long due = whole * static_cast<long>(m_Shares.size() + 1) / contexts;
        const bool last = page + 1 == pages.size();
        const auto left = static_cast<int>(pages.size() - page - 1),
                   sharesLeft = contexts - static_cast<int>(m_Shares.size()) - 1;
        if (last || (sharesLeft > 0 && (left <= sharesLeft || 2 * cost >= 2 * due - pages[page + 1].cost))) {
            m_Shares.push_back({first, pages[page].end});
            first = pages[page].end;
        }
    }
}

void ModelPictures::PaintShare(const Viewpoint& view, const LightRig& lights, int context, Share share) const {
    Material& paint = PaintMaterial(context);
    const auto size = static_cast<float>(kPageSize);
    const Viewpoint flat({}, Quat::Identity(), Mat4::Orthographic(0, size, 0, size, -1, 1), size);
    const gpu::Buffer& clearing = *m_Clearing.at(m_Frame % 2);
    for (int first = share.first, end = first; first < share.end; first = end) {
        // The jobs of one page: their cells emptied in one call, then painted in one pass that moves from cell to
        // cell.
        const Page& page = *m_Jobs[first].picture->page;
        end = first + 1;
        while (end < share.end && m_Jobs[end].picture->page == &page) ++end;
        const gpu::Target target = gpu::Target::Of(*m_Sheet, page.slot);
        {
            gpu::Pass emptying(target, flat);
            emptying.EmptyDepthWhereDrawn();
            emptying.Draw({&ClearingMaterial(), &clearing, first * 6, (end - first) * 6});
        }
        gpu::Pass into(target, view, lights);
        for (int at = first; at < end; ++at) {
            const Job& job = m_Jobs[at];
            const Picture& picture = *job.picture;
            const Rect& area = picture.area;
            // The view's own projection, cropped to the picture's pixels: each lands in the cell as it would on the
            // screen.
            const Vec2 scale = m_Area.Size() / area.Size();
            const Vec2 offset = ((m_Area.Min() - area.Min()) * 2 + m_Area.Size()) / area.Size() - Vec2::One();
            Viewpoint cropped = view;
            cropped.viewProjection =
                Mat4::TRS({offset.x, offset.y, 0}, Quat::Identity(), {scale.x, scale.y, 1}) * view.viewProjection;
            paint.SetVector("_Picture", {m_Forward, job.centreDepth});
            paint.SetFloat("_Span", picture.span);
            into.MoveTo({page.CellCorner(picture.cell), area.Size()}, cropped);
            for (int part = job.firstPart; part < job.endPart; ++part) {
                const FacingSets::Part& seen = m_Parts[part];
                into.Draw({&paint, seen.buffer, seen.firstIndex, seen.indexCount, job.world, picture.tint, job.source});
            }
        }
    }
}

}  // namespace engine
