/*
 * Turns a placed text into textured quads, in one pass for the letters and, if the look has an
 * effect, one before it that lies beneath them. Each pass walks the lines with a pen that runs
 * along the baseline in whole-text pixels, fetches glyph images from the shared cache and appends
 * quads to the mesh in interface units.
 */
#include "platform/ui/text/TextMesher.h"

#include <algorithm>

#include "platform/ui/Geometry.h"
#include "platform/ui/text/GlyphCache.h"

namespace ui {
namespace {

// As fractions of the font size.
constexpr float kCapHeight = 0.72f;
// Rules are placed by their lower edge, measured up from the baseline: at 50 pixels the underline
// starts 8 pixels below it and is 3 thick.
constexpr float kUnderlineHeight = -0.16f;
constexpr float kStrikeHeight = 0.27f;
constexpr float kRuleThickness = 0.06f;

/// Above this many pixels nobody sees a glyph move by half of one, so each is cached only once.
constexpr float kLargestFinelyPlaced = 40;

/// One drawing of the whole text: its effect, or the letters themselves. Lengths are pixels.
struct Layer {
    Maybe<Color> color;  ///< Nothing for the text's own colours.
    Vec2 shift;
    float spread = 0;
    int blur = 0;
};

// The effect fades with the text, as their alphas are multiplied. At 6 pixels a shadow moves 3
// right and 6 down with a blur of 3, an outline spreads by 6 without blur, and the remaining case
// spreads by 1 with a blur of 6.
Layer EffectLayer(const TextLook& look, float scale) {
    const Color color = look.effectColor.WithAlpha(look.effectColor.a * look.color.a);
    const float size = look.effectSize * scale;
    const float whole = std::max(1.0f, std::round(size));
    switch (look.effect) {
        case TextEffect::Shadow: return {color, {std::floor(whole / 2), -whole}, 0, engine::math::RoundToInt(size / 2)};
        case TextEffect::Outline: return {color, {}, size, 0};
        default: return {color, {}, size / 6, engine::math::RoundToInt(whole)};
    }
}

/// Works in pixels and divides by the scale as it stores each quad.
class LayerWriter {
public:
    LayerWriter(const TextPlacement& text, const TextLook& look, float scale, const Layer& layer, WidgetMesh& mesh)
        : m_Text(text),
          m_Look(look),
          m_Layer(layer),
          m_Mesh(mesh),
          m_Scale(scale),
          m_Size(text.layout.FontSize() * scale) {}

    void WriteLines() {
        const TextLayout& layout = m_Text.layout;
        const ShapedText& shaped = layout.Text();
        for (size_t index = 0; index < layout.Lines().size(); ++index) {
            const TextLine& line = layout.Lines()[index];
            const Rect rect = m_Text.LineRect(index);
            m_Pen = Vec2{std::round(rect.x * m_Scale), std::round((rect.YMax() - layout.Ascent()) * m_Scale)} +
                    m_Layer.shift;
            // The line's width leaves out these blanks, so drawing them could push a right-to-left
            // line out of its rectangle.
            size_t end = line.end;
            while (end > line.first && shaped.glyphs[end - 1].blank) --end;
            // Outlives the loop so that the ellipsis takes the look of the glyph drawn last. The
            // span numbers of its own glyphs belong to another text.
            TextSpan span;
            if (shaped.hasRightToLeft) {
                for (const std::uint32_t i : shaped.VisualOrder(line.first, static_cast<std::uint32_t>(end)))
                    Write(shaped.glyphs[i], span = shaped.spans[shaped.glyphs[i].span]);
            } else {
                for (size_t i = line.first; i < end; ++i)
                    Write(shaped.glyphs[i], span = shaped.spans[shaped.glyphs[i].span]);
            }
            if (!line.hasEllipsis) continue;
            for (const ShapedGlyph& glyph : layout.Ellipsis()) Write(glyph, span);
        }
    }

private:
    void Write(const ShapedGlyph& glyph, const TextSpan& span) {
        const float advance = m_Text.layout.Advance(glyph) * m_Scale;
        if (!glyph.blank) WriteShape(glyph, span);
        if (span.underline) WriteRule(kUnderlineHeight, advance, span);
        if (span.strike) WriteRule(kStrikeHeight, advance, span);
        m_Pen.x += advance;
    }

    void WriteShape(const ShapedGlyph& glyph, const TextSpan& span) {
        const float steps = m_Size > kLargestFinelyPlaced ? 1 : 4;
        // Small glyphs snap to quarters of a pixel: 10.3 becomes 10.25, a corner at 10 and a glyph
        // image shifted by 0.25. The few possible shifts keep the number of cached images low.
        const float x = std::round((m_Pen.x + glyph.offsetX * m_Size) * steps) / steps;
        const Vec2 corner{std::floor(x), m_Pen.y + std::round(glyph.offsetY * m_Size)};
        const CachedGlyph& cached =
            GlyphCache::Get().Find(*glyph.face, glyph.index, {m_Size, x - corner.x, m_Layer.spread}, m_Layer.blur);
        if (cached.place.width > 0) AddQuad({corner + cached.place.Min(), cached.place.Size()}, cached.uv, span);
    }

    void WriteRule(float height, float advance, const TextSpan& span) {
        // Both ends are rounded from the pen, not the width, so the rules of neighbouring glyphs
        // meet without a gap or an overlap.
        const float left = std::round(m_Pen.x);
        const Rect rule{left, m_Pen.y + std::round(height * m_Size), std::round(m_Pen.x + advance) - left,
                        std::max(1.0f, std::round(kRuleThickness * m_Size))};
        AddQuad(Grown(rule, {0, m_Layer.spread}), {GlyphCache::Get().SolidUv(), {}}, span);
    }

    void AddQuad(Rect pixels, Rect uv, const TextSpan& span) {
        Color color = m_Look.color;
        if (span.color) color = Color::Rgba(*span.color) * Color(1, 1, 1, color.a);
        m_Mesh.AddQuad({pixels.Min() / m_Scale, pixels.Size() / m_Scale}, uv,
                       engine::Pixel::From(m_Layer.color.Or(color)));
        if (m_Layer.color || !m_Look.gradient) return;
        // Recolours the quad just added. Height is 0 on the baseline and 1 at the top of capitals,
        // 36 pixels up at size 50; descenders go below 0, hence the unclamped blend.
        for (engine::Vertex2D& vertex : std::span(m_Mesh.vertices).last(4)) {
            const float height = (vertex.position.y * m_Scale - m_Pen.y) / (kCapHeight * m_Size);
            vertex.color = engine::Pixel::From(
                color * Color::LerpUnclamped(m_Look.gradient->bottom, m_Look.gradient->top, height));
        }
    }

    const TextPlacement& m_Text;
    const TextLook& m_Look;
    Layer m_Layer;
    WidgetMesh& m_Mesh;
    float m_Scale;
    float m_Size;
    Vec2 m_Pen;
};

}  // namespace

void MeshText(const TextPlacement& text, const TextLook& look, float pixelsPerUnit, WidgetMesh& mesh) {
    // Text too large for the cache is drawn from smaller images. Dividing by this same scale when
    // quads are stored keeps its size in units.
    const float scale = std::min(pixelsPerUnit, GlyphCache::kLargestSize / text.layout.FontSize());
    mesh.paint.texture = GlyphCache::Get().GetTexture();
    mesh.snapsCorners = false;
    mesh.vertices.reserve(text.layout.Lines().back().end * (look.effect == TextEffect::None ? 4 : 8));
    if (look.effect != TextEffect::None) LayerWriter(text, look, scale, EffectLayer(look, scale), mesh).WriteLines();
    LayerWriter(text, look, scale, {}, mesh).WriteLines();
}

}  // namespace ui
