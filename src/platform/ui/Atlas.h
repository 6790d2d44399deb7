#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/base/Shared.h"
#include "platform/ui/ArtStyle.h"

namespace engine {
class Texture;
}

namespace ui {

/// One texture of an atlas, loaded when it is first drawn. An atlas's other pages are mostly drawn soon after the
/// first, so that first draw decodes them all, on several cores at once, and sends them all to the graphics card: a
/// page that waited for its own first draw would be held twice for a moment then, decoded and on the card, at what is
/// often a busier moment (the common atlas's largest page at the played start's first frame of the base, 15 MB on top
/// of its peak).
class AtlasPage {
public:
    explicit AtlasPage(std::string texturePath, Shared<const std::vector<std::string>> allPages = {})
        : m_TexturePath(std::move(texturePath)), m_AllPages(std::move(allPages)) {}
    explicit AtlasPage(const Ref<engine::Texture>& texture) : m_Texture(texture) {}

    Ref<engine::Texture> GetTexture();

private:
    std::string m_TexturePath;
    /// The texture paths of every page of the atlas, this one's too.
    Shared<const std::vector<std::string>> m_AllPages;
    Ref<engine::Texture> m_Texture;
};

struct AtlasSprite {
    Shared<AtlasPage> page;  ///< Empty for the built-in "white".
    Rect pixels;             ///< On its page, from the top left.
    Vec2 size;               ///< In interface units, as is the border.
    Insets border;
};

/// Named sprites packed into a few textures. The file format is in docs/toolkit.md.
class Atlas : public engine::Asset {
public:
    /// Throws ParseError.
    static Ref<Atlas> Parse(std::string_view xml, std::string_view fileName);
    /// The sprite of that name in whatever atlas has it; empty, and silent, when none does.
    static Shared<const AtlasSprite> FindAnywhere(std::string_view name);

    Shared<const AtlasSprite> Find(std::string_view name) const;
    /// Also makes the sprite known to `FindAnywhere`, unless another has its name.
    void Add(const std::string& name, AtlasSprite sprite);

private:
    std::map<std::string, Shared<const AtlasSprite>, std::less<>> m_Sprites;
};

}  // namespace ui
