#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/base/Math.h"
#include "platform/ui/text/ShapedText.h"

namespace ui {

/// The room that a text has and how it is set in it. Lengths are interface units.
struct TextFrame {
    static constexpr float kEndless = std::numeric_limits<float>::infinity();

    float fontSize = 0;
    float width = kEndless;
    float height = kEndless;
    int maxLines = 0;  ///< 0 for any number.
    float lineSpacing = 0;
    float letterSpacing = 0;
    bool mayShrink = false;
};

/// The glyphs `first` up to `end` of a shaped text.
struct TextLine {
    std::uint32_t first = 0;
    std::uint32_t end = 0;
    float width = 0;  ///< Without the blanks at its end, with its ellipsis.
    bool hasEllipsis = false;
};

/// A text broken into lines that fit a frame. The first line is always kept; what has no room ends in an ellipsis.
class TextLayout {
public:
    TextLayout(std::string_view source, const ShapingStyle& style, const TextFrame& frame);

    const ShapedText& Text() const { return *m_Text; }
    const std::vector<TextLine>& Lines() const { return m_Lines; }
    /// The glyphs of the ellipsis, when the text is cut.
    const std::vector<ShapedGlyph>& Ellipsis() const { return m_Ellipsis->glyphs; }
    bool IsCut() const { return m_Ellipsis != nullptr; }
    /// Whether a line ends inside a word, which no size of the letters could help.
    bool SplitsWord() const { return m_SplitsWord; }

    /// The font size after shrinking.
    float FontSize() const { return m_FontSize; }
    Vec2 Size() const { return m_Size; }
    float LineHeight() const;
    /// From the top of one line to the top of the next.
    float LinePitch() const { return LineHeight() + m_Frame.lineSpacing; }
    /// From the top of a line down to its baseline; capitals are centred in their line.
    float Ascent() const { return (LineHeight() + m_CapHeight * m_FontSize) / 2; }
    float Advance(const ShapedGlyph& glyph) const;

private:
    enum class Fit { Whole, WordSplit, Cut };

    Fit BreakLines();
    TextLine BreakLine(std::uint32_t first, bool& splitsWord) const;
    size_t LinesAllowed() const;
    float Measure(std::uint32_t first, std::uint32_t end) const;
    Fit Shrink();
    void EndWithEllipsis(const ShapingStyle& style);

    std::shared_ptr<const ShapedText> m_Text;
    bool m_SplitsWord = false;
    std::shared_ptr<const ShapedText> m_Ellipsis;
    TextFrame m_Frame;
    float m_FontSize = 0;
    float m_CapHeight = 0;
    std::vector<TextLine> m_Lines;
    Vec2 m_Size;
};

}  // namespace ui
