/*
 * Turns PNG, JPEG and SVG bytes into RGBA pixels and back into PNG or JPEG, and crops, pastes,
 * scales and flips them. Decode takes the size from the file's own header and checks it before
 * SDL_image decodes the pixels; the surface that comes back goes through FromSurface and FromRows
 * into an Image. An SVG goes by way of DrawSvg, which centres the drawing on a canvas of the size
 * asked for. Failures found here are thrown by Fail as ImageError or ImageTooLarge.
 */
#include "platform/render/Image.h"

#include <sys/mman.h>

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "platform/base/Files.h"

namespace engine {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePointer = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Closes the stream in one place: the SDL_image loaders used here leave it open, and the savers
// are passed 0 so that they do too.
struct StreamDeleter {
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};
using Stream = std::unique_ptr<SDL_RWops, StreamDeleter>;

// Also keeps the cast to int in Open within range, as 64 MiB is 67,108,864.
constexpr size_t kMaxFileBytes = 64 << 20;

template <class Error = ImageError>
[[noreturn]] void Fail(std::string_view name, std::string_view problem) {
    throw Error(fmt::format("{}: {}", name, problem));
}

// The sides are tested before the product, which is then at most 8192 * 8192 and cannot overflow.
// A side of zero passes, so DrawSvg tests for that itself.
void CheckSize(int64_t width, int64_t height, std::string_view name, int64_t mostPixels = Image::kMaxPixels) {
    if (width >= 0 && height >= 0 && width <= Image::kMaxSide && height <= Image::kMaxSide &&
        width * height <= mostPixels)
        return;
    Fail<ImageTooLarge>(
        name, fmt::format("a picture of {} x {} pixels is not allowed (at most {} a side and {} pixels)", width, height,
                          Image::kMaxSide, mostPixels));
}

// Bytes past the end are left out instead of throwing, so a cut-off header gives a smaller number
// or 0. The cast to uint8_t keeps high bytes from turning negative: 0x01 0x90 gives 256 + 144 =
// 400.
int64_t BigEndian(std::string_view bytes, size_t at, size_t count) {
    int64_t value = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), count))
        value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

void CheckJpegSize(std::string_view bytes, std::string_view name, int64_t mostPixels) {
    // Starts behind the two-byte start marker and hops from segment to segment. The bound keeps a
    // frame's size fields, which end at `at + 8`, inside the data.
    for (size_t at = 2; at + 9 < bytes.size() && BigEndian(bytes, at, 1) == 0xFF;) {
        const int64_t marker = BigEndian(bytes, at + 1, 1);
        // Frame headers are C0 to CF, apart from C4 (Huffman tables), C8 (reserved) and CC
        // (arithmetic coding conditions).
        const bool startsFrame = (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startsFrame) return CheckSize(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2), name, mostPixels);
        // A segment's length counts its own two bytes but not the marker: from 2, a length of 16
        // leads to 20. A repeated 0xFF is padding, stepped over singly. Even a length of 0 moves
        // on by 2, so the loop ends.
        at += marker == 0xFF ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    Fail(name, "the JPEG picture has no frame header");
}

// The stream reads from `bytes` without copying them, so they must outlive it.
Stream Open(std::string_view bytes, std::string_view name) {
    if (bytes.empty()) Fail(name, "the picture file is empty");
    if (bytes.size() > kMaxFileBytes) Fail<ImageTooLarge>(name, "the picture file is too large");
    return Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

// Takes over `decoded`, which is freed even when this throws. A null surface from a failed load
// and a failed conversion both end in SDL's error text.
Image FromSurface(SDL_Surface* decoded, std::string_view name) {
    const SurfacePointer owner(decoded);
    // Pictures with alpha mostly decode to the image's own layout already and are copied as they are.
    const bool isRgba = decoded && decoded->format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_MUSTLOCK(decoded);
    const SurfacePointer converted(decoded && !isRgba ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0)
                                                      : nullptr);
    const SDL_Surface* rgba = isRgba ? decoded : converted.get();
    if (!rgba) Fail(name, SDL_GetError());
    return Image::FromRows(rgba->w, rgba->h, rgba->pixels, rgba->pitch);
}

/// The size that the root element of an SVG document gives in its width and height, or else in its view box.
Vec2 SvgSize(std::string_view svg) {
    const std::string_view root = svg.substr(svg.find("<svg"));
    // A copy, because strtof and sscanf need a terminating zero, which a view does not promise.
    const std::string tag(root.substr(0, root.find('>')));
    // Gives the text behind the attribute's opening quote, hence the + 1. The space in " width="
    // keeps "stroke-width=" from matching.
    const auto value = [&](std::string_view attribute) {
        const size_t at = tag.find(attribute);
        return at == tag.npos ? "" : tag.c_str() + std::min(at + attribute.size() + 1, tag.size());
    };
    Vec2 size{std::strtof(value(" width="), nullptr), std::strtof(value(" height="), nullptr)};
    // Written as a negation so that NaN also falls back to the view box. Its first two numbers are
    // skipped: "0 0 24 16" gives 24 x 16.
    if (!(size.x > 0 && size.y > 0)) std::sscanf(value("viewBox="), "%*f%*[ ,]%*f%*[ ,]%f%*[ ,]%f", &size.x, &size.y);
    return size;
}

template <class Save>
std::string Encode(const Image& image, Save save) {
    const SurfacePointer surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.Pixels().data()), image.Width(), image.Height(), 32,
                                           image.Width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
    // Even noise does not grow to twice its size.
    std::string bytes(image.Pixels().size_bytes() * 2 + 4096, '\0');
    // This stream cannot enlarge the buffer, so a save that runs out of room fails. The largest
    // picture asks for 536,875,008 bytes, which still fits an int.
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    if (image.IsEmpty() || !surface || save(surface.get(), stream.get()) != 0) Fail("The picture", "cannot be encoded");
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

/// The mean of the pixels in a box, weighted by their alpha.
Pixel Average(const Image& image, int left, int top, int right, int bottom) {
    // Sums colour times alpha, and alpha itself, so clear pixels do not tint the result: one
    // opaque red and one clear pixel give full red at alpha 128.
    Color sum;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Color color = image.At(x, y).ToColor();
            sum = sum + color.WithAlpha(1) * color.a;
        }
    }
    if (sum.a == 0) return {};
    return Pixel::From((sum * (1 / sum.a)).WithAlpha(sum.a / static_cast<float>((right - left) * (bottom - top))));
}

}  // namespace

Pixel Pixel::From(const Color& color) {
    // Rounds to the nearest step, so 0.5 becomes 128. NaN fails the comparison and becomes 0.
    const auto byte = [](float channel) {
        return static_cast<uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color Pixel::ToColor() const {
    return Color::Bytes(r, g, b, a);
}

namespace {

constexpr size_t kLeastMapped = size_t{1} << 20;

}  // namespace

template <typename T>
T* Image::Storage<T>::allocate(size_t count) {
    // deallocate makes the same test on the same count, which is how it knows whether to call
    // munmap. Changing one without the other would free memory the wrong way.
    const size_t bytes = count * sizeof(T);
    if (bytes < kLeastMapped) return std::allocator<T>().allocate(count);
    void* mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    return static_cast<T*>(mapped);
}

template <typename T>
void Image::Storage<T>::deallocate(T* pixels, size_t count) {
    const size_t bytes = count * sizeof(T);
    if (bytes < kLeastMapped) return std::allocator<T>().deallocate(pixels, count);
    munmap(pixels, bytes);
}

// The members are defined here and only declared in the header, so other sources that copy or
// destroy an Image link against this instance.
template struct Image::Storage<Pixel>;

Image::Image(int width, int height, Pixel fill) : m_Width(width), m_Height(height) {
    CheckSize(width, height, "New picture");
    m_Pixels.assign(static_cast<size_t>(width) * height, fill);
}

static_assert(sizeof(Pixel) == 4, "pixels are copied as RGBA bytes");

Image Image::FromRows(int width, int height, const void* rows, ptrdiff_t pitch) {
    CheckSize(width, height, "New picture");
    Image image;
    image.m_Width = width;
    image.m_Height = height;
    image.m_Pixels.reserve(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        // The offset is computed in ptrdiff_t, so a negative pitch walks upwards from `rows` for
        // pictures stored bottom row first.
        const auto* row = reinterpret_cast<const Pixel*>(static_cast<const char*>(rows) + y * pitch);
        image.m_Pixels.insert(image.m_Pixels.end(), row, row + width);
    }
    return image;
}

Image Image::Decode(std::string_view bytes, std::string_view name, int64_t mostPixels) {
    // Once, before pictures are decoded on several threads at once: the decoders are set up on first use.
    [[maybe_unused]] static const int kDecoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    if (bytes.starts_with("\x89PNG")) {
        // The header chunk comes first in a PNG: 8 bytes of signature, 4 of length and 4 of type
        // put the width at 16 and the height at 20.
        CheckSize(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4), name, mostPixels);
        return FromSurface(IMG_LoadPNG_RW(Open(bytes, name).get()), name);
    }
    if (bytes.starts_with("\xFF\xD8")) {
        CheckJpegSize(bytes, name, mostPixels);
        return FromSurface(IMG_LoadJPG_RW(Open(bytes, name).get()), name);
    }
    if (bytes.substr(0, 4096).find("<svg") == bytes.npos) Fail(name, "not a PNG, JPEG or SVG picture");
    const Vec2 size = SvgSize(bytes);
    // Checked here because DrawSvg knows nothing of `mostPixels`. Rounding up keeps a fraction of
    // a pixel: 23.5 becomes 24.
    CheckSize(math::CeilToInt(size.x), math::CeilToInt(size.y), name, mostPixels);
    return DrawSvg(bytes, math::CeilToInt(size.x), math::CeilToInt(size.y), name);
}

Image Image::DrawSvg(std::string_view svg, int width, int height, std::string_view name) {
    CheckSize(width, height, name);
    if (width == 0 || height == 0) Fail(name, "the SVG picture has no size");
    // The rasteriser keeps the document's proportions, so its result may be smaller on one side.
    const Image drawn = FromSurface(IMG_LoadSizedSVG_RW(Open(svg, name).get(), width, height), name);
    Image image(width, height);
    // A 2:1 drawing on a 100 x 100 canvas comes out 100 x 50 and lands at y = 25, with clear rows
    // above and below.
    image.Paste(drawn, (width - drawn.Width()) / 2, (height - drawn.Height()) / 2);
    return image;
}

Image Image::Load(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = TryReadFile(file);
    if (!bytes) Fail(file.string(), "cannot be read");
    return Decode(*bytes, file.string());
}

std::string Image::EncodePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string Image::EncodeJpeg(int quality) const {
    return Encode(*this,
                  [=](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SaveJPG_RW(surface, stream, 0, quality); });
}

void Image::SavePng(const std::filesystem::path& file) const {
    WriteFile(file, EncodePng(), Durability::Unsynced);
}

void Image::Paste(const Image& source, int x, int y) {
    // Clips to both pictures: a source 10 wide at x = -3 on a target 8 wide fills columns 0 to 6
    // from source columns 3 to 9. Pixels are replaced, not blended.
    const int left = std::max(x, 0), right = std::min(x + source.m_Width, m_Width);
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + source.m_Height, m_Height); ++row) {
        std::copy_n(&source.At(left - x, row - y), right - left, &At(left, row));
    }
}

Image Image::Cropped(int x, int y, int width, int height) const {
    Image part(width, height);
    // Moving the source by (-x, -y) brings its pixel (x, y) to the corner; what lies beyond the
    // source stays clear.
    part.Paste(*this, -x, -y);
    return part;
}

Image Image::Resized(int width, int height) const {
    Image result(width, height);
    if (IsEmpty()) return result;
    for (int y = 0; y < height; ++y) {
        // Shrinking 10 rows to 4 averages rows 0-1, 2-4, 5-6 and 7-9. When enlarging, the max
        // keeps the box one row high, so rows are repeated.
        const int top = y * m_Height / height, bottom = std::max(top + 1, (y + 1) * m_Height / height);
        for (int x = 0; x < width; ++x) {
            const int left = x * m_Width / width, right = std::max(left + 1, (x + 1) * m_Width / width);
            result.At(x, y) = Average(*this, left, top, right, bottom);
        }
    }
    return result;
}

void Image::FlipVertically() {
    if (IsEmpty()) return;
    // Swaps from the outside in; with an odd height the middle row stays where it is.
    for (int y = 0; y < m_Height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + m_Width, &At(0, m_Height - 1 - y));
}

}  // namespace engine
