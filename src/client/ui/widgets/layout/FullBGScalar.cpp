/*
 * Grows a background from its design size until it covers the screen, once at the start and again
 * on each resize, and gives the same size to the artwork and the hit box on its node, whichever of
 * them it has.
 */
#include "client/ui/widgets/layout/FullBGScalar.h"

#include "platform/render/Screen.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/ArtWidget.h"
#include "platform/ui/HitBox.h"

REGISTER_COMPONENT(FullBGScalar);

void FullBGScalar::OnStarted() {
    engine::Screen::Resized() += {this, &FullBGScalar::Cover};
    Cover();
}

void FullBGScalar::Cover() {
    constexpr float kRoundingMargin = 5;
    const float screenAspect = engine::Screen::Size().x / engine::Screen::Size().y;
    const float aspect = origWid / origHei;
    Vec2 size;
    if (screenAspect > aspect) {
        // On a 2000 by 1000 screen, 1136 by 640 becomes 1280 + 5 = 1285 wide and, to keep its
        // shape, 724 high.
        size.x = std::ceil(screenAspect * origHei) + kRoundingMargin;
        size.y = std::ceil(size.x / aspect);
    } else {
        size.y = std::ceil(origWid / screenAspect) + kRoundingMargin;
        size.x = std::ceil(aspect * size.y);
    }
    if (const auto art = GetComponent<ui::ArtWidget>()) art->SetSize(size);
    if (const auto box = GetComponent<ui::HitBox>()) box->SetSize(size);
}
