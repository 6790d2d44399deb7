/*
 * Keeps a node fitted to the window by moving and resizing it in proportion to the change in
 * screen size since the last fit.
 */
#include "platform/ui/layout/ScreenFit.h"

#include "platform/render/Screen.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Root.h"

namespace ui {

REGISTER_COMPONENT(ScreenFit);

// Moves nothing by itself: the new rates apply from the next change that Refit sees.
void ScreenFit::SetResponse(const Response& toWidth, const Response& toHeight) {
    m_ToWidth = toWidth;
    m_ToHeight = toHeight;
}

void ScreenFit::OnCreated() {
    engine::Screen::Resized() += {this, &ScreenFit::Refit};
}

void ScreenFit::Refit() {
    const Vec2 excess = Root::ScreenSize() - Root::kDesignSize;
    // The excess is remembered even when nothing changed. Going from 100 to 150 units too wide
    // gives a change of 50, which a position rate of 0.5 turns into a shift of 25.
    const Vec2 change = excess - std::exchange(m_FittedExcess, excess);
    if (change == Vec2{}) return;
    const Vec2 shift = m_ToWidth.position * change.x + m_ToHeight.position * change.y;
    const Vec2 growth = m_ToWidth.size * change.x + m_ToHeight.size * change.y;
    GetNode()->SetLocalPosition(GetNode()->LocalPosition() + Vec3(shift));
    for (const Ref<Element>& element : GetNode()->GetComponents<Element>()) element->SetSize(element->Size() + growth);
}

}  // namespace ui
