/*
 * Walks a model's XML tree and composes its shapes into pieces, each with solid triangles, glowing
 * ones and flares. BuildModel hands the root to AddFile, which defines the file's colours, and Add
 * then recurses through the elements. Each level gets its own copy of the Scope, so colour, light
 * and transform pass down to children without reaching siblings. An element that spins opens a new
 * piece, and what lies within goes into that. Finish must come last, because it takes the bounds
 * and then moves the geometry into meshes.
 */
#include "platform/render/model/ModelBuilder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <span>

#include "platform/base/Maybe.h"
#include "platform/render/Noise.h"
#include "platform/render/model/Shapes.h"

namespace engine {
namespace {

constexpr int kMaxNesting = 24;
constexpr int kMaxCopies = 256;
constexpr size_t kMaxElements = 20'000;
constexpr size_t kMaxVertices = 400'000;
/// How far from its origin a model's corners and flares may lie, and the most that its placements may move or stretch
/// what they place, in each direction: far beyond any model's size, and near enough that the lengths and cross products
/// of what lies within (a flare's size, a normal, a bound's width) stay finite.
constexpr float kFarthest = 100'000;
/// How much neighbouring shapes differ in shade.
constexpr float kShapeVariety = 0.09f;

/// An error that already names its file and line.
struct PlacedError : ParseError {
    using ParseError::ParseError;
};

/// What an element inherits from those round it.
struct Scope {
    std::string_view fileName;
    // The root of the file being read, whose children are searched for parts.
    const XmlElement* root = nullptr;
    // Points into the stack frame of the enclosing BuildModel, AddFile or AddUse, which outlives
    // the recursion below it.
    const Palette* palette = nullptr;
    std::string_view color = "hull";
    // From the element's space to that of its piece, not to the model's.
    Mat4 transform = Mat4::Identity();
    // An index rather than a pointer, because the list of pieces may move as it grows.
    size_t piece = 0;
    bool light = false;
    int nesting = 0;
};

Mat4 Turned(Quat rotation) {
    return Mat4::TRS({}, rotation, Vec3::One());
}

int AxisIndex(std::string_view letter) {
    if (letter != "x" && letter != "y" && letter != "z")
        throw ParseError("\"" + std::string(letter) + "\" is not an axis");
    return letter[0] - 'x';
}

// The turn that takes +Y to the named axis: "x" turns by -90 about z, "-x" by 90, and "-y" by 180
// about x. The flag doubles as the number of characters to skip, which strips the minus sign.
Quat UpTo(std::string_view axis) {
    const bool negative = axis.starts_with('-');
    const float turn = negative ? -90 : 90;
    const Vec3 angles[] = {{0, 0, -turn}, {negative ? 180.0f : 0.0f, 0, 0}, {turn, 0, 0}};
    return Quat::Euler(angles[AxisIndex(axis.substr(negative))]);
}

/// Replaces each placement by its copies under the given transforms.
void Multiply(std::vector<Mat4>& placements, int count, const std::function<Mat4(int)>& transformOf) {
    // The limit holds for the product of all steps: 16 repeats by 16 radial copies just fit, and a
    // mirror on top is refused. Testing for less than 1 first keeps a negative count out of the
    // unsigned product.
    if (count < 1 || placements.size() * count > kMaxCopies) throw ParseError("an element makes from 1 to 256 copies");
    std::vector<Mat4> copies;
    for (int i = 0; i < count; ++i) {
        // The new transform stands on the left, so it moves the copies made so far as a group.
        for (const Mat4& placement : placements) copies.push_back(transformOf(i) * placement);
    }
    placements = std::move(copies);
}

// The order matters: the element is placed, then repeated in steps, then turned about the origin,
// then mirrored. With 3 repeats, 4 radial copies and one mirror letter it makes 24 placements.
std::vector<Mat4> ReadPlacements(AttributeReader& attributes) {
    const Quat rotation = Quat::Euler(attributes.Triple("rot")) * UpTo(attributes.Text("axis", "y"));
    std::vector placements{Mat4::TRS(attributes.Triple("at"), rotation, attributes.Triple("scale", Vec3::One()))};

    const Vec3 step = attributes.Triple("step");
    Multiply(placements, attributes.Count("repeat", 1, 1, kMaxCopies),
             [&](int i) { return Mat4::TRS(step * i, Quat::Identity(), Vec3::One()); });

    // Holds a count and perhaps an axis, y by default. Six copies lie 60 degrees apart from
    // `phase` on; without the attribute there is one copy, still turned by `phase`.
    const std::vector<std::string_view> radial = Tokens(attributes.Text("radial"));
    const int count = radial.empty() ? 1 : math::RoundToInt(RequireNumber(radial[0]));
    const float phase = attributes.Number("phase", 0);
    Vec3 axis;
    axis[AxisIndex(radial.size() > 1 ? radial[1] : "y")] = 1;
    Multiply(placements, count, [&](int i) { return Turned(Quat::AngleAxis(phase + 360.0f * i / count, axis)); });

    // Each letter doubles the placements, so "xz" makes four. The flipped copies rely on
    // Geometry::Append to keep their fronts outside.
    for (const char letter : attributes.Text("mirror")) {
        Vec3 flip = Vec3::One();
        flip[AxisIndex({&letter, 1})] = -1;
        Multiply(placements, 2, [&](int i) { return Mat4::TRS({}, Quat::Identity(), i == 0 ? Vec3::One() : flip); });
    }
    return placements;
}

// NaN fails this comparison too, so it is refused along with infinity and far numbers.
bool Near(float number) {
    return std::abs(number) <= kFarthest;
}

bool Near(Vec3 point) {
    return Near(point.x) && Near(point.y) && Near(point.z);
}

void RequireNear(bool near) {
    if (!near) throw ParseError("the model reaches too far");
}

void RequireNear(const Mat4& transform) {
    for (const float number : transform.m) RequireNear(Near(number));
}

void RequireNear(std::span<const Vertex> vertices) {
    for (const Vertex& vertex : vertices) RequireNear(Near(vertex.position));
}

void FadeUpwards(Geometry& geometry) {
    if (geometry.vertices.empty()) return;
    // Over a range, minmax returns copies, so the limits hold still while the corners change.
    // Opacity is kept at the lowest corner, halved midway and gone at the highest, measured in the
    // shape's own space before it is placed.
    const auto [low, high] = std::ranges::minmax(geometry.vertices, {}, [](const Vertex& v) { return v.position.y; });
    for (Vertex& vertex : geometry.vertices) {
        vertex.color.a *= math::InverseLerp(high.position.y, low.position.y, vertex.position.y);
    }
}

void Darken(Geometry& geometry, float shade) {
    for (Vertex& vertex : geometry.vertices) {
        if (vertex.glow == 0) vertex.color = Pixel::From(vertex.color.ToColor() * Color(shade, shade, shade));
    }
}

class Builder {
public:
    explicit Builder(const ModelReader& read) : m_Read(read) {}

    // Works on a copy of the palette, so colours defined in a used file do not leak into the one
    // that uses it.
    void AddFile(const XmlElement& root, Scope scope) {
        Palette palette = *scope.palette;
        scope.root = &root;
        scope.palette = &palette;
        AtLineOf(root, scope, [&] {
            if (root.name != "Model") throw ParseError("a model's root element is <Model>");
        });
        // Colours are defined before anything is built, so a shape may name one that the file
        // declares further down.
        for (const XmlElement& child : root.children) {
            if (child.name != "Colors") continue;
            AtLineOf(child, scope, [&] {
                for (const auto& [name, color] : child.attributes) palette.Define(name, color);
            });
        }
        // The root goes through Add like other elements, so its placement, colour or spin applies
        // to the whole model.
        Add(root, scope);
    }

    ModelShape Finish() {
        ModelShape shape;
        Maybe<Bounds> solid, all;
        for (Piece& piece : m_Pieces) {
            // The bounds are read first, since ToMesh empties the geometry it is given.
            for (const Vertex& vertex : piece.solid.vertices) Include(solid, piece, vertex.position, 0);
            for (const Vertex& vertex : piece.light.vertices) Include(all, piece, vertex.position, 0);
            for (const ModelShape::Flare& flare : piece.flares) Include(all, piece, flare.position, flare.size);
            const Shared<Mesh> solidMesh = ToMesh(piece.solid);
            shape.pieces.push_back({piece.placement, piece.spin, solidMesh, ToMesh(piece.light), piece.flares,
                                    MakeShared<FacingSets>(solidMesh), DistinctPositions(*solidMesh)});
        }
        // `all` holds only lights and flares so far. A model without solids takes its solid bounds
        // from those, and an empty one gets the default; the next line then widens the full
        // bounds.
        shape.bounds = shape.solidBounds = solid.Or(all.Or({}));
        if (all) shape.bounds.Include(*all);
        return shape;
    }

private:
    struct Piece {
        Mat4 placement = Mat4::Identity();
        Vec3 spin;
        Geometry solid, light;
        std::vector<ModelShape::Flare> flares;
    };

    /// Told apart by their bits, so that a bound taken over them is the same to the bit as one over every vertex.
    static std::vector<Vec3> DistinctPositions(const Mesh& mesh) {
        using Bits = std::array<uint32_t, 3>;
        std::vector<std::pair<Bits, Vec3>> sorted;
        sorted.reserve(mesh.Vertices().size());
        for (const Vertex& vertex : mesh.Vertices()) {
            const Vec3 p = vertex.position;
            sorted.push_back(
                {{std::bit_cast<uint32_t>(p.x), std::bit_cast<uint32_t>(p.y), std::bit_cast<uint32_t>(p.z)}, p});
        }
        // Sorting by bits puts equal positions side by side. The order is not numeric, and 0 and
        // -0 stay two positions.
        std::ranges::sort(sorted, {}, &std::pair<Bits, Vec3>::first);
        std::vector<Vec3> distinct;
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            if (i == 0 || sorted[i].first != sorted[i - 1].first) distinct.push_back(sorted[i].second);
        }
        return distinct;
    }

    static Shared<Mesh> ToMesh(Geometry& geometry) {
        geometry.JoinCorners();
        return MakeShared<Mesh>(std::move(geometry.vertices), std::move(geometry.indices));
    }

    /// Takes in a point wherever its piece may turn it.
    static void Include(Maybe<Bounds>& bounds, const Piece& piece, Vec3 point, float size) {
        // A spinning piece is sampled at 12 turns, 30 degrees apart, before its placement is
        // applied.
        const int poses = piece.spin == Vec3() ? 1 : 12;
        for (int i = 0; i < poses; ++i) {
            const Vec3 turned = poses == 1 ? point : Quat::AngleAxis(360.0f * i / poses, piece.spin) * point;
            const Bounds box(piece.placement.TransformPoint(turned), Vec3::One() * size);
            // The first box starts the bounds, so the origin is not drawn in when nothing lies
            // there.
            if (!bounds) bounds = box;
            bounds->Include(box);
        }
    }

    // The innermost element names the place of an error: a PlacedError passes through outer calls
    // unchanged, so it must be caught before the ParseError it derives from.
    static void AtLineOf(const XmlElement& element, const Scope& scope, const std::function<void()>& work) {
        try {
            work();
        } catch (const PlacedError&) {
            throw;
        } catch (const ParseError& error) {
            throw PlacedError(scope.fileName, element.line, 0, error.what());
        }
    }

    void Add(const XmlElement& element, Scope scope) {
        AtLineOf(element, scope, [&] {
            // The depth carries on through used parts and files, so a part that uses itself ends
            // in an error at the 25th level instead of exhausting the stack.
            if (++scope.nesting > kMaxNesting) throw ParseError("parts are nested too deeply, or use themselves");
            AttributeReader attributes(element);
            scope.color = attributes.Text("color", scope.color);
            scope.light = attributes.Flag("light", scope.light);
            const Vec3 spin = attributes.Triple("spin");
            for (const Mat4& placement : ReadPlacements(attributes)) {
                // Counts every copy, not every element: 256 copies of a group that holds 256
                // copies of a shape go over the limit. Vertices are counted as shapes are added
                // and tested at the next placement.
                if (++m_Elements > kMaxElements || m_Vertices > kMaxVertices)
                    throw ParseError("the model is too large");
                // Each placement starts afresh from the element's scope, since StartPiece changes
                // the copy it is given.
                Scope inner = scope;
                inner.transform = scope.transform * placement;
                RequireNear(inner.transform);
                if (spin != Vec3()) StartPiece(inner, spin);
                AddContent(element, attributes, inner);
            }
            // Comes after the content, because shapes and lights read attributes of their own
            // there.
            attributes.RejectUnread();
        });
    }

    // The transform so far becomes the piece's placement and the scope starts again at identity,
    // so what follows is built in the space in which the piece spins. Piece 0 stands still, so any
    // other index means that something round this already spins.
    void StartPiece(Scope& scope, Vec3 spin) {
        if (scope.piece != 0) throw ParseError("what spins cannot hold something else that spins");
        scope.piece = m_Pieces.size();
        m_Pieces.push_back({.placement = std::exchange(scope.transform, Mat4::Identity()), .spin = spin});
    }

    void AddContent(const XmlElement& element, AttributeReader& attributes, const Scope& scope) {
        if (element.name == "Use") {
            AddUse(attributes, scope);
        } else if (element.name == "Flare" || element.name == "Jet") {
            AddLight(element.name == "Jet", attributes, scope);
        } else if (element.name != "Group" && &element != scope.root) {
            AddShape(element.name, attributes, scope);
        }
        // Children are added whatever the element is, so what is nested in a shape is placed
        // relative to that shape.
        AddChildren(element, scope);
    }

    void AddChildren(const XmlElement& element, const Scope& scope) {
        for (const XmlElement& child : element.children) {
            const bool declares = &element == scope.root && (child.name == "Part" || child.name == "Colors");
            if (!declares) Add(child, scope);
        }
    }

    // The overridden colours live in a local copy and hold only for what this element brings in.
    void AddUse(AttributeReader& attributes, Scope scope) {
        Palette palette = *scope.palette;
        palette.Override(attributes.Text("colors"));
        scope.palette = &palette;
        if (attributes.Has("model")) {
            const std::string fileName = std::string(attributes.Text("model")) + ".model";
            const std::optional<std::string> text = m_Read(fileName);
            if (!text) throw ParseError("there is no " + fileName);
            // The scope only views the name; the string stays alive until AddFile returns.
            scope.fileName = fileName;
            return AddFile(ParseXml(*text, fileName), scope);
        }
        const std::string name(attributes.Text("part"));
        for (const XmlElement& part : scope.root->children) {
            // The part's children take the place and colours of the user, and keep the same root,
            // so they may use other parts of the file. The first part with the name is taken.
            if (part.name == "Part" && part.Attribute("name") == name) return AddChildren(part, scope);
        }
        throw ParseError("there is no part \"" + name + "\"");
    }

    void AddLight(bool isJet, AttributeReader& attributes, const Scope& scope) {
        Piece& piece = m_Pieces[scope.piece];
        // An inherited colour is ignored here: without a `color` of its own, a light takes "trim".
        const Color color = scope.palette->Parse(attributes.Has("color") ? scope.color : "trim").even.color;
        const float size = isJet ? attributes.Number("radius", 0.2f) : attributes.Number("size", 1);
        if (isJet) {
            const size_t first = piece.light.vertices.size();
            piece.light.Append(MakeFlame(size, attributes.Number("length", size * 6), color), scope.transform);
            RequireNear(std::span(piece.light.vertices).subspan(first));
        }
        const Vec3 position = scope.transform.TransformPoint(Vec3::Back() * (isJet ? size * 0.7f : 0));
        // The size follows the stretch along x alone. An unscaled jet of radius 0.2 gets a flare
        // of 1.3, set 0.14 back from its origin.
        const float scale = scope.transform.Column(0).XYZ().Length() * (isJet ? 6.5f : 1);
        RequireNear(Near(position) && Near(size * scale));
        piece.flares.push_back({position, size * scale, color, attributes.Number("blink", 0)});
    }

    void AddShape(const std::string& name, AttributeReader& attributes, const Scope& scope) {
        std::optional<Geometry> shape =
            MakeShape(name, {attributes, *scope.palette, scope.palette->Parse(scope.color)});
        if (!shape) throw ParseError("<" + name + "> is not a shape");
        if (attributes.Flag("fade")) FadeUpwards(*shape);
        // The running count differs for each copy, so copies of one element can differ in shade as
        // well. A Scatter of 0.5 gives 0.955.
        Darken(*shape, 1 - kShapeVariety * Scatter(m_Elements, 0));
        m_Vertices += shape->vertices.size();
        Geometry& geometry = scope.light ? m_Pieces[scope.piece].light : m_Pieces[scope.piece].solid;
        // Only the corners added from here on need testing, as earlier ones were tested when they
        // came in.
        const size_t first = geometry.vertices.size();
        geometry.Append(*shape, scope.transform);
        RequireNear(std::span(geometry.vertices).subspan(first));
    }

    const ModelReader& m_Read;
    // Starts with the still piece, so a fresh scope's index 0 is valid.
    std::vector<Piece> m_Pieces = std::vector<Piece>(1);
    size_t m_Elements = 0;
    size_t m_Vertices = 0;
};

}  // namespace

ModelShape BuildModel(const XmlElement& root, std::string_view fileName, std::string_view colors,
                      const ModelReader& read) {
    Palette palette;
    palette.Override(colors);
    Builder builder(read);
    builder.AddFile(root, {.fileName = fileName, .palette = &palette});
    return builder.Finish();
}

}  // namespace engine
