/*
 * Stores the two textures and hands both to the node's picture whenever either changes. They may
 * be set before SetUp, which finds the picture and then applies what is stored.
 */
#include "client/ui/widgets/effects/TextureMask.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(TextureMask);

void TextureMask::SetUp() {
    m_UITexture = Child<ui::Picture>(".");
    UpdateMaterial();
}

void TextureMask::SetMainTexture(Ref<engine::Texture> main) {
    m_MainTexture = main;
    UpdateMaterial();
}

void TextureMask::SetMaskTexture(Ref<engine::Texture> mask) {
    m_MaskTexture = mask;
    UpdateMaterial();
}

void TextureMask::UpdateMaterial() {
    if (!m_UITexture) return;
    m_UITexture->SetTexture(m_MainTexture);
    m_UITexture->SetMask(m_MaskTexture);
}
