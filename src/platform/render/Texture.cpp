#include "platform/render/Texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <utility>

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
    sampling.whiteOnly = m_Sampling.whiteOnly;
    m_Sampling = sampling;
    if (m_Surface) m_Surface->SetSampling(sampling);
}

void Texture::SetPixels(Image image) {
    m_Width = image.Width();
    m_Height = image.Height();
    if (m_Sampling.whiteOnly) {
        m_Alphas.resize(static_cast<size_t>(m_Width) * m_Height);
        std::ranges::transform(image.Pixels(), m_Alphas.begin(), &Pixel::a);
        m_Image = Image();
    } else {
        m_Image = std::move(image);
    }
    m_Stale.assign(1, {0, 0, m_Width, m_Height});
    m_SpareStale = m_Stale;
}

void Texture::SetPixels(int width, int height, Pixel fill) {
    // A size that a picture may not have fails as the picture would.
    const bool allowed = width >= 0 && height >= 0 && width <= Image::kMaxSide && height <= Image::kMaxSide;
    if (!m_Sampling.whiteOnly || !allowed) return SetPixels(Image(width, height, fill));
    m_Width = width;
    m_Height = height;
    m_Alphas.assign(static_cast<size_t>(m_Width) * m_Height, fill.a);
    m_Image = Image();
    m_Stale.assign(1, {0, 0, m_Width, m_Height});
    m_SpareStale = m_Stale;
}

namespace {

/// Adds an area to what a copy lacks. One that shares rows with it takes it in, as the glyphs of one shelf do; too
/// many become one.
template <typename Area>
void AddStale(std::vector<Area>& stale, Area patched) {
    constexpr size_t kMostStale = 8;
    const auto sharesRows = [&](const Area& area) {
        return area.firstRow < patched.endRow && patched.firstRow < area.endRow;
    };
    for (auto found = std::ranges::find_if(stale, sharesRows); found != stale.end();
         found = std::ranges::find_if(stale, sharesRows)) {
        patched = {std::min(patched.firstColumn, found->firstColumn), std::min(patched.firstRow, found->firstRow),
                   std::max(patched.endColumn, found->endColumn), std::max(patched.endRow, found->endRow)};
        stale.erase(found);
        if (stale.empty()) break;
    }
    stale.push_back(patched);
    if (stale.size() <= kMostStale) return;
    Area all = stale.front();
    for (const Area& area : stale) {
        all = {std::min(all.firstColumn, area.firstColumn), std::min(all.firstRow, area.firstRow),
               std::max(all.endColumn, area.endColumn), std::max(all.endRow, area.endRow)};
    }
    stale.assign(1, all);
}

}  // namespace

void Texture::Paste(const Image& patch, int x, int y) {
    // Into the pixels that are held: none once a picture from a file has gone to the card.
    const bool held = m_Sampling.whiteOnly ? !m_Alphas.empty() : !m_Image.Pixels().empty();
    const int width = held ? m_Width : 0, height = held ? m_Height : 0;
    const int first = math::Clamp(y, 0, height), end = math::Clamp(y + patch.Height(), 0, height);
    const int left = math::Clamp(x, 0, width), right = math::Clamp(x + patch.Width(), 0, width);
    if (first == end || left == right) return;
    if (!m_Sampling.whiteOnly) {
        m_Image.Paste(patch, x, y);
    } else {
        for (int row = first; row < end; ++row) {
            for (int column = left; column < right; ++column)
                m_Alphas[static_cast<size_t>(row) * m_Width + column] = patch.At(column - x, row - y).a;
        }
    }
    AddStale(m_Stale, Stale{left, first, right, end});
    if (m_Copies != Copies::One) AddStale(m_SpareStale, Stale{left, first, right, end});
}

gpu::Surface& Texture::Uploaded() const {
    const auto fits = [&](const std::unique_ptr<gpu::Surface>& surface) {
        return surface && surface->Width() == m_Width && surface->Height() == m_Height;
    };
    // The spare lacks at least what this copy does, since every change went to both lists.
    if (m_Spare && !m_Stale.empty() && fits(m_Surface)) {
        if (!fits(m_Spare)) m_SpareStale.assign(1, {0, 0, m_Width, m_Height});
        std::swap(m_Surface, m_Spare);
        std::swap(m_Stale, m_SpareStale);
    }
    if (!fits(m_Surface)) m_Surface = std::make_unique<gpu::Surface>(m_Width, m_Height, m_Sampling);
    // Changed only when stale, since the workers that draw at once read an uploaded texture through here too.
    if (m_Stale.empty()) return *m_Surface;
    const auto start = std::chrono::steady_clock::now();
    long pixels = 0;
    for (const Stale& stale : m_Stale) {
        const auto sent = std::chrono::steady_clock::now();
        const gpu::Surface::Region region{stale.firstColumn, stale.firstRow, stale.endColumn, stale.endRow};
        if (m_Sampling.whiteOnly) {
            m_Surface->UploadAlpha(m_Alphas, region);
        } else {
            m_Surface->Upload(m_Image, region);
        }
        pixels += static_cast<long>(stale.endColumn - stale.firstColumn) * (stale.endRow - stale.firstRow);
        if (FrameTally::IsRunning()) {
            FrameTally::Add(fmt::format("gpu: texture sent: {} {}x{}", Name(), stale.endColumn - stale.firstColumn,
                                        stale.endRow - stale.firstRow),
                            1,
                            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent).count());
        }
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++m_Sends;
    m_SendMs += ms;
    m_Stale.clear();
    // A few glyphs' worth that took this long waited for the renderer; the spare is made for the changes after it.
    constexpr double kWaitedMs = 1.5;
    constexpr long kFewPixels = 64 * 1024;
    const bool waited = ms > kWaitedMs && pixels < kFewPixels;
    if (!m_Spare && (m_Copies == Copies::Two || (m_Copies == Copies::TwoOnceWaited && waited))) {
        m_Spare = std::make_unique<gpu::Surface>(m_Width, m_Height, m_Sampling);
        m_SpareStale.assign(1, {0, 0, m_Width, m_Height});
    }
    if (!m_KeepsPixels && m_Copies == Copies::One) {
        m_Image = Image();
        m_Alphas = {};
    }
    return *m_Surface;
}

void Texture::SendNow() const {
    if (gpu::Context::Exists()) Uploaded();
}

RenderTexture::RenderTexture(int width, int height, int layers)
    : Texture(width, height), m_Layers(math::Clamp(layers, 1, kMostLayers)) {}

Image RenderTexture::Read(int layer) const {
    return m_Surface && layer >= 0 && layer < m_Layers ? m_Surface->Read(layer) : Image(Width(), Height());
}

double RenderTexture::Bytes() const {
    return m_Surface ? m_Surface->Bytes() : 0;
}

void RenderTexture::Clear(const Color& color) {
    if (gpu::Context::Exists()) Uploaded().Clear(color);
}

gpu::Surface& RenderTexture::Uploaded() const {
    // Layers are made for one use, such as the map's pictures, and are not kept for another.
    if (!m_Surface && m_Layers > 1) m_Surface = std::make_unique<gpu::Surface>(Width(), Height(), m_Layers, m_Sampling);
    if (!m_Surface) m_Surface = SpareSurfaces::Take(Width(), Height(), m_Sampling);
    return *m_Surface;
}

}  // namespace engine
