/*
 * Fades a mask image to black and back in one tween sequence, and runs the caller's action between
 * the halves, while the screen is covered.
 */
#include "client/battle/base_war/UGUIFadeEffect.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(UGUIFadeEffect);

namespace {

constexpr float kHalfSeconds = 0.5f;
// Black with no alpha, so the blend to kBlack changes only the opacity.
constexpr Color kClear{0, 0, 0, 0};
constexpr Color kBlack{0, 0, 0, 1};

}  // namespace

void UGUIFadeEffect::OnStarted() {
    // Keeps the mask from covering the screen before the first Play.
    if (m_MaskImage) m_MaskImage->SetEnabled(false);
}

void UGUIFadeEffect::Play(Action<> Callback) {
    if (!m_MaskImage) return;
    const Ref<ui::Sprite> image = m_MaskImage;
    image->SetEnabled(true);
    image->SetColor(kClear);
    const auto tint = [image](Color color) {
        if (image) image->SetColor(color);
    };
    engine::Tween::Sequence()
        .Then(engine::Tween::Value(kClear, kBlack, kHalfSeconds, {this, tint}))
        .Call(std::move(Callback))
        .Then(engine::Tween::Value(kBlack, kClear, kHalfSeconds, {this, tint}));
}
