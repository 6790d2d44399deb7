#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace engine {

/// One colour in eight bits a channel; alpha is not premultiplied.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    /// Channels outside 0..1 are clamped.
    static Pixel From(const Color& color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

inline constexpr Pixel kWhitePixel{255, 255, 255, 255};

/// A picture that cannot be read or written; the message names it and says why.
class ImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A picture refused for its size: more pixels than it may have, or a file too large to read, whatever it holds.
class ImageTooLarge : public ImageError {
public:
    using ImageError::ImageError;
};

/// A picture in memory. Row 0 is the top row.
class Image {
public:
    static constexpr int kMaxSide = 8192;
    static constexpr int64_t kMaxPixels = int64_t{kMaxSide} * kMaxSide;

    Image() = default;
    /// Throws ImageError when a side is negative or above kMaxSide.
    Image(int width, int height, Pixel fill = {});

    /// Copies `height` rows of `width` pixels, each row `pitch` bytes after the one before.
    static Image FromRows(int width, int height, const void* rows, ptrdiff_t pitch);
    /// Reads PNG, JPEG or SVG. The size is checked before any pixel is decoded: a picture from outside is given the
    /// most pixels that it may have, so that a few bytes cannot ask for hundreds of megabytes. `name` is for error
    /// messages.
    static Image Decode(std::string_view bytes, std::string_view name, int64_t mostPixels = kMaxPixels);
    /// Draws an SVG document at the given size.
    static Image DrawSvg(std::string_view svg, int width, int height, std::string_view name);
    static Image Load(const std::filesystem::path& file);

    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 75) const;
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    bool IsEmpty() const { return m_Pixels.empty(); }
    std::span<Pixel> Pixels() { return m_Pixels; }
    std::span<const Pixel> Pixels() const { return m_Pixels; }
    Pixel& At(int x, int y) { return m_Pixels[static_cast<size_t>(y) * m_Width + x]; }
    const Pixel& At(int x, int y) const { return m_Pixels[static_cast<size_t>(y) * m_Width + x]; }

    /// Copies `source` so that its top left corner lands on (x, y); what falls outside is dropped.
    void Paste(const Image& source, int x, int y);
    Image Cropped(int x, int y, int width, int height) const;
    Image Resized(int width, int height) const;
    void FlipVertically();

private:
    /// Big pictures' pixels are mapped on their own, so that freeing them gives their pages back at once: in the heap's
    /// arenas, which keep freed pages between live blocks, a decoded page of an atlas left up to 15 MB behind, by the
    /// arena that its decoder's thread took.
    template <typename T>
    struct Storage {
        using value_type = T;
        Storage() = default;
        template <typename U>
        Storage(const Storage<U>&) {}
        T* allocate(size_t count);
        void deallocate(T* pixels, size_t count);
        bool operator==(const Storage&) const = default;
    };

    int m_Width = 0;
    int m_Height = 0;
    std::vector<Pixel, Storage<Pixel>> m_Pixels;
};

}  // namespace engine
