// Models are drawn here in software, so that the build needs no graphics context.

#include <algorithm>

#include "content_builder/art/Painters.h"
#include "content_builder/paint/Canvas.h"
#include "content_builder/paint/Colors.h"
#include "platform/base/Files.h"
#include "platform/render/model/ModelBuilder.h"

namespace builder {
namespace {

using engine::Image;
using engine::Mat4;
using engine::ModelShape;
using engine::Vertex;
using engine::math::Clamp01;

// Shots are drawn this many times larger each way and then reduced, which smooths the edges: a
// picture of 256 pixels is drawn at 768, with 9 samples behind each final pixel.
constexpr int kOversampling = 3;
constexpr float kDefaultYaw = 130;
constexpr float kDefaultPitch = 28;
/// The share of the picture that the solid parts fill.
constexpr float kCoverage = 0.88f;

/// Lights a surface as a studio would: a warm key, a cool fill and a blue edge. The camera looks along +Z.
Color Shaded(Color surface, Vec3 normal) {
    // Normals that face the camera have a negative z, so the key light, with its z of -0.5, comes
    // from the viewer's side, above and to the left.
    const float key = Clamp01(Vec3::Dot(normal, Vec3{-0.45f, 0.75f, -0.5f}.Normalized()));
    const float edge = Clamp01(Vec3::Dot(normal, Vec3{0.85f, 0.25f, 0.1f}.Normalized()));
    // The cool fill and the warm key add up to about 1.16 in each channel, so a surface turned
    // straight to the key keeps its own hue and is slightly brightened.
    const Color light = Color(0.3f, 0.35f, 0.48f) + Color(0.86f, 0.8f, 0.68f) * key;
    // Squaring narrows the blue light to surfaces that turn well towards it: 0.5 counts for only
    // 0.25.
    return surface * light + Color(0.08f, 0.2f, 0.32f) * (edge * edge);
}

/// An orthographic view that fits a model into a picture.
class Shot {
public:
    // The whole shot is drawn here. Frame must come first, since Draw needs the centre and zoom,
    // and every solid must precede the lights, which are tested against the solids' depths but
    // leave no depth of their own.
    Shot(const ModelShape& shape, const Motif& motif, float yaw, float pitch)
        : m_Turn(Mat4::TRS({}, Quat::Euler(-pitch, 0, 0) * Quat::Euler(0, yaw, 0), Vec3::One())),
          m_Size(Vec2(motif.width, motif.height) * kOversampling),
          m_Surfaces(motif.width * kOversampling, motif.height * kOversampling),
          m_Lights(m_Surfaces),
          m_Depths(m_Surfaces.Pixels().size(), engine::math::kInfinity) {
        Frame(shape);
        for (const ModelShape::Piece& piece : shape.pieces) Draw(piece, piece.solid, &Shot::PlotSolid);
        for (const ModelShape::Piece& piece : shape.pieces) Draw(piece, piece.light, &Shot::PlotLight);
    }

    Image Surfaces() const { return Reduced(m_Surfaces); }
    /// Only what shines.
    Image Lights() const { return Reduced(m_Lights); }

private:
    using Plot = void (Shot::*)(int x, int y, const Vertex& point);

    static Image Reduced(const Image& image) {
        return image.Resized(image.Width() / kOversampling, image.Height() / kOversampling);
    }

    // Measures the solid parts alone, so a long flame does not make the model smaller.
    void Frame(const ModelShape& shape) {
        Vec2 min = Vec2::One() * engine::math::kInfinity;
        Vec2 max = -min;
        for (const ModelShape::Piece& piece : shape.pieces) {
            if (!piece.solid) continue;
            const Mat4 toView = m_Turn * piece.placement;
            for (const Vertex& vertex : piece.solid->Vertices()) {
                min = Vec2::Min(min, toView.TransformPoint(vertex.position).XY());
                max = Vec2::Max(max, toView.TransformPoint(vertex.position).XY());
            }
        }
        // Without any solid vertex the bounds stay inverted and infinite, and a model seen as a
        // mere line has no width or height; both end here, before the division below. The negated
        // form also catches NaN.
        if (!(min.x < max.x && min.y < max.y)) throw std::invalid_argument("the model has nothing solid to draw");
        m_Centre = (min + max) / 2;
        // The tighter side decides. A model 2 wide and 4 high in a shot of 768 by 768 gets 0.88 *
        // min(384, 192), about 169 pixels to the unit, and stands 676 pixels high.
        m_Zoom = kCoverage * std::min(m_Size.x / (max.x - min.x), m_Size.y / (max.y - min.y));
    }

    // A piece may lack a solid or a light mesh, and is then skipped. The vertices are copied
    // because they are overwritten with their places in the shot.
    void Draw(const ModelShape::Piece& piece, const Shared<engine::Mesh>& mesh, Plot plot) {
        if (!mesh) return;
        const Mat4 toView = m_Turn * piece.placement;
        std::vector<Vertex> vertices(mesh->Vertices().begin(), mesh->Vertices().end());
        for (Vertex& vertex : vertices) {
            const Vec3 inView = toView.TransformPoint(vertex.position);
            // y is negated because image rows run downwards. z stays as it is in the view, for the
            // depth test alone.
            vertex.position = Vec3((inView.XY() - m_Centre) * Vec2{m_Zoom, -m_Zoom} + m_Size / 2, inView.z);
            vertex.normal = toView.TransformVector(vertex.normal).Normalized();
        }
        const auto indices = mesh->Indices();
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            DrawTriangle(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], plot);
        }
    }

    // Fills the triangle by weighing its corners at each pixel's middle; a pixel is inside when no
    // weight is negative. Dividing by the signed area makes the weights positive for either
    // winding, so both sides of a surface are drawn. In an orthographic view the weights apply
    // directly to depth, color and normal, with no perspective correction.
    void DrawTriangle(const Vertex& a, const Vertex& b, const Vertex& c, Plot plot) {
        const Vec2 pa = a.position.XY(), pb = b.position.XY(), pc = c.position.XY();
        const float area = Vec2::Cross(pb - pa, pc - pa);
        if (area == 0) return;
        // Cutting the box to the shot keeps every x and y passed on within the images and the
        // depth buffer.
        const Vec2 min = Vec2::Max(Vec2::Min(pa, Vec2::Min(pb, pc)), {});
        const Vec2 max = Vec2::Min(Vec2::Max(pa, Vec2::Max(pb, pc)), m_Size);
        for (int y = static_cast<int>(min.y); y < max.y; ++y) {
            for (int x = static_cast<int>(min.x); x < max.x; ++x) {
                const Vec2 pixel(x + 0.5f, y + 0.5f);
                const float wa = Vec2::Cross(pc - pb, pixel - pb) / area;
                const float wb = Vec2::Cross(pa - pc, pixel - pc) / area;
                const float wc = 1 - wa - wb;
                if (wa < 0 || wb < 0 || wc < 0) continue;
                const Vec3 position = a.position * wa + b.position * wb + c.position * wc;
                // The camera looks along +Z, so a smaller z is nearer. At equal depth the triangle
                // drawn first stays.
                if (position.z >= DepthAt(x, y)) continue;
                const Color color = a.color.ToColor() * wa + b.color.ToColor() * wb + c.color.ToColor() * wc;
                const Vec3 normal = (a.normal * wa + b.normal * wb + c.normal * wc).Normalized();
                (this->*plot)(
                    x, y,
                    {.position = position, .normal = normal, .color = engine::Pixel::From(color), .glow = a.glow});
            }
        }
    }

    float& DepthAt(int x, int y) { return m_Depths[static_cast<size_t>(y) * m_Surfaces.Width() + x]; }

    // A glow of 0 gives the fully shaded color and 1 the plain color, untouched by the lights. The
    // light image is written even when the glow is 0, so that a dull surface wipes out a glowing
    // one behind it.
    void PlotSolid(int x, int y, const Vertex& point) {
        const Color color = point.color.ToColor();
        DepthAt(x, y) = point.position.z;
        m_Surfaces.At(x, y) =
            engine::Pixel::From(Color::Lerp(Shaded(color, point.normal), color, point.glow).WithAlpha(1));
        m_Lights.At(x, y) = engine::Pixel::From(color.WithAlpha(point.glow));
    }

    void PlotLight(int x, int y, const Vertex& point) {
        // Flames reach beyond the frame, so they die away before its edge.
        const Vec2 toEdge = Vec2::Min(Vec2(x, y), m_Size - Vec2(x, y)) / m_Size;
        engine::Pixel light = point.color;
        // The solids leave a margin of 6 percent on each side along the tighter direction, and the
        // fade spans 12 percent. A light 6 percent from the edge thus keeps half its alpha, and
        // one at the edge has none.
        light.a = static_cast<uint8_t>(light.a * Clamp01(std::min(toEdge.x, toEdge.y) / (1 - kCoverage)));
        // Overlapping lights are not added up; the strongest one wins, so the order of their
        // triangles hardly matters.
        if (light.a > m_Lights.At(x, y).a) m_Lights.At(x, y) = light;
    }

    Mat4 m_Turn;
    Vec2 m_Size;
    Vec2 m_Centre;
    float m_Zoom = 1;
    // m_Lights is initialised as a copy of m_Surfaces and m_Depths from its pixel count, so
    // m_Surfaces must stay declared before both.
    Image m_Surfaces;
    Image m_Lights;
    std::vector<float> m_Depths;
};

/// Adds the halo of a picture's visible pixels, in their own colours.
void AddBloom(Canvas& canvas, const Image& lights) {
    // A mask holds one strength per pixel and no color, so the halo is made in three passes, one
    // for each channel. The value of 3 at an alpha of 0.33 comes to about full strength.
    constexpr std::pair<uint8_t engine::Pixel::*, Color> kChannels[] = {{&engine::Pixel::r, {3, 0, 0, 0.33f}},
                                                                        {&engine::Pixel::g, {0, 3, 0, 0.33f}},
                                                                        {&engine::Pixel::b, {0, 0, 3, 0.33f}}};
    for (const auto& [channel, color] : kChannels) {
        Image strength = lights;
        // The alpha becomes the channel's share of the visible light: an alpha of 128 with a red
        // of 255 stays 128, and with a red of 0 becomes 0.
        for (engine::Pixel& pixel : strength.Pixels()) pixel.a = pixel.a * (pixel.*channel) / 255;
        canvas.Light(canvas.Silhouette(strength).Blurred(2.5f), color);
    }
}

}  // namespace

Image PaintModel(const Motif& motif) {
    Motif angles = motif;
    // Words with "=" are color settings and may stand anywhere after the name, so they are taken
    // out before the angles are read by position. "ship hull=red 90" leaves "ship 90", a yaw of 90
    // with the default pitch, and passes "hull=red " on as colors.
    std::erase_if(angles.subject, [](const std::string& word) { return word.find('=') != std::string::npos; });
    std::string colors;
    for (const std::string& word : motif.subject) colors += angles.Mentions(word) ? "" : word + " ";

    const auto read = [&](std::string_view fileName) {
        return engine::TryReadFile(motif.assets / "models" / fileName);
    };
    const engine::Path file = motif.assets / "models" / (motif.subject.front() + ".model");
    const ModelShape shape =
        engine::BuildModel(engine::ParseXml(engine::ReadFile(file), file.string()), file.string(), colors, read);
    const Shot shot(shape, motif, angles.Number(1, kDefaultYaw), angles.Number(2, kDefaultPitch));
    const Image surfaces = shot.Surfaces();
    const Image lights = shot.Lights();

    Canvas canvas(motif.width, motif.height, std::min(motif.width, motif.height) / 100.0f, {});
    const Mask silhouette = canvas.Silhouette(surfaces);
    // Only a row that names a color gets this halo; there is no default. It lies beneath the
    // outline and the model, so that just its outer part shows.
    if (motif.color) canvas.Light(silhouette.Blurred(4), motif.color->WithAlpha(0.6f));
    canvas.Paint(silhouette.Grown(0.7f), kInk.WithAlpha(0.7f));
    canvas.Paint(surfaces);
    canvas.Paint(lights);
    AddBloom(canvas, lights);
    return canvas.ToImage();
}

}  // namespace builder
