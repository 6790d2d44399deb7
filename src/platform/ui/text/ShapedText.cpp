#include "platform/ui/text/ShapedText.h"

#include <algorithm>
#include <clocale>
#include <cwctype>

#include "platform/base/RecentlyAsked.h"
#include "platform/scene/Time.h"
#include "platform/ui/text/Bidi.h"
#include "platform/ui/text/FontFamily.h"
#include "platform/ui/text/LineBreaks.h"

namespace ui {
namespace {

constexpr size_t kLongestRemembered = 256;
constexpr size_t kLongestRun = 2048;  // Shaping time grows faster than the run when it has many numbers.
constexpr char32_t kZeroWidthSpace = 0x200B;

bool IsBlank(char32_t c) {
    return c <= U' ' || c == 0x3000 || c == kZeroWidthSpace;
}

bool IsSkinTone(char32_t c) {
    return c >= 0x1F3FB && c <= 0x1F3FF;
}

/// Accents, joiners and variation selectors must be shaped together with the character before them.
bool Clings(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F);
}

void ToUppercase(std::u32string& characters) {
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    for (char32_t& c : characters) c = unicode ? towupper_l(c, unicode) : std::towupper(c);
}

/// Control characters, DEL and the C1 set among them, have no glyphs: a tab becomes a space and the others take no
/// room.
void HideControls(std::u32string& characters) {
    for (char32_t& c : characters) {
        if (c < U' ' || (c >= 0x7F && c <= 0x9F)) c = c == U'\t' ? U' ' : kZeroWidthSpace;
    }
}

std::vector<Typeface*> ChooseFaces(const StyledText& text, const ShapingStyle& style) {
    std::vector<Typeface*> faces;
    faces.reserve(text.characters.size());
    for (size_t i = 0; i < text.characters.size(); ++i) {
        const char32_t c = text.characters[i];
        const bool bold = style.bold || text.spans[text.spanOf[i]].bold;
        const bool follows = i > 0 && (Clings(c) || c == kZeroWidthSpace);
        faces.push_back(follows ? faces.back() : &style.family->For(c, bold));
    }
    return faces;
}

/// Shapes each run of one typeface, one span and one direction. `levels` is empty when all reads left to right.
std::vector<PlacedGlyph> ShapeRuns(const StyledText& text, const std::vector<Typeface*>& faces,
                                   const std::vector<std::uint8_t>& levels) {
    std::vector<PlacedGlyph> glyphs;
    glyphs.reserve(faces.size());
    const auto rightToLeft = [&](size_t i) { return !levels.empty() && levels[i] % 2 == 1; };
    for (size_t first = 0, end = 0; first < faces.size(); first = end) {
        while (end < faces.size() && end - first < kLongestRun && faces[end] == faces[first] &&
               text.spanOf[end] == text.spanOf[first] && rightToLeft(end) == rightToLeft(first)) {
            ++end;
        }
        faces[first]->Shape(text.characters, first, end - first, glyphs, rightToLeft(first));
    }
    return glyphs;
}

ShapedText Shape(std::string_view source, const ShapingStyle& style) {
    StyledText text = ParseMarkup(source, style.markup);
    if (style.uppercase) ToUppercase(text.characters);
    const std::vector<BreakAfter> breaks = FindBreaks(text.characters);
    const std::vector<std::uint8_t> levels =
        bidi::HasRightToLeft(text.characters) ? bidi::Levels(text.characters) : std::vector<std::uint8_t>();
    HideControls(text.characters);
    const std::vector<Typeface*> faces = ChooseFaces(text, style);
    const std::vector<PlacedGlyph> placed = ShapeRuns(text, faces, levels);

    ShapedText shaped{{}, std::move(text.spans), std::move(text.links), static_cast<std::uint32_t>(source.size())};
    shaped.hasRightToLeft = std::ranges::any_of(levels, [](std::uint8_t level) { return level % 2 == 1; });
    shaped.glyphs.reserve(placed.size());
    for (size_t i = 0; i < placed.size(); ++i) {
        const size_t own = placed[i].character;
        const size_t next = i + 1 < placed.size() ? placed[i + 1].character : faces.size();
        shaped.glyphs.push_back({placed[i], faces[own], text.offsets[own], text.spanOf[own],
                                 next > own ? breaks[next - 1] : BreakAfter::Never, IsBlank(text.characters[own]),
                                 levels.empty() ? std::uint8_t{0} : levels[own]});
        ShapedGlyph& glyph = shaped.glyphs.back();
        // The shaper keeps a tone in its hand's cluster: a second glyph there is the tone drawn on its own.
        const bool toneApart =
            i > 0 && placed[i - 1].character == own &&
            std::any_of(text.characters.begin() + own, text.characters.begin() + std::max(next, own + 1), IsSkinTone);
        if (toneApart && glyph.index != 0) {
            // No face here has colours, and the hand is drawn bare, as it reads without the tone.
            glyph.blank = true;
            glyph.advance = glyph.offsetX = glyph.offsetY = 0;
        }
        glyph.undrawn = (glyph.index == 0 && !glyph.blank) || (toneApart && glyph.advance > 0);
    }
    return shaped;
}

engine::RecentlyAsked<std::shared_ptr<const ShapedText>>& Remembered() {
    static engine::RecentlyAsked<std::shared_ptr<const ShapedText>> remembered(ShapedText::kMostRemembered,
                                                                               ShapedText::kFramesRemembered);
    return remembered;
}

}  // namespace

std::vector<std::uint32_t> ShapedText::VisualOrder(std::uint32_t first, std::uint32_t end) const {
    std::vector<std::uint8_t> levels;
    levels.reserve(end - first);
    for (std::uint32_t i = first; i < end; ++i) levels.push_back(glyphs[i].level);
    std::vector<std::uint32_t> order = bidi::VisualOrder(levels);
    for (std::uint32_t& index : order) index += first;
    // A character's several glyphs are kept in the order they are drawn, which turning its run round has undone.
    for (auto at = order.begin(); at != order.end();) {
        const auto sameCharacter = [&](std::uint32_t i) {
            return glyphs[i].character == glyphs[*at].character && glyphs[i].face == glyphs[*at].face;
        };
        const auto end = std::find_if_not(at, order.end(), sameCharacter);
        if (glyphs[*at].level % 2 == 1) std::reverse(at, end);
        at = end;
    }
    return order;
}

std::size_t ShapedText::RememberedCount() {
    return Remembered().Size();
}

std::shared_ptr<const ShapedText> ShapedText::Of(std::string_view source, const ShapingStyle& style) {
    if (source.size() > kLongestRemembered) return std::make_shared<ShapedText>(Shape(source, style));

    // The least recently asked for goes first, one at a time: emptied all at once when full, the store made every label
    // in view miss in that frame and the memory rise and fall by some 2.5 MB.
    static std::string key;
    key.assign(style.family->Name());
    key += static_cast<char>(style.bold | style.markup << 1 | style.uppercase << 2);
    key += source;
    return Remembered().Of(key, engine::Time::FrameCount(),
                           [&] { return std::make_shared<const ShapedText>(Shape(source, style)); });
}

}  // namespace ui
