#pragma once

#include "platform/scene/Component.h"

/// The opening of the list reveal: an animation whose last cue calls `TriggerStartLotteryAnimComplete`.
class UI_StartLotteryAnimCtrl : public engine::Component {
public:
    /// Plays the opening sound and restarts the animation by showing the part afresh.
    void Play();
    void TriggerStartLotteryAnimComplete();

    Action<> OnStartLotteryAnimComplete;
};
