/*
 * Supplies a texture and the part of it to show to the drawing code of `ArtWidget`. The texture is
 * set directly, loaded by path, or made to fit the picture's size on the screen.
 */
#include "platform/ui/Picture.h"

#include <cmath>

#include "platform/assets/Resources.h"
#include "platform/base/Checked.h"
#include "platform/base/Log.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Root.h"

namespace ui {

REGISTER_COMPONENT(Picture);

void Picture::LoadTexture(std::string_view path) {
    SetTexture(engine::LoadAsset<engine::Texture>(path));
    if (!m_Texture) engine::Log::Error("There is no texture \"{}\", wanted by {}", path, Describe());
}

bool Picture::FitRenderTexture(std::unique_ptr<engine::RenderTexture>& texture) {
    // By the root's scale alone: a tween that scales the window as it opens would otherwise make a texture a frame.
    const Vec2 shown = Size() * Root::PixelsPerUnit();
    const int width = std::max(1, engine::ToInt(std::round(shown.x)));
    const int height = std::max(1, engine::ToInt(std::round(shown.y)));
    const bool fits = texture && texture->Width() == width && texture->Height() == height;
    if (!fits) texture = std::make_unique<engine::RenderTexture>(width, height);
    // Needed even when the texture fits, as the picture may be showing another; `Change` ignores
    // one that it already has.
    SetTexture(texture.get());
    return !fits;
}

ArtRegion Picture::Region() const {
    if (!m_Texture) return {};
    // The absolute size, as a mirrored part has a negative one. Half of a 200 pixel wide texture
    // is 50 units wide, mirrored or not.
    const Vec2 part = Vec2::Max(m_Uv.Size(), -m_Uv.Size());
    return {m_Uv, m_Texture->Size() * part / kPixelsPerUnit, m_Border};
}

}  // namespace ui
