#pragma once

#include "client/ui/foundation/TweenWindow.h"

namespace ui {
class HitBox;
class Panel;
class Sprite;
}  // namespace ui

/// The veil over the game while it waits for the server. TimeoutManager raises and lowers it.
class TimeoutWindow : public TweenWindow {
public:
    enum class TimeoutTweenState { FADE_IN, VIEW, FADE_OUT, CLOSE };

    /// Seconds before the spinner shows, and for a whole fade.
    static constexpr float TIME_LOADING_APPEAR = 0.5f;
    static constexpr float TWEEN_TIME = 0.25f;

    void SetUp() override;
    /// Both fade from wherever the veil is. Without `bBlockTouch` only the spinner shows.
    void Pop(bool bBlockTouch);
    void Close() { SetTweenState(TimeoutTweenState::FADE_OUT); }

    Ref<ui::Panel> Panel() const { return panel; }
    bool BlocksBackKey() const;
    /// Up, or on its way up: not fading out.
    bool Stands() const { return IsActive() && _tweenState != TimeoutTweenState::FADE_OUT; }

private:
    void OnFrame() override;
    void SetTweenState(TimeoutTweenState state);
    void Fade(float seconds);

    Ref<ui::HitBox> touch;
    Ref<ui::Sprite> bg;
    Ref<Node> loadingObj;
    Ref<ui::Panel> panel;
    /// Seconds until the spinner shows.
    float _timeCnt = 0;
    TimeoutTweenState _tweenState = TimeoutTweenState::CLOSE;
};
