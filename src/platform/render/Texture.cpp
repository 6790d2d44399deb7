#include "platform/render/Texture.h"

#include <fmt/format.h>

#include <chrono>

#include "platform/base/FrameTally.h"
#include "platform/base/Log.h"
#include "platform/render/SpareSurfaces.h"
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

// A render texture's storage goes to the next of its size (SpareSurfaces).
Texture::~Texture() {
    SpareSurfaces::Keep(std::move(m_Surface));
}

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
    m_Stale.assign(1, {0, 0, m_Width, m_Height});
}

void Texture::Paste(const Image& patch, int x, int y) {
    m_Image.Paste(patch, x, y);
    const int first = math::Clamp(y, 0, m_Image.Height()), end = math::Clamp(y + patch.Height(), 0, m_Image.Height());
    const int left = math::Clamp(x, 0, m_Image.Width()), right = math::Clamp(x + patch.Width(), 0, m_Image.Width());
    if (first == end || left == right) return;
    constexpr size_t kMostStale = 8;
    Stale patched{left, first, right, end};
    // One that shares rows with it takes it in, as the glyphs of one shelf do; too many become one.
    const auto sharesRows = [&](const Stale& stale) { return stale.firstRow < end && first < stale.endRow; };
    for (auto found = std::ranges::find_if(m_Stale, sharesRows); found != m_Stale.end();
         found = std::ranges::find_if(m_Stale, sharesRows)) {
        patched = {std::min(patched.firstColumn, found->firstColumn), std::min(patched.firstRow, found->firstRow),
                   std::max(patched.endColumn, found->endColumn), std::max(patched.endRow, found->endRow)};
        m_Stale.erase(found);
        if (m_Stale.empty()) break;
    }
    m_Stale.push_back(patched);
    if (m_Stale.size() <= kMostStale) return;
    Stale all = m_Stale.front();
    for (const Stale& stale : m_Stale) {
        all = {std::min(all.firstColumn, stale.firstColumn), std::min(all.firstRow, stale.firstRow),
               std::max(all.endColumn, stale.endColumn), std::max(all.endRow, stale.endRow)};
    }
    m_Stale.assign(1, all);
}

gpu::Surface& Texture::Uploaded() const {
    if (!m_Surface || m_Surface->Width() != m_Width || m_Surface->Height() != m_Height) {
        m_Surface = std::make_unique<gpu::Surface>(m_Width, m_Height, m_Sampling);
    }
    // Changed only when stale, since the workers that draw at once read an uploaded texture through here too.
    for (const Stale& stale : m_Stale) {
        const auto start = std::chrono::steady_clock::now();
        m_Surface->Upload(m_Image, {stale.firstColumn, stale.firstRow, stale.endColumn, stale.endRow});
        if (FrameTally::IsRunning()) {
            FrameTally::Add(
                fmt::format("gpu: texture sent: {} {}x{}", Name(), stale.endColumn - stale.firstColumn,
                            stale.endRow - stale.firstRow),
                1, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    if (!m_Stale.empty()) {
        m_Stale.clear();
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
    if (!m_Surface) m_Surface = SpareSurfaces::Take(Width(), Height(), m_Sampling);
    return *m_Surface;
}

}  // namespace engine
