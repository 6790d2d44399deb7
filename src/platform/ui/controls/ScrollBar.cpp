/*
 * Maps the value to the start of a handle that covers m_BarSize of the track, and a held point of
 * the handle back to the value.
 */
#include "platform/ui/controls/ScrollBar.h"

#include "platform/scene/ComponentType.h"

namespace ui {

REGISTER_COMPONENT(ScrollBar);

void ScrollBar::SetBarSize(float size) {
    constexpr float kSmallest = 0.08f;
    m_BarSize = size > kSmallest ? std::min(size, 1.0f) : kSmallest;
    ShowValue();
}

void ScrollBar::ShowValue() {
    const float start = Value() * (1 - m_BarSize);
    PlaceBar(start, start + m_BarSize);
}

void ScrollBar::FollowFinger(float place, bool isPress) {
    if (m_BarSize >= 1) return;
    if (isPress) {
        // With a handle of 0.2 at value 0.5, it starts at 0.4; a press at 0.45 grips it at 0.05,
        // and a drag to 0.61 gives 0.7.
        m_Grip = place - Value() * (1 - m_BarSize);
        if (m_Grip < 0 || m_Grip > m_BarSize) m_Grip = m_BarSize / 2;
    }
    SetValue((place - m_Grip) / (1 - m_BarSize));
}

}  // namespace ui
