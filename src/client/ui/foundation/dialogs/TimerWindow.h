#pragma once

#include "client/ui/foundation/TweenWindow.h"

namespace ui {
class Label;
}
class UniversalButton;
class WindowFrame;

/// A dialog that counts real seconds down to an action, unless the player cancels, which the back key does too.
class TimerWindow : public TweenWindow {
public:
    void SetUp() override;
    /// With no time to count it stays until it is cancelled.
    void PopUp(std::string content, float totalSec);
    /// Runs neither action.
    void Close();

    void RegisterOnClickCancel(Action<> action) { OnClickCancel_ = std::move(action); }
    void RegisterOnTimesUp(Action<> action) { OnTimesUp_ = std::move(action); }
    void SetTitle(std::string_view title);
    void SetMsg(std::string_view message);
    /// The empty text changes nothing.
    void SetcancelBtnText(std::string_view text);
    void OnClose() override;

private:
    void OnLateFrame() override;
    void TimesUp_();
    void ClickCancel_();

    Ref<WindowFrame> windowFrame_;
    Ref<ui::Label> msgLabel_;
    Ref<UniversalButton> cancelBtnCtrl_;
    Ref<Node> Block;
    float countDownTime_ = 0;
    /// When the countdown began.
    float overRealtime_ = 0;
    std::string settingContent_;
    Action<> OnClickCancel_;
    Action<> OnTimesUp_;
};
