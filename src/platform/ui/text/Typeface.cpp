/*
 * Opens a font file twice, in HarfBuzz to choose and place glyphs and in FreeType to draw them.
 * Shape yields glyph numbers and lengths as fractions of the font size, so its results serve every
 * size; Rasterise takes such a number and a size in pixels and returns coverage. Both go through
 * Open, which does its work on first use and remembers a failure. Texts of digits alone can skip
 * HarfBuzz once DigitsAlone has compared the short cut with its results.
 */
#include "platform/ui/text/Typeface.h"

#include <ft2build.h>
#include <hb-ot.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "platform/base/Log.h"

namespace ui {
namespace {

// Fraction of the font size added to the width: one pixel at size 32.
constexpr float kFakeBoldWeight = 1.0f / 32;

FT_Library Library() {
    // Opened on first use and never closed, as the typefaces that depend on it live until the
    // process ends.
    static const FT_Library library = [] {
        FT_Library opened = nullptr;
        FT_Init_FreeType(&opened);
        return opened;
    }();
    return library;
}

FT_Pos ToFixed(float pixels) {
    // FreeType counts in 64ths of a pixel: 1.5 becomes 96.
    return std::lround(pixels * 64);
}

bool IsDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

/// Digits get one width, so that a running clock does not tremble and columns of numbers line up.
std::vector<hb_feature_t> EvenDigits(std::u32string_view text, size_t first, size_t count) {
    std::vector<hb_feature_t> features;
    for (auto at = static_cast<unsigned>(first); at < first + count; ++at) {
        if (!IsDigit(text[at])) continue;
        // Neighbouring digits share one feature range, whose end is exclusive. For \"a12b3\" the
        // ranges are 1 to 3 and 4 to 5, counted from the start of the whole text as HarfBuzz's
        // clusters are.
        if (!features.empty() && features.back().end == at) {
            ++features.back().end;
        } else {
            features.push_back({HB_TAG('t', 'n', 'u', 'm'), 1, at, at + 1});
        }
    }
    return features;
}

void Thicken(FT_Glyph& shape, float spread) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(Library(), &stroker) != 0) return;
    FT_Stroker_Set(stroker, ToFixed(spread), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the glyph with its outer border and frees the old one, hence the reference. If this
    // or the stroker fails, the glyph stays as thick as it was and the caller still owns it.
    FT_Glyph_StrokeBorder(&shape, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphImage CopyOf(const FT_BitmapGlyphRec& drawn) {
    const FT_Bitmap& bitmap = drawn.bitmap;
    GlyphImage image{drawn.left, drawn.top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), {}};
    image.coverage.reserve(size_t{bitmap.width} * bitmap.rows);
    for (int row = 0; row < image.height; ++row) {
        // Rows in the bitmap may be padded, so they are found by pitch, while the copy packs them
        // by width. The copy is needed because the bitmap is freed with its glyph.
        const std::uint8_t* start = bitmap.buffer + row * bitmap.pitch;
        image.coverage.insert(image.coverage.end(), start, start + image.width);
    }
    return image;
}

}  // namespace

Typeface& Typeface::Of(const std::filesystem::path& file, bool fakeBold) {
    // Never destroyed, so references hold even while the process shuts down. A map does not move
    // its entries when it grows, and the count before insertion serves as the id: 0, 1, 2 and so
    // on.
    static auto& faces = *new std::map<std::pair<std::filesystem::path, bool>, Typeface>;
    return faces.try_emplace({file, fakeBold}, file, fakeBold, static_cast<std::uint16_t>(faces.size())).first->second;
}

Typeface::Typeface(std::filesystem::path file, bool fakeBold, std::uint16_t id)
    : m_File(std::move(file)), m_FakeBold(fakeBold), m_Id(id) {}

bool Typeface::Open() {
    // A null shaper marks a file that failed, so a bad font is logged once and not read again for
    // each text.
    if (m_Tried) return m_Shaper != nullptr;
    m_Tried = true;
    if (FT_New_Face(Library(), m_File.c_str(), 0, &m_Outlines) != 0) {
        engine::Log::Error("The font {} cannot be read", m_File.string());
        return false;
    }
    hb_blob_t* bytes = hb_blob_create_from_file(m_File.c_str());
    hb_face_t* face = hb_face_create(bytes, 0);
    m_Shaper = hb_font_create(face);
    // A new HarfBuzz font measures in the face's own units: with 1000 to the em, an advance of 500
    // becomes 0.5.
    m_UnitSize = 1.0f / static_cast<float>(hb_face_get_upem(face));
    // The font keeps its face alive and the face its bytes, so the references held here can go.
    hb_face_destroy(face);
    hb_blob_destroy(bytes);

    hb_codepoint_t capital = 0;
    hb_glyph_extents_t extents{};
    // A font without an H, or one that cannot be opened, keeps the default cap height.
    if (hb_font_get_nominal_glyph(m_Shaper, 'H', &capital) && hb_font_get_glyph_extents(m_Shaper, capital, &extents)) {
        m_CapHeight = static_cast<float>(extents.y_bearing) * m_UnitSize;
    }
    return true;
}

bool Typeface::Has(char32_t character) {
    hb_codepoint_t glyph = 0;
    return Open() && hb_font_get_nominal_glyph(m_Shaper, character, &glyph);
}

float Typeface::CapHeight() {
    Open();
    return m_CapHeight;
}

void Typeface::Shape(std::u32string_view text, size_t first, size_t count, std::vector<PlacedGlyph>& glyphs,
                     bool rightToLeft) {
    if (!Open()) return;
    if (rightToLeft) return ShapeWithShaper(text, first, count, glyphs, true);
    // Numbers change often (counts, power, prices) and take most of their shaping time in the shaper's own passes.
    if (first == 0 && count == text.size() && count > 0 && std::ranges::all_of(text, IsDigit) && DigitsAlone().alone) {
        for (size_t i = 0; i < count; ++i) {
            PlacedGlyph glyph = m_Digits.each[text[i] - U'0'];
            glyph.character = static_cast<std::uint32_t>(i);
            glyphs.push_back(glyph);
        }
        return;
    }
    ShapeWithShaper(text, first, count, glyphs);
}

const Typeface::Digits& Typeface::DigitsAlone() {
    // Marked as checked before the trial starts, so it runs once. Each early return leaves `alone`
    // false, and numbers then keep going through the shaper. The trial must call ShapeWithShaper,
    // as Shape would lead back here.
    if (std::exchange(m_Digits.checked, true)) return m_Digits;
    std::vector<PlacedGlyph> shaped;
    for (int digit = 0; digit < 10; ++digit) {
        const char32_t alone[] = {static_cast<char32_t>(U'0' + digit)};
        shaped.clear();
        ShapeWithShaper({alone, 1}, 0, 1, shaped);
        // Glyph 0 stands for a missing character.
        if (shaped.size() != 1 || shaped[0].index == 0) return m_Digits;
        m_Digits.each[digit] = shaped[0];
    }
    // Every pair, and runs long enough for a lookup that reads further, must come out as the digits side by side.
    std::vector<std::u32string> tried;
    for (char32_t a = U'0'; a <= U'9'; ++a) {
        for (char32_t b = U'0'; b <= U'9'; ++b) tried.push_back({a, b});
    }
    tried.insert(tried.end(), {U"0123456789", U"9876543210", U"1111111", U"1000000", U"2024", U"31415926"});
    const auto same = [](const PlacedGlyph& a, const PlacedGlyph& b) {
        return a.index == b.index && a.character == b.character && a.advance == b.advance && a.offsetX == b.offsetX &&
               a.offsetY == b.offsetY;
    };
    for (const std::u32string& digits : tried) {
        shaped.clear();
        ShapeWithShaper(digits, 0, digits.size(), shaped);
        if (shaped.size() != digits.size()) return m_Digits;
        for (size_t i = 0; i < digits.size(); ++i) {
            PlacedGlyph expected = m_Digits.each[digits[i] - U'0'];
            // The stored digits were each shaped at position 0, so the position has to be set
            // before comparing.
            expected.character = static_cast<std::uint32_t>(i);
            if (!same(shaped[i], expected)) return m_Digits;
        }
    }
    m_Digits.alone = true;
    return m_Digits;
}

void Typeface::ShapeWithShaper(std::u32string_view text, size_t first, size_t count, std::vector<PlacedGlyph>& glyphs,
                               bool rightToLeft) {
    static hb_buffer_t* const buffer = hb_buffer_create();
    // One buffer serves all typefaces, so calls must come one at a time. Clearing also drops the
    // direction, which is why it is set afresh below.
    hb_buffer_clear_contents(buffer);
    // The shaper gets the whole text and the range to shape, so letters that join can see their
    // neighbours across the edge of a run. Clusters count from the start of the text.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(first), static_cast<int>(count));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Fills in only what is still unset, the script and language; the direction must therefore be
    // set before.
    hb_buffer_guess_segment_properties(buffer);
    const std::vector<hb_feature_t> features = EvenDigits(text, first, count);
    hb_shape(m_Shaper, buffer, features.data(), static_cast<unsigned>(features.size()));

    unsigned length = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &length);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    const auto scaled = [this](hb_position_t units) { return static_cast<float>(units) * m_UnitSize; };
    // Glyphs of earlier runs may already be in the list and must not be turned round. An index is
    // kept because growing the list would invalidate an iterator.
    const size_t start = glyphs.size();
    for (unsigned i = 0; i < length; ++i) {
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, scaled(places[i].x_advance), scaled(places[i].x_offset),
                          scaled(places[i].y_offset)});
    }
    if (!rightToLeft) return;
    // The shaper gives right-to-left glyphs as they are drawn; the line breaker wants them in the text's order. The
    // order inside a character's glyphs stays as drawn, so that turning the run round again draws it as shaped.
    const auto run = glyphs.begin() + static_cast<std::ptrdiff_t>(start);
    // Drawn as c, b1, b2, a, the run becomes a, b2, b1, c here, and the loop below restores b1, b2
    // within their character.
    std::reverse(run, glyphs.end());
    for (auto at = run; at != glyphs.end();) {
        const auto end =
            std::find_if(at, glyphs.end(), [&](const PlacedGlyph& g) { return g.character != at->character; });
        std::reverse(at, end);
        at = end;
    }
}

GlyphImage Typeface::Rasterise(std::uint32_t glyph, const RasterStyle& style) {
    if (!Open()) return {};
    // At 72 dots per inch a point is a pixel. The size is remembered only after FreeType accepted
    // it, so a failed one is tried again.
    if (style.size != m_RasterSize && FT_Set_Char_Size(m_Outlines, 0, ToFixed(style.size), 72, 72) != 0) return {};
    m_RasterSize = style.size;
    // Light hinting sharpens the horizontal strokes and leaves every width as it was shaped.
    // The fonts' own hints are passed over: they leave the tops of capitals between two pixels.
    constexpr FT_Int32 kHinting = FT_LOAD_TARGET_LIGHT | FT_LOAD_FORCE_AUTOHINT | FT_LOAD_NO_BITMAP;
    if (FT_Load_Glyph(m_Outlines, glyph, kHinting) != 0) return {};
    FT_Outline& outline = m_Outlines->glyph->outline;
    // Widens sideways only, so the hinted tops and bottoms stay on their pixel rows. Loading a
    // glyph renews this outline, so neither change carries over to the next one.
    if (m_FakeBold) FT_Outline_EmboldenXY(&outline, ToFixed(style.size * kFakeBoldWeight), 0);
    FT_Outline_Translate(&outline, ToFixed(style.shiftX), 0);

    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(m_Outlines->glyph, &shape) != 0) return {};
    if (style.spread > 0) Thicken(shape, style.spread);
    GlyphImage image;
    // On success the outline is freed and replaced by the bitmap glyph; on failure it stays.
    // Either way one glyph is left to free below, and a failure returns an empty image.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        image = CopyOf(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    FT_Done_Glyph(shape);
    return image;
}

}  // namespace ui
