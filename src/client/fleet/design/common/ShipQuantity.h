#pragma once

#include <string>

#include "platform/scene/Node.h"

/// How many ships of a design the done steps build, counted in tenths of a ship so that the slider moves smoothly:
/// 10 is one ship. The slider runs over the maximum's tenths; a maximum of 0 puts it at its end.
class ShipQuantity {
public:
    static constexpr int kTenths = 10;

    int ShipCnt = 1;
    int ShipCntMax = 0;
    /// The node of the slider; the label "Label_Number" beside it shows ships and maximum.
    Ref<Node> Slider;

    int Ships() const { return ShipCnt / kTenths; }
    float SliderPlace(int count) const;
    void SetSlider(float place) const;
    /// One ship more, unless that passes the maximum; the slider goes to the new place, to its end at the maximum.
    void ClickAdd();
    /// One ship fewer, but at least one and at most the maximum.
    void ClickSub();
    /// The count from the slider's place, and the label beside it.
    void ScrollSlider();
    /// The count for a place of the slider: a remainder of more than half a ship rounds up to the next ship, one of
    /// half or less stays; less than a ship is one ship, and no count passes the maximum.
    void SetFromPlace(float place);
    /// "ships/maximum".
    std::string Text() const;
    /// One ship, or none when the maximum is none, with the slider and its label at that count: what the done step
    /// shows as it opens.
    void StartAtOneShip();
};
