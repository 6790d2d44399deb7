#pragma once

#include <string_view>

#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace ui {
class TweenAlpha;
class TweenScale;
}  // namespace ui
class WindowFrame;

/// The base of pop-ups: a dimmed background that fades in, a body that scales in, and a place on the window stack.
///
/// Set it up once. To show it, activate its node and call PlayTweenWindow. Override OnClose, which the back key runs,
/// to call this class's and then hide the node.
class TweenWindow : public engine::Component {
public:
    virtual void SetUp();
    /// Only leaves the window stack.
    virtual void OnClose();

    /// Restarts both tweens and puts the window on top of the stack. For a moment after it, a tap on the background
    /// is taken for the second tap of a double tap on what opened the window, and closes nothing.
    void PlayTweenWindow();
    static constexpr double kSecondTapSeconds = 0.4;
    /// Whether a tap on the background now is taken for such a second tap.
    bool RestsBackground() const;
    /// Show the end or the start of the fade, and of the scale.
    void SetAlpha(bool isFinished);
    void SetScale(bool isFinished);

    /// SetUp forgets these listeners, so add them after it.
    void AddClickBackgroundEvent(Action<> action) { _ClickBackgroundEvent += std::move(action); }
    void AddDragBackgroundEvent(Action<> action) { _DragBackgroundEvent += std::move(action); }
    void AddStartDragBackgroundEvent(Action<> action) { _StartDragBackgroundEvent += std::move(action); }

    /// Named by the template; either may be left out.
    Ref<Node> BaseTweenBackground;
    Ref<Node> BaseTweenContent;

protected:
    void OnDisabled() override;
    /// This class's SetUp for a window with a frame at `framePath`: a tap on the background and the frame's close
    /// button both run `close`. Gives the frame, set up.
    Ref<WindowFrame> SetUpWithFrame(std::string_view framePath, Action<> close);

private:
    void SetUpFade();
    void SetUpScale();
    void SetUpBackgroundInput();
    void PushOnStack();
    void OnClickBackground();
    void OnStartDragBackground();
    void OnDragBackground() { _DragBackgroundEvent(); }

    Ref<ui::TweenAlpha> _TweenAlpha;
    Ref<ui::TweenScale> _TweenScale;
    Event<> _ClickBackgroundEvent;
    Event<> _StartDragBackgroundEvent;
    Event<> _DragBackgroundEvent;
    double m_ShownAt = -1;
    FIELDS(BaseTweenBackground, BaseTweenContent);
};
