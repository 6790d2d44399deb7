/*
 * Draws the node's sprite with a material of its own, fed with the mask, the detail and two
 * colours. The setters only store these; the update at the end of each frame hands them on.
 */
#include "client/ui/widgets/effects/SimpleSpriteMask.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(SimpleSpriteMask);

void SimpleSpriteMask::SetUp() {
    uiSprite_ = Child<ui::Sprite>(".");
    uiSprite_->SetMaterial(m_Material.Get());
    UpdateMaterial();
}

void SimpleSpriteMask::UpdateMaterial() {
    // A frame can come before SetUp has found the sprite.
    if (!uiSprite_) return;
    m_Material.SetArtRect(*uiSprite_);
    m_Material->SetTexture("_MaskTex", maskTexture);
    m_Material->SetTexture("_DetailTex", detailTexture);
    m_Material->SetFloat("_HasDetail", detailTexture ? 1 : 0);
    m_Material->SetColor("_MaskColor1", maskColor1);
    m_Material->SetColor("_MaskColor2", maskColor2);
}
