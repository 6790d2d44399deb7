#include "platform/render/Texture.h"

#include <fmt/format.h>

#include <chrono>

#include "platform/base/FrameTally.h"
#include "platform/base/Log.h"
#include "platform/render/gpu/Context.h"
#include "platform/render/gpu/Surface.h"

namespace engine {
namespace {

/// A picture from a file is never changed, so its pixels need not stay in memory beside the graphics card's copy.
Ref<Texture> FileTexture(Image pixels) {
    const Ref<Texture> texture = CreateAsset<Texture>(std::move(pixels));
    texture->KeepPixelsOnlyUntilUploaded();
    return texture;
}

Ref<Object> DecodeFile(const AssetFile& file) {
    return FileTexture(Image::Decode(file.bytes, file.fileName));
}

/// PNG and JPEG decoding touches nothing shared, so several pictures may be decoded at once.
std::any DecodePixels(const AssetFile& file) {
    return Image::Decode(file.bytes, file.fileName);
}

Ref<Object> MakeTexture(std::any pixels) {
    return FileTexture(std::any_cast<Image>(std::move(pixels)));
}

const AssetFormat kPng{".png", AssetPreparer{&DecodePixels, &MakeTexture}};
const AssetFormat kJpeg{".jpg", AssetPreparer{&DecodePixels, &MakeTexture}};
const AssetFormat kSvg{".svg", &DecodeFile};

}  // namespace

Texture::Texture(Image image, Sampling sampling) : m_Sampling(sampling) {
    SetPixels(std::move(image));
}

Texture::Texture(int width, int height)
    : m_Width(math::Clamp(width, 1, Image::kMaxSide)), m_Height(math::Clamp(height, 1, Image::kMaxSide)) {}

Texture::~Texture() = default;

Ref<Texture> Texture::Decode(std::string_view bytes, std::string_view name) {
    try {
        return CreateAsset<Texture>(Image::Decode(bytes, name));
    } catch (const ImageError& error) {
        Log::Warning("{}", error.what());
        return nullptr;
    }
}

void Texture::SetSampling(Sampling sampling) {
    m_Sampling = sampling;
    if (m_Surface) m_Surface->SetSampling(sampling);
}

void Texture::SetPixels(Image image) {
    m_Image = std::move(image);
    m_Width = m_Image.Width();
    m_Height = m_Image.Height();
    m_FirstStaleRow = 0;
    m_EndStaleRow = m_Height;
    m_FirstStaleColumn = 0;
    m_EndStaleColumn = m_Width;
}

void Texture::Paste(const Image& patch, int x, int y) {
    m_Image.Paste(patch, x, y);
    const int first = math::Clamp(y, 0, m_Image.Height()), end = math::Clamp(y + patch.Height(), 0, m_Image.Height());
    const int left = math::Clamp(x, 0, m_Image.Width()), right = math::Clamp(x + patch.Width(), 0, m_Image.Width());
    if (first == end || left == right) return;
    const bool wasFresh = m_FirstStaleRow == m_EndStaleRow;
    m_FirstStaleRow = wasFresh ? first : std::min(m_FirstStaleRow, first);
    m_EndStaleRow = wasFresh ? end : std::max(m_EndStaleRow, end);
    m_FirstStaleColumn = wasFresh ? left : std::min(m_FirstStaleColumn, left);
    m_EndStaleColumn = wasFresh ? right : std::max(m_EndStaleColumn, right);
}

gpu::Surface& Texture::Uploaded() const {
    if (!m_Surface || m_Surface->Width() != m_Width || m_Surface->Height() != m_Height) {
        m_Surface = std::make_unique<gpu::Surface>(m_Width, m_Height, m_Sampling);
    }
    // Changed only when stale, since the workers that draw at once read an uploaded texture through here too.
    if (m_FirstStaleRow != m_EndStaleRow) {
        const auto start = std::chrono::steady_clock::now();
        m_Surface->Upload(m_Image, {m_FirstStaleColumn, m_FirstStaleRow, m_EndStaleColumn, m_EndStaleRow});
        if (FrameTally::IsRunning()) {
            FrameTally::Add(
                fmt::format("gpu: texture sent: {} {}x{}", Name(), m_Width, m_EndStaleRow - m_FirstStaleRow), 1,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        m_FirstStaleRow = m_EndStaleRow = m_FirstStaleColumn = m_EndStaleColumn = 0;
        if (!m_KeepsPixels) m_Image = Image();
    }
    return *m_Surface;
}

RenderTexture::RenderTexture(int width, int height) : Texture(width, height) {}

Image RenderTexture::Read() const {
    return m_Surface ? m_Surface->Read() : Image(Width(), Height());
}

void RenderTexture::Clear(const Color& color) {
    if (gpu::Context::Exists()) Uploaded().Clear(color);
}

gpu::Surface& RenderTexture::Uploaded() const {
    if (!m_Surface) {
        m_Surface = std::make_unique<gpu::Surface>(Width(), Height(), m_Sampling);
        m_Surface->Clear(Color::Clear());
    }
    return *m_Surface;
}

}  // namespace engine
