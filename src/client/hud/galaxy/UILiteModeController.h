#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/tweeners/Tweener.h"

namespace ui {
class Sprite;
class Tweener;
class Widget;
}  // namespace ui

/// The galaxy's offer of lite mode: a window that proposes it, and then a toggle that shows and changes the choice.
class UILiteModeController : public engine::Component {
public:
    /// Binds the parts and hides them; it may be called again.
    void SetUp();
    void HideLiteMode();
    void ShowConfirmWindow();
    /// Also closes the window, once that is fully shown.
    void ShowConfirmToggle(bool isToggleActive);
    void TurnOnToggle(bool turnOn);

    /// Hears the toggle's state after every tap.
    Action<bool> m_OnClickToggle;

private:
    void OnClickConfirmBtn() { Answer(true); }
    void OnClickCloseBtn() { Answer(false); }
    void OnClickToggleBtn();
    void OnConfirmWindowFaded();
    void Answer(bool accepted);
    void Report() const;

    Ref<Node> m_ConfirmWindowObj;
    Ref<ui::Widget> m_ConfirmWindowWidget;
    std::vector<Ref<ui::Tweener>> m_ConfirmWindowTweeners;
    Ref<Node> m_ConfirmToggleObj;
    std::vector<Ref<ui::Tweener>> m_ConfirmToggleTweeners;
    Ref<ui::Sprite> m_ConfirmToggleCheckIcon;
    bool m_IsToggleActive = false;
};
