#include "platform/render/gpu/Surface.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/base/FrameTally.h"

namespace engine::gpu {
namespace {

/// A unit that no shader reads, so that an upload in the middle of a draw's set-up disturbs nothing.
constexpr int kUploadUnit = 15;
constexpr int kSamples = 4;
/// Half a megabyte of a picture 1,024 pixels wide.
constexpr int kUploadBandRows = 128;

/// Puts back the framebuffer that was being drawn into: textures are made lazily, in the middle of a pass.
class FramebufferKeeper {
public:
    FramebufferKeeper() { glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_Previous); }
    ~FramebufferKeeper() { glBindFramebuffer(GL_FRAMEBUFFER, m_Previous); }

private:
    GLint m_Previous = 0;
};

GLuint AttachStorage(GLenum attachment, GLenum format, int samples, int width, int height) {
    GLuint storage = 0;
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    return storage;
}

Pixel Premultiplied(Pixel pixel) {
    const auto scaled = [&](int channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

/// Added light has colour but no alpha; it gets the least alpha that can carry it.
Pixel Straight(Pixel pixel) {
    const uint8_t alpha = std::max({pixel.r, pixel.g, pixel.b, pixel.a});
    if (alpha == 0 || alpha == 255) return {pixel.r, pixel.g, pixel.b, alpha};
    const auto scaled = [&](int channel) { return static_cast<uint8_t>(channel * 255 / alpha); };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), alpha};
}

bool IsPowerOfTwo(int side) {
    return side > 0 && (side & (side - 1)) == 0;
}

/// The next smaller copy of premultiplied pixels, a side that is a power of two halved and one of a pixel kept: each
/// pixel the rounded mean of two neighbours across, then of two such means down, as the software renderer's own
/// filtering gives it to the byte.
std::vector<Pixel> Halved(const Pixel* pixels, int width, int height) {
    const int halfWidth = std::max(1, width / 2), halfHeight = std::max(1, height / 2);
    std::vector<Pixel> half(static_cast<size_t>(halfWidth) * halfHeight);
    const auto mean = [](int a, int b) { return (a + b + 1) >> 1; };
    for (int y = 0; y < halfHeight; ++y) {
        const Pixel* top = &pixels[static_cast<size_t>(std::min(2 * y, height - 1)) * width];
        const Pixel* bottom = &pixels[static_cast<size_t>(std::min(2 * y + 1, height - 1)) * width];
        for (int x = 0; x < halfWidth; ++x) {
            const int left = std::min(2 * x, width - 1), right = std::min(2 * x + 1, width - 1);
            const auto channel = [&](std::uint8_t Pixel::* of) {
                return static_cast<std::uint8_t>(
                    mean(mean(top[left].*of, top[right].*of), mean(bottom[left].*of, bottom[right].*of)));
            };
            half[static_cast<size_t>(y) * halfWidth + x] = {channel(&Pixel::r), channel(&Pixel::g), channel(&Pixel::b),
                                                            channel(&Pixel::a)};
        }
    }
    return half;
}

}  // namespace

Surface::Surface(int width, int height, Sampling sampling)
    : m_Width(width), m_Height(height), m_WhiteOnly(sampling.whiteOnly), m_Kind(GL_TEXTURE_2D) {
    const FrameTally::Scope timed("gpu: picture made");
    m_Framebuffers.resize(1);
    m_Depths.resize(1);
    glGenTextures(1, &m_Texture);
    BindForReading(kUploadUnit);
    if (m_WhiteOnly) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        // Read as white of that alpha, premultiplied, as the whole picture would be.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    SetSampling(sampling);
}

Surface::Surface(int width, int height, int layers, Sampling sampling)
    : m_Width(width), m_Height(height), m_Layers(std::max(1, layers)), m_Kind(GL_TEXTURE_2D_ARRAY) {
    const FrameTally::Scope timed("gpu: picture made");
    m_Framebuffers.resize(m_Layers);
    m_Depths.resize(m_Layers);
    glGenTextures(1, &m_Texture);
    BindForReading(kUploadUnit);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, width, height, m_Layers, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    sampling.whiteOnly = false;
    SetSampling(sampling);
    // The software renderer makes a texture's memory empty as it makes it; a graphics card leaves it as it finds it.
    if (!Context::IsSoftware()) Clear(Color::Clear());
}

Surface::~Surface() {
    for (const std::array<unsigned, Context::kMostContexts>& framebuffers : m_Framebuffers) {
        glDeleteFramebuffers(1, &framebuffers[0]);
        for (int index = 1; index < Context::kMostContexts; ++index) {
            if (framebuffers[index]) Context::ForgetFramebuffer(index, framebuffers[index]);
        }
    }
    glDeleteTextures(static_cast<GLsizei>(m_Depths.size()), m_Depths.data());
    glDeleteTextures(1, &m_Texture);
}

bool Surface::IsDrawnInto() const {
    return std::ranges::any_of(m_Framebuffers, [](const std::array<unsigned, Context::kMostContexts>& framebuffers) {
        return std::ranges::any_of(framebuffers, [](unsigned framebuffer) { return framebuffer != 0; });
    });
}

double Surface::Bytes() const {
    constexpr double kColor = 4, kAlpha = 1, kDepth = 4;
    const auto depths = static_cast<double>(std::ranges::count_if(m_Depths, [](unsigned depth) { return depth != 0; }));
    return static_cast<double>(m_Width) * m_Height * ((m_WhiteOnly ? kAlpha : kColor) * m_Layers + depths * kDepth);
}

void Surface::SetSampling(Sampling sampling) {
    m_Sampling = sampling;
    BindForReading(kUploadUnit);
    const GLint filter = sampling.smooth ? GL_LINEAR : GL_NEAREST,
                wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(m_Kind, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(m_Kind, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(m_Kind, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(m_Kind, GL_TEXTURE_WRAP_T, wrap);
    if (!sampling.mipmaps) return;
    if (m_Filled || !HalvesOnProcessor()) return glGenerateMipmap(m_Kind);
    // Nothing sent yet: clear smaller copies, as the renderer would make of the clear picture.
    for (int level = 1, width = m_Width, height = m_Height; width > 1 || height > 1; ++level) {
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
}

bool Surface::HalvesOnProcessor() const {
    constexpr int kMostPixels = 1024 * 1024;
    return m_Kind == GL_TEXTURE_2D && !m_WhiteOnly && IsPowerOfTwo(m_Width) && IsPowerOfTwo(m_Height) &&
           m_Width * m_Height <= kMostPixels;
}

void Surface::SendHalves(const Pixel* picture) {
    BindForReading(kUploadUnit);
    std::vector<Pixel> pixels;
    for (int level = 1, width = m_Width, height = m_Height; width > 1 || height > 1; ++level) {
        pixels = Halved(level == 1 ? picture : pixels.data(), width, height);
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
}

template <typename Row>
void Surface::Send(Region region, int bytes, const Row& row) {
    const FrameTally::Scope timed("gpu: picture sent");
    // Bottom row first, as GL has it; a band at a time, so that a big picture is not held a third time, converted,
    // beside its pixels and the graphics card's copy.
    const int firstColumn = std::clamp(region.firstColumn, 0, m_Width);
    const int endColumn = std::clamp(region.endColumn, firstColumn, m_Width);
    const int firstRow = region.firstRow, endRow = region.endRow;
    const int columns = endColumn - firstColumn;
    if (columns == 0 || endRow <= firstRow) return;
    // The smaller copies of a whole picture are made from all its rows at once.
    const bool halves =
        m_Sampling.mipmaps && HalvesOnProcessor() && columns == m_Width && firstRow == 0 && endRow == m_Height;
    const int bandRows = halves ? endRow - firstRow : std::min(endRow - firstRow, kUploadBandRows);
    // Pixels, which an alpha's rows fill a quarter of.
    const auto pixels = std::make_unique_for_overwrite<Pixel[]>(static_cast<size_t>(columns) * bandRows);
    const auto buffer = reinterpret_cast<std::uint8_t*>(pixels.get());
    BindForReading(kUploadUnit);
    // Rows of alpha alone need not fill whole words.
    if (bytes != 4) glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int bandEnd = endRow; bandEnd > firstRow; bandEnd -= bandRows) {
        const int rows = std::min(bandRows, bandEnd - firstRow);
        for (int at = 0; at < rows; ++at)
            row(buffer + static_cast<size_t>(at) * columns * bytes, bandEnd - 1 - at, firstColumn, columns);
        const GLenum format = bytes == 4 ? GL_RGBA : GL_RED;
        // Into the first layer of layers.
        if (m_Layers > 1) {
            glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, firstColumn, m_Height - bandEnd, 0, columns, rows, 1, format,
                            GL_UNSIGNED_BYTE, buffer);
        } else {
            glTexSubImage2D(GL_TEXTURE_2D, 0, firstColumn, m_Height - bandEnd, columns, rows, format, GL_UNSIGNED_BYTE,
                            buffer);
        }
    }
    if (bytes != 4) glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    m_Filled = true;
    if (!m_Sampling.mipmaps) return;
    if (!halves) return glGenerateMipmap(m_Kind);
    SendHalves(pixels.get());
}

// In one pass over the pixels, as big pictures are uploaded while the player waits: premultiplied. What the picture
// lacks of the surface's size is left clear.
void Surface::Upload(const Image& image, Region region) {
    const auto copiedIn = [&](int y, int firstColumn, int columns) {
        const bool inside = y >= 0 && y < image.Height();
        return inside ? std::clamp(image.Width(), firstColumn, firstColumn + columns) - firstColumn : 0;
    };
    if (m_WhiteOnly) {
        return Send(region, 1, [&](std::uint8_t* out, int y, int firstColumn, int columns) {
            const int copied = copiedIn(y, firstColumn, columns);
            for (int x = 0; x < copied; ++x) out[x] = image.At(firstColumn + x, y).a;
            std::fill(out + copied, out + columns, std::uint8_t{0});
        });
    }
    Send(region, 4, [&](std::uint8_t* bytes, int y, int firstColumn, int columns) {
        const auto out = reinterpret_cast<Pixel*>(bytes);
        const int copied = copiedIn(y, firstColumn, columns);
        for (int x = 0; x < copied; ++x) out[x] = Premultiplied(image.At(firstColumn + x, y));
        std::fill(out + copied, out + columns, Pixel{});
    });
}

void Surface::UploadAlpha(std::span<const std::uint8_t> alphas, Region region) {
    const int height = m_Width > 0 ? static_cast<int>(alphas.size() / static_cast<size_t>(m_Width)) : 0;
    Send(region, m_WhiteOnly ? 1 : 4, [&](std::uint8_t* out, int y, int firstColumn, int columns) {
        for (int x = 0; x < columns; ++x) {
            const std::uint8_t alpha =
                y >= 0 && y < height ? alphas[static_cast<size_t>(y) * m_Width + firstColumn + x] : 0;
            if (m_WhiteOnly) {
                out[x] = alpha;
            } else {
                std::fill_n(out + 4 * static_cast<size_t>(x), 4, alpha);
            }
        }
    });
}

void Surface::Clear(const Color& color) {
    const FramebufferKeeper keeper;
    const bool wasClipping = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    if (m_Layers == 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
        Context::Drew(Framebuffer());
        glClear(GL_COLOR_BUFFER_BIT);
    } else {
        // Through a framebuffer of colour alone, so that no layer is given a depth for it.
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        for (int layer = 0; layer < m_Layers; ++layer) {
            glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, m_Texture, 0, layer);
            Context::Drew(framebuffer);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        glDeleteFramebuffers(1, &framebuffer);
    }
    if (wasClipping) glEnable(GL_SCISSOR_TEST);
}

Image Surface::Read(int layer) {
    const FramebufferKeeper keeper;
    Image image(m_Width, m_Height);
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer(layer));
    glReadPixels(0, 0, m_Width, m_Height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    image.FlipVertically();
    for (Pixel& pixel : image.Pixels()) pixel = Straight(pixel);
    return image;
}

Image ReadWindow(int width, int height) {
    const FramebufferKeeper keeper;
    Image image(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    image.FlipVertically();
    return image;
}

bool Surface::CopyIntoWindow() {
    const auto [width, height] = Context::WindowSize();
    if (width != m_Width || height != m_Height || Context::Index() != 0) return false;
    const FramebufferKeeper keeper;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A window with several samples a pixel takes no copy.
    static const bool oneSample = [] {
        GLint buffers = 0;
        glGetIntegerv(GL_SAMPLE_BUFFERS, &buffers);
        return buffers == 0;
    }();
    if (!oneSample) return false;
    const bool wasClipping = glIsEnabled(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer());
    Context::Drew(0);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    if (wasClipping) glEnable(GL_SCISSOR_TEST);
    return true;
}

void Surface::BindForReading(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(m_Kind, m_Texture);
}

unsigned Surface::Framebuffer(int layer) {
    unsigned& framebuffer = m_Framebuffers.at(layer).at(Context::Index());
    if (framebuffer == 0) {
        const FramebufferKeeper keeper;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        if (m_Layers > 1) {
            glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, m_Texture, 0, layer);
        } else {
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Texture, 0);
        }
        // A texture rather than a renderbuffer, which the renderer would set up anew in each context that draws into
        // it, racing with the others.
        unsigned& depth = m_Depths.at(layer);
        if (depth == 0) {
            glGenTextures(1, &depth);
            glActiveTexture(GL_TEXTURE0 + kUploadUnit);
            glBindTexture(GL_TEXTURE_2D, depth);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, m_Width, m_Height, 0, GL_DEPTH_STENCIL,
                         GL_UNSIGNED_INT_24_8, nullptr);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        }
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    }
    return framebuffer;
}

SmoothSurface::SmoothSurface(int width, int height) {
    const FramebufferKeeper keeper;
    glGenFramebuffers(1, &m_Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    m_Color = AttachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples, width, height);
    m_Depth = AttachStorage(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, kSamples, width, height);
}

SmoothSurface::~SmoothSurface() {
    glDeleteFramebuffers(1, &m_Framebuffer);
    glDeleteRenderbuffers(1, &m_Color);
    glDeleteRenderbuffers(1, &m_Depth);
}

void SmoothSurface::ResolveInto(Surface& target) const {
    const int width = target.Width(), height = target.Height();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.Framebuffer());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
    Context::Drew(target.Framebuffer());
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace engine::gpu
