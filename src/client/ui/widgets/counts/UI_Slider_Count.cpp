/*
 * Holds one count that the slider, the two buttons and the owner can change. Every change goes
 * through ShowCount, which updates the buttons, the text and the slider, and then reports the
 * count. A press on a button starts a hold, which _Update turns into repeated steps until the
 * release. SetUnit must come before SetRange, because showing a count uses the slider and the
 * label.
 */
#include "client/ui/widgets/counts/UI_Slider_Count.h"

#include <algorithm>
#include <array>
#include <utility>

#include "client/ui/widgets/Taps.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(UI_Slider_Count);

void UI_Slider_Count::SetUnit(Ref<ui::Slider> Slider, Ref<ui::Button> Sub, Ref<ui::Button> Add, Ref<ui::Label> Count,
                              CountLblType aCLT) {
    // A hold begun on the former buttons must not go on stepping with the new ones.
    m_Hold = {};
    _Slider_Count = Slider;
    _Button_Sub_Count = Sub;
    _Button_Add_Count = Add;
    _Label_Count = Count;
    CLT = aCLT;
    Taps::BindWithSound(Sub, {this, &UI_Slider_Count::SubCount});
    Taps::BindWithSound(Add, {this, &UI_Slider_Count::AddCount});
    ui::Listen(Sub).press = {this, &UI_Slider_Count::OnSubBtnPress};
    ui::Listen(Add).press = {this, &UI_Slider_Count::OnAddBtnPress};
    // Each quick tap of a hasty player's counts.
    ui::Listen(Sub).bBlockMultiClick = ui::Listen(Add).bBlockMultiClick = false;
    SetSliderCallBack();
}

void UI_Slider_Count::SetSliderCallBack() {
    ui::Listener& slider = ui::Listen(_Slider_Count);
    slider.press = {this, &UI_Slider_Count::OnSliderPress};
    // A drag action that is already bound stays; OnDragSlider, and with it the drag call, then
    // does not run.
    if (!slider.drag) slider.drag = {this, &UI_Slider_Count::OnDragSlider};
}

void UI_Slider_Count::SetRange(int min, int max, int cnt) {
    _CountMin = min;
    _CountMax = max;
    // Comes after both limits, since the buttons, the text and the slider's share are worked out
    // from them.
    ShowCount(cnt);
}

void UI_Slider_Count::_Update() {
    // Until it has been held for each time, a button repeats at each interval.
    static constexpr std::array<float, 4> _PressLevelTime{0, 2, 4, 5};
    static constexpr std::array<float, 4> _PressLevelValue{1, 0.5f, 0.2f, 0.03f};
    if (!m_Hold) return;
    Hold& hold = *m_Hold;
    hold.total += Time::Delta();
    // Finds the first time beyond the total: after 3 seconds that is 4, at index 2, so a step
    // every 0.2 seconds. The last time is left out of the search, which keeps the level at 3 or
    // less.
    const int level =
        std::upper_bound(_PressLevelTime.begin(), _PressLevelTime.end() - 1, hold.total) - _PressLevelTime.begin();
    // A frame that changes the level makes no step. The level starts at -1, so the first frame of
    // a hold is such a frame.
    if (std::exchange(hold.level, level) != level) return;
    hold.sinceStep += Time::Delta();
    if (hold.sinceStep < _PressLevelValue.at(level)) return;
    // Starting again from zero drops any surplus, so a long frame makes one step, not several.
    hold.sinceStep = 0;
    hold.adds ? AddCount() : SubCount();
}

void UI_Slider_Count::AddCount() {
    // A count over the maximum falls back to it: 12 with a maximum of 10 gives 9 + 1.
    if (_Count != _CountMax) ShowCount(std::min(_Count, _CountMax - 1) + 1);
}

void UI_Slider_Count::SubCount() {
    // A count under the minimum rises to it: 2 with a minimum of 5 gives 5.
    if (_Count != _CountMin) ShowCount(std::max(_Count - 1, _CountMin));
}

void UI_Slider_Count::OnSliderPress(Ref<Node>, bool pressed) {
    // On release the handle settles on the exact share of the count.
    pressed ? SetSlider() : CalSliderValue();
}

void UI_Slider_Count::OnDragSlider() {
    SetSlider();
    OnCallDrag(0);
}

void UI_Slider_Count::SetSlider() {
    // With a maximum of 10, a slider at 0.26 gives 2.6, so 3, and ShowCount then moves the slider
    // to 0.3.
    const double chosen = static_cast<double>(_CountMax) * _Slider_Count->Value();
    ShowCount(chosen < _CountMin ? _CountMin : std::min(engine::ToInt(std::round(chosen)), _CountMax));
}

void UI_Slider_Count::ShowCount(int count) {
    _Count = count;
    if (_Button_Sub_Count) _Button_Sub_Count->SetInteractable(_Count != _CountMin);
    if (_Button_Add_Count) _Button_Add_Count->SetInteractable(_Count != _CountMax);
    SetCountText();
    CalSliderValue();
}

void UI_Slider_Count::CalSliderValue() {
    // A maximum below 1 puts the slider at 0 and avoids a division by zero.
    _Slider_Count->SetValue(_CountMax >= 1 ? static_cast<float>(_Count) / _CountMax : 0);
    // Also reported when the count is unchanged, as on the slider's release.
    OnValueChange(_Count);
}

void UI_Slider_Count::SetCountText() {
    _Label_Count->SetText(CLT == Cur_Max ? engine::Concat(_Count, "/", _CountMax)
                          : CLT == Cur   ? engine::ToText(_Count)
                                         : "");
}
