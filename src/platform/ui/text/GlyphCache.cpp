#include "platform/ui/text/GlyphCache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace ui {
namespace {

constexpr int kFirstSide = 1024;
constexpr int kLargestSide = 4096;
constexpr int kSolidSide = 4;
constexpr int kShelfStep = 4;
/// Clear texels between two glyphs' rims on the page.
constexpr int kGap = 1;
constexpr float kStepsPerPixel = 4;
constexpr engine::Pixel kClearWhite{255, 255, 255, 0};

/// Blending in display space thins light letters on a dark ground; this gives them their weight back.
std::uint8_t Weighted(std::uint8_t coverage) {
    static const auto kTable = [] {
        std::array<std::uint8_t, 256> table{};
        for (int i = 0; i < 256; ++i) table[i] = static_cast<std::uint8_t>(std::lround(255 * std::pow(i / 255.0, 0.8)));
        return table;
    }();
    return kTable[coverage];
}

/// Rounds a length to the steps that the cache tells apart, and returns their number.
std::uint64_t Quantise(float& pixels, float most) {
    const float steps = std::round(std::clamp(pixels, 0.0f, most) * kStepsPerPixel);
    pixels = steps / kStepsPerPixel;
    return static_cast<std::uint64_t>(steps);
}

/// Blurs along the rows with a triangular kernel and transposes, so that two calls blur both ways.
GlyphImage BlurRowsAndTranspose(const GlyphImage& image, int radius) {
    GlyphImage result{image.left, image.top, image.height, image.width + 2 * radius, {}};
    result.coverage.resize(static_cast<size_t>(result.width) * result.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = -radius; x < image.width + radius; ++x) {
            int sum = 0;
            for (int from = std::max(0, x - radius); from < std::min(image.width, x + radius + 1); ++from) {
                sum += image.coverage[y * image.width + from] * (radius + 1 - std::abs(from - x));
            }
            result.coverage[(x + radius) * result.width + y] =
                static_cast<std::uint8_t>(sum / (radius + 1) / (radius + 1));
        }
    }
    return result;
}

GlyphImage Blurred(const GlyphImage& image, int radius) {
    GlyphImage result = BlurRowsAndTranspose(BlurRowsAndTranspose(image, radius), radius);
    result.left -= radius;
    result.top += radius;
    return result;
}

}  // namespace

GlyphCache& GlyphCache::Get() {
    static GlyphCache cache;
    return cache;
}

// The glyphs are white, with their coverage as alpha.
GlyphCache::GlyphCache()
    : m_Texture(engine::CreateAsset<engine::Texture>(engine::Image(1, 1), engine::Sampling{.whiteOnly = true})) {
    // The page gains glyphs in the middle of frames that drew with it.
    m_Texture->SetCopies(engine::Texture::Copies::TwoOnceWaited);
    Reset(kFirstSide);
}

void GlyphCache::Reset(int side) {
    m_Side = side;
    m_Full = false;
    ++m_Generation;
    m_Glyphs.clear();
    m_Shelves = {{0, kSolidSide + kGap, kSolidSide + kGap}};
    m_Texture->SetPixels(side, side, kClearWhite);
    m_Texture->Paste(engine::Image(kSolidSide, kSolidSide, engine::kWhitePixel), 0, 0);
}

bool GlyphCache::MakeRoom() {
    if (!m_Full) return false;
    Reset(std::min(m_Side * 2, kLargestSide));
    return true;
}

Vec2 GlyphCache::SolidUv() const {
    const float middle = kSolidSide / 2.0f / static_cast<float>(m_Side);
    return {middle, 1 - middle};
}

const CachedGlyph& GlyphCache::Find(Typeface& face, std::uint32_t glyph, RasterStyle style, int blur) {
    constexpr int kLargestEffect = 31;
    blur = std::clamp(blur, 0, kLargestEffect);
    const std::uint64_t key = std::uint64_t{face.Id()} << 48 | std::uint64_t{glyph} << 32 |
                              Quantise(style.size, kLargestSize) << 20 | Quantise(style.shiftX, 1) << 16 |
                              Quantise(style.spread, kLargestEffect) << 8 | static_cast<std::uint64_t>(blur);
    const auto [entry, isNew] = m_Glyphs.try_emplace(key);
    if (isNew && style.size >= 1) {
        const GlyphImage image = face.Rasterise(glyph, style);
        if (!image.coverage.empty()) entry->second = Store(blur > 0 ? Blurred(image, blur) : image);
    }
    return entry->second;
}

GlyphCache::Shelf* GlyphCache::ShelfFor(int width, int height) {
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : m_Shelves) {
        if (shelf.height == height && shelf.used + width <= m_Side) return &shelf;
    }
    const int top = m_Shelves.back().top + m_Shelves.back().height;
    return top + height <= m_Side && width <= m_Side ? &m_Shelves.emplace_back(Shelf{top, height, 0}) : nullptr;
}

CachedGlyph GlyphCache::Store(const GlyphImage& image) {
    // A clear rim is part of each glyph, so that its edges fade properly when it is turned or scaled.
    engine::Image patch(image.width + 2, image.height + 2, kClearWhite);
    // Drawn much reduced, a glyph's edge on the software renderer reads the page a texel beyond its rim, so a clear
    // texel more keeps its neighbours' ink, which may be sent to the card before or after it is drawn, out of it.
    Shelf* shelf = ShelfFor(patch.Width() + kGap, patch.Height() + kGap);
    if (!shelf) {
        m_Full = true;
        return {};
    }
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) patch.At(x + 1, y + 1).a = Weighted(image.coverage[y * image.width + x]);
    }
    const int left = std::exchange(shelf->used, shelf->used + patch.Width() + kGap);
    m_Texture->Paste(patch, left, shelf->top);

    const auto point = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
    const Vec2 size = point(patch.Width(), patch.Height());
    const auto side = static_cast<float>(m_Side);
    return {{point(image.left - 1, image.top - image.height - 1), size},
            {point(left, m_Side - shelf->top - patch.Height()) / side, size / side}};
}

}  // namespace ui
