#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

struct FT_FaceRec_;
struct hb_font_t;

namespace ui {

/// A glyph that shaping chose. Lengths are fractions of the font size.
struct PlacedGlyph {
    std::uint32_t index = 0;      ///< In its typeface.
    std::uint32_t character = 0;  ///< The first character that it stands for.
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
};

/// How a glyph is turned into pixels. Lengths are pixels.
struct RasterStyle {
    float size = 0;
    float shiftX = 0;  ///< The part of a pixel by which it is moved right.
    float spread = 0;  ///< How far it is thickened on every side.
};

/// The coverage of one glyph, top row first; `left` and `top` place it from the pen, y up.
struct GlyphImage {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// One font file, opened when it is first needed. A file that cannot be read is logged and has no glyphs.
class Typeface {
public:
    /// The one typeface for `file`; it lives as long as the process. `fakeBold` thickens a face that has no bold.
    static Typeface& Of(const std::filesystem::path& file, bool fakeBold = false);

    Typeface(std::filesystem::path file, bool fakeBold, std::uint16_t id);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    std::uint16_t Id() const { return m_Id; }
    bool Has(char32_t character);
    /// The height of a capital letter, as a fraction of the font size.
    float CapHeight();

    /// Appends the glyphs for `count` characters of `text` from `first` on, in the order of their characters even when
    /// they are read right to left (the glyphs of one character keep the order they are drawn in). A text of digits
    /// alone is placed from each digit's own glyph where the shaper has been seen to do just that for this typeface.
    void Shape(std::u32string_view text, size_t first, size_t count, std::vector<PlacedGlyph>& glyphs,
               bool rightToLeft = false);
    GlyphImage Rasterise(std::uint32_t glyph, const RasterStyle& style);

private:
    /// Each digit shaped alone, and whether every pair of digits, and runs of them, shape as their glyphs side by side.
    struct Digits {
        std::array<PlacedGlyph, 10> each{};
        bool checked = false;
        bool alone = false;
    };

    bool Open();
    void ShapeWithShaper(std::u32string_view text, size_t first, size_t count, std::vector<PlacedGlyph>& glyphs,
                         bool rightToLeft = false);
    const Digits& DigitsAlone();

    std::filesystem::path m_File;
    bool m_FakeBold = false;
    std::uint16_t m_Id = 0;
    bool m_Tried = false;
    FT_FaceRec_* m_Outlines = nullptr;
    hb_font_t* m_Shaper = nullptr;
    float m_UnitSize = 0;
    float m_CapHeight = 0.7f;
    float m_RasterSize = 0;
    Digits m_Digits;
};

}  // namespace ui
