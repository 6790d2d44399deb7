#pragma once

#include <string_view>

#include "platform/ui/ArtWidget.h"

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
