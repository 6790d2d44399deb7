/*
 * Grades the layer in rt1 into rt2 through the mask, then adds rt2 to the camera's picture on its
 * way to the destination. Without both textures the picture passes through as it came.
 */
#include "client/ui/widgets/effects/HSBCMaskImageEffect.h"

#include "platform/render/Graphics.h"
#include "platform/scene/ComponentType.h"

using engine::Graphics;

REGISTER_COMPONENT(HSBCMaskImageEffect);

void HSBCMaskImageEffect::Apply(Ref<engine::RenderTexture> source, Ref<engine::RenderTexture> destination) {
    if (!rt1 || !rt2) return Graphics::Blit(source, destination);
    // Percent becomes the shader's fraction: 50 turns into 0.5, the neutral value for all but the
    // hue.
    material_->SetFloat("_Hue", hue * 0.01f);
    material_->SetFloat("_Saturation", saturation * 0.01f);
    material_->SetFloat("_Brightness", brightness * 0.01f);
    material_->SetFloat("_Contrast", constract * 0.01f);
    material_->SetTexture("_MaskTex", mask);
    Graphics::Blit(rt1, rt2, material_.Get());
    material2_->SetTexture("_HSBCTex", rt2);
    Graphics::Blit(source, destination, material2_.Get());
    rt1->Clear(Color::Black());
    rt2->Clear(Color::Black());
}
