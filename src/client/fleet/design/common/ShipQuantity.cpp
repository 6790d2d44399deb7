/*
 * Keeps the ship count, the slider and its label in step. The buttons change the count and move
 * the slider to match, while ScrollSlider goes the other way, from the slider's place to a count
 * and then to the label. A place is the count divided by the maximum in tenths, so 20 of at most 5
 * ships is 0.4.
 */
#include "client/fleet/design/common/ShipQuantity.h"

#include <algorithm>
#include <cmath>

#include "client/ui/widgets/Parts.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/ui/controls/Slider.h"

namespace {

constexpr int kRoundsUpFrom = 6;
constexpr int kLessThanAShip = 9;

}  // namespace

float ShipQuantity::SliderPlace(int count) const {
    const int most = ShipCntMax * kTenths;
    return most == 0 ? 1.0f : static_cast<float>(count) / static_cast<float>(most);
}

void ShipQuantity::SetSlider(float place) const {
    if (const Ref<ui::Slider> slider = Slider ? Slider->GetComponent<ui::Slider>() : nullptr)
        slider->SetValueQuietly(place);
}

void ShipQuantity::ClickAdd() {
    const int next = ShipCnt + kTenths;
    if (next > ShipCntMax * kTenths) return;
    ShipCnt = next;
    SetSlider(Ships() == ShipCntMax ? 1.0f : SliderPlace(ShipCnt));
}

void ShipQuantity::ClickSub() {
    // The lower bound is applied first, so a maximum of 0 wins and gives 0; a count of 15 with a
    // maximum of 5 becomes 5, then 10.
    ShipCnt = std::min(std::max(ShipCnt - kTenths, kTenths), ShipCntMax * kTenths);
    SetSlider(SliderPlace(ShipCnt));
}

void ShipQuantity::SetFromPlace(float place) {
    const int most = ShipCntMax * kTenths;
    int count = engine::ToInt(std::trunc(place * static_cast<float>(most)));
    // With a maximum of 5, place 0.53 gives 26 and becomes 30, while 0.5 gives 25 and stays. This
    // also absorbs float loss: a 20 that comes back from the slider as 19 is 20 again.
    if (count % kTenths >= kRoundsUpFrom) count = (count / kTenths + 1) * kTenths;
    ShipCnt = count;
    if (ShipCnt <= kLessThanAShip) {
        ShipCnt = kTenths;
        SetSlider(SliderPlace(ShipCnt));
    }
    // The cap must come last: with a maximum of 0 the block above has just raised the count to 10,
    // and this returns it to 0.
    ShipCnt = std::min(ShipCnt, most);
}

void ShipQuantity::StartAtOneShip() {
    ShipCnt = std::min(kTenths, ShipCntMax * kTenths);
    SetSlider(SliderPlace(ShipCnt));
    if (Slider && Slider->Parent()) SetTextAt(Slider->Parent(), "Label_Number", Text());
}

void ShipQuantity::ScrollSlider() {
    const Ref<ui::Slider> slider = Slider ? Slider->GetComponent<ui::Slider>() : nullptr;
    SetFromPlace(slider ? slider->Value() : 0);
    if (Slider && Slider->Parent()) SetTextAt(Slider->Parent(), "Label_Number", Text());
}

std::string ShipQuantity::Text() const {
    return engine::Concat(Ships(), "/", ShipCntMax);
}
