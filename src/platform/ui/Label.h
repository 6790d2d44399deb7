#pragma once

#include <string>
#include <string_view>

#include "platform/base/Shared.h"
#include "platform/ui/Widget.h"

namespace ui {

class Font;
class FontFamily;
class TextLayout;
struct TextPlacement;

/// What a label does when its text and its size disagree.
enum class Overflow {
    Shrink,        ///< Smaller letters and, if that is not enough, an ellipsis.
    Clamp,         ///< An ellipsis.
    ResizeBoth,    ///< Takes the size of the text, which wraps only at the maximum width.
    ResizeHeight,  ///< Wraps at its width and takes the height of the text.
};
ENUM_NAMES(Overflow, Shrink, Clamp, ResizeBoth, ResizeHeight);

/// `Auto` follows the pivot.
enum class Align { Auto, Left, Center, Right };
ENUM_NAMES(Align, Auto, Left, Center, Right);
enum class VerticalAlign { Auto, Top, Center, Bottom };
ENUM_NAMES(VerticalAlign, Auto, Top, Center, Bottom);

enum class TextEffect { None, Shadow, Outline, Glow };
ENUM_NAMES(TextEffect, None, Shadow, Outline, Glow);

/// Shows UTF-8 text with the markup described in docs/toolkit.md. Its size is right as soon as the text is set.
class Label : public Widget {
public:
    const std::string& Text() const { return m_Text; }
    void SetText(std::string_view text);
    /// The text without its tags.
    std::string PlainText() const;

    Ref<Font> GetFont() const;
    /// Empty for the default font.
    void SetFont(const Ref<Font>& font);
    float FontSize() const { return m_FontSize; }
    void SetFontSize(float size) { Reflow(m_FontSize, size); }
    bool IsBold() const { return m_Bold; }
    void SetBold(bool bold) { Reflow(m_Bold, bold); }
    /// Switch it off for what players type.
    void SetMarkup(bool obeyTags) { Reflow(m_Markup, obeyTags); }
    void SetUppercase(bool uppercase) { Reflow(m_Uppercase, uppercase); }
    /// Extra units between lines and between letters.
    float LineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float units) { Reflow(m_LineSpacing, units); }
    void SetLetterSpacing(float units) { Reflow(m_LetterSpacing, units); }

    Overflow GetOverflow() const { return m_Overflow; }
    void SetOverflow(Overflow overflow) { Reflow(m_Overflow, overflow); }
    /// 0 for no limit.
    void SetMaxLines(int lines) { Reflow(m_MaxLines, lines); }
    void SetMaxWidth(float width) { Reflow(m_MaxWidth, width); }
    Align GetAlign() const { return m_Align; }
    void SetAlign(Align align) { Change(m_Align, align); }
    void SetVerticalAlign(VerticalAlign align) { Change(m_Valign, align); }

    void SetEffect(TextEffect effect) { Change(m_Effect, effect); }
    void SetEffectColor(Color color) { Change(m_EffectColor, color); }
    /// The shadow's distance, the outline's width or the glow's reach, in units; 0 for what suits the effect.
    void SetEffectSize(float units) { Change(m_EffectSize, units); }

    /// The size that the text would like, at the full font size, when it may be `width` wide.
    Vec2 Measure(float width = engine::math::kInfinity) const;
    Vec2 NaturalSize() const override { return Measure(); }
    /// The rectangle that the lines really cover, in the node's space.
    Rect TextRect() const;
    Vec2 TextSize() const { return TextRect().Size(); }
    int LineCount() const;
    float LineHeight() const;
    /// The font size after shrinking.
    float ShownFontSize() const;
    /// Whether some of the text has no room and is left out.
    bool IsCut() const;
    /// Whether a line of it ends inside a word, since even its smallest letters do not fit the word.
    bool SplitsWord() const;
    /// Whether it has a character that none of its fonts can draw.
    bool LacksGlyph() const;

    /// The address of the `[url=…]` at a point of the window; empty when there is none.
    std::string LinkAt(Vec2 screenPoint) const;
    /// Where a caret before the byte `offset` of the text stands, in the node's space: one line high and not wide.
    Rect CaretRect(size_t offset) const;
    /// The byte offset of the caret place nearest to a point in the node's space.
    size_t OffsetAt(Vec2 localPoint) const;

protected:
    void RefreshExtent() const override;
    void OnReshaped() override;
    void BuildMesh(WidgetMesh& mesh, float pixelsPerUnit) const override;
    bool MeshDependsOnScale() const override { return true; }
    Rect DrawnRect() const override;

private:
    struct Family {
        const FontFamily* chosen = nullptr;

        static Family Parse(std::string_view name);
        bool operator==(const Family&) const = default;
    };

    template <class Value>
    void Reflow(Value& field, const Value& value) {
        if (field == value) return;
        field = value;
        m_Lines = nullptr;
        Remesh();
    }
    TextLayout LayOut(Vec2 room, bool mayShrink) const;
    const TextLayout& Lines() const;
    TextPlacement Placement() const;
    float EffectSize() const;

    std::string m_Text;
    Family m_Font;
    float m_FontSize = 18;
    bool m_Bold = false;
    bool m_Markup = true;
    bool m_Uppercase = false;
    float m_LineSpacing = 0;
    float m_LetterSpacing = 0;
    Overflow m_Overflow = Overflow::ResizeBoth;
    int m_MaxLines = 0;
    float m_MaxWidth = 0;
    Align m_Align = Align::Auto;
    VerticalAlign m_Valign = VerticalAlign::Auto;
    TextEffect m_Effect = TextEffect::None;
    Color m_EffectColor{0, 0, 0, 0.8f};
    float m_EffectSize = 0;
    mutable Shared<const TextLayout> m_Lines;
    FIELDS(m_Text, m_Font, m_FontSize, m_Bold, m_Markup, m_Uppercase, m_LineSpacing, m_LetterSpacing, m_Overflow,
           m_MaxLines, m_MaxWidth, m_Align, m_Valign, m_Effect, m_EffectColor, m_EffectSize, m_Lines);
};

}  // namespace ui
