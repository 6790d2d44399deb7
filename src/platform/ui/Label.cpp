/*
 * Lays out a label's text, fits the label to it or it to the label, and answers questions about
 * lines, carets and links. Lines makes the layout on demand and keeps it in m_Lines until a change
 * of text, style or room drops it. Placement sets that layout in the label's rectangle, and
 * drawing, carets and links all go through it, so they agree.
 */
#include "platform/ui/Label.h"

#include <algorithm>
#include <string>

#include "platform/base/RecentlyAsked.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Font.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/text/FontFamily.h"
#include "platform/ui/text/TextMesher.h"

namespace ui {
namespace {

constexpr float kEndless = TextFrame::kEndless;
constexpr float kLargestFontSize = 1000;

const FontFamily& OrDefault(const FontFamily* family) {
    return family ? *family : FontFamily::Default();
}

float FiniteOrZero(float value) {
    return std::isfinite(value) ? value : 0;
}

Vec2 RoundedUp(Vec2 size) {
    return {std::ceil(size.x), std::ceil(size.y)};
}

TextFrame FrameOf(float fontSize, Vec2 room, int maxLines, float lineSpacing, float letterSpacing, bool mayShrink) {
    // A size that is not a number becomes 0 and then 1; clamp alone would let it through.
    const float size = std::clamp(FiniteOrZero(fontSize), 1.0f, kLargestFontSize);
    return {size, room.x, room.y, maxLines, FiniteOrZero(lineSpacing), FiniteOrZero(letterSpacing), mayShrink};
}

template <class Value>
void AppendBytes(std::string& key, const Value& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

/// The lines of a text in its frame, shared by every label that sets the same text alike: the rows of a list repeat
/// most of their texts, and a layout never changes once it is made. Kept as the shaped texts are, which a layout holds.
Shared<const TextLayout> SharedLayout(std::string_view text, const ShapingStyle& style, const TextFrame& frame) {
    constexpr size_t kLongestRemembered = 256;
    constexpr size_t kMostRemembered = 1024;
    // Longer texts are laid out anew at each call, which bounds the size of the keys.
    if (text.size() > kLongestRemembered) return MakeShared<const TextLayout>(text, style, frame);
    static engine::RecentlyAsked<Shared<const TextLayout>> remembered(kMostRemembered, ShapedText::kFramesRemembered);
    // Static so that its buffer is reused; calls must therefore not overlap on several threads.
    static std::string key;
    key.clear();
    AppendBytes(key, style.family);
    // One bit per flag: bold and uppercase alone give 1 + 4 = 5. Whatever else comes to influence
    // a layout must join the key too, or labels that differ in it would share one.
    key += static_cast<char>(style.bold | style.markup << 1 | style.uppercase << 2 | frame.mayShrink << 3);
    for (const float value : {frame.fontSize, frame.width, frame.height, frame.lineSpacing, frame.letterSpacing}) {
        AppendBytes(key, value);
    }
    AppendBytes(key, frame.maxLines);
    // The text goes last because it alone varies in length: everything before it has a fixed
    // width, so two different requests cannot give the same key.
    key += text;
    return remembered.Of(key, Time::FrameCount(), [&] { return MakeShared<const TextLayout>(text, style, frame); });
}

}  // namespace

REGISTER_COMPONENT(Label);

Label::Family Label::Family::Parse(std::string_view name) {
    const FontFamily* family = FontFamily::Find(name);
    if (!family) engine::ThrowNotA(name, "font (text, title or icons)");
    return {family};
}

void Label::SetText(std::string_view text) {
    if (text == m_Text) return;
    m_Text = text;
    // The kept layout belongs to the old text; Lines makes another when next asked.
    m_Lines = nullptr;
    Remesh();
}

std::string Label::PlainText() const {
    return m_Markup ? StripMarkup(m_Text) : m_Text;
}

Ref<Font> Label::GetFont() const {
    return Font::Named(OrDefault(m_Font.chosen).Name());
}

void Label::SetFont(const Ref<Font>& font) {
    // No font is stored as null and resolved by OrDefault at each use.
    Reflow(m_Font, {font ? &font->Family() : nullptr});
}

// Makes a layout apart from m_Lines and the shared ones, so that measuring at another width leaves
// the shown lines alone.
TextLayout Label::LayOut(Vec2 room, bool mayShrink) const {
    return {m_Text,
            {&OrDefault(m_Font.chosen), m_Bold, m_Markup, m_Uppercase},
            FrameOf(m_FontSize, room, m_MaxLines, m_LineSpacing, m_LetterSpacing, mayShrink)};
}

const TextLayout& Label::Lines() const {
    if (m_Lines) return *m_Lines;
    Vec2 room = m_Extent;
    // Directions that the text itself decides must not read m_Extent, since RefreshExtent calls
    // this to compute them. With ResizeBoth a maximum width of 200 wraps at 200, and 0 never
    // wraps.
    if (m_Overflow == Overflow::ResizeBoth) room.x = m_MaxWidth > 0 ? m_MaxWidth : kEndless;
    if (m_Overflow == Overflow::ResizeBoth || m_Overflow == Overflow::ResizeHeight) room.y = kEndless;
    const bool mayShrink = m_Overflow == Overflow::Shrink;
    m_Lines = SharedLayout(m_Text, {&OrDefault(m_Font.chosen), m_Bold, m_Markup, m_Uppercase},
                           FrameOf(m_FontSize, room, m_MaxLines, m_LineSpacing, m_LetterSpacing, mayShrink));
    return *m_Lines;
}

void Label::RefreshExtent() const {
    if (m_Overflow == Overflow::ResizeBoth) m_Extent = RoundedUp(Lines().Size());
    // Only the height is written: the width is the input at which the lines wrap. A text 40.2 high
    // makes the label 41 high.
    if (m_Overflow == Overflow::ResizeHeight) m_Extent.y = std::ceil(Lines().Size().y);
}

void Label::OnReshaped() {
    // With ResizeBoth the lines do not depend on the label's extent, so they outlive a reshaping.
    if (m_Overflow != Overflow::ResizeBoth) m_Lines = nullptr;
    Remesh();
}

Vec2 Label::Measure(float width) const {
    // Only an unbounded request heeds the maximum width; a width given by the caller replaces it,
    // even a larger one.
    if (width == kEndless && m_MaxWidth > 0) width = m_MaxWidth;
    return RoundedUp(LayOut({width, kEndless}, false).Size());
}

TextPlacement Label::Placement() const {
    // Fractions of the free room, from 0 at the left or bottom to 1 at the right or top. Each axis
    // keeps the pivot's fraction while its alignment is Auto.
    Vec2 alignment = PivotFraction(Pivot());
    if (m_Align != Align::Auto) alignment.x = m_Align == Align::Left ? 0 : (m_Align == Align::Right ? 1 : 0.5f);
    if (m_Valign != VerticalAlign::Auto) {
        alignment.y = m_Valign == VerticalAlign::Bottom ? 0 : (m_Valign == VerticalAlign::Top ? 1 : 0.5f);
    }
    return {Lines(), LocalRect(), alignment};
}

Rect Label::TextRect() const {
    return Placement().Block();
}

int Label::LineCount() const {
    return static_cast<int>(Lines().Lines().size());
}

float Label::LineHeight() const {
    return Lines().LineHeight();
}

float Label::ShownFontSize() const {
    return Lines().FontSize();
}

bool Label::IsCut() const {
    return Lines().IsCut();
}

bool Label::SplitsWord() const {
    return Lines().SplitsWord();
}

bool Label::LacksGlyph() const {
    return std::ranges::any_of(Lines().Text().glyphs, &ShapedGlyph::undrawn);
}

std::string Label::LinkAt(Vec2 screenPoint) const {
    const Maybe<Vec2> point = FromScreen(*GetNode(), screenPoint);
    return point ? Placement().LinkAt(*point) : std::string();
}

Rect Label::CaretRect(size_t offset) const {
    return Placement().CaretRect(offset);
}

size_t Label::OffsetAt(Vec2 localPoint) const {
    return Placement().OffsetAt(localPoint);
}

float Label::EffectSize() const {
    if (m_Effect == TextEffect::None) return 0;
    // An effect never reaches further than one font size. With no size set, letters shown at 32
    // get a glow of 8 or an outline or shadow of 2; at 10 the latter two stay at 1.
    if (m_EffectSize > 0) return std::min(m_EffectSize, ShownFontSize());
    return m_Effect == TextEffect::Glow ? ShownFontSize() / 4 : std::max(1.0f, ShownFontSize() / 16);
}

Rect Label::DrawnRect() const {
    // Room for what is drawn beyond the lines: at a shown size of 16 with an outline of 1, 2 + 1.5
    // = 3.5 units on every side.
    const float overhang = ShownFontSize() / 8 + EffectSize() * 1.5f;
    return Grown(TextRect(), {overhang, overhang});
}

void Label::BuildMesh(WidgetMesh& mesh, float pixelsPerUnit) const {
    if (m_Text.empty()) return;
    MeshText(Placement(), {GetColor(), GetGradient(), m_Effect, m_EffectColor, EffectSize()}, pixelsPerUnit, mesh);
}

}  // namespace ui
