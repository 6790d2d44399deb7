/*
 * Breaks a shaped text into the lines that a frame has room for and measures them. The text is
 * shaped once, whatever the size; a font size only scales its advances, so trying another size
 * means breaking the lines again, not shaping again. The constructor works in a fixed order: break
 * or shrink, add the ellipsis if visible glyphs were left over, then take the size from the
 * finished lines.
 */
#include "platform/ui/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/text/FontFamily.h"

namespace ui {
namespace {

constexpr float kLineHeight = 1.3f;
constexpr float kSmallestShrunkSize = 10;
constexpr float kTolerance = 0.01f;  // A text must fit the width that was measured for it, despite rounding.

}  // namespace

TextLayout::TextLayout(std::string_view source, const ShapingStyle& style, const TextFrame& frame)
    : m_Text(ShapedText::Of(source, style)),
      m_Frame(frame),
      m_FontSize(frame.fontSize),
      m_CapHeight(style.family->Main(style.bold).CapHeight()) {
    const Fit fit = frame.mayShrink ? Shrink() : BreakLines();
    m_SplitsWord = fit == Fit::WordSplit;
    if (fit == Fit::Cut) EndWithEllipsis(style);
    const float width = std::ranges::max(m_Lines, {}, &TextLine::width).width;
    m_Size = {width, LineHeight() + static_cast<float>(m_Lines.size() - 1) * LinePitch()};
}

float TextLayout::LineHeight() const {
    return std::round(m_FontSize * kLineHeight);
}

float TextLayout::Advance(const ShapedGlyph& glyph) const {
    // Glyphs without an advance, such as marks over a letter, get no letter spacing either, or
    // their letter would be spaced twice.
    return glyph.advance == 0 ? 0 : glyph.advance * m_FontSize + m_Frame.letterSpacing;
}

// Goes down one unit at a time until the text fits with its words whole or the next step would
// pass 10. Say 16 and 15 cut the text, 14 shows it all with a word split, and 10 still splits one:
// the lines are broken again at 14.
TextLayout::Fit TextLayout::Shrink() {
    Fit fit = BreakLines();
    std::optional<float> largestThatFits;
    while (fit != Fit::Whole && m_FontSize - 1 >= kSmallestShrunkSize) {
        if (fit == Fit::WordSplit && !largestThatFits) largestThatFits = m_FontSize;
        m_FontSize -= 1;
        fit = BreakLines();
    }
    if (fit == Fit::Whole || !largestThatFits) return fit;
    // No size keeps the longest word whole, so smaller letters gain nothing.
    m_FontSize = *largestThatFits;
    return BreakLines();
}

size_t TextLayout::LinesAllowed() const {
    constexpr float kAnyNumber = 1e9f;
    // The room above the first line and below the last may hang out of the frame.
    const float further = std::floor((m_Frame.height - m_FontSize + kTolerance) / std::max(LinePitch(), 1.0f));
    // An endless height must be clamped before the cast, as infinity has no integer value. With
    // height 50, font size 16 and pitch 21, 34 / 21 floors to 1, so two lines are allowed.
    const size_t byHeight = 1 + static_cast<size_t>(std::clamp(further, 0.0f, kAnyNumber));
    return m_Frame.maxLines > 0 ? std::min<size_t>(byHeight, m_Frame.maxLines) : byHeight;
}

TextLayout::Fit TextLayout::BreakLines() {
    const std::vector<ShapedGlyph>& glyphs = m_Text->glyphs;
    const size_t allowed = LinesAllowed();
    bool splitsWord = false;
    m_Lines.clear();
    std::uint32_t next = 0;
    do {
        m_Lines.push_back(BreakLine(next, splitsWord));
        next = m_Lines.back().end;
    } while (next < glyphs.size() && m_Lines.size() < allowed);

    if (!std::all_of(glyphs.begin() + next, glyphs.end(), std::mem_fn(&ShapedGlyph::blank))) return Fit::Cut;
    const bool endsWithBreak = next > 0 && glyphs[next - 1].breakAfter == BreakAfter::Mandatory;
    // A closing line break opens one more, empty line, which gives the caret a place after it.
    if (endsWithBreak && m_Lines.size() < allowed) m_Lines.push_back({next, next});
    return splitsWord ? Fit::WordSplit : Fit::Whole;
}

TextLine TextLayout::BreakLine(std::uint32_t first, bool& splitsWord) const {
    const std::vector<ShapedGlyph>& glyphs = m_Text->glyphs;
    std::uint32_t wordEnd = first;
    std::uint32_t characterEnd = first;
    std::uint32_t end = first;
    // Each advance carries the spacing after its glyph, but a line ends without one: two glyphs of
    // 10 with spacing 2 make -2 + 12 + 12 = 22.
    float pen = -m_Frame.letterSpacing;
    while (end < glyphs.size()) {
        const ShapedGlyph& glyph = glyphs[end];
        pen += Advance(glyph);
        // Blanks may hang over the edge. The first character stays even when it is too wide, so
        // that each line takes something and BreakLines moves on.
        if (!glyph.blank && pen > m_Frame.width + kTolerance && characterEnd > first) {
            splitsWord |= wordEnd == first;
            end = wordEnd > first ? wordEnd : characterEnd;
            break;
        }
        ++end;
        if (glyph.breakAfter == BreakAfter::Mandatory) break;
        if (glyph.breakAfter == BreakAfter::Allowed) wordEnd = end;
        if (glyph.breakAfter != BreakAfter::Never) characterEnd = end;
    }
    return {first, end, Measure(first, end)};
}

float TextLayout::Measure(std::uint32_t first, std::uint32_t end) const {
    const std::vector<ShapedGlyph>& glyphs = m_Text->glyphs;
    while (end > first && glyphs[end - 1].blank) --end;
    float width = 0;
    for (std::uint32_t i = first; i < end; ++i) width += Advance(glyphs[i]);
    return end > first ? width - m_Frame.letterSpacing : 0;
}

void TextLayout::EndWithEllipsis(const ShapingStyle& style) {
    m_Ellipsis = ShapedText::Of("…", style);
    float dotsWidth = 0;
    for (const ShapedGlyph& glyph : Ellipsis()) dotsWidth += Advance(glyph);

    // The last line takes as many characters as fit, not only whole words.
    const std::vector<ShapedGlyph>& glyphs = m_Text->glyphs;
    TextLine& line = m_Lines.back();
    line.end = line.first;
    float pen = dotsWidth;
    for (std::uint32_t i = line.first; i < glyphs.size() && glyphs[i].breakAfter != BreakAfter::Mandatory; ++i) {
        pen += Advance(glyphs[i]);
        if (pen > m_Frame.width + kTolerance) break;
        // The dots follow a visible glyph directly, and a character made of several glyphs is kept
        // or dropped as a whole.
        if (!glyphs[i].blank && glyphs[i].breakAfter != BreakAfter::Never) line.end = i + 1;
    }
    line.width = Measure(line.first, line.end) + dotsWidth;
    line.hasEllipsis = true;
}

}  // namespace ui
