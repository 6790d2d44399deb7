#include "platform/ui/Picture.h"

#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"

namespace ui {

REGISTER_COMPONENT(Picture);

void Picture::LoadTexture(std::string_view path) {
    SetTexture(engine::LoadAsset<engine::Texture>(path));
    if (!m_Texture) engine::Log::Error("There is no texture \"{}\", wanted by {}", path, Describe());
}

ArtRegion Picture::Region() const {
    if (!m_Texture) return {};
    const Vec2 part = Vec2::Max(m_Uv.Size(), -m_Uv.Size());
    return {m_Uv, m_Texture->Size() * part / kPixelsPerUnit, m_Border};
}

}  // namespace ui
