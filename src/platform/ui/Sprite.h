#pragma once

#include <string>
#include <string_view>

#include "platform/base/Shared.h"
#include "platform/ui/ArtWidget.h"

namespace ui {

class Atlas;
struct AtlasSprite;

/// Shows a sprite of an atlas.
class Sprite : public ArtWidget {
public:
    const std::string& SpriteName() const { return m_Sprite; }
    /// The name is looked for in the widget's atlas, then in all others. One that is nowhere is logged as an error
    /// and, like the empty name, shows nothing. The widget keeps its size.
    void SetSprite(std::string_view name);
    bool HasArt() const { return Art() != nullptr; }
    Vec2 NaturalSize() const override;

    /// Only needed to choose between sprites of one name.
    Ref<Atlas> GetAtlas() const { return m_Atlas; }
    void SetAtlas(const Ref<Atlas>& atlas);

protected:
    ArtRegion Region() const override;
    Ref<engine::Texture> RegionTexture() const override;

private:
    const AtlasSprite* Art() const;

    std::string m_Sprite;
    Ref<Atlas> m_Atlas;
    mutable Shared<const AtlasSprite> m_Found;
    mutable bool m_LookedUp = false;
    FIELDS(m_Sprite, m_Atlas, m_Found, m_LookedUp);
};

}  // namespace ui
