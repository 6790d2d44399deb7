#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

/// The number keypad, a scene of its own. It reports the number when that is confirmed, and unloads itself. While it
/// shows, it stands on the window stack over the window that opened it.
class UI_Calculator : public engine::Component {
public:
    static constexpr Color COLOR_UNSELECTED_BTN = Color::Bytes(233, 255, 255);
    static constexpr Color COLOR_SELECTED_BTN = Color::Black();
    static constexpr Color COLOR_UNSELECTED_CANCEL = Color::Bytes(255, 95, 46);
    static constexpr Color COLOR_UNSELECTED_ENTER = Color::Bytes(255, 174, 0);

    void ShowPage(int minValue, int maxValue, Action<int> callback, int startValue);
    int currValue() const { return _currValue; }
    /// Clamped; the maximum wins over the minimum.
    void SetCurrValue(int64_t value);
    void ClearShowLabel() { SetCurrValue(_startValue); }

    void OnClickValue(int digit);
    /// Takes the last digit away.
    void OnClickCancel();
    void OnClickOK();
    void OnClickCloseView();

    /// Lights a key up for a moment: a digit, 10 for cancel or 11 for confirm.
    void SetSelected(int numIndex);
    Task UnSelected(float time);

private:
    struct KeyView {
        Ref<Node> node;
        Ref<ui::Widget> face;
        Color color;
    };

    void OnCreated() override { InitObjs(); }
    void OnDisabled() override;
    void InitObjs();
    void AddKey(const std::string& name, std::string_view face, Color color, Action<> onClick);

    Action<int> CalculatorCallback;
    int _maxValue = 999, _minValue = 0, _startValue = 0;
    int _currValue = 0;
    Ref<ui::Label> showLabel;
    Ref<Node> thePanel, objSelected;
    std::vector<KeyView> m_Keys;
    TaskHandle m_Undo;
};
