#include "platform/render/DrawQueue.h"

#include <deque>
#include <tuple>

#include "platform/render/Drawable.h"
#include "platform/render/KeptLayers.h"
#include "platform/render/gpu/Buffer.h"

namespace engine {
namespace {

bool IsOpaque(const gpu::DrawCall& call) {
    return call.material->blend == Blend::Opaque;
}

/// How many queues are being drawn: one drawn while another is, such as a backdrop behind the opaque things, batches
/// its quads into a buffer of its own, so as to leave those of the other in place.
int drawing = 0;

gpu::Buffer& QuadBuffer(int level) {
    static auto& buffers = *new std::deque<gpu::Buffer>;
    while (static_cast<int>(buffers.size()) <= level) buffers.emplace_back();
    return buffers[level];
}

/// The directions across a ribbon at one of its points: one for a mitre, several for a rounded corner.
void AppendCrossSections(Vec3 in, Vec3 out, Vec3 normal, int cornerVertices, std::vector<Vec3>& sections) {
    const Vec3 before = Vec3::Cross(in, normal).Normalized(), after = Vec3::Cross(out, normal).Normalized();
    if (before == Vec3() || after == Vec3()) {
        sections.push_back(before + after);
    } else if (cornerVertices == 0) {
        sections.push_back((before + after) / std::max(1 + Vec3::Dot(before, after), 0.5f));
    } else {
        for (int i = 0; i <= cornerVertices + 1; ++i) {
            sections.push_back(Vec3::Lerp(before, after, static_cast<float>(i) / (cornerVertices + 1)).Normalized());
        }
    }
}

}  // namespace

DrawQueue::DrawQueue(const Viewpoint& view) : m_View(view) {}

void DrawQueue::Add(Drawable& drawable) {
    const Bounds bounds = drawable.WorldBounds();
    if (!m_View.Sees(bounds)) return;
    m_Order = drawable.order;
    m_Depth = m_View.DepthOf(bounds.center);
    m_Source = &drawable;
    drawable.Submit(*this);
    m_Source = nullptr;
}

void DrawQueue::AddOutline(std::span<const Ref<Drawable>> drawables, const Color& color, float width) {
    DrawQueue shapes(m_View);
    for (const Ref<Drawable>& drawable : drawables) shapes.Add(*drawable);
    Border& border = m_Borders.emplace_back(Border{{}, color, width});
    for (const Item& item : shapes.m_Items) {
        if (item.call.buffer && IsOpaque(item.call)) border.calls.push_back(item.call);
    }
}

void DrawQueue::AddMesh(const Mesh& mesh, const Material& material, const Mat4& transform, const Color& tint) {
    if (mesh.TriangleCount() == 0) return;
    const gpu::DrawCall call{&material, &mesh.Uploaded(), 0, mesh.TriangleCount() * 3, transform, tint, m_Source};
    m_Items.push_back({call, m_Order, m_Depth, KeptLayers::Keeps(call)});
}

void DrawQueue::AddQuad(const Material& material, Vec3 center, Vec3 right, Vec3 up, const Color& color,
                        const Rect& uv) {
    const Pixel pixel = Pixel::From(color);
    const Vec3 normal = -m_View.forward;
    AddQuad(material, {{{center - right - up, normal, uv.Min(), pixel},
                        {center - right + up, normal, {uv.x, uv.YMax()}, pixel},
                        {center + right + up, normal, uv.Max(), pixel},
                        {center + right - up, normal, {uv.XMax(), uv.y}, pixel}}});
}

void DrawQueue::AddQuad(const Material& material, const std::array<Vertex, 4>& corners) {
    const bool continues = !m_Items.empty() && !m_Items.back().call.buffer &&
                           m_Items.back().call.material == &material && m_Items.back().order == m_Order &&
                           m_Items.back().depth == m_Depth;
    if (!continues) {
        m_Items.push_back({{.material = &material, .firstIndex = static_cast<int>(m_Quads.size()), .source = m_Source},
                           m_Order,
                           m_Depth});
    }
    m_Items.back().call.indexCount += 4;
    m_Quads.insert(m_Quads.end(), corners.begin(), corners.end());
}

void DrawQueue::AddRibbon(const Material& material, std::span<const RibbonPoint> points, const RibbonStyle& style) {
    const size_t count = points.size();
    if (count < 2) return;
    std::vector<Vec3> sections;
    Maybe<std::pair<Vertex, Vertex>> previous;
    for (size_t i = 0; i < count; ++i) {
        // A closed ribbon ends on a copy of its first point.
        const size_t before = i > 0 ? i - 1 : style.closed ? count - 2 : i;
        const size_t after = i + 1 < count ? i + 1 : style.closed ? 1 : i;
        const RibbonPoint& point = points[i];
        const Vec3 normal = style.normal == Vec3() ? m_View.Towards(point.position) : style.normal;
        sections.clear();
        AppendCrossSections(point.position - points[before].position, points[after].position - point.position, normal,
                            style.cornerVertices, sections);
        if (i + 1 == count) sections.resize(1);
        for (const Vec3 section : sections) {
            const Vec3 side = section * (point.width / 2);
            const Vertex left{point.position - side, normal, {point.u, 0}, Pixel::From(point.color)};
            const Vertex right{point.position + side, normal, {point.u, 1}, left.color};
            if (previous) AddQuad(material, {previous->first, previous->second, right, left});
            previous.Emplace(left, right);
        }
    }
}

bool DrawQueue::HasOpaque() const {
    return std::ranges::any_of(m_Items, [](const Item& item) { return IsOpaque(item.call); });
}

bool DrawQueue::OpaqueKeepsDepth() const {
    return std::ranges::all_of(m_Items,
                               [](const Item& item) { return !IsOpaque(item.call) || item.call.material->depthTest; });
}

void DrawQueue::Sort() {
    std::ranges::stable_sort(m_Items, {}, [](const Item& item) {
        const Material& material = *item.call.material;
        const auto identity = reinterpret_cast<uintptr_t>(&material);
        if (IsOpaque(item.call)) return std::tuple(0, 0, 0, 0, identity, item.depth);
        // Added light looks the same in any order, so it comes last and is grouped by material.
        if (material.blend == Blend::Additive)
            return std::tuple(1, item.order, material.queue, 1, identity, item.call.buffer ? 0.0f : 1.0f);
        return std::tuple(1, item.order, material.queue, 0, uintptr_t{0}, -item.depth);
    });
}

void DrawQueue::BatchQuads() {
    if (m_Quads.empty()) return;
    gpu::Buffer& buffer = QuadBuffer(drawing);
    std::vector<uint32_t> indices;
    indices.reserve(m_Quads.size() / 4 * 6);
    std::vector<Item> batched;
    batched.reserve(m_Items.size());
    for (const Item& item : m_Items) {
        if (item.call.buffer) {
            batched.push_back(item);
            continue;
        }
        const bool continues = !batched.empty() && batched.back().call.buffer == &buffer &&
                               batched.back().call.material == item.call.material && batched.back().order == item.order;
        if (!continues) {
            const gpu::DrawCall call{.material = item.call.material,
                                     .buffer = &buffer,
                                     .firstIndex = static_cast<int>(indices.size()),
                                     .source = item.call.source};
            batched.push_back({call, item.order, 0, KeptLayers::Keeps(call)});
        }
        for (uint32_t first = item.call.firstIndex, end = first + item.call.indexCount; first < end; first += 4) {
            indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
            batched.back().call.indexCount += 6;
        }
    }
    buffer.Upload(m_Quads, indices);
    m_Items = std::move(batched);
}

void DrawQueue::Draw(gpu::Pass& pass, std::span<const DrawList* const> lists,
                     const std::function<void()>& behindOpaque) {
    if (!m_BeforeDrawing.empty()) {
        for (const auto& work : m_BeforeDrawing) work(pass);
        pass.Resume();
    }
    Sort();
    BatchQuads();
    const struct Nested {
        Nested() { ++drawing; }
        ~Nested() { --drawing; }
    } nested;
    auto item = m_Items.begin();
    for (; item != m_Items.end() && IsOpaque(item->call); ++item) pass.Draw(item->call);
    if (behindOpaque) {
        behindOpaque();
        pass.Resume();
    }
    for (const Border& border : m_Borders) pass.DrawOutline(border.calls, border.color, border.width);
    const auto drawUpTo = [&](std::vector<Item>::iterator end) {
        while (item != end) item = DrawRun(pass, item, end);
    };
    for (const DrawList* list : lists) {
        drawUpTo(std::find_if(item, m_Items.end(), [&](const Item& next) { return next.order >= list->order; }));
        pass.Draw(*list);
    }
    drawUpTo(m_Items.end());
}

std::vector<DrawQueue::Item>::iterator DrawQueue::DrawRun(gpu::Pass& pass, std::vector<Item>::iterator item,
                                                          std::vector<Item>::iterator end) {
    if (!item->kept) {
        pass.Draw(item->call);
        return item + 1;
    }
    static auto& run = *new std::vector<gpu::DrawCall>;
    run.clear();
    const bool behind = item->call.material->behind;
    for (; item != end && item->kept && item->call.material->behind == behind; ++item) run.push_back(item->call);
    KeptLayers::Draw(pass, run);
    return item;
}

}  // namespace engine
