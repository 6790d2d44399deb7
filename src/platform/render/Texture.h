#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <string_view>

#include "platform/assets/Asset.h"
#include "platform/render/Image.h"

namespace engine {

namespace gpu {
class Surface;
}

struct Sampling {
    /// Blends between neighbouring pixels.
    bool smooth = true;
    /// Tiles outside 0..1 instead of stretching the edge.
    bool repeat = false;
    /// Keeps smaller copies, for pictures that are shown much reduced.
    bool mipmaps = false;
    /// Keeps only the alpha, in memory and on the graphics card, for a picture that is white throughout, as the glyphs'
    /// page is: a quarter of the memory, drawn the same. A texture keeps the choice it was made with.
    bool whiteOnly = false;
};

/// A picture to draw with. It lives in memory and goes to the graphics card when it is first drawn. PNG, JPEG and SVG
/// files load as textures; one made in code is held by value, or comes from CreateAsset.
class Texture : public Asset {
public:
    explicit Texture(Image image, Sampling sampling = {});
    ~Texture() override;

    /// From PNG, JPEG or SVG bytes, such as a download; empty, with a warning logged, when they are none of these.
    static Ref<Texture> Decode(std::string_view bytes, std::string_view name);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Vec2 Size() const { return {static_cast<float>(m_Width), static_cast<float>(m_Height)}; }
    void SetSampling(Sampling sampling);

    /// Empty for a RenderTexture, for a white-only one, and for a picture from a file once it has been drawn.
    const Image& Pixels() const { return m_Image; }
    /// For a picture that never changes: once it is on the graphics card, its pixels leave memory.
    void KeepPixelsOnlyUntilUploaded() { m_KeepsPixels = false; }
    /// Replaces the picture; the size may change.
    void SetPixels(Image image);
    /// Replaces the picture with one of a single colour, such as an empty page; a white-only one makes no image of it.
    void SetPixels(int width, int height, Pixel fill);
    /// Overwrites the area whose top left corner is (x, y), counted from the top left. Only those rows are sent again.
    void Paste(const Image& patch, int x, int y);
    /// For a picture changed while frames draw it, as the glyph page is. The software renderer makes a change sent
    /// into a picture that it has drawn with wait until it has painted all it was handed, even where none of that work
    /// reads the picture, so a second copy may be kept on the graphics card: each change then goes into the copy that
    /// the draws before it did not read, and the draws after it read that one.
    enum class Copies : uint8_t {
        One,
        /// The second copy is made once a change has waited.
        TwoOnceWaited,
        Two,
    };
    void SetCopies(Copies copies) { m_Copies = copies; }
    /// How often changed pixels were sent to the graphics card, and how long that took on the clock in all.
    long Sends() const { return m_Sends; }
    double SendMs() const { return m_SendMs; }

    /// The up-to-date copy on the graphics card; needs a context.
    virtual gpu::Surface& Uploaded() const;
    /// Sends the picture to the graphics card now rather than at its first draw, where there is a context. A picture
    /// from a file then leaves memory: it costs as much there as on the card, but while it is sent it is held twice.
    void SendNow() const;

protected:
    Texture(int width, int height);

    Sampling m_Sampling;
    mutable std::unique_ptr<gpu::Surface> m_Surface;

private:
    mutable Image m_Image;
    /// A white-only picture's, in place of its image.
    mutable std::vector<std::uint8_t> m_Alphas;
    int m_Width = 0;
    int m_Height = 0;
    /// What the graphics card's copy lacks, as a few rectangles: glyphs pasted into a wide page change only a few
    /// columns of a few rows, along each shelf they fill.
    struct Stale {
        int firstColumn = 0;
        int firstRow = 0;
        int endColumn = 0;
        int endRow = 0;
    };
    mutable std::vector<Stale> m_Stale;
    /// With two copies, the one that the draws before the last change read, and what it lacks.
    mutable std::unique_ptr<gpu::Surface> m_Spare;
    mutable std::vector<Stale> m_SpareStale;
    mutable long m_Sends = 0;
    mutable double m_SendMs = 0;
    bool m_KeepsPixels = true;
    Copies m_Copies = Copies::One;
};

/// A texture that cameras draw into. It starts out transparent. One of several layers is read by a shader as an
/// array of pictures of one size (`sampler2DArray`), whose layers are drawn into one by one (gpu::Target::Of); its
/// storage is made whole, every layer at once, and goes with it.
class RenderTexture : public Texture {
public:
    /// As many layers as every graphics card of OpenGL ES 3.0 allows.
    static constexpr int kMostLayers = 256;
    RenderTexture(int width, int height, int layers = 1);

    int Layers() const { return m_Layers; }
    /// What was drawn into the layer; transparent when there is no GL context.
    Image Read(int layer = 0) const;
    /// Clears every layer.
    void Clear(const Color& color);
    /// What its storage holds on the graphics card, colour and depth; none before it is first drawn into.
    double Bytes() const;

    gpu::Surface& Uploaded() const override;

private:
    int m_Layers = 1;
};

}  // namespace engine
