#include "platform/render/model/FacingSets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include "platform/base/FrameTally.h"
#include "platform/render/gpu/Buffer.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace engine {
namespace {

/// The least distances of the eyes of each set, in radii of the mesh from its middle: an eye farther off sees less of
/// the triangles that face away, as it sees each of them at almost the same angle. A nearer eye is given every
/// triangle.
constexpr std::array kLeastDistances{8.0f, 32.0f};
/// Added to each cell's reach, so that a triangle seen almost edge on, whose facing the renderer's rounding may turn
/// either way, is always kept.
constexpr float kMarginDegrees = 2;
/// A triangle whose sides' cross product is shorter than this share of their lengths' product has no facing to
/// trust, and is always kept.
constexpr float kLeastSine = 1e-4f;

/// A cell of the cube round the mesh, as a cone of directions: its middle, and the cosine and sine of the angle from
/// there to its farthest corner, with the margin.
struct Cone {
    Vec3 axis;
    float cosine = 1, sine = 0;
};

Vec3 OnFace(int face, float s, float t) {
    Vec3 point;
    point[face / 2] = face % 2 == 0 ? 1.0f : -1.0f;
    point[(face / 2 + 1) % 3] = s;
    point[(face / 2 + 2) % 3] = t;
    return point.Normalized();
}

template <int kAcross>
std::array<Cone, 6 * kAcross * kAcross> MakeCones() {
    std::array<Cone, 6 * kAcross * kAcross> cones;
    const auto at = [](int i) { return -1 + 2.0f * static_cast<float>(i) / kAcross; };
    for (int face = 0; face < 6; ++face) {
        for (int j = 0; j < kAcross; ++j) {
            for (int i = 0; i < kAcross; ++i) {
                Cone& cone = cones.at((face * kAcross + j) * kAcross + i);
                cone.axis = OnFace(face, (at(i) + at(i + 1)) / 2, (at(j) + at(j + 1)) / 2);
                float widest = 0;
                for (const auto& [s, t] :
                     {std::pair(i, j), std::pair(i + 1, j), std::pair(i, j + 1), std::pair(i + 1, j + 1)}) {
                    const float cosine = std::clamp(Vec3::Dot(cone.axis, OnFace(face, at(s), at(t))), -1.0f, 1.0f);
                    widest = std::max(widest, std::acos(cosine));
                }
                const float reach = std::min(widest + kMarginDegrees * math::kDegToRad, math::kPi / 2);
                cone.cosine = std::cos(reach);
                cone.sine = std::sin(reach);
            }
        }
    }
    return cones;
}

/// The cell of the cube that holds a direction of length 1.
template <int kAcross>
int CellOf(Vec3 direction) {
    int axis = 0;
    for (int i = 1; i < 3; ++i) {
        if (std::abs(direction[i]) > std::abs(direction[axis])) axis = i;
    }
    const float along = std::abs(direction[axis]);
    const int face = axis * 2 + (direction[axis] < 0 ? 1 : 0);
    const auto index = [&](float coordinate) {
        return std::clamp(static_cast<int>(std::floor((coordinate / along + 1) / 2 * kAcross)), 0, kAcross - 1);
    };
    return (face * kAcross + index(direction[(axis + 2) % 3])) * kAcross + index(direction[(axis + 1) % 3]);
}

FacingSets::Totals g_Alive;
/// Guards g_Alive and Everyone(): the content builder makes and drops models on all its cores at once. The sets of one
/// mesh are only touched by the thread that draws it.
std::mutex g_AliveLock;

std::vector<FacingSets*>& Everyone() {
    static auto& everyone = *new std::vector<FacingSets*>;
    return everyone;
}

}  // namespace

void FacingSets::LetGoOfUnused() {
    static double sweptAt = 0;
    const double now = Time::UnscaledNow();
    const std::scoped_lock lock(g_AliveLock);
    if (g_Alive.sets == 0 || now - sweptAt < 1) return;
    sweptAt = now;
    for (FacingSets* sets : Everyone()) sets->Forget(now - kForgetSeconds);
}

const PhaseWork kLetGo{Phase::Layout, &FacingSets::LetGoOfUnused};

void FacingSets::Forget(double before) {
    if (!std::ranges::any_of(m_Sets, [&](const auto& entry) { return entry.second.usedAt < before; })) return;
    std::vector<uint32_t> kept;
    for (auto entry = m_Sets.begin(); entry != m_Sets.end();) {
        Set& set = entry->second;
        if (set.usedAt < before) {
            --g_Alive.sets;
            g_Alive.bytes -= static_cast<size_t>(set.indexCount) * sizeof(uint32_t);
            entry = m_Sets.erase(entry);
            continue;
        }
        const auto first = m_Indices.begin() + set.firstIndex;
        set.firstIndex = static_cast<int>(kept.size());
        kept.insert(kept.end(), first, first + set.indexCount);
        ++entry;
    }
    m_Indices = std::move(kept);
    m_IndicesOnCard = 0;
    // Storage much larger than what is left is made again, smaller.
    if (m_Indices.size() * 2 < m_IndexRoom) m_IndexRoom = 0;
    if (m_Sets.empty()) m_Buffer.reset();
}

FacingSets::Totals FacingSets::Alive() {
    const std::scoped_lock lock(g_AliveLock);
    return g_Alive;
}

size_t& FacingSets::MostBytes() {
    // Twice what 300 frames of panning over the map at its nearest zoom make; as much again is uploaded.
    static size_t most = 16u << 20;
    return most;
}

FacingSets::FacingSets(Shared<Mesh> mesh) : m_Mesh(std::move(mesh)) {
    const std::span<const Vertex> vertices = m_Mesh->Vertices();
    const std::span<const uint32_t> indices = m_Mesh->Indices();
    const Bounds& box = m_Mesh->LocalBounds();
    m_Middle = box.center;
    for (const Vertex& vertex : vertices) m_Radius = std::max(m_Radius, Vec3::Distance(vertex.position, m_Middle));
    m_Planes.reserve(indices.size() / 3);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                   c = vertices[indices[i + 2]].position;
        // Corners that run clockwise seen from the front, in a left-handed space.
        const Vec3 cross = Vec3::Cross(b - a, c - a);
        const float length = cross.Length();
        Plane& plane = m_Planes.emplace_back();
        if (length <= kLeastSine * (b - a).Length() * (c - a).Length() || length == 0 || m_Radius <= 0) continue;
        plane.normal = cross / length;
        plane.offset = Vec3::Dot(plane.normal, m_Middle - a) / m_Radius;
    }
    const std::scoped_lock lock(g_AliveLock);
    ++g_Alive.meshes;
    g_Alive.bytes += m_Planes.size() * sizeof(Plane);
    Everyone().push_back(this);
}

FacingSets::~FacingSets() {
    const std::scoped_lock lock(g_AliveLock);
    std::erase(Everyone(), this);
    --g_Alive.meshes;
    g_Alive.sets -= static_cast<int>(m_Sets.size());
    g_Alive.bytes -= m_Planes.size() * sizeof(Plane) + m_Indices.size() * sizeof(uint32_t);
}

bool& FacingSets::Enabled() {
    static bool enabled = true;
    return enabled;
}

FacingSets::Part FacingSets::Whole() const {
    return {&m_Mesh->Uploaded(), 0, m_Mesh->TriangleCount() * 3};
}

FacingSets::Part FacingSets::SeenFrom(Vec3 eye) {
    const Vec3 away = eye - m_Middle;
    const float distance = away.Length();
    if (!Enabled() || !(distance >= kLeastDistances.front() * m_Radius) || m_Radius <= 0) return Whole();
    const int reach = distance >= kLeastDistances.back() * m_Radius ? 1 : 0;
    return InCell(CellOf<kCellsAcross>(away / distance), reach);
}

FacingSets::Part FacingSets::SeenAlong(Vec3 towardsEye) {
    const float length = towardsEye.Length();
    if (!Enabled() || !(length > 0) || m_Radius <= 0) return Whole();
    return InCell(CellOf<kCellsAcross>(towardsEye / length), static_cast<int>(kLeastDistances.size()) - 1);
}

FacingSets::Part FacingSets::SeenBy(Vec3 eye, bool orthographic, const Mat4& transform) {
    if (!Enabled()) return Whole();
    const Mat4 toLocal = transform.Inverse();
    return SeenByLocal(orthographic ? toLocal.TransformVector(eye) : toLocal.TransformPoint(eye), orthographic);
}

FacingSets::Part FacingSets::InCell(int cell, int reach) {
    const int key = cell * static_cast<int>(kLeastDistances.size()) + reach;
    auto set = m_Sets.find(key);
    if (set == m_Sets.end()) {
        if (Alive().bytes >= MostBytes()) return Whole();
        set = m_Sets.emplace(key, Make(cell, reach)).first;
    }
    set->second.usedAt = Time::UnscaledNow();
    if (set->second.indexCount == m_Mesh->TriangleCount() * 3) return Whole();
    return {&Uploaded(), set->second.firstIndex, set->second.indexCount};
}

FacingSets::Set FacingSets::Make(int cell, int reach) {
    const FrameTally::Scope timed("facing set made");
    static const auto kCones = MakeCones<kCellsAcross>();
    const Cone& cone = kCones.at(cell);
    const float least = kLeastDistances.at(reach);
    const std::span<const uint32_t> indices = m_Mesh->Indices();
    Set set{.firstIndex = static_cast<int>(m_Indices.size())};
    for (size_t i = 0; i < m_Planes.size(); ++i) {
        const Plane& plane = m_Planes[i];
        // The most that the direction to any eye of the cell leans towards the front, and whether such an eye,
        // however far off but at least the least distance away, is in front of the triangle's plane.
        const float along = Vec3::Dot(plane.normal, cone.axis);
        const float most =
            along >= cone.cosine ? 1 : along * cone.cosine + std::sqrt(std::max(0.0f, 1 - along * along)) * cone.sine;
        const bool seen = plane.normal == Vec3() || most > 0 || plane.offset + least * most > 0;
        if (seen) m_Indices.insert(m_Indices.end(), {indices[i * 3], indices[i * 3 + 1], indices[i * 3 + 2]});
    }
    set.indexCount = static_cast<int>(m_Indices.size()) - set.firstIndex;
    {
        const std::scoped_lock lock(g_AliveLock);
        ++g_Alive.sets;
        g_Alive.bytes += static_cast<size_t>(set.indexCount) * sizeof(uint32_t);
    }
    return set;
}

const gpu::Buffer& FacingSets::Uploaded() {
    if (!m_Buffer) {
        m_Buffer = std::make_unique<gpu::Buffer>();
        m_Buffer->Upload(m_Mesh->Vertices(), {});
        m_IndicesOnCard = m_IndexRoom = 0;
    }
    if (m_IndicesOnCard == m_Indices.size()) return *m_Buffer;
    if (m_Indices.size() > m_IndexRoom) {
        m_IndexRoom = m_Indices.size() + m_Indices.size() / 2;
        m_Buffer->UploadIndices(m_Indices, m_IndexRoom);
    } else {
        m_Buffer->WriteIndices(m_IndicesOnCard, std::span(m_Indices).subspan(m_IndicesOnCard));
    }
    m_IndicesOnCard = m_Indices.size();
    return *m_Buffer;
}

}  // namespace engine
