#pragma once

#include <memory>
#include <string_view>

#include "platform/ui/ArtWidget.h"

namespace engine {
class RenderTexture;
}

namespace ui {

/// Shows a whole texture, or a part of one: an illustration, a download, or what a camera drew.
class Picture : public ArtWidget {
public:
    /// The builder draws all art at this many pixels to the unit; a picture's natural size and border go by it.
    static constexpr float kPixelsPerUnit = 2;

    Ref<engine::Texture> GetTexture() const { return m_Texture; }
    /// Empty shows nothing. The widget keeps its size.
    void SetTexture(const Ref<engine::Texture>& texture) { Change(m_Texture, texture); }
    /// By asset path; one that is missing is logged as an error.
    void LoadTexture(std::string_view path);
    /// Shows `texture`, first made anew where it is missing or its size is not the picture's size in window pixels
    /// (at least 1 x 1) at the root's scale, so that what a camera draws into it is shown pixel for pixel at any window
    /// size. True when it
    /// made one, which the camera that drew into the old one must now be given.
    bool FitRenderTexture(std::unique_ptr<engine::RenderTexture>& texture);

    /// The part that is shown, in 0..1 from the bottom left.
    Rect Uv() const { return m_Uv; }
    void SetUv(Rect uv) { Change(m_Uv, uv); }

protected:
    ArtRegion Region() const override;
    Ref<engine::Texture> RegionTexture() const override { return GetTexture(); }

private:
    Ref<engine::Texture> m_Texture;
    Rect m_Uv{0, 0, 1, 1};
    Insets m_Border;
    FIELDS(m_Texture, m_Uv, m_Border);
};

}  // namespace ui
