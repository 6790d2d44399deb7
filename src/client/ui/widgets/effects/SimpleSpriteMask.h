#pragma once

#include <string_view>

#include "client/ui/widgets/effects/WidgetMaterial.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

/// Paints its sprite in two colours, cut to a mask and with a detail on top: the field of a guild's emblem.
/// Changes show in the next picture.
class SimpleSpriteMask : public engine::Component {
public:
    void SetUp();
    void EditorRefreshSprite() { SetUp(); }
    void SetMaskSpriteName(std::string_view name) { uiSprite_->SetSprite(name); }
    void SetMaskTexture(Ref<engine::Texture> texture) { maskTexture = texture; }
    void SetDetailTexture(Ref<engine::Texture> texture) { detailTexture = texture; }
    void SetMaskColor1(Color color) { maskColor1 = color; }
    void SetMaskColor2(Color color) { maskColor2 = color; }
    void UpdateMaterial();

private:
    void OnLateFrame() override { UpdateMaterial(); }

    Ref<engine::Texture> maskTexture, detailTexture;
    Color maskColor1 = Color::White(), maskColor2 = Color::White();
    Ref<ui::Sprite> uiSprite_;
    WidgetMaterial m_Material{"Unlit/Transparent Colored Mask"};
    FIELDS(maskTexture, detailTexture, maskColor1, maskColor2);
};
