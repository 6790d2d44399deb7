#pragma once

#include "platform/ui/controls/Slider.h"

namespace ui {

/// A slider whose bar is a handle that moves along the track. It runs down unless told otherwise: 0 is the top.
class ScrollBar : public Slider {
public:
    ScrollBar() { direction = Direction::Down; }

    /// The handle's share of the track.
    float BarSize() const { return m_BarSize; }
    void SetBarSize(float size);

private:
    void ShowValue() override;
    void FollowFinger(float place, bool isPress) override;

    float m_BarSize = 1;
    /// How far along the handle the finger holds it.
    float m_Grip = 0;
    FIELDS(m_BarSize);
};

}  // namespace ui
