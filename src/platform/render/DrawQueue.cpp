#include "platform/render/DrawQueue.h"

#include <array>
#include <bit>
#include <cmath>
#include <deque>
#include <tuple>

#include "platform/render/DrawPhases.h"
#include "platform/render/Drawable.h"
#include "platform/render/KeptLayers.h"
#include "platform/render/gpu/Buffer.h"
#include "platform/render/gpu/Context.h"

namespace engine {
namespace {

bool IsOpaque(const gpu::DrawCall& call) {
    return call.material->blend == Blend::Opaque;
}

/// What several contexts may draw at once: opaque things that leave their depth, so that their order does not
/// matter, and bind no texture.
bool IsShared(const gpu::DrawCall& call) {
    return IsOpaque(call) && call.material->depthTest && !call.material->behind && !gpu::Pass::BindsTextures(call);
}

/// The buffers of quads that prepared queues hold: a queue prepared while another's are still to be drawn, such as
/// a backdrop behind the opaque things, takes one of its own, so as to leave those of the other in place.
struct QuadBuffers {
    std::deque<gpu::Buffer> buffers;
    std::vector<bool> taken;
};

QuadBuffers& TheQuadBuffers() {
    static auto& buffers = *new QuadBuffers;
    return buffers;
}

int TakeQuadBuffer() {
    QuadBuffers& all = TheQuadBuffers();
    const auto free = std::ranges::find(all.taken, false);
    if (free != all.taken.end()) {
        *free = true;
        return static_cast<int>(free - all.taken.begin());
    }
    all.buffers.emplace_back();
    all.taken.push_back(true);
    return static_cast<int>(all.taken.size()) - 1;
}

/// The buffers of the queues gone, kept for the next ones: a frame makes and drops the same few queues with about as
/// many items each, so with these it allocates none of theirs.
constexpr size_t kMostSpares = 16;

template <class T>
std::vector<std::vector<T>>& SparesOf() {
    thread_local std::vector<std::vector<T>> spares;
    return spares;
}

template <class T>
void TakeSpare(std::vector<T>& into) {
    std::vector<std::vector<T>>& spares = SparesOf<T>();
    if (spares.empty()) return;
    into = std::move(spares.back());
    spares.pop_back();
}

template <class T>
void GiveSpare(std::vector<T>& used) {
    std::vector<std::vector<T>>& spares = SparesOf<T>();
    if (used.capacity() == 0 || spares.size() >= kMostSpares) return;
    used.clear();
    spares.push_back(std::move(used));
    used = {};
}

/// An item's place in the drawing order, as words compared one after another.
struct SortKey {
    std::array<uint64_t, 4> words;

    friend auto operator<=>(const SortKey&, const SortKey&) = default;
};

/// The same order as the numbers', as unsigned words.
uint64_t Ordered(int value) {
    return static_cast<uint32_t>(value) ^ 0x8000'0000u;
}

uint64_t Ordered(float value) {
    if (value == 0) value = 0;  // -0 and 0 are equal.
    const auto bits = std::bit_cast<uint32_t>(value);
    return (bits & 0x8000'0000u) != 0 ? static_cast<uint32_t>(~bits) : bits | 0x8000'0000u;
}

/// Ordered as the tuple (group, first, second, kind, identity, depth, index) would be, for a depth that is a number.
SortKey KeyOf(int group, int first, int second, int kind, uintptr_t identity, float depth, uint32_t index) {
    return {{static_cast<uint64_t>(group) << 32 | Ordered(first), Ordered(second) << 1 | static_cast<uint64_t>(kind),
             identity, Ordered(depth) << 32 | index}};
}

/// Far beyond any target, and finite, so that its edges can be worked out.
constexpr float kFarPixels = 1e9f;
constexpr Rect kEverywhere{-kFarPixels, -kFarPixels, 2 * kFarPixels, 2 * kFarPixels};

/// Where the points may land in the area, in the target's pixels; everywhere when one lies behind the eye.
template <class Points>
Rect PixelsOf(const Points& points, const Mat4& viewProjection, const Rect& area) {
    constexpr float kNearest = 1e-4f;
    constexpr float kMargin = 2;
    Vec2 min = Vec2::One() * math::kInfinity, max = -min;
    for (const Vec3 point : points) {
        const Vec4 clip = viewProjection * Vec4(point, 1);
        if (clip.w < kNearest) return kEverywhere;
        const Vec2 pixel = area.Center() + Vec2(clip.x, clip.y) / clip.w * area.Size() / 2;
        min = Vec2::Min(min, pixel);
        max = Vec2::Max(max, pixel);
    }
    return Rect::MinMax(min - Vec2::One() * kMargin, max + Vec2::One() * kMargin);
}

std::array<Vec3, 8> Corners(const Bounds& bounds) {
    const Vec3 low = bounds.Min(), high = bounds.Max();
    std::array<Vec3, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        corners[corner] = {(corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y, (corner & 4) ? high.z : low.z};
    }
    return corners;
}

/// The renderer's tiles, which bands do not cut.
constexpr int kTilePixels = 64;
/// A batch of at least this many quads is split by band, so that a band sets up only the quads that reach it.
constexpr int kLeastSplitQuads = 16;
constexpr int kIndicesPerQuad = 6;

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

DrawQueue::DrawQueue(const Viewpoint& view) : m_View(view) {
    TakeSpare(m_Items);
    TakeSpare(m_Quads);
    TakeSpare(m_Steps);
    TakeSpare(m_Lists);
}

DrawQueue::~DrawQueue() {
    if (m_QuadBuffer >= 0) TheQuadBuffers().taken.at(m_QuadBuffer) = false;
    GiveSpare(m_Items);
    GiveSpare(m_Quads);
    GiveSpare(m_Steps);
    GiveSpare(m_Lists);
}

DrawQueue::DrawQueue(DrawQueue&& other) noexcept
    : m_View(other.m_View),
      m_Items(std::move(other.m_Items)),
      m_Steps(std::move(other.m_Steps)),
      m_Lists(std::move(other.m_Lists)),
      m_Bands(std::move(other.m_Bands)),
      m_SharedSteps(other.m_SharedSteps),
      m_QuadBuffer(std::exchange(other.m_QuadBuffer, -1)),
      m_Bounds(other.m_Bounds),
      m_Quads(std::move(other.m_Quads)),
      m_Borders(std::move(other.m_Borders)),
      m_BeforeDrawing(std::move(other.m_BeforeDrawing)),
      m_Order(other.m_Order),
      m_Depth(other.m_Depth),
      m_Source(other.m_Source) {}

void DrawQueue::Add(Drawable& drawable) {
    const Bounds bounds = drawable.WorldBounds();
    if (!m_View.Sees(bounds)) return;
    m_Order = drawable.order;
    m_Depth = m_View.DepthOf(bounds.center);
    m_Source = &drawable;
    m_Bounds = bounds;
    drawable.Submit(*this);
    m_Source = nullptr;
    m_Bounds = {};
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
    AddTriangles(mesh.Uploaded(), 0, mesh.TriangleCount() * 3, material, transform, tint);
}

void DrawQueue::AddTriangles(const gpu::Buffer& buffer, int firstIndex, int indexCount, const Material& material,
                             const Mat4& transform, const Color& tint) {
    if (indexCount <= 0) return;
    const gpu::DrawCall call{&material, &buffer, firstIndex, indexCount, transform, tint, m_Source};
    m_Items.push_back({call, m_Order, m_Depth, KeptLayers::Keeps(call), m_Bounds, {}, false});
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
    AddQuads(material, corners);
}

void DrawQueue::AddQuads(const Material& material, std::span<const Vertex> corners) {
    const int quads = static_cast<int>(corners.size() / 4);
    if (quads == 0) return;
    const bool continues = !m_Items.empty() && !m_Items.back().call.buffer &&
                           m_Items.back().call.material == &material && m_Items.back().order == m_Order &&
                           m_Items.back().depth == m_Depth && m_Items.back().picture == m_Picture;
    if (!continues) {
        m_Items.push_back({{.material = &material, .firstIndex = static_cast<int>(m_Quads.size()), .source = m_Source},
                           m_Order,
                           m_Depth,
                           false,
                           m_Bounds,
                           {},
                           false,
                           false,
                           m_Picture});
    }
    m_Items.back().call.indexCount += quads * 4;
    m_Quads.insert(m_Quads.end(), corners.begin(), corners.begin() + quads * 4);
}

void DrawQueue::AddPictureQuad(const Material& material, const std::array<Vertex, 4>& corners) {
    m_Picture = true;
    AddQuad(material, corners);
    m_Picture = false;
}

void DrawQueue::AddRibbon(const Material& material, std::span<const RibbonPoint> points, const RibbonStyle& style) {
    const size_t count = points.size();
    if (count < 2) return;
    thread_local std::vector<Vec3> sections;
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

namespace {

/// Before the quads are batched, a quad's item counts four corners where it will have six indices.
long TrianglesOf(const gpu::DrawCall& call) {
    return call.buffer ? call.indexCount / 3 : call.indexCount / 2;
}

}  // namespace

long DrawQueue::Triangles() const {
    long triangles = 0;
    for (const Item& item : m_Items) triangles += TrianglesOf(item.call);
    return triangles;
}

long DrawQueue::SharedTriangles() const {
    long triangles = 0;
    for (const Item& item : m_Items) triangles += IsShared(item.call) ? TrianglesOf(item.call) : 0;
    return triangles;
}

bool DrawQueue::HasOpaque() const {
    return std::ranges::any_of(m_Items, [](const Item& item) { return IsOpaque(item.call); });
}

bool DrawQueue::OpaqueKeepsDepth() const {
    return std::ranges::all_of(m_Items,
                               [](const Item& item) { return !IsOpaque(item.call) || item.call.material->depthTest; });
}

void DrawQueue::Sort(bool sharedFirst) {
    // Each item's place is worked out once, rather than at every comparison; its index keeps equal ones in the order
    // they were added.
    thread_local std::vector<SortKey> keys;
    keys.clear();
    keys.reserve(m_Items.size());
    for (uint32_t index = 0; index < m_Items.size(); ++index) {
        const Item& item = m_Items[index];
        const Material& material = *item.call.material;
        const auto identity = reinterpret_cast<uintptr_t>(&material);
        // No depth is far from every other, so that the order stays one.
        const float depth = std::isnan(item.depth) ? 0 : item.depth;
        if (IsOpaque(item.call)) {
            keys.push_back(
                KeyOf(0, sharedFirst && !item.shared ? 1 : 0, item.picture ? 1 : 0, 0, identity, depth, index));
        } else if (material.blend == Blend::Additive) {
            // Added light looks the same in any order, so it comes last and is grouped by material.
            keys.push_back(KeyOf(1, item.order, material.queue, 1, identity, item.call.buffer ? 0.0f : 1.0f, index));
        } else {
            keys.push_back(KeyOf(1, item.order, material.queue, 0, uintptr_t{0}, -depth, index));
        }
    }
    std::ranges::sort(keys);
    const auto indexOf = [](const SortKey& key) { return static_cast<uint32_t>(key.words[3]); };
    const auto inPlace = [&] {
        for (uint32_t index = 0; index < keys.size(); ++index)
            if (indexOf(keys[index]) != index) return false;
        return true;
    };
    if (inPlace()) return;
    std::vector<Item> sorted;
    TakeSpare(sorted);
    sorted.reserve(m_Items.size());
    for (const SortKey& key : keys) sorted.push_back(std::move(m_Items[indexOf(key)]));
    std::swap(m_Items, sorted);
    GiveSpare(sorted);
}

void DrawQueue::BatchQuads(std::span<const Rect> bands, const Rect& area) {
    if (m_Quads.empty()) return;
    if (m_QuadBuffer < 0) m_QuadBuffer = TakeQuadBuffer();
    gpu::Buffer& buffer = TheQuadBuffers().buffers[m_QuadBuffer];
    thread_local std::vector<uint32_t> indices;
    indices.clear();
    indices.reserve(m_Quads.size() / 4 * 6);
    std::vector<Item> batched;
    TakeSpare(batched);
    batched.reserve(m_Items.size());
    for (const Item& item : m_Items) {
        if (item.call.buffer) {
            batched.push_back(item);
            continue;
        }
        const bool continues = !batched.empty() && batched.back().call.buffer == &buffer &&
                               batched.back().call.material == item.call.material &&
                               batched.back().order == item.order && batched.back().picture == item.picture;
        if (!continues) {
            const gpu::DrawCall call{.material = item.call.material,
                                     .buffer = &buffer,
                                     .firstIndex = static_cast<int>(indices.size()),
                                     .source = item.call.source};
            batched.push_back(
                {call, item.order, 0, KeptLayers::Keeps(call), item.bounds, {}, false, item.shared, item.picture});
        } else if (Maybe<Bounds>& bounds = batched.back().bounds; bounds && item.bounds) {
            bounds->Include(*item.bounds);
        } else {
            bounds = {};
        }
        const size_t quads = item.call.indexCount / 4, at = indices.size();
        indices.resize(at + quads * kIndicesPerQuad);
        uint32_t* six = indices.data() + at;
        for (uint32_t first = item.call.firstIndex, end = first + quads * 4; first < end; first += 4, six += 6) {
            six[0] = six[3] = first;
            six[1] = first + 1;
            six[2] = six[4] = first + 2;
            six[5] = first + 3;
        }
        batched.back().call.indexCount += static_cast<int>(quads) * kIndicesPerQuad;
    }
    std::swap(m_Items, batched);
    GiveSpare(batched);
    if (bands.size() > 1) SplitIntoBands(indices, bands, area);
    buffer.Upload(m_Quads, indices);
}

void DrawQueue::Draw(gpu::Pass& pass, std::span<const DrawList* const> lists,
                     const std::function<void()>& behindOpaque) {
    Prepare(pass, lists);
    Play(pass, behindOpaque);
}

void DrawQueue::Prepare(gpu::Pass& pass, std::span<const DrawList* const> lists, int bands) {
    if (!m_BeforeDrawing.empty()) {
        const DrawPhases::Scope timed(DrawPhases::Phase::Pictures);
        for (const auto& work : m_BeforeDrawing) work(pass);
        pass.Resume();
        // The workers wait for what this context has asked for so far, such as pictures painted just now, so the
        // renderer starts on it while the rest is prepared.
        if (bands > 1) gpu::Context::Flush();
    }
    const bool banded = bands > 1;
    for (Item& item : m_Items) item.shared = IsShared(item.call);
    // Opaque things that leave their depth look the same in any order but where two meet at one depth, so those that
    // bands may share go first, drawn in bands or not, so that both draw the same pixels there.
    Sort(OpaqueKeepsDepth());
    const Rect& area = pass.GetTarget().area;
    m_Bands.clear();
    if (banded && std::ranges::any_of(m_Items, &Item::shared)) {
        MeasurePixels(area);
        ChooseBands(area, bands);
    }
    BatchQuads(m_Bands, area);
    // Where an item lands matters only to the bands it may be played into, and a queue prepared for none, such as a
    // backdrop, may be played into each band of another.
    if (m_Bands.empty()) {
        for (Item& item : m_Items) item.pixels = kEverywhere;
    } else {
        MeasurePixels(area);
    }
    m_Lists.assign(lists.begin(), lists.end());
    m_Steps.clear();
    size_t item = 0;
    for (; item < m_Items.size() && IsOpaque(m_Items[item].call); ++item)
        m_Steps.push_back({Step::kItem, static_cast<int>(item)});
    m_Steps.push_back({Step::kBehindOpaque});
    if (!m_Borders.empty()) {
        gpu::Pass::ReadyOutline();
        m_Steps.push_back({Step::kBorders});
    }
    const auto planUpTo = [&](size_t end) {
        while (item < end) item = PlanRun(pass, item, end);
    };
    for (size_t list = 0; list < m_Lists.size(); ++list) {
        const int order = m_Lists[list]->order;
        size_t end = item;
        while (end < m_Items.size() && m_Items[end].order < order) ++end;
        planUpTo(end);
        gpu::Pass::Ready(*m_Lists[list]);
        m_Steps.push_back({Step::kList, static_cast<int>(list)});
    }
    planUpTo(m_Items.size());
    // What readies a call depends on its material alone, and the order puts equal materials together.
    const Material* readied = nullptr;
    for (const Item& each : m_Items) {
        if (each.call.material != readied) gpu::Pass::Ready(each.call);
        readied = each.call.material;
    }
    m_SharedSteps = 0;
    while (m_SharedSteps < m_Steps.size() && m_Steps[m_SharedSteps].kind == Step::kItem &&
           m_Items[m_Steps[m_SharedSteps].first].shared)
        ++m_SharedSteps;
    if (m_SharedSteps == 0) m_Bands.clear();
}

void DrawQueue::MeasurePixels(const Rect& area) {
    for (Item& item : m_Items) {
        if (!item.ownBand)
            item.pixels = item.bounds ? PixelsOf(Corners(*item.bounds), m_View.viewProjection, area) : kEverywhere;
    }
}

void DrawQueue::ChooseBands(const Rect& area, int count) {
    // What a band costs its thread: the vertices and triangles of each item that reaches it, and a little for the call.
    constexpr double kTrianglesACall = 10;
    const int left = math::FloorToInt(area.x), right = math::CeilToInt(area.XMax());
    const int bottom = math::FloorToInt(area.y), top = math::CeilToInt(area.YMax());
    const int firstTile = left / kTilePixels, tiles = (right + kTilePixels - 1) / kTilePixels - firstTile;
    if (tiles < 2) return;
    std::vector<double> cost(tiles);
    for (const Item& item : m_Items) {
        if (!item.shared) continue;
        const auto triangles = static_cast<double>(TrianglesOf(item.call));
        const int from = std::max(0, math::FloorToInt(item.pixels.x) / kTilePixels - firstTile);
        const int to = std::min(tiles - 1, math::FloorToInt(item.pixels.XMax()) / kTilePixels - firstTile);
        // What reaches every band costs each the same, and what reaches none costs none.
        if (to < from || (from == 0 && to == tiles - 1)) continue;
        for (int tile = from; tile <= to; ++tile) cost[tile] += triangles + kTrianglesACall;
    }
    double total = 0;
    for (const double each : cost) total += each;
    count = std::min(count, tiles);
    int tile = 0;
    double sum = 0;
    for (int band = 0; band < count; ++band) {
        const int begin = tile;
        // Each band takes at least one column and leaves one for each band after it.
        const double due = total * (band + 1) / count;
        do {
            sum += cost[tile++];
        } while (tile < tiles - (count - band - 1) && (sum < due || band == count - 1));
        const int from = std::max(left, (firstTile + begin) * kTilePixels);
        const int to = std::min(right, (firstTile + tile) * kTilePixels);
        m_Bands.push_back(Rect(static_cast<float>(from), static_cast<float>(bottom), static_cast<float>(to - from),
                               static_cast<float>(top - bottom)));
    }
}

void DrawQueue::SplitIntoBands(std::vector<uint32_t>& indices, std::span<const Rect> bands, const Rect& area) {
    const gpu::Buffer& buffer = TheQuadBuffers().buffers[m_QuadBuffer];
    std::vector<Item> split;
    TakeSpare(split);
    split.reserve(m_Items.size());
    thread_local std::vector<Rect> quadPixels;
    for (Item& item : m_Items) {
        const int quads = item.call.indexCount / kIndicesPerQuad;
        if (item.call.buffer != &buffer || item.kept || !item.shared || quads < kLeastSplitQuads) {
            split.push_back(std::move(item));
            continue;
        }
        quadPixels.clear();
        for (int quad = 0; quad < quads; ++quad) {
            const Vertex* corners = &m_Quads.at(indices.at(item.call.firstIndex + quad * kIndicesPerQuad));
            const std::array points{corners[0].position, corners[1].position, corners[2].position, corners[3].position};
            quadPixels.push_back(PixelsOf(points, m_View.viewProjection, area));
        }
        for (const Rect& band : bands) {
            Item part = item;
            part.call.firstIndex = static_cast<int>(indices.size());
            part.call.indexCount = 0;
            part.pixels = band;
            part.ownBand = true;
            for (int quad = 0; quad < quads; ++quad) {
                if (!quadPixels[quad].Overlaps(band)) continue;
                std::array<uint32_t, kIndicesPerQuad> six;
                std::copy_n(indices.begin() + item.call.firstIndex + quad * kIndicesPerQuad, kIndicesPerQuad,
                            six.begin());
                indices.insert(indices.end(), six.begin(), six.end());
                part.call.indexCount += kIndicesPerQuad;
            }
            if (part.call.indexCount > 0) split.push_back(std::move(part));
        }
    }
    std::swap(m_Items, split);
    GiveSpare(split);
}

size_t DrawQueue::PlanRun(const gpu::Pass& pass, size_t item, size_t end) {
    if (!m_Items[item].kept) {
        m_Steps.push_back({Step::kItem, static_cast<int>(item)});
        return item + 1;
    }
    static auto& run = *new std::vector<gpu::DrawCall>;
    run.clear();
    const size_t first = item;
    const bool behind = m_Items[item].call.material->behind;
    for (; item < end && m_Items[item].kept && m_Items[item].call.material->behind == behind; ++item)
        run.push_back(m_Items[item].call);
    const int painted = KeptLayers::Drawn();
    RenderTexture* picture = KeptLayers::Prepare(pass, run);
    m_Steps.push_back({picture ? Step::kPicture : Step::kItems, static_cast<int>(first), static_cast<int>(item),
                       picture, behind, KeptLayers::Drawn() != painted});
    return item;
}

void DrawQueue::DrawItem(gpu::Pass& pass, int index) const {
    const Item& item = m_Items[index];
    const Rect& band = pass.GetTarget().band;
    if (band.width > 0 && !item.pixels.Overlaps(band)) return;
    pass.Draw(item.call);
}

void DrawQueue::Play(gpu::Pass& pass, const std::function<void()>& behindOpaque) const {
    PlaySteps(pass, behindOpaque, 0, m_Steps.size());
}

void DrawQueue::PlayShared(gpu::Pass& pass) const {
    PlaySteps(pass, {}, 0, m_SharedSteps);
}

void DrawQueue::PlayFarLayers(gpu::Pass& pass) const {
    const auto [first, end] = FarLayerSteps();
    PlaySteps(pass, {}, first, end);
}

void DrawQueue::PlayRest(gpu::Pass& pass, const std::function<void()>& behindOpaque, bool farLayersDrawn) const {
    const auto [first, end] = farLayersDrawn ? FarLayerSteps() : std::pair<size_t, size_t>{};
    if (first == end) return PlaySteps(pass, behindOpaque, m_SharedSteps, m_Steps.size());
    PlaySteps(pass, behindOpaque, m_SharedSteps, first);
    PlaySteps(pass, behindOpaque, end, m_Steps.size());
}

void DrawQueue::PlaySteps(gpu::Pass& pass, const std::function<void()>& behindOpaque, size_t first, size_t end) const {
    for (size_t index = first; index < end; ++index) {
        const Step& step = m_Steps[index];
        switch (step.kind) {
            case Step::kItem: DrawItem(pass, step.first); break;
            case Step::kItems:
                for (int item = step.first; item < step.end; ++item) DrawItem(pass, item);
                break;
            case Step::kPicture: KeptLayers::Lay(pass, *step.picture, step.behind); break;
            case Step::kBehindOpaque:
                if (behindOpaque) {
                    behindOpaque();
                    pass.Resume();
                }
                break;
            case Step::kBorders:
                for (const Border& border : m_Borders) pass.DrawOutline(border.calls, border.color, border.width);
                break;
            case Step::kList: pass.Draw(*m_Lists[step.first]); break;
        }
    }
}

std::pair<size_t, size_t> DrawQueue::FarLayerSteps() const {
    size_t first = 0;
    while (first < m_Steps.size() && m_Steps[first].kind != Step::kBehindOpaque) ++first;
    if (first == m_Steps.size() || !m_Borders.empty()) return {0, 0};
    size_t end = ++first;
    // A picture painted just now would be waited for as soon as it is laid, with nothing set up meanwhile.
    if (std::any_of(m_Steps.begin() + static_cast<std::ptrdiff_t>(first), m_Steps.end(),
                    [](const Step& step) { return step.kind == Step::kPicture && step.behind && step.fresh; }))
        return {0, 0};
    const auto behind = [&](const Step& step) {
        switch (step.kind) {
            case Step::kItem: return m_Items[step.first].call.material->behind;
            case Step::kItems:
            case Step::kPicture: return step.behind;
            default: return false;
        }
    };
    while (end < m_Steps.size() && behind(m_Steps[end])) ++end;
    return {first, end};
}

void DrawQueue::PlayLayersFirst(gpu::Pass& pass) const {
    const auto [first, end] = FarLayerSteps();
    PlaySteps(pass, {}, first, end);
    gpu::Context::Flush();
    PlaySteps(pass, {}, 0, first);
    PlaySteps(pass, {}, end, m_Steps.size());
}

}  // namespace engine
