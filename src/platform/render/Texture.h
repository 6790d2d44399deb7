#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Shared.h"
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
};

/// A picture to draw with. It lives in memory and goes to the graphics card when it is first drawn.
class Texture {
public:
    explicit Texture(Image image, Sampling sampling = {});
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// The picture at an asset path, shared by all who ask; empty, with an error logged, when it cannot be had.
    /// "builtin/" followed by white, glow, spark, ring, smoke, beam or dash names a generated one.
    static Shared<Texture> Load(std::string_view path);
    /// From PNG, JPEG or SVG bytes, such as a download; empty, with a warning logged, when they are none of these.
    static Shared<Texture> Decode(std::string_view bytes, std::string_view name);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Vec2 Size() const { return {static_cast<float>(m_Width), static_cast<float>(m_Height)}; }
    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    void SetSampling(Sampling sampling);

    /// Empty for a RenderTexture.
    const Image& Pixels() const { return m_Image; }
    /// Replaces the picture; the size may change.
    void SetPixels(Image image);
    /// Overwrites the area whose top left corner is (x, y), counted from the top left. Only those rows are sent again.
    void Paste(const Image& patch, int x, int y);

    /// The up-to-date copy on the graphics card; needs a context.
    virtual gpu::Surface& Uploaded() const;

protected:
    Texture(int width, int height);

    Sampling m_Sampling;
    mutable std::unique_ptr<gpu::Surface> m_Surface;

private:
    Image m_Image;
    int m_Width = 0;
    int m_Height = 0;
    std::string m_Name;
    mutable int m_FirstStaleRow = 0;
    mutable int m_EndStaleRow = 0;
};

/// A texture that cameras draw into. It starts out transparent.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height);

    /// What was drawn; transparent when there is no GL context.
    Image Read() const;
    void Clear(const Color& color);

    gpu::Surface& Uploaded() const override;
};

}  // namespace engine
