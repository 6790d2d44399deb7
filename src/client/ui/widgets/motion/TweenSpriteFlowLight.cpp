/*
 * Stores each new value as the offset and then writes the full set of shader properties again. A
 * change to one of the public fields therefore reaches the material only with the next SetValue.
 */
#include "client/ui/widgets/motion/TweenSpriteFlowLight.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT_AS("Vec2Tweener", ui::ValueTweener<Vec2>);
REGISTER_COMPONENT(TweenSpriteFlowLight);

void TweenSpriteFlowLight::SetValue(Vec2 value) {
    flowLightOffset_ = value;
    UpdateMaterial_();
}

void TweenSpriteFlowLight::UpdateMaterial_() {
    const Ref<ui::Sprite> sprite = Child<ui::Sprite>(".");
    sprite->SetMaterial(m_Material.Get());
    m_Material.SetArtRect(*sprite);
    m_Material->SetTexture("_FlowLightTex", flowLightMask);
    m_Material->SetColor("_FlowLightColor", flowLightColor);
    m_Material->SetFloat("_FlowLightPower", flowLightPower);
    // The two flags go to the shader as numbers, 0 or 1.
    m_Material->SetFloat("_BlackToAlpha", blackToAlpha);
    m_Material->SetFloat("_HorizontalFlip", horizontalFlip);
    // Pairs fill x and y of a four-part vector; z and w stay 0.
    m_Material->SetVector("_FlowLightOffset", {flowLightOffset_.x, flowLightOffset_.y, 0, 0});
    m_Material->SetVector("_ScreenRate", {screenRate.x, screenRate.y, 0, 0});
    m_Material->SetVector("_ScreenOffset", {screenOffset.x, screenOffset.y, 0, 0});
}
