#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/Component.h"

/// A small panel for one running queue: the item's icon, a line of text, the time left, a bar with a second bar for a
/// predicted value, and speed-up and cancel buttons. The cancel button asks first.
class UI_Developing_Tip : public engine::Component {
public:
    int panel_depth = 0;

    /// Draws the left `value` fraction of the predicted bar.
    void SetPredicValue(float value);
    void SetDeveloping();
    void SetUnDeveloping();
    /// Type 0 is the default icon, 1 a ship of data id `param1`, 2 the technology `param1`.
    void SetIcon(int type, int param1);
    void SetDevelopingUI(float rest, float max);
    void SetMarqueeText(std::string text);
    void ShowCancelBtn(bool on);
    void ShowSpeedBtn(bool on);
    void SetOnCancel(Action<> action);
    void SetOnSpeed(Action<> action);
    /// Counts down to `endTime`, a server time, and shows the in-progress look.
    void RegisterBySequenceType(int type, int id, int endTime, float totalTime);
    /// On each tick, with the queue's type, its id and the seconds left.
    void RegisterPerMillSec(Action<int64_t, int64_t, float> action);
    /// At the end, once the idle look is back.
    void RegisterSeqComplete(Action<> action);
    void MarqueeStart();
};
