#pragma once

#include <string>

#include "platform/ui/ArtWidget.h"

namespace ui {

/// Shows a whole texture, or a part of one: an illustration, a download, or what a camera drew.
class Picture : public ArtWidget {
public:
    /// The builder draws all art at this many pixels to the unit; a picture's natural size and border go by it.
    static constexpr float kPixelsPerUnit = 2;

    const Shared<engine::Texture>& GetTexture() const;
    /// Empty shows nothing. The widget keeps its size.
    void SetTexture(const Shared<engine::Texture>& texture);
    /// By asset path; one that is missing is logged as an error.
    void LoadTexture(std::string_view path);

    /// The part that is shown, in 0..1 from the bottom left.
    Rect Uv() const { return m_Uv; }
    void SetUv(Rect uv) { Change(m_Uv, uv); }

protected:
    ArtRegion Region() const override;
    Shared<engine::Texture> RegionTexture() const override { return GetTexture(); }

private:
    mutable std::string m_Texture;  ///< A path that is yet to be loaded.
    mutable Shared<engine::Texture> m_Loaded;
    Rect m_Uv{0, 0, 1, 1};
    Insets m_Border;
    FIELDS(m_Texture, m_Loaded, m_Uv, m_Border);
};

}  // namespace ui
