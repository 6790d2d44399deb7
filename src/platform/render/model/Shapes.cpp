/*
 * Builds the geometry of a model's named shapes from their attributes. MakeShape looks up the
 * builder, which places flat outlines as rings in a Loft and has Skin cover them. Outlines run
 * counter-clockwise in their own two coordinates, which Inset relies on. Rings are stacked along
 * Y; Strut, Hull and the flame are laid along Z afterwards. A ring's finish is meant for the band
 * that leads up to it from the ring before.
 */
#include "platform/render/model/Shapes.h"

#include <algorithm>
#include <map>

#include "platform/render/Noise.h"

namespace engine {
namespace {

using Outline = std::vector<Vec2>;

constexpr int kMaxSides = 128;
// The message in ReadRows spells this limit out, so the two change together.
constexpr size_t kMaxRows = 256;
/// Bevels are a little paler than their faces, as worn edges are.
constexpr float kBevelShade = 1.18f;

/// One entry of a list such as a profile: its numbers and the finish in force.
struct Row {
    std::vector<float> numbers;
    Finish finish;
};

/// Lays a loft down so that it runs along +Z, with its rings' second coordinate pointing down.
Mat4 AlongZ() {
    return Mat4::TRS({}, Quat::Euler(90, 0, 0), Vec3::One());
}

Geometry Transformed(const Geometry& geometry, const Mat4& transform) {
    Geometry result;
    result.Append(geometry, transform);
    return result;
}

// A last word that is no number is a finish, and stays in force for later entries: in "0 1; 1 0
// red; 0 -1" the second and third are red. Blank entries are skipped, but a finish alone fails the
// count.
std::vector<Row> ReadRows(const ShapeSource& source, std::string_view name, size_t minNumbers, size_t maxNumbers) {
    std::vector<Row> rows;
    Finish finish = source.finish;
    for (const std::string_view entry : Tokens(source.attributes.Text(name), ";")) {
        std::vector<std::string_view> tokens = Tokens(entry);
        if (tokens.empty()) continue;
        if (!TryNumber(tokens.back())) {
            finish = source.palette.Parse(tokens.back());
            tokens.pop_back();
        }
        if (tokens.size() < minNumbers || tokens.size() > maxNumbers) {
            throw ParseError("\"" + std::string(entry) + "\" has the wrong count of numbers for " + std::string(name));
        }
        Row& row = rows.emplace_back(Row{{}, finish});
        for (const std::string_view token : tokens) row.numbers.push_back(RequireNumber(token));
        // Numbers left out read as 0, such as the optional fourth of a hull section.
        row.numbers.resize(maxNumbers);
    }
    if (rows.size() < 2 || rows.size() > kMaxRows) throw ParseError(std::string(name) + " needs 2 to 256 entries");
    return rows;
}

Finish ReadFinish(const ShapeSource& source, std::string_view name) {
    return source.attributes.Has(name) ? source.palette.Parse(source.attributes.Text(name)) : source.finish;
}

Finish Paler(Finish finish) {
    for (Coat* coat : {&finish.even, &finish.odd}) coat->color = (coat->color * kBevelShade).WithAlpha(coat->color.a);
    return finish;
}

/// A full circle starts half a side on, so that four sides make an upright square.
Outline Circle(int sides, float arc = 360) {
    const bool full = arc >= 360;
    Outline circle;
    // An open arc needs a point more than it has sides, to hold both ends: 180 degrees in 6 sides
    // gives 7 points, 30 degrees apart.
    for (int i = 0; i < (full ? sides : sides + 1); ++i) {
        const float angle = (static_cast<float>(i) + (full ? 0.5f : 0)) * arc / sides * math::kDegToRad;
        circle.emplace_back(std::cos(angle), std::sin(angle));
    }
    return circle;
}

// The chamfer is the length cut from each side at a corner; beyond either half size the points
// would cross.
Outline Rectangle(Vec2 half, float chamfer = 0) {
    const float x = half.x, z = half.y, c = chamfer;
    if (c <= 0) return {{x, -z}, {x, z}, {-x, z}, {-x, -z}};
    return {{x, c - z}, {x, z - c}, {x - c, z}, {c - x, z}, {-x, z - c}, {-x, c - z}, {c - x, -z}, {x - c, -z}};
}

// Moves each corner so that both edges beside it shift inward by the distance. Inward is to the
// left of the way the outline runs, so a clockwise one would grow. At a square corner the dot
// product is 0 and the point moves by the distance along both edges; the floor of 0.3 keeps a
// sharp corner from shooting far in.
Outline Inset(const Outline& outline, float distance) {
    Outline inset;
    for (size_t i = 0, count = outline.size(); i < count; ++i) {
        const Vec2 in = (outline[i] - outline[(i + count - 1) % count]).Normalized();
        const Vec2 out = (outline[(i + 1) % count] - outline[i]).Normalized();
        const Vec2 inward = Vec2(-in.y - out.y, in.x + out.x) / std::max(1 + Vec2::Dot(in, out), 0.3f);
        inset.push_back(outline[i] + inward * distance);
    }
    return inset;
}

Loft::Ring RingAt(const Outline& outline, float y, const Finish& finish, Vec2 scale = Vec2::One(), Vec2 shift = {}) {
    Loft::Ring ring{{}, finish};
    for (const Vec2 point : outline)
        ring.points.emplace_back(point.x * scale.x + shift.x, y, point.y * scale.y + shift.y);
    return ring;
}

/// An outline raised to a solid, which is what boxes and extrusions are.
Geometry Prism(const ShapeSource& source, const Outline& outline, float height, float bevel) {
    const Vec2 taper = source.attributes.Pair("taper", Vec2::One()), shear = source.attributes.Pair("shear", {});
    const Finish side = ReadFinish(source, "edge");
    Loft loft{.capped = true, .top = ReadFinish(source, "top").even};
    // Taper and shear grow with height: with a taper of 0.5, a ring half way up is scaled by 0.75.
    // A height of 0 counts as the bottom, to avoid dividing by it.
    const auto add = [&](const Outline& points, float rise, const Finish& finish) {
        const float t = height > 0 ? rise / height : 0;
        loft.rings.push_back(RingAt(points, rise - height / 2, finish, Vec2::Lerp(Vec2::One(), taper, t), shear * t));
    };
    if (bevel > 0) {
        const Outline inset = Inset(outline, bevel);
        // At most half the height, or the two middle rings would pass each other: a bevel of 0.3
        // on a height of 0.4 rises 0.2.
        const float rise = std::min(bevel, height / 2);
        add(inset, 0, source.finish);
        add(outline, rise, source.finish);
        add(outline, height - rise, side);
        add(inset, height, Paler(source.finish));
    } else {
        add(outline, 0, source.finish);
        add(outline, height, side);
    }
    return loft.Skin();
}

/// Turns rows of radius and height about Y.
Loft Turn(const ShapeSource& source, const std::vector<Row>& profile, int defaultSides = 12, bool smooth = false) {
    const int sides = source.attributes.Count("sides", defaultSides, 3, kMaxSides);
    const float arc = math::Clamp(source.attributes.Number("arc", 360), 1, 360);
    const Outline circle = Circle(sides, arc);
    // More than 12 sides are smoothed unless the attribute says otherwise. No caps are asked for,
    // so a profile closes its own ends by starting and finishing at radius 0, as Cylinder's does.
    Loft loft{.closed = arc >= 360, .smooth = source.attributes.Flag("smooth", smooth || sides > 12)};
    for (const Row& row : profile) {
        loft.rings.push_back(RingAt(circle, row.numbers[1], row.finish, Vec2::One() * row.numbers[0]));
    }
    return loft;
}

Geometry Box(const ShapeSource& source) {
    const Vec3 size = source.attributes.Triple("size", Vec3::One());
    // The chamfer is twice the bevel, so this limit keeps it within 0.48 of the shorter side, just
    // under the half at which corners would meet.
    const float bevel = std::min(source.attributes.Number("bevel", 0), std::min(size.x, size.z) * 0.24f);
    return Prism(source, Rectangle(size.XZ() / 2, bevel * 2), size.y, bevel);
}

Geometry Wedge(const ShapeSource& source) {
    const Vec3 half = source.attributes.Triple("size", Vec3::One()) / 2;
    const Outline base = Rectangle(half.XZ());
    // The upper ring is flattened to a line above the back edge, which leaves an upright back and
    // a slope down towards +Z.
    return Loft{
        .rings = {RingAt(base, -half.y, source.finish), RingAt(base, half.y, source.finish, {1, 0}, {0, -half.z})},
        .capped = true}
        .Skin();
}

Geometry Extrude(const ShapeSource& source) {
    Outline outline;
    for (const Row& row : ReadRows(source, "points", 2, 2)) outline.emplace_back(row.numbers[0], row.numbers[1]);
    // Points may be written either way round, but Inset would widen a clockwise outline.
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    return Prism(source, outline, source.attributes.Number("height", 0.1f), source.attributes.Number("bevel", 0));
}

Geometry Panel(const ShapeSource& source) {
    const Outline outline = Rectangle(source.attributes.Pair("size", Vec2::One()) / 2);
    return Loft{.rings = {RingAt(outline, 0, source.finish)}, .capped = true, .top = source.finish.even}.Skin();
}

Geometry Cylinder(const ShapeSource& source) {
    const float radius = source.attributes.Number("radius", 0.5f), y = source.attributes.Number("height", 1) / 2;
    const float upper = radius * source.attributes.Number("taper", 1), bevel = source.attributes.Number("bevel", 0);
    const Finish& side = source.finish;
    // A radius of 0.5, height of 1 and bevel of 0.1 give radii 0, 0.5, 0.5, 0.4, 0 at heights
    // -0.5, -0.5, 0.4, 0.5, 0.5.
    return Turn(source, {{{0, -y}, side},
                         {{radius, -y}, side},
                         {{upper, y - bevel}, side},
                         {{upper - bevel, y}, Paler(side)},
                         {{0, y}, ReadFinish(source, "top")}})
        .Skin();
}

Geometry Cone(const ShapeSource& source) {
    const float radius = source.attributes.Number("radius", 0.5f), y = source.attributes.Number("height", 1) / 2;
    return Turn(source, {{{0, -y}, source.finish}, {{radius, -y}, source.finish}, {{0, y}, source.finish}}).Skin();
}

Geometry Lathe(const ShapeSource& source) {
    return Turn(source, ReadRows(source, "profile", 2, 2)).Skin();
}

Geometry Torus(const ShapeSource& source) {
    const float radius = source.attributes.Number("radius", 1);
    const int tubeSides = source.attributes.Count("tubeSides", 4, 3, kMaxSides);
    // Circle puts corners at its radius; the cosine makes up for that, so that the flat sides lie
    // at the tube's size. With 4 sides, 0.2 is halved to 0.1 and becomes 0.141, whose corners land
    // at 0.1 each way.
    const Vec2 half = source.attributes.Pair("tube", {0.2f, 0.2f}) / 2 / std::cos(math::kPi / tubeSides);
    std::vector<Row> profile;
    for (const Vec2 point : Circle(tubeSides))
        profile.push_back({{radius + point.x * half.x, point.y * half.y}, source.finish});
    profile.push_back(profile.front());
    return Turn(source, profile).Skin();
}

// The noise depends on direction alone, so neither radius nor roughness shifts the pattern. Land
// blends in between 0.47 and 0.56: at 0.515 the colour is half land.
void PaintPatches(Geometry& sphere, const Color& land, uint32_t seed) {
    for (Vertex& vertex : sphere.vertices) {
        const float height = CloudNoise(vertex.position.Normalized() * 2, 3, seed);
        vertex.color = Pixel::From(Color::Lerp(vertex.color.ToColor(), land, math::InverseLerp(0.47f, 0.56f, height)));
    }
}

Geometry Sphere(const ShapeSource& source) {
    AttributeReader& attributes = source.attributes;
    const float radius = attributes.Number("radius", 0.5f), rough = attributes.Number("rough", 0);
    const int seed = attributes.Count("seed", 1, 0, 1'000'000);
    const bool dome = attributes.Flag("dome");
    // A dome covers half the angle with half the bands: 12 sides give 6 bands of 30 degrees from
    // pole to pole, or 3 over a dome. Turn reads `sides` with the same default, and the two must
    // agree.
    const int bands = std::max(2, attributes.Count("sides", 12, 3, kMaxSides) / (dome ? 4 : 2));
    std::vector<Row> profile;
    for (int i = 0; i <= bands; ++i) {
        const float latitude = math::Lerp(dome ? 0 : -90, 90, static_cast<float>(i) / bands) * math::kDegToRad;
        // Rounding can bring the cosine at a pole slightly below 0, which would make the radius
        // negative.
        profile.push_back({{std::max(0.0f, std::cos(latitude)) * radius, std::sin(latitude) * radius}, source.finish});
    }
    Loft loft = Turn(source, profile, 12, rough == 0);
    // Done before Skin, so that the surface is built on the moved points. Those that meet at a
    // pole share a direction and so move together. A noise of 0.75 with a roughness of 0.1 scales
    // by 1.1.
    for (Loft::Ring& ring : loft.rings) {
        for (Vec3& point : ring.points)
            point *= 1 + rough * 4 * (CloudNoise(point.Normalized() * 1.7f, 2, seed) - 0.5f);
    }
    Geometry sphere = loft.Skin();
    if (attributes.Has("patches")) PaintPatches(sphere, ReadFinish(source, "patches").even.color, seed);
    return sphere;
}

Geometry Strut(const ShapeSource& source) {
    const Vec3 from = source.attributes.Triple("from"), to = source.attributes.Triple("to", Vec3::Up());
    const float radius = source.attributes.Number("radius", 0.05f), length = Vec3::Distance(from, to);
    Loft loft = Turn(source, {{{radius, 0}, source.finish}, {{radius, length}, source.finish}}, 4);
    loft.capped = true;
    loft.top = source.finish.even;
    // Read from the right: the loft is laid from Y onto Z, turned towards `to`, then moved to
    // `from`.
    return Transformed(loft.Skin(), Mat4::TRS(from, Quat::LookRotation(to - from), Vec3::One()) * AlongZ());
}

/// A hull's cross-section within -1..1; y points down.
const Outline& Section(std::string_view shape) {
    // Each outline runs the same way round as Rectangle's, which a new one must keep. They are
    // static, so the reference returned stays valid.
    static const std::map<std::string_view, Outline> kSections = {
        {"oct", Rectangle({1, 1}, 0.45f)},
        {"box", Rectangle({1, 1})},
        {"hex", {{1, 0}, {0.5f, 1}, {-0.5f, 1}, {-1, 0}, {-0.5f, -1}, {0.5f, -1}}},
        {"diamond", {{1, 0}, {0, 1}, {-1, 0}, {0, -1}}},
        {"deck", {{1, 0.4f}, {0.7f, 1}, {-0.7f, 1}, {-1, 0.4f}, {-0.45f, -1}, {0.45f, -1}}},
        {"keel", {{1, -0.4f}, {0.35f, 1}, {-0.35f, 1}, {-1, -0.4f}, {-0.7f, -1}, {0.7f, -1}}},
        {"tri", {{1, 1}, {-1, 1}, {0, -1}}},
        {"round", Circle(12)},
    };
    const auto section = kSections.find(shape);
    if (section == kSections.end()) throw ParseError("\"" + std::string(shape) + "\" is not a hull shape");
    return section->second;
}

Geometry Hull(const ShapeSource& source) {
    const std::string_view shape = source.attributes.Text("shape", "oct");
    Loft loft{.smooth = source.attributes.Flag("smooth", shape == "round"), .capped = true};
    const std::vector<Row> sections = ReadRows(source, "sections", 3, 4);
    // Only the two ends are compared, so sections between them may share a position, which makes a
    // step.
    if (sections.front().numbers[0] > sections.back().numbers[0]) throw ParseError("sections go from stern to nose");
    for (const auto& [numbers, finish] : sections) {
        // Sections span 2 units, hence the halving. The fourth number is negated because this
        // coordinate ends up pointing down: 0.5 raises the section by 0.5.
        loft.rings.push_back(
            RingAt(Section(shape), numbers[0], finish, Vec2(numbers[1], numbers[2]) / 2, {0, -numbers[3]}));
    }
    loft.top = loft.rings.back().finish.even;
    return Transformed(loft.Skin(), AlongZ());
}

}  // namespace

// An unknown name gives nullopt, whereas a known shape with a malformed list throws ParseError.
std::optional<Geometry> MakeShape(std::string_view name, const ShapeSource& source) {
    static const std::map<std::string_view, Geometry (*)(const ShapeSource&)> kShapes = {
        {"Box", Box},           {"Wedge", Wedge}, {"Extrude", Extrude}, {"Panel", Panel},
        {"Cylinder", Cylinder}, {"Cone", Cone},   {"Lathe", Lathe},     {"Torus", Torus},
        {"Sphere", Sphere},     {"Strut", Strut}, {"Hull", Hull},
    };
    const auto shape = kShapes.find(name);
    if (shape == kShapes.end()) return std::nullopt;
    return shape->second(source);
}

// A cone that fades from an alpha of 0.3 at its root to 0 at its tip, which ends up at -length on
// Z. Vertices are coloured before the turn, since the test for the tip reads y.
Geometry MakeFlame(float radius, float length, const Color& color) {
    const Outline circle = Circle(5);
    Geometry flame = Loft{.rings = {RingAt(circle, -length, {}, {}), RingAt(circle, 0, {}, {radius, radius})}}.Skin();
    const Pixel root = Pixel::From(color.WithAlpha(0.3f)), tip = Pixel::From(color.WithAlpha(0));
    for (Vertex& vertex : flame.vertices) vertex.color = vertex.position.y < 0 ? tip : root;
    return Transformed(flame, AlongZ());
}

}  // namespace engine
