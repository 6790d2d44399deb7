/*
 * Paints colours into a float picture through masks and turns the result into an image. Shapes are
 * placed in pixels before they become masks, while brushes stay in units and Apply converts each
 * row back to compare. Pixels stay premultiplied until ToImage, so every layer must be
 * premultiplied before it is blended.
 */
#include "content_builder/paint/Canvas.h"

#include <algorithm>

namespace builder {
namespace {

// Half a step of 8-bit alpha.
constexpr float kInvisible = 0.5f / 255;

Color Premultiplied(Color color) {
    // Alpha is set to 1 first, so that the product carries the plain alpha and not its square.
    return color.WithAlpha(1) * color.a;
}

Color Over(Color top, Color below) {
    return top + below * (1 - top.a);
}

}  // namespace

Canvas::Canvas(int width, int height, float scale, Vec2 origin)
    : m_Width(width), m_Height(height), m_Scale(scale), m_Origin(origin), m_Pixels(width * height) {}

Mask Canvas::Everything() const {
    Mask mask({0, 0, m_Width, m_Height}, m_Scale);
    std::fill_n(&mask.Cover(0, 0), m_Pixels.size(), 1.0f);
    return mask;
}

Mask Canvas::Spot(Vec2 centre, Vec2 radii) const {
    centre = centre * m_Scale + m_Origin;
    radii *= m_Scale;
    const Vec2 min = Vec2::Max(centre - radii, {});
    // The added 1 makes up for cutting to whole pixels, as a box leaves out its right and bottom.
    const Vec2 max = Vec2::Min(centre + radii + Vec2::One(), Vec2(m_Width, m_Height));
    const Mask::Box box{int(min.x), int(min.y), int(max.x), int(max.y)};
    Mask mask(box, m_Scale);
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            // 1 at the centre, 0 at the rim; halfway out it is (1 - 0.25) squared, about 0.56.
            const float nearness = std::max(0.0f, 1 - ((Vec2(x + 0.5f, y + 0.5f) - centre) / radii).LengthSquared());
            mask.Cover(x, y) = nearness * nearness;
        }
    }
    return mask;
}

Mask Canvas::Silhouette(const engine::Image& image) const {
    Mask mask({0, 0, m_Width, m_Height}, m_Scale);
    std::ranges::transform(image.Pixels(), &mask.Cover(0, 0), [](engine::Pixel pixel) { return pixel.a / 255.0f; });
    return mask;
}

template <class Blend>
void Canvas::Apply(const Mask& mask, const Brush& brush, Blend blend) {
    const Mask::Box& box = mask.Extent();
    // Masks may reach past the canvas, so the loops keep to the part they share.
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, m_Height); ++y) {
        const float down = engine::math::InverseLerp(brush.top, brush.bottom, (y - m_Origin.y) / m_Scale);
        const Color color = Color::Lerp(Premultiplied(brush.topColor), Premultiplied(brush.bottomColor), down);
        Color* row = &m_Pixels[y * m_Width];
        for (int x = std::max(box.left, 0); x < std::min(box.right, m_Width); ++x) {
            if (const float cover = mask.At(x, y); cover > 0) row[x] = blend(color * cover, row[x]);
        }
    }
}

void Canvas::Paint(const Mask& mask, const Brush& brush) {
    Apply(mask, brush, [](Color paint, Color below) { return Over(paint, below); });
}

void Canvas::Light(const Mask& mask, const Brush& brush) {
    // The colours add up in full while alpha grows as in Over, so light on an opaque pixel leaves
    // its alpha at 1.
    Apply(mask, brush, [](Color light, Color below) { return (light + below).WithAlpha(Over(light, below).a); });
}

void Canvas::Paint(const engine::Image& image) {
    for (size_t i = 0; i < m_Pixels.size(); ++i) {
        m_Pixels[i] = Over(Premultiplied(image.Pixels()[i].ToColor()), m_Pixels[i]);
    }
}

Color Canvas::NeighbourhoodOf(int x, int y) const {
    Color sum;
    for (int row = std::max(y - 1, 0); row < std::min(y + 2, m_Height); ++row) {
        for (int column = std::max(x - 1, 0); column < std::min(x + 2, m_Width); ++column) {
            sum = sum + m_Pixels[row * m_Width + column];
        }
    }
    // Not divided by the number of pixels: ToImage divides by the summed alpha, which weights each
    // neighbour by its opacity.
    return sum;
}

engine::Image Canvas::ToImage() const {
    engine::Image image(m_Width, m_Height);
    for (int y = 0; y < m_Height; ++y) {
        for (int x = 0; x < m_Width; ++x) {
            const Color pixel = m_Pixels[y * m_Width + x];
            const Color hue = pixel.a < kInvisible ? NeighbourhoodOf(x, y) : pixel;
            // Dividing by alpha undoes the premultiplying. Where the neighbours are invisible too,
            // the pixel is skipped, which avoids a division by zero.
            if (hue.a >= kInvisible) image.At(x, y) = engine::Pixel::From((hue * (1 / hue.a)).WithAlpha(pixel.a));
        }
    }
    return image;
}

}  // namespace builder
