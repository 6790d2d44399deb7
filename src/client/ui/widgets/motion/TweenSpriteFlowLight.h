#pragma once

#include "client/ui/widgets/effects/WidgetMaterial.h"
#include "platform/render/Texture.h"
#include "platform/ui/tweeners/Tweeners.h"

/// Sweeps a band of light across its sprite. The value is the band's offset, in widths and heights of the sprite.
class TweenSpriteFlowLight : public ui::ValueTweener<Vec2> {
public:
    Ref<engine::Texture> flowLightMask;
    float flowLightPower = 1;
    Color flowLightColor = Color::White();
    bool blackToAlpha = false;
    bool horizontalFlip = false;
    Vec2 screenRate{1, 1};
    Vec2 screenOffset;

    static Ref<TweenSpriteFlowLight> Begin(Ref<Node> go, float duration, Vec3 pos, bool /*worldSpace*/ = false) {
        return ui::TweenTo<TweenSpriteFlowLight>(go, pos.XY(), duration);
    }

    Vec2 Value() const override { return flowLightOffset_; }
    void SetValue(Vec2 value) override;

private:
    void OnCreated() override { SetValue(from); }
    void UpdateMaterial_();

    Vec2 flowLightOffset_;
    WidgetMaterial m_Material{"Unlit/Transparent FlowLight"};
    FIELDS(flowLightMask, flowLightPower, flowLightColor, blackToAlpha, horizontalFlip, screenRate, screenOffset);
};
