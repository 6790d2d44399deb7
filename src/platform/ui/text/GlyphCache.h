#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/render/Texture.h"
#include "platform/ui/text/Typeface.h"

namespace ui {

/// A glyph in the cache's texture. `place` is in pixels from the pen, y up.
struct CachedGlyph {
    Rect place;
    Rect uv;
};

/// One texture with every glyph in use, each drawn for the very pixel size at which it is shown.
class GlyphCache {
public:
    /// Larger text is enlarged from glyphs of this size.
    static constexpr float kLargestSize = 200;

    static GlyphCache& Get();

    /// `blur` is a radius in pixels. The glyph is empty when the texture is full.
    const CachedGlyph& Find(Typeface& face, std::uint32_t glyph, RasterStyle style, int blur = 0);
    /// A texture coordinate in a solid area, for underlines.
    Vec2 SolidUv() const;
    Ref<engine::Texture> GetTexture() const { return m_Texture; }

    /// If a glyph found no room, starts again empty and perhaps larger, and returns true.
    bool MakeRoom();
    /// Whether a glyph found no room, so that MakeRoom would start again.
    bool IsFull() const { return m_Full; }
    /// Changes when everything that was found before has become invalid.
    int Generation() const { return m_Generation; }

private:
    /// A row of the texture that takes glyphs of about one height.
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    GlyphCache();

    Shelf* ShelfFor(int width, int height);
    void Reset(int side);
    CachedGlyph Store(const GlyphImage& image);

    std::unordered_map<std::uint64_t, CachedGlyph> m_Glyphs;
    Ref<engine::Texture> m_Texture;
    int m_Side = 0;
    int m_Generation = 0;
    bool m_Full = false;
    std::vector<Shelf> m_Shelves;
};

}  // namespace ui
