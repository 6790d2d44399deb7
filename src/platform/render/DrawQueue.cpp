#include "platform/render/DrawQueue.h"

#include <array>
#include <bit>
#include <cmath>
#include <deque>
#include <tuple>
#include <utility>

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

/// Quads of several things drawn as one call belong to none of them, so that the DrawTimer does not give the whole
/// call to whichever came first.
void JoinSource(gpu::DrawCall& call, const Object* source) {
    if (call.source != source) call.source = nullptr;
}

/// What several contexts may draw at once: opaque things that leave their depth, so that their order does not
/// matter, and bind no texture.
bool IsShared(const gpu::DrawCall& call) {
    return IsOpaque(call) && call.material->depthTest && !call.material->behind && !gpu::Pass::BindsTextures(call);
}

/// A fact about a call that depends on its material alone (such as IsShared, or whether it binds a texture, which is
/// looked up among its shader's programs), worked out once for a run of calls of one material: a queue holds some
/// thousands of calls, most of them next to others of their material.
template <bool (*Fact)(const gpu::DrawCall&)>
class ByMaterial {
public:
    bool operator()(const gpu::DrawCall& call) {
        if (call.material != m_Material) {
            m_Material = call.material;
            m_Value = Fact(call);
        }
        return m_Value;
    }

private:
    const Material* m_Material = nullptr;
    bool m_Value = false;
};

using SharedByMaterial = ByMaterial<IsShared>;
using TexturedByMaterial = ByMaterial<&gpu::Pass::BindsTextures>;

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

/// The indices of the keys, each the low half of its last word, in the order of the keys. The first three words of a
/// queue's keys take few values (a group, an order, a material's), so each such value is given its rank among them,
/// and the keys are sorted by the rank and the depth, the high half of the last word, as one number, by its bytes:
/// the same order, in a few passes over the keys where comparing whole keys took some 12 a key (sorting some 3,000
/// keys was most of preparing a map's queue).
void SortedOrder(std::span<const SortKey> keys, std::vector<uint32_t>& order) {
    using Prefix = std::array<uint64_t, 3>;
    constexpr size_t kSlots = 512, kMostPrefixes = kSlots / 2;
    thread_local std::vector<Prefix> prefixes;
    thread_local std::vector<uint32_t> prefixOf;
    thread_local std::array<int16_t, kSlots> slots;
    prefixes.clear();
    prefixOf.clear();
    slots.fill(-1);
    const auto prefix = [](const SortKey& key) { return Prefix{key.words[0], key.words[1], key.words[2]}; };
    for (size_t i = 0; i < keys.size(); ++i) {
        const Prefix wanted = prefix(keys[i]);
        if (i > 0 && prefixes[prefixOf.back()] == wanted) {
            prefixOf.push_back(prefixOf.back());
            continue;
        }
        uint64_t hash = (wanted[0] * 0x9E3779B97F4A7C15u) ^ (wanted[1] * 0xC2B2AE3D27D4EB4Fu) ^ wanted[2];
        hash ^= hash >> 29;
        size_t slot = (hash * 0x165667B19E3779F9u) >> 55;
        while (slots[slot] >= 0 && prefixes[slots[slot]] != wanted) slot = (slot + 1) % kSlots;
        if (slots[slot] < 0) {
            if (prefixes.size() == kMostPrefixes) break;
            slots[slot] = static_cast<int16_t>(prefixes.size());
            prefixes.push_back(wanted);
        }
        prefixOf.push_back(static_cast<uint32_t>(slots[slot]));
    }
    order.clear();
    order.reserve(keys.size());
    if (prefixOf.size() < keys.size()) {
        // Too many kinds of thing to rank them in the table: sorted by all four words.
        thread_local std::vector<SortKey> sorted;
        sorted.assign(keys.begin(), keys.end());
        std::ranges::sort(sorted);
        for (const SortKey& key : sorted) order.push_back(static_cast<uint32_t>(key.words[3]));
        return;
    }
    thread_local std::vector<uint32_t> byPrefix, rank;
    byPrefix.resize(prefixes.size());
    for (uint32_t i = 0; i < byPrefix.size(); ++i) byPrefix[i] = i;
    std::ranges::sort(byPrefix, {}, [](uint32_t i) { return prefixes[i]; });
    rank.resize(prefixes.size());
    for (uint32_t i = 0; i < byPrefix.size(); ++i) rank[byPrefix[i]] = i;
    // Sorted stably by the rank and then the depth, from the lowest byte up, starting from the order of the index.
    thread_local std::vector<uint64_t> major, spare;
    thread_local std::vector<uint32_t> other;
    major.clear();
    for (size_t i = 0; i < keys.size(); ++i)
        major.push_back(static_cast<uint64_t>(rank[prefixOf[i]]) << 32 | keys[i].words[3] >> 32);
    for (uint32_t i = 0; i < keys.size(); ++i) order.push_back(i);
    spare.resize(major.size());
    other.resize(major.size());
    const int bits = 32 + std::bit_width(prefixes.size());
    for (int shift = 0; shift < bits; shift += 8) {
        std::array<uint32_t, 257> counts{};
        for (const uint64_t value : major) ++counts[(value >> shift & 0xff) + 1];
        // A byte that all share moves nothing.
        if (std::ranges::find(counts, static_cast<uint32_t>(major.size())) != counts.end()) continue;
        for (size_t digit = 1; digit < counts.size(); ++digit) counts[digit] += counts[digit - 1];
        for (size_t i = 0; i < major.size(); ++i) {
            const uint32_t at = counts[major[i] >> shift & 0xff]++;
            spare[at] = major[i];
            other[at] = order[i];
        }
        std::swap(major, spare);
        std::swap(order, other);
    }
}

/// Among the layers that cover the screen, a step of this many triangles or more takes this thread long enough to set
/// up that what came before it is handed to the renderer first, to be painted meanwhile.
constexpr long kHandOverTriangles = 2'000;

constexpr int kIndicesPerQuad = 6;
/// The most that a piece of the shared things costs (StepCost) unless smaller ones are asked for: below the triangles
/// that a context sets up before it waits for its turn (gpu::Context::kTrianglesBeforeTurn). A context whose share
/// held more waited there for the whole share of the one before it, and that one for the one before it, a chain
/// through every context in the crowded frames of the map; cut in rounds of smaller pieces, each context waits only
/// for pieces set up beside its own.
constexpr double kLargestPiece = 0.9 * gpu::Context::kTrianglesBeforeTurn;
/// The fewest calls at the end of a shared queue that bind no texture for them to be shared too: a second hand-over
/// in turn costs more than a few calls. Each context's share of them is a scene more for the renderer just before the
/// frame's last pixels; from 200, zoom 2's frames, which wait for those pixels, were shorter in most turns, but zoom
/// 1's, which wait for this thread, longer.
constexpr size_t kLeastSharedTail = 64;
/// The most quads of one call that binds no texture (BatchQuads).
constexpr int kMostSharedQuads = 96;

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
    GiveSpare(m_QuadIndices);
}

DrawQueue::DrawQueue(DrawQueue&& other) noexcept
    : m_View(other.m_View),
      m_Items(std::move(other.m_Items)),
      m_Steps(std::move(other.m_Steps)),
      m_Lists(std::move(other.m_Lists)),
      m_Shares(other.m_Shares),
      m_Tail(other.m_Tail),
      m_QuadBuffer(std::exchange(other.m_QuadBuffer, -1)),
      m_Bounds(other.m_Bounds),
      m_Quads(std::move(other.m_Quads)),
      m_QuadIndices(std::move(other.m_QuadIndices)),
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
                           false,
                           m_Picture});
    } else {
        JoinSource(m_Items.back().call, m_Source);
    }
    m_Items.back().call.indexCount += quads * 4;
    m_Quads.insert(m_Quads.end(), corners.begin(), corners.begin() + quads * 4);
}

void DrawQueue::AddPictureQuad(const Material& material, const std::array<Vertex, 4>& corners) {
    // The quads of every picture are one call, which the DrawTimer names by its material alone rather than by
    // whichever model came first.
    const Object* source = std::exchange(m_Source, nullptr);
    m_Picture = true;
    AddQuad(material, corners);
    m_Picture = false;
    m_Source = source;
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
    SharedByMaterial shared;
    for (const Item& item : m_Items) triangles += shared(item.call) ? TrianglesOf(item.call) : 0;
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
    // Above every address of this process.
    constexpr uintptr_t kUntextured = uintptr_t{1} << 63;
    TexturedByMaterial textured;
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
            // Added light looks the same in any order, so it comes last and is grouped by material, those that bind
            // a texture first: the rest can then end the queue, for the contexts to share (m_Tail), where the address
            // of a textured glow's material would as soon have put it last.
            const uintptr_t grouped = (textured(item.call) ? 0 : kUntextured) | identity;
            keys.push_back(KeyOf(1, item.order, material.queue, 1, grouped, item.call.buffer ? 0.0f : 1.0f, index));
        } else {
            keys.push_back(KeyOf(1, item.order, material.queue, 0, uintptr_t{0}, -depth, index));
        }
    }
    thread_local std::vector<uint32_t> order;
    SortedOrder(keys, order);
    const auto inPlace = [&] {
        for (uint32_t index = 0; index < order.size(); ++index)
            if (order[index] != index) return false;
        return true;
    };
    if (inPlace()) return;
    std::vector<Item> sorted;
    TakeSpare(sorted);
    sorted.reserve(m_Items.size());
    for (const uint32_t index : order) sorted.push_back(std::move(m_Items[index]));
    std::swap(m_Items, sorted);
    GiveSpare(sorted);
}

void DrawQueue::BatchQuads() {
    if (m_Quads.empty()) return;
    if (m_QuadBuffer < 0) m_QuadBuffer = TakeQuadBuffer();
    gpu::Buffer& buffer = TheQuadBuffers().buffers[m_QuadBuffer];
    // Kept until they are sent, as other queues may be prepared meanwhile.
    std::vector<uint32_t>& indices = m_QuadIndices;
    TakeSpare(indices);
    indices.clear();
    indices.reserve(m_Quads.size() / 4 * 6);
    std::vector<Item> batched;
    TakeSpare(batched);
    batched.reserve(m_Items.size());
    // Quads that bind no texture may end the queue, where the contexts share them by whole calls (m_Tail): so that
    // the shares come out about even, such as the flares of the map's models, their calls are kept short.
    TexturedByMaterial textured;
    for (const Item& item : m_Items) {
        if (item.call.buffer) {
            batched.push_back(item);
            continue;
        }
        const bool continues =
            !batched.empty() && batched.back().call.buffer == &buffer &&
            batched.back().call.material == item.call.material && batched.back().order == item.order &&
            batched.back().picture == item.picture &&
            !(!textured(item.call) && batched.back().call.indexCount >= kMostSharedQuads * kIndicesPerQuad);
        if (!continues) {
            const gpu::DrawCall call{.material = item.call.material,
                                     .buffer = &buffer,
                                     .firstIndex = static_cast<int>(indices.size()),
                                     .source = item.call.source};
            batched.push_back({call, item.order, 0, KeptLayers::Keeps(call), item.shared, item.picture});
        } else {
            JoinSource(batched.back().call, item.call.source);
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
}

void DrawQueue::SendQuads() {
    if (m_Quads.empty()) return;
    TheQuadBuffers().buffers[m_QuadBuffer].Upload(m_Quads, m_QuadIndices);
    GiveSpare(m_QuadIndices);
}

void DrawQueue::Arrange() {
    SharedByMaterial sharedByMaterial;
    for (Item& item : m_Items) item.shared = sharedByMaterial(item.call);
    // Opaque things that leave their depth look the same in any order but where two meet at one depth, so those that
    // contexts may share go first, shared or not, so that both draw the same pixels there.
    Sort(OpaqueKeepsDepth());
    BatchQuads();
}

void DrawQueue::Draw(gpu::Pass& pass, std::span<const DrawList* const> lists,
                     const std::function<void()>& behindOpaque) {
    Prepare(pass, lists);
    Play(pass, behindOpaque);
}

void DrawQueue::Prepare(gpu::Pass& pass, std::span<const DrawList* const> lists, int contexts, int painters,
                        const std::function<void()>& meanwhile) {
    // What needs neither GL nor pixels, done while the work before drawing waits for the other contexts, if it does;
    // its state is reached through one pointer, which the function holds without allocating.
    struct Meanwhile {
        DrawQueue& queue;
        const std::function<void()>& then;
        bool arranged = false;
    } state{*this, meanwhile};
    const std::function<void()> whileOthersWork = [&state] {
        if (std::exchange(state.arranged, true)) return;
        {
            const DrawPhases::Scope timed(DrawPhases::Phase::Prepare);
            state.queue.Arrange();
        }
        if (state.then) state.then();
    };
    if (!m_BeforeDrawing.empty()) {
        const DrawPhases::Scope timed(DrawPhases::Phase::Pictures);
        for (const auto& work : m_BeforeDrawing) work(pass, painters, whileOthersWork);
        pass.Resume();
        // So that the renderer paints what this context has asked for so far, such as pictures painted just now,
        // while the rest is prepared. Painted on several contexts, each handed its part over as it was done.
        if (contexts > 1) gpu::Context::Flush();
    }
    if (!state.arranged) Arrange();
    SendQuads();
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
        if (each.call.material != readied) gpu::Pass::Ready(each.call, pass.Lights());
        readied = each.call.material;
    }
    size_t shared = 0;
    while (shared < m_Steps.size() && m_Steps[shared].kind == Step::kItem && m_Items[m_Steps[shared].first].shared)
        ++shared;
    Cut(m_Shares, 0, shared, contexts, PiecesFor(shared, contexts));
    // The last things drawn, such as the glow of many small jets, may be shared too where they bind no texture: the
    // contexts hand them over in turn after the rest, so they keep one context's order.
    // Not the layers at the far plane, which may have been drawn before the shares.
    const size_t lowest = std::max(shared, FarLayerSteps().second);
    size_t tail = m_Steps.size();
    while (tail > lowest && m_Steps[tail - 1].kind == Step::kItem &&
           !gpu::Pass::BindsTextures(m_Items[m_Steps[tail - 1].first].call))
        --tail;
    const int tailContexts = std::clamp(contexts, 1, gpu::Context::kMostContexts);
    const bool sharesTail = tailContexts > 1 && m_Steps.size() - tail >= kLeastSharedTail;
    Cut(m_Tail, sharesTail ? tail : m_Steps.size(), m_Steps.size(), tailContexts, tailContexts);
}

double DrawQueue::StepCost(size_t step) const {
    // What a run costs its context: the vertices and triangles of its items, and a little for each call.
    constexpr double kTrianglesACall = 10;
    return static_cast<double>(TrianglesOf(m_Items[m_Steps[step].first].call)) + kTrianglesACall;
}

int DrawQueue::PiecesFor(size_t steps, int contexts) const {
    contexts = std::clamp(contexts, 1, gpu::Context::kMostContexts);
    if (contexts == 1) return contexts;
    double total = 0;
    for (size_t step = 0; step < steps; ++step) total += StepCost(step);
    // Rounds of one piece a context each, the contexts sharing alike.
    const double round = total / contexts;
    const int rounds = std::clamp(static_cast<int>(std::ceil(round / kLargestPiece)), 1, kMostPieces / contexts);
    return rounds * contexts;
}

void DrawQueue::Cut(Runs& runs, size_t first, size_t end, int contexts, int pieces) {
    runs.contexts = end > first ? std::clamp(contexts, 1, gpu::Context::kMostContexts) : 1;
    runs.count = runs.contexts == 1 ? 1 : std::clamp(pieces, runs.contexts, kMostPieces);
    runs.bounds[0] = first;
    runs.bounds[runs.count] = end;
    if (runs.count == 1) return;
    const auto cost = [&](size_t step) { return StepCost(step); };
    double total = 0;
    for (size_t step = first; step < end; ++step) total += cost(step);
    // The first context draws runs 0, contexts, 2 contexts and so on.
    double sum = 0;
    size_t step = first;
    for (int run = 1; run < runs.count; ++run) {
        const double due = total * run / runs.count;
        while (step < end && sum < due) sum += cost(step++);
        runs.bounds[run] = step;
    }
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
    pass.Draw(m_Items[index].call);
}

void DrawQueue::Play(gpu::Pass& pass, const std::function<void()>& behindOpaque) const {
    PlaySteps(pass, behindOpaque, 0, m_Tail.bounds[0]);
}

void DrawQueue::PlayShare(gpu::Pass& pass, int share) const {
    for (int piece = share; piece < m_Shares.count; piece += m_Shares.contexts) {
        PlayRun(pass, m_Shares, piece);
        if (piece + m_Shares.contexts < m_Shares.count) gpu::Context::HandOver();
    }
}

void DrawQueue::PlayTailShare(gpu::Pass& pass, int share) const {
    PlayRun(pass, m_Tail, share);
}

void DrawQueue::PlayRun(gpu::Pass& pass, const Runs& runs, int run) const {
    long triangles = 0;
    bool turnTaken = false;
    for (size_t step = runs.bounds.at(run); step < runs.bounds.at(run + 1); ++step) {
        const int item = m_Steps[step].first;
        triangles += TrianglesOf(m_Items[item].call);
        if (!turnTaken && triangles > gpu::Context::kTrianglesBeforeTurn) {
            gpu::Context::AwaitTurn();
            turnTaken = true;
        }
        DrawItem(pass, item);
    }
}

void DrawQueue::PlayFarLayers(gpu::Pass& pass) const {
    const auto [first, end] = FarLayerSteps();
    PlayHandingOver(pass, first, end);
}

void DrawQueue::PlayPictures(gpu::Pass& pass) const {
    const auto [first, end] = PictureSteps();
    // Pictures painted for this frame on several textures: the software renderer, at each texture that a draw reads
    // while it is still painting it, would first paint what this context has asked for since the last and wait for
    // it, each page's quads for those of the page before. Once it has painted them all, they are read at once.
    if (end - first > 1 && !m_BeforeDrawing.empty() && gpu::Context::IsSoftware()) gpu::Context::Finish();
    PlaySteps(pass, {}, first, end);
}

void DrawQueue::PlayRest(gpu::Pass& pass, const std::function<void()>& behindOpaque, bool picturesDrawn) const {
    const size_t from = m_Shares.bounds[m_Shares.count], to = m_Tail.bounds[0];
    if (!picturesDrawn) return PlaySteps(pass, behindOpaque, from, to);
    PlayAllButFirst(pass, behindOpaque, from, to, true);
}

void DrawQueue::PlayAllButFirst(gpu::Pass& pass, const std::function<void()>& behindOpaque, size_t from, size_t to,
                                bool picturesOnly) const {
    const auto [pictures, picturesEnd] = PictureSteps();
    const auto [layers, layersEnd] = picturesOnly ? std::pair<size_t, size_t>{} : FarLayerSteps();
    size_t at = from;
    for (const auto [first, end] : {std::pair{pictures, picturesEnd}, std::pair{layers, layersEnd}}) {
        if (first == end || end <= at) continue;
        PlaySteps(pass, behindOpaque, at, std::max(at, first));
        at = end;
    }
    PlaySteps(pass, behindOpaque, at, to);
}

std::pair<size_t, size_t> DrawQueue::PictureSteps() const {
    size_t end = 0;
    while (end < m_Steps.size() && m_Steps[end].kind == Step::kItem) ++end;
    size_t first = end;
    while (first > 0 && m_Items[m_Steps[first - 1].first].picture) --first;
    return {first, end};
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

long DrawQueue::StepTriangles(const Step& step) const {
    switch (step.kind) {
        case Step::kItem: return TrianglesOf(m_Items[step.first].call);
        case Step::kItems: {
            long triangles = 0;
            for (int item = step.first; item < step.end; ++item) triangles += TrianglesOf(m_Items[item].call);
            return triangles;
        }
        default: return 0;
    }
}

void DrawQueue::PlayHandingOver(gpu::Pass& pass, size_t first, size_t end) const {
    bool waiting = false;
    for (size_t index = first; index < end; ++index) {
        if (waiting && StepTriangles(m_Steps[index]) >= kHandOverTriangles) gpu::Context::Flush();
        PlaySteps(pass, {}, index, index + 1);
        waiting = true;
    }
}

void DrawQueue::PlayLayersFirst(gpu::Pass& pass) const {
    PlayPictures(pass);
    PlayFarLayers(pass);
    gpu::Context::Flush();
    PlayAllButFirst(pass, {}, 0, m_Tail.bounds[0]);
}

}  // namespace engine
