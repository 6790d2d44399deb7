#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"

/// Chooses a count with a slider and a minus and a plus button, which repeat ever faster while they are held, and show
/// themselves off at the count's ends.
class UI_Slider_Count : public engine::Component {
public:
    /// "5/10" or "5".
    enum CountLblType { Cur_Max, Cur };

    void SetUnit(Ref<ui::Slider> Slider, Ref<ui::Button> Sub, Ref<ui::Button> Add, Ref<ui::Label> Count,
                 CountLblType aCLT = Cur_Max);
    /// The count is not clamped.
    void SetRange(int min, int max, int cnt);
    /// Called after each drag of the slider, always with 0.
    void SetDragCall(Action<int> callBack) { OnCallDrag = callBack; }
    void SetChangeCall(Action<int> callBack) { OnValueChange = callBack; }
    /// The owner calls this once a frame.
    void _Update();
    int GetCount() const { return _Count; }

private:
    /// A button being held.
    struct Hold {
        bool adds = false;
        float sinceStep = 0;
        float total = 0;
        int level = -1;
    };

    void AddCount();
    void SubCount();
    void OnAddBtnPress(Ref<Node>, bool pressed) { m_Hold = pressed ? Maybe(Hold{true}) : Maybe<Hold>(); }
    void OnSubBtnPress(Ref<Node>, bool pressed) { m_Hold = pressed ? Maybe(Hold{false}) : Maybe<Hold>(); }
    void SetSliderCallBack();
    void OnSliderPress(Ref<Node>, bool pressed);
    void OnDragSlider();
    void SetSlider();
    void ShowCount(int count);
    void CalSliderValue();
    void SetCountText();

    CountLblType CLT = Cur_Max;
    Ref<ui::Slider> _Slider_Count;
    /// Switched off while their step would leave the count as it is.
    Ref<ui::Button> _Button_Sub_Count, _Button_Add_Count;
    Ref<ui::Label> _Label_Count;
    int _Count = 0, _CountMin = 0, _CountMax = 0;
    Action<int> OnCallDrag, OnValueChange;
    Maybe<Hold> m_Hold;
};
