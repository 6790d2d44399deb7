#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/render/gpu/Context.h"

namespace engine::gpu {

/// A texture on the graphics card, which can also be drawn into. Its bottom row comes first, and its colours are
/// premultiplied by alpha, as all drawing is. One of several layers is an array of pictures of one size that a shader
/// reads as one texture (a `sampler2DArray`, the layer its third coordinate), each drawn into with a depth of its own.
class Surface {
public:
    Surface(int width, int height, Sampling sampling);
    /// Of `layers` layers: transparent, but for their depth, which each layer is given as it is first drawn into.
    Surface(int width, int height, int layers, Sampling sampling);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    /// 1 for a plain texture.
    int Layers() const { return m_Layers; }
    /// Whether a context has drawn into it (or cleared it), as only a render texture's is.
    bool IsDrawnInto() const;
    /// Its colour's and depth's, as held by the graphics card.
    double Bytes() const;
    void SetSampling(Sampling sampling);
    /// Columns and rows of an image, each end past the last.
    struct Region {
        int firstColumn = 0;
        int firstRow = 0;
        int endColumn = 0;
        int endRow = 0;
    };
    /// Sends a region of an image of the same size.
    void Upload(const Image& image, Region region);
    /// Sends a region of a white picture of the same size, given as its alpha alone, a byte a pixel.
    void UploadAlpha(std::span<const std::uint8_t> alphas, Region region);
    /// Clears the colour of a plain texture or of every layer.
    void Clear(const Color& color);
    Image Read(int layer = 0);
    /// Copies its pixels as they are into the window, where the window has its size and one sample a pixel, and
    /// returns true; else draws nothing and returns false. Like any read of it, the copy follows its painting.
    bool CopyIntoWindow();

    void BindForReading(int unit) const;
    /// The current context's into the layer, made on first use, with depth and stencil. A worker's shares the first
    /// context's depth, which must be made first.
    unsigned Framebuffer(int layer = 0);

private:
    /// Sends the region's rows, bottom first, each filled by `row(out, y, columns)` with `columns` pixels of row y
    /// (counted from the top; it may lie outside the picture) of `bytes` each.
    template <typename Row>
    void Send(Region region, int bytes, const Row& row);
    /// Whether the smaller copies that sampling with mipmaps reads are made here rather than by the renderer: those of
    /// a plain colour picture whose sides are powers of two, up to a size. The software renderer compiles a program
    /// for the first copies that it makes, some 80 ms on the thread that asks, and the first frame of the base asks.
    bool HalvesOnProcessor() const;
    /// The smaller copies of the whole picture, given bottom row first and premultiplied, as it was sent.
    void SendHalves(const Pixel* picture);

    int m_Width;
    int m_Height;
    Sampling m_Sampling;
    bool m_WhiteOnly = false;
    /// Whether pixels were sent.
    bool m_Filled = false;
    int m_Layers = 1;
    /// GL_TEXTURE_2D, or GL_TEXTURE_2D_ARRAY for layers.
    unsigned m_Kind = 0;
    unsigned m_Texture = 0;
    /// By layer, then by context.
    std::vector<std::array<unsigned, Context::kMostContexts>> m_Framebuffers;
    /// By layer.
    std::vector<unsigned> m_Depths;
};

/// The window's own pixels as they stand (the first context's framebuffer 0), `width` by `height` from its bottom
/// left, top row first, as the renderer holds them: premultiplied, with the window's alpha.
Image ReadWindow(int width, int height);

/// A place to draw with four samples a pixel, which smooths edges.
class SmoothSurface {
public:
    SmoothSurface(int width, int height);
    ~SmoothSurface();
    SmoothSurface(const SmoothSurface&) = delete;
    SmoothSurface& operator=(const SmoothSurface&) = delete;

    unsigned Framebuffer() const { return m_Framebuffer; }
    /// Averages the samples into a surface of the same size.
    void ResolveInto(Surface& target) const;

private:
    unsigned m_Framebuffer = 0;
    unsigned m_Color = 0;
    unsigned m_Depth = 0;
};

}  // namespace engine::gpu
