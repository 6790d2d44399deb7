/*
 * Interpolates between from and to on each update and passes the result to SetValue.
 */
#pragma once

#include <string>

#include "platform/ui/tweeners/Tweeners.h"

/// Animates one number of its picture's material.
class TweenTextureMaterial : public ui::ValueTweener<float> {
public:
    std::string propertyName;

    // Both ends start equal, so a tween with neither set holds the property at 1.
    TweenTextureMaterial() { from = to = 1; }
    static Ref<TweenTextureMaterial> Begin(Ref<Node> go, float duration, float alpha) {
        return ui::TweenTo<TweenTextureMaterial>(go, alpha, duration);
    }

    float Value() const override { return value_; }
    void SetValue(float value) override;

private:
    void OnUpdate(float factor, bool) override { SetValue(engine::math::Lerp(from, to, factor)); }

    // Stays 0 until the first SetValue, whatever the material holds.
    float value_ = 0;
    FIELDS(propertyName);
};
