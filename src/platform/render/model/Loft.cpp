/*
 * Stretches faces over stacked rings of points and works on the triangle lists that result. Skin
 * has Faces emit four corners and up to two triangles for each quad between neighbouring rings,
 * then closes the ends with flat caps cut by ear clipping. Append copies such a list into another
 * under a transform, and JoinCorners merges the repeated corners once a list is complete.
 * Triangles without area are left out but their corners stay, so a list may hold corners that no
 * triangle names until JoinCorners drops them.
 */
#include "platform/render/model/Loft.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numeric>
#include <string_view>
#include <unordered_map>

#include "platform/render/Noise.h"

namespace engine {
namespace {

/// Bands that bend by less than about 40 degrees are shaded as one surface.
constexpr float kGentleBend = 0.76f;
/// How much flat faces differ in shade, which makes them read as separate plates.
constexpr float kPlating = 0.11f;

// Gives the zero vector rather than dividing by almost nothing, so a face without area adds
// nothing when normals are summed.
Vec3 Direction(Vec3 vector) {
    const float length = vector.Length();
    return length > 1e-12f ? vector / length : Vec3();
}

Vertex Corner(Vec3 position, Vec3 normal, Vec2 uv, const Coat& coat, float shade) {
    const Color color = coat.glows ? coat.color : (coat.color * shade).WithAlpha(coat.color.a);
    return {position, normal, uv, Pixel::From(color), coat.glows ? 1.0f : 0.0f};
}

void AddTriangle(Geometry& geometry, uint32_t a, uint32_t b, uint32_t c) {
    const Vec3 origin = geometry.vertices[a].position;
    const Vec3 area = Vec3::Cross(geometry.vertices[b].position - origin, geometry.vertices[c].position - origin);
    // The cross product's length is twice the area, so this drops triangles whose doubled area is
    // 1e-7 or less, such as those at a ring drawn together to a point.
    if (area.LengthSquared() > 1e-14f) geometry.indices.insert(geometry.indices.end(), {a, b, c});
}

// A corner that bends inwards is no ear, while a straight one may be. Points lying exactly on one
// of the three corners are passed over by value, which skips the corners themselves as well as
// repeated points; any other point inside or on an edge blocks the cut.
bool IsEar(const std::vector<Vec2>& points, const std::vector<uint32_t>& left, std::array<uint32_t, 3> corners) {
    const Vec2 a = points[corners[0]], b = points[corners[1]], c = points[corners[2]];
    if (Vec2::Cross(b - a, c - b) < 0) return false;
    return std::ranges::none_of(left, [&](uint32_t other) {
        const Vec2 p = points[other];
        if (p == a || p == b || p == c) return false;
        return Vec2::Cross(b - a, p - a) >= 0 && Vec2::Cross(c - b, p - b) >= 0 && Vec2::Cross(a - c, p - c) >= 0;
    });
}

/// Cuts a counter-clockwise outline into counter-clockwise triangles.
std::vector<std::array<uint32_t, 3>> Triangulate(const std::vector<Vec2>& points) {
    std::vector<uint32_t> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<uint32_t, 3>> triangles;
    while (left.size() >= 3) {
        const auto cornersAt = [&](size_t i) {
            return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
        };
        // The last corner is taken untested when no other is an ear, so each pass removes one
        // corner and the loop ends even for an outline that crosses itself. A square gives {3, 0,
        // 1}, then {3, 1, 2}.
        size_t ear = 0;
        while (ear + 1 < left.size() && !IsEar(points, left, cornersAt(ear))) ++ear;
        triangles.push_back(cornersAt(ear));
        left.erase(left.begin() + ear);
    }
    return triangles;
}

// The caps get corners of their own because their normals differ from the sides'.
// Counter-clockwise from +X towards +Z faces down in 3D, so a cap that faces up swaps the last two
// corners of each triangle.
void AddCap(Geometry& geometry, const std::vector<Vec3>& ring, const Coat& coat, bool facesUp) {
    const auto first = static_cast<uint32_t>(geometry.vertices.size());
    std::vector<Vec2> outline;
    for (const Vec3 point : ring) {
        outline.push_back(point.XZ());
        geometry.vertices.push_back(
            Corner(point, facesUp ? Vec3::Up() : Vec3::Down(), point.XZ() + Vec2(0.5f, 0.5f), coat, 1));
    }
    for (const auto [a, b, c] : Triangulate(outline)) {
        AddTriangle(geometry, first + a, first + (facesUp ? c : b), first + (facesUp ? b : c));
    }
}

/// The faces of a loft, by band and side.
class Faces {
public:
    // Needs at least one ring, and as many points in every ring as in the first. A single ring
    // makes no bands, and an open loft has one side fewer than points.
    explicit Faces(const Loft& loft)
        : m_Loft(loft),
          m_Points(static_cast<int>(loft.rings.front().points.size())),
          m_Bands(static_cast<int>(loft.rings.size()) - 1),
          m_Sides(loft.closed ? m_Points : m_Points - 1) {}

    void AddAll(Geometry& geometry) const {
        for (int band = 0; band < m_Bands; ++band) {
            for (int side = 0; side < m_Sides; ++side) Add(geometry, band, side);
        }
    }

private:
    Vec3 Point(int ring, int point) const { return m_Loft.rings[ring].points[point % m_Points]; }

    // The cross product of the quad's diagonals still gives a direction when one of its edges has
    // shrunk to a point. Bands past either end, and sides past the edge of an open loft, give
    // zero; a closed loft wraps round.
    Vec3 FaceNormal(int band, int side) const {
        if (m_Loft.closed) side = (side + m_Sides) % m_Sides;
        if (band < 0 || band >= m_Bands || side < 0 || side >= m_Sides) return {};
        return Direction(
            Vec3::Cross(Point(band + 1, side + 1) - Point(band, side), Point(band, side + 1) - Point(band + 1, side)));
    }

    // Averages the two sides that meet at the point, then blends with the band beyond the ring if
    // the bend is gentle: 30 degrees (cosine 0.87) blends, 45 (0.71) keeps a crease. At the first
    // and last ring the neighbour is zero, so the band keeps its own normal.
    Vec3 SmoothNormal(int band, int ring, int point) const {
        const auto across = [&](int which) {
            return Direction(FaceNormal(which, point - 1) + FaceNormal(which, point));
        };
        const Vec3 own = across(band), neighbour = across(ring == band ? band - 1 : band + 1);
        return Vec3::Dot(own, neighbour) > kGentleBend ? Direction(own + neighbour) : own;
    }

    void Add(Geometry& geometry, int band, int side) const {
        const Finish& finish = m_Loft.rings[band + 1].finish;
        const Coat& coat = side % 2 == 0 ? finish.even : finish.odd;
        const float shade = m_Loft.smooth ? 1 : 1 + kPlating * (Scatter(side, band) - 0.5f);
        const auto first = static_cast<uint32_t>(geometry.vertices.size());
        // Corners come out as lower left, lower right, upper left, upper right, at offsets 0 to 3;
        // the triangles below rely on that order to face outwards. If one ring is a point, one of
        // the two triangles is dropped and the other covers the face.
        for (const int ring : {band, band + 1}) {
            for (const int point : {side, side + 1}) {
                const Vec3 normal = m_Loft.smooth ? SmoothNormal(band, ring, point) : FaceNormal(band, side);
                const Vec2 uv{static_cast<float>(point) / m_Sides, static_cast<float>(ring) / m_Bands};
                geometry.vertices.push_back(Corner(Point(ring, point), normal, uv, coat, shade));
            }
        }
        AddTriangle(geometry, first, first + 2, first + 3);
        AddTriangle(geometry, first, first + 3, first + 1);
    }

    const Loft& m_Loft;
    int m_Points;
    int m_Bands;
    int m_Sides;
};

}  // namespace

// Normals go through the cross products of the axes, which keeps them upright to the surface under
// uneven scaling without an inverse: stretching x by 2 turns (1, 1, 0) towards (1, 2, 0).
// Mirroring reverses those products, hence the sign. `other` must not be this geometry, as it is
// read while the lists grow.
void Geometry::Append(const Geometry& other, const Mat4& transform) {
    const Vec3 x = transform.Column(0).XYZ(), y = transform.Column(1).XYZ(), z = transform.Column(2).XYZ();
    const Vec3 normalX = Vec3::Cross(y, z), normalY = Vec3::Cross(z, x), normalZ = Vec3::Cross(x, y);
    const float handedness = math::Sign(Vec3::Dot(x, normalX));
    const auto first = static_cast<uint32_t>(vertices.size());
    for (Vertex vertex : other.vertices) {
        const Vec3 normal = vertex.normal * handedness;
        vertex.position = transform.TransformPoint(vertex.position);
        vertex.normal = Direction(normalX * normal.x + normalY * normal.y + normalZ * normal.z);
        vertices.push_back(vertex);
    }
    for (size_t i = 0; i < other.indices.size(); i += 3) {
        const uint32_t* corners = &other.indices[i];
        // Mirroring turns a triangle's winding round, so its second and third corners trade
        // places.
        const int second = handedness > 0 ? 1 : 2;
        indices.insert(indices.end(), {first + corners[0], first + corners[second], first + corners[3 - second]});
    }
}

void Geometry::JoinCorners() {
    static_assert(sizeof(Vertex) == 40, "corners are compared byte by byte, so a corner has no padding");
    std::unordered_map<std::string_view, uint32_t> seen;
    std::vector<uint32_t> joinedOf(vertices.size());
    std::vector<uint32_t> firsts;
    seen.reserve(vertices.size());
    for (uint32_t& index : indices) {
        // The keys view the vertices in place, so the vertex list must stay untouched until the
        // sorted copy replaces it.
        const std::string_view bytes(reinterpret_cast<const char*>(&vertices.at(index)), sizeof(Vertex));
        const auto [found, added] = seen.try_emplace(bytes, static_cast<uint32_t>(firsts.size()));
        if (added) firsts.push_back(index);
        index = found->second;
    }
    std::vector<uint32_t> order(firsts.size());
    std::iota(order.begin(), order.end(), 0);
    // Ties keep their order of first use. NaN counts as level, since comparing it would break the
    // ordering that sorting needs.
    std::ranges::stable_sort(order, std::greater{}, [&](uint32_t joined) {
        const float up = vertices[firsts[joined]].normal.y;
        return std::isnan(up) ? 0.0f : up;
    });
    std::vector<Vertex> ordered;
    ordered.reserve(order.size());
    for (size_t place = 0; place < order.size(); ++place) {
        // Turns the sorted order inside out: an order of {2, 0, 1} sends corner 2 to place 0, 0 to
        // 1 and 1 to 2.
        joinedOf[order[place]] = static_cast<uint32_t>(place);
        ordered.push_back(vertices[firsts[order[place]]]);
    }
    for (uint32_t& index : indices) index = joinedOf[index];
    vertices = std::move(ordered);
}

Geometry Loft::Skin() const {
    Geometry geometry;
    Faces(*this).AddAll(geometry);
    if (capped) {
        // A single ring is a flat plate that gets only its upper face.
        if (rings.size() > 1) AddCap(geometry, rings.front().points, rings.front().finish.even, false);
        AddCap(geometry, rings.back().points, top, true);
    }
    return geometry;
}

float SignedArea(const std::vector<Vec2>& outline) {
    float twice = 0;
    for (size_t i = 0; i < outline.size(); ++i) twice += Vec2::Cross(outline[i], outline[(i + 1) % outline.size()]);
    return twice / 2;
}

}  // namespace engine
