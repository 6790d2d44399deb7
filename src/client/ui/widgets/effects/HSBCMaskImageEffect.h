#pragma once

#include "client/ui/widgets/effects/WidgetMaterial.h"
#include "platform/render/Texture.h"
#include "platform/render/effects/ImageEffect.h"

/// Shifts the hue, saturation, brightness and contrast of a layer through a mask, and adds it to its camera's picture.
class HSBCMaskImageEffect : public engine::ImageEffect {
public:
    /// In percent; these defaults change nothing.
    int hue = 0, saturation = 50, brightness = 50, constract = 50;
    Ref<engine::Texture> mask;
    /// The layer, and the same after the shift. Both are wiped after each picture.
    Ref<engine::RenderTexture> rt1, rt2;

    void Apply(Ref<engine::RenderTexture> source, Ref<engine::RenderTexture> destination) override;

private:
    WidgetMaterial material_{"Unlit/HSBC_Mask_ImageEffect"};
    WidgetMaterial material2_{"Unlit/NewUnlitShader"};
    FIELDS(hue, saturation, brightness, constract, mask, rt1, rt2);
};
