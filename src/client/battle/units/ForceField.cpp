/*
 * Fades a drawable's alpha with a tween from 1 to -1, then runs the registered callback. Without a
 * drawable BreakShield returns at once and the callback is not run; a second call starts the fade
 * again from whole.
 */
#include "client/battle/units/ForceField.h"

#include "platform/render/Drawable.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(ForceField);

void ForceField::SetUp() {
    meshRenderer_ = GetComponent<engine::Drawable>();
    if (meshRenderer_) baseColor_ = meshRenderer_->color;
}

void ForceField::Hide() {
    tweener_.Kill();
    if (meshRenderer_) meshRenderer_->SetEnabled(false);
}

void ForceField::BreakShield() {
    if (!meshRenderer_) return;
    meshRenderer_->SetEnabled(true);
    tweener_.Kill();
    Dissolve(1);
    tweener_ = engine::Tween::Value(1.0f, -1.0f, duration, {this, &ForceField::Dissolve})
                   .Eased(engine::Ease::Linear)
                   .OnComplete({this, &ForceField::Broken});
}

void ForceField::Dissolve(float amount) {
    dissolveAmount_ = amount;
    if (!meshRenderer_) return;
    // From whole to gone: the bubble flares, then fades out from its edge colour.
    Color color = baseColor_;
    // Amount 1 gives the full base alpha, 0 half of it and -1 none.
    color.a = baseColor_.a * std::clamp((amount + 1) / 2, 0.0f, 1.0f);
    meshRenderer_->color = color;
}

void ForceField::Broken() {
    OnBreakComplete_();
}
