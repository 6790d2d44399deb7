/*
 * Places the lines of a layout in an area and translates between points and byte offsets in the
 * source. LineAt and LineRect settle the line; the other queries then walk its glyphs from left to
 * right, adding up the same advances that the drawing uses. Lines with right-to-left text need the
 * visual order, in which offsets no longer grow with x, so the caret methods treat them apart.
 */
#include "platform/ui/text/TextPlacement.h"

#include <algorithm>
#include <numeric>

namespace ui {
namespace {

// One past the last glyph is a valid question: it gives the end of the source, which is also where
// an empty last line starts.
size_t OffsetOf(const ShapedText& text, size_t glyph) {
    return glyph < text.glyphs.size() ? text.glyphs[glyph].offset : text.sourceLength;
}

std::vector<std::uint32_t> InDrawingOrder(const ShapedText& text, const TextLine& line) {
    if (text.hasRightToLeft) return text.VisualOrder(line.first, line.end);
    std::vector<std::uint32_t> order(line.end - line.first);
    std::iota(order.begin(), order.end(), line.first);
    return order;
}

/// Where each glyph of a line starts from the line's left, by its index in the text.
std::vector<float> DrawnAt(const TextLayout& layout, const TextLine& line) {
    std::vector<float> at(line.end - line.first);
    float pen = 0;
    for (const std::uint32_t i : InDrawingOrder(layout.Text(), line)) {
        at[i - line.first] = pen;
        pen += layout.Advance(layout.Text().glyphs[i]);
    }
    return at;
}

bool ReadsRightToLeft(const ShapedGlyph& glyph) {
    return glyph.level % 2 == 1;
}

}  // namespace

Rect TextPlacement::Block() const {
    const Vec2 size = layout.Size();
    // The alignment shares out the free room: 60 wide in 100 at 0.5 starts 20 in. A text larger
    // than the area sticks out by the same rule.
    return {area.Min() + (area.Size() - size) * alignment, size};
}

Rect TextPlacement::LineRect(size_t line) const {
    const float width = layout.Lines()[line].width;
    const float top = Block().YMax() - static_cast<float>(line) * layout.LinePitch();
    return {area.x + (area.width - width) * alignment.x, top - layout.LineHeight(), width, layout.LineHeight()};
}

size_t TextPlacement::LineAt(float y) const {
    const int line = engine::math::FloorToInt((Block().YMax() - y) / layout.LinePitch());
    return std::min<size_t>(std::max(line, 0), layout.Lines().size() - 1);
}

std::string TextPlacement::LinkAt(Vec2 point) const {
    const size_t index = LineAt(point.y);
    const Rect rect = LineRect(index);
    // LineAt answers for distant points too, so those beside the line or in the gap under it must
    // be turned away here.
    if (!rect.Contains(point)) return {};
    const ShapedText& text = layout.Text();
    float pen = rect.x;
    for (const std::uint32_t i : InDrawingOrder(text, layout.Lines()[index])) {
        pen += layout.Advance(text.glyphs[i]);
        if (pen <= point.x) continue;
        const int link = text.spans[text.glyphs[i].span].link;
        return link < 0 ? std::string() : text.links[link];
    }
    return {};
}

Rect TextPlacement::CaretRect(size_t offset) const {
    const ShapedText& text = layout.Text();
    const std::vector<TextLine>& lines = layout.Lines();
    // Takes the last line that starts at or before the offset, so an offset where a line wraps
    // belongs to the start of the next one.
    size_t index = 0;
    while (index + 1 < lines.size() && OffsetOf(text, lines[index + 1].first) <= offset) ++index;
    Rect caret = LineRect(index);
    caret.width = 0;
    const TextLine& line = lines[index];
    if (text.hasRightToLeft) {
        // Before a character read right to left is to its right; at the end of the line is past its last character.
        const std::vector<float> at = DrawnAt(layout, line);
        std::uint32_t i = line.first;
        while (i < line.end && text.glyphs[i].offset < offset) ++i;
        const bool atEnd = i == line.end;
        if (atEnd && i == line.first) return caret;
        const std::uint32_t glyph = atEnd ? i - 1 : i;
        // A right-to-left glyph from 30 to 38 puts the caret at 38 before it and at 30 after it;
        // left to right it is the other way round.
        const bool rightEdge = ReadsRightToLeft(text.glyphs[glyph]) != atEnd;
        caret.x += at[glyph - line.first] + (rightEdge ? layout.Advance(text.glyphs[glyph]) : 0);
        return caret;
    }
    for (size_t i = line.first; i < line.end && text.glyphs[i].offset < offset; ++i) {
        caret.x += layout.Advance(text.glyphs[i]);
    }
    return caret;
}

size_t TextPlacement::OffsetAt(Vec2 point) const {
    const ShapedText& text = layout.Text();
    const size_t index = LineAt(point.y);
    const TextLine& line = layout.Lines()[index];
    float pen = LineRect(index).x;
    if (text.hasRightToLeft) {
        // The nearer side of the glyph under the point: for one read right to left, its right side comes first.
        for (const std::uint32_t i : InDrawingOrder(text, line)) {
            const ShapedGlyph& glyph = text.glyphs[i];
            const float advance = layout.Advance(glyph);
            if (point.x < pen + advance) {
                const bool before = (point.x < pen + advance / 2) != ReadsRightToLeft(glyph);
                return before ? glyph.offset : OffsetOf(text, i + 1);
            }
            pen += advance;
        }
        return OffsetOf(text, line.end);
    }
    for (size_t i = line.first; i < line.end; ++i) {
        const ShapedGlyph& glyph = text.glyphs[i];
        const float advance = layout.Advance(glyph);
        // The offset after a blank that ends a line is the start of the next line, where CaretRect
        // would draw the caret. A click past the end therefore lands before that blank.
        const bool endsLine = i + 1 == line.end && glyph.blank && index + 1 < layout.Lines().size();
        if (point.x < pen + advance / 2 || endsLine) return glyph.offset;
        pen += advance;
    }
    return OffsetOf(text, line.end);
}

}  // namespace ui
