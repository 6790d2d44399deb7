#include "platform/ui/text/TextPlacement.h"

#include <algorithm>

namespace ui {
namespace {

size_t OffsetOf(const ShapedText& text, size_t glyph) {
    return glyph < text.glyphs.size() ? text.glyphs[glyph].offset : text.sourceLength;
}

}  // namespace

Rect TextPlacement::Block() const {
    const Vec2 size = layout.Size();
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
    if (!rect.Contains(point)) return {};
    const ShapedText& text = layout.Text();
    float pen = rect.x;
    for (size_t i = layout.Lines()[index].first; i < layout.Lines()[index].end; ++i) {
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
    size_t index = 0;
    while (index + 1 < lines.size() && OffsetOf(text, lines[index + 1].first) <= offset) ++index;
    Rect caret = LineRect(index);
    for (size_t i = lines[index].first; i < lines[index].end && text.glyphs[i].offset < offset; ++i) {
        caret.x += layout.Advance(text.glyphs[i]);
    }
    caret.width = 0;
    return caret;
}

size_t TextPlacement::OffsetAt(Vec2 point) const {
    const ShapedText& text = layout.Text();
    const size_t index = LineAt(point.y);
    const TextLine& line = layout.Lines()[index];
    float pen = LineRect(index).x;
    for (size_t i = line.first; i < line.end; ++i) {
        const ShapedGlyph& glyph = text.glyphs[i];
        const float advance = layout.Advance(glyph);
        const bool endsLine = i + 1 == line.end && glyph.blank && index + 1 < layout.Lines().size();
        if (point.x < pen + advance / 2 || endsLine) return glyph.offset;
        pen += advance;
    }
    return OffsetOf(text, line.end);
}

}  // namespace ui
