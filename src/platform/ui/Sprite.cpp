/*
 * Finds a named sprite and turns its pixel rectangle into the texture part that `ArtWidget` draws.
 * The search runs on demand in `Art`, which keeps the result until a setter clears `m_LookedUp`;
 * the setters then ask for a new mesh.
 */
#include "platform/ui/Sprite.h"

#include "platform/base/Log.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Atlas.h"

namespace ui {

REGISTER_COMPONENT(Sprite);

void Sprite::SetSprite(std::string_view name) {
    if (name == m_Sprite) return;
    m_Sprite = name;
    m_LookedUp = false;
    Art();  // A wrong name is reported now, even if the widget is never drawn.
    Remesh();
}

void Sprite::SetAtlas(const Ref<Atlas>& atlas) {
    if (atlas == m_Atlas) return;
    m_Atlas = atlas;
    m_LookedUp = false;
    Remesh();
}

const AtlasSprite* Sprite::Art() const {
    // The flag is set before the search, so a failed one is remembered as well and its error is
    // logged once, not at every draw.
    if (std::exchange(m_LookedUp, true)) return m_Found.Get();
    m_Found = m_Atlas ? m_Atlas->Find(m_Sprite) : nullptr;
    if (m_Found || m_Sprite.empty()) return m_Found.Get();
    m_Found = Atlas::FindAnywhere(m_Sprite);
    if (!m_Found) engine::Log::Error("No atlas has the sprite \"{}\", wanted by {}", m_Sprite, Describe());
    return m_Found.Get();
}

Vec2 Sprite::NaturalSize() const {
    return Art() ? Art()->size : Vec2{};
}

ArtRegion Sprite::Region() const {
    const AtlasSprite* art = Art();
    if (!art) return {};
    // Art without a page has a size but no texture to take a part from.
    if (!art->page) return {.size = art->size, .border = {}};
    const Ref<engine::Texture> texture = art->page->GetTexture();
    if (!texture) return {};
    // Atlas pixels count down from the top, texture coordinates up from the bottom. In a texture
    // 256 high, a sprite whose lower edge is at 96 starts at 160, which becomes 0.625.
    const Vec2 corner{art->pixels.x, texture->Size().y - art->pixels.YMax()};
    return {{corner / texture->Size(), art->pixels.Size() / texture->Size()}, art->size, art->border};
}

Ref<engine::Texture> Sprite::RegionTexture() const {
    return Art() && Art()->page ? Art()->page->GetTexture() : nullptr;
}

}  // namespace ui
