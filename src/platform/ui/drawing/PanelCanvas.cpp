#include "platform/ui/drawing/PanelCanvas.h"

#include <algorithm>
#include <ranges>

#include "platform/render/Material.h"
#include "platform/render/Screen.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Root.h"
#include "platform/ui/Widget.h"
#include "platform/ui/drawing/QuadBatcher.h"
#include "platform/ui/drawing/WidgetMesh.h"
#include "platform/ui/text/GlyphCache.h"

namespace ui {
namespace {

constexpr float kInvisible = 1.0f / 512;
constexpr float kWorldTextScale = 2;
/// How many widgets ahead of the one at hand a refresh fetches each widget, and then the node and mesh of one that
/// shows.
constexpr size_t kWidgetsAhead = 24, kNodesAhead = 8;

bool SameScale(float a, float b) {
    return std::abs(a - b) <= a * 1e-3f;
}

/// A scale to draw text at while it grows or shrinks: one of few, so that the glyphs are not drawn anew every frame.
float PassingScale(float scale) {
    const float base = Root::PixelsPerUnit();
    return base * std::exp2(std::max(0.0f, std::ceil(std::log2(scale / base) - 0.3f)));
}

std::uint8_t FadedAlpha(std::uint8_t alpha, float shown) {
    return static_cast<std::uint8_t>(alpha * std::min(shown, 1.0f) + 0.5f);
}

bool IsUpright(const engine::Mat4& world) {
    return std::abs(world.At(0, 1)) + std::abs(world.At(1, 0)) <= std::abs(world.At(0, 0)) * 1e-4f;
}

/// Moves points of the roots' world space to the nearest corner of a pixel.
class PixelGrid {
public:
    explicit PixelGrid(Vec2 screenPixels) : m_Middle(screenPixels / 2) {}

    Vec3 Snap(Vec3 point) const {
        // Slightly off one half, where edges often lie, so that rounding errors do not decide.
        constexpr float kThreshold = 0.49f;
        const Vec2 pixel = point.XY() * m_Middle.y + m_Middle + Vec2{kThreshold, kThreshold};
        return Vec3((Vec2{std::floor(pixel.x), std::floor(pixel.y)} - m_Middle) / m_Middle.y, point.z);
    }

private:
    Vec2 m_Middle;
};

}  // namespace

void PanelCanvas::Open(PanelCanvas* parent, Root* root) {
    m_Parent = parent;
    m_Root = root;
    m_Found.clear();
    m_FoundBoxes.clear();
}

void PanelCanvas::Close() {
    const auto place = [](const auto& found) { return std::pair(found.depth, found.order); };
    if (!std::ranges::is_sorted(m_Found, {}, place)) std::ranges::sort(m_Found, {}, place);
    if (!std::ranges::is_sorted(m_FoundBoxes, {}, place)) std::ranges::sort(m_FoundBoxes, {}, place);
    m_HitBoxes.clear();
    for (const Placed<HitBox>& found : m_FoundBoxes) m_HitBoxes.push_back(found.member);
    if (std::ranges::equal(m_Found, m_Widgets, {}, &Placed<Widget>::member)) return;
    m_Widgets.clear();
    for (const Placed<Widget>& found : m_Found) m_Widgets.push_back(found.member);
    m_Stale = true;
}

HitBox* PanelCanvas::HitAt(Vec2 screenPoint) const {
    const auto covers = [&](const auto& member) {
        const Maybe<Vec2> point = FromScreen(*member.GetNode(), screenPoint);
        return point && member.LocalRect().Contains(*point);
    };
    for (const PanelCanvas* canvas = this; canvas; canvas = canvas->m_Parent) {
        if (canvas->m_Owner.Clips() && !covers(canvas->m_Owner)) return nullptr;
    }
    for (HitBox* box : m_HitBoxes | std::views::reverse) {
        if (box->m_ShownAlpha > kInvisible && covers(*box)) return box;
    }
    return nullptr;
}

void PanelCanvas::AddTouchables(std::vector<std::pair<HitBox*, Rect>>& touchables) const {
    Maybe<Rect> clip;
    for (const PanelCanvas* canvas = this; canvas; canvas = canvas->m_Parent) {
        const Panel& panel = canvas->m_Owner;
        if (!panel.Clips()) continue;
        const Rect rect = ToScreen(*panel.GetNode(), panel.LocalRect());
        clip = rect.Intersection(clip.Or(rect));
    }
    for (HitBox* box : m_HitBoxes | std::views::reverse) {
        if (box->m_ShownAlpha <= kInvisible) continue;
        const Rect rect = box->ScreenRect();
        touchables.emplace_back(box, clip ? rect.Intersection(*clip) : rect);
    }
}

void PanelCanvas::RefreshClip() {
    m_List.clip.Reset();
    m_List.clipSoftness = {};
    for (const PanelCanvas* canvas = this; canvas; canvas = canvas->m_Parent) {
        const Panel& panel = canvas->m_Owner;
        if (!panel.Clips()) continue;
        const engine::Mat4& world = panel.GetNode()->LocalToWorld();
        const Rect rect = Transformed(panel.LocalRect(), world);
        m_List.clip = rect.Intersection(m_List.clip.Or(rect));
        m_List.clipSoftness = Vec2::Max(m_List.clipSoftness, Transformed({{}, panel.Softness()}, world).Size());
    }
}

const engine::DrawList& PanelCanvas::Refresh(bool animating) {
    RefreshClip();
    m_List.order = m_Owner.m_SortDepth;
    View view{m_List.clip, engine::Screen::Size(), GlyphCache::Get().Generation()};
    if (m_Root) {
        const Rect screen = Rect::MinMax(Root::ScreenToWorld({}).XY(), Root::ScreenToWorld(view.screenPixels).XY());
        view.shown = screen.Intersection(view.shown.Or(screen));
    }
    if (!m_Stale && view == m_View && (m_Faded.empty() || FadeInPlace())) return m_List;

    static QuadBatcher batcher;
    static std::vector<size_t> batchStarts;
    m_View = view;
    m_Stale = false;
    m_Faded.clear();
    m_Drawn.clear();
    for (size_t i = 0; i < m_Widgets.size(); ++i) {
        FetchAhead(i);
        Draw(*m_Widgets[i], animating, batcher);
    }
    batcher.MoveInto(m_List, batchStarts);
    for (Drawn& drawn : m_Drawn) drawn.first += batchStarts.at(drawn.batch);
    return m_List;
}

void PanelCanvas::FetchAhead(size_t at) const {
    // A crowded overlay holds thousands of widgets, most of them faded out of sight, and the walk waits on memory for
    // each more than it works: a widget (its alpha, node and mesh lie in its first four lines), then, once that is
    // here, the node's world and the mesh of one that shows.
    constexpr int kLine = 64;
    constexpr int kWidgetLines = 4, kNodeLines = 5;
    if (at + kWidgetsAhead < m_Widgets.size()) {
        const auto* widget = reinterpret_cast<const char*>(m_Widgets[at + kWidgetsAhead]);
        for (int line = 0; line < kWidgetLines; ++line) __builtin_prefetch(widget + line * kLine);
    }
    if (at + kNodesAhead >= m_Widgets.size()) return;
    const Widget& next = *m_Widgets[at + kNodesAhead];
    if (next.m_ShownAlpha <= kInvisible) return;
    if (const engine::Node* node = next.GetNode().Get()) {
        for (int line = 0; line < kNodeLines; ++line)
            __builtin_prefetch(reinterpret_cast<const char*>(node) + line * kLine);
    }
    if (next.m_Mesh) __builtin_prefetch(next.m_Mesh.get());
}

bool PanelCanvas::FadeInPlace() {
    std::ranges::sort(m_Faded);
    const auto [last, end] = std::ranges::unique(m_Faded);
    m_Faded.erase(last, end);
    std::span<engine::Vertex2D> vertices;
    for (const Drawn& drawn : m_Drawn) {
        if (!std::ranges::binary_search(m_Faded, drawn.widget)) continue;
        const Widget& widget = *drawn.widget;
        // A widget faded out of sight is left out of the list, as Draw would.
        if (widget.m_ShownAlpha <= kInvisible) return false;
        if (vertices.empty()) vertices = m_List.ChangeVertices();
        const std::vector<engine::Vertex2D>& own = widget.m_Mesh->vertices;
        // The list keeps whole quads only.
        const size_t count =
            std::min({drawn.count, own.size(), vertices.size() - std::min(drawn.first, vertices.size())});
        for (size_t i = 0; i < count; ++i) {
            vertices[drawn.first + i].color.a = FadedAlpha(own[i].color.a, widget.m_ShownAlpha);
        }
        std::erase(m_Faded, drawn.widget);
    }
    // The rest were not drawn, out of sight or out of view; out of view they would stay out.
    const bool allDrawn = m_Faded.empty();
    m_Faded.clear();
    return allDrawn;
}

void PanelCanvas::Draw(Widget& widget, bool animating, QuadBatcher& batcher) {
    if (widget.m_ShownAlpha <= kInvisible) return;
    Rect area = Transformed(widget.DrawnRect(), widget.GetNode()->LocalToWorld());
    if (m_View.shown && !m_View.shown->Overlaps(area)) return;
    // Where the camera may stand anywhere, anything may overlap anything.
    if (!m_Root) area = {0, 0, 1, 1};

    const WidgetMesh& mesh = MeshOf(widget, animating);
    if (mesh.vertices.empty()) return;
    static std::vector<engine::Vertex2D> placed;
    PlaceVertices(widget, mesh, placed);
    engine::Paint paint = mesh.paint;
    paint.grey = widget.m_ShownGrey;
    paint.material = widget.m_Material;
    if (widget.m_Additive && !paint.material)
        paint.material = engine::Material::Plain(nullptr, engine::Blend::Additive);
    const QuadBatcher::Place place = batcher.Add(paint, area, placed);
    m_Drawn.push_back({&widget, place.batch, place.vertex, placed.size()});
}

const WidgetMesh& PanelCanvas::MeshOf(Widget& widget, bool animating) {
    if (!widget.m_Mesh) widget.m_Mesh = std::make_unique<WidgetMesh>();
    WidgetMesh& mesh = *widget.m_Mesh;
    float scale = kWorldTextScale;
    if (widget.MeshDependsOnScale()) {
        if (m_Root) {
            const engine::Mat4& world = widget.GetNode()->LocalToWorld();
            scale = std::max(world.Column(0).XY().Length(), world.Column(1).XY().Length()) * m_View.screenPixels.y / 2;
        }
        if (!(scale > 0 && std::isfinite(scale))) return mesh;
        const float before = std::exchange(mesh.drawnScale, scale);
        if (animating && before > 0 && !SameScale(scale, before)) {
            scale = PassingScale(scale);
            m_Stale = true;  // To be sharpened once it has come to rest.
        }
        widget.m_MeshIsStale |= !SameScale(scale, mesh.builtScale) || mesh.glyphGeneration != m_View.glyphGeneration;
    }
    if (std::exchange(widget.m_MeshIsStale, false)) {
        mesh.vertices.clear();
        mesh.builtScale = scale;
        mesh.glyphGeneration = m_View.glyphGeneration;
        widget.BuildMesh(mesh, scale);
    }
    return mesh;
}

void PanelCanvas::PlaceVertices(const Widget& widget, const WidgetMesh& mesh,
                                std::vector<engine::Vertex2D>& placed) const {
    const engine::Mat4& world = widget.GetNode()->LocalToWorld();
    const PixelGrid grid(m_View.screenPixels);
    const bool snaps = m_Root && IsUpright(world);
    const Vec3 origin = snaps && !mesh.snapsCorners ? grid.Snap(world.Translation()) : world.Translation();
    placed.assign(mesh.vertices.begin(), mesh.vertices.end());
    for (engine::Vertex2D& vertex : placed) {
        vertex.position = origin + world.TransformVector(vertex.position);
        if (snaps && mesh.snapsCorners) vertex.position = grid.Snap(vertex.position);
        vertex.color.a = FadedAlpha(vertex.color.a, widget.m_ShownAlpha);
    }
}

}  // namespace ui
