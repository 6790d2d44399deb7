#pragma once

#include "platform/ui/Control.h"

/// Raises an event once a press on its node has been held long enough: once, or again and again.
class LongPressEvent : public ui::Control {
public:
    float durationThreshold = 1;
    Event<> onLongPress;
    bool ActOnceMode = false;
    /// Seconds between repeats.
    float TickTime = 0.2f;

    virtual void OnPointerDown();
    virtual void OnPointerUp() { isPointerDown = false; }
    virtual void OnPointerExit() { isPointerDown = false; }

    void OnPress(bool pressed) override { pressed ? OnPointerDown() : OnPointerUp(); }
    void OnDragOut(Ref<Node>) override { OnPointerExit(); }

private:
    void OnStarted() override { ActTime = TickTime; }
    void OnDisabled() override { isPointerDown = false; }
    void OnFrame() override;

    bool isPointerDown = false;
    bool longPressTriggered = false;
    double timePressStarted = 0;
    float ActTime = 0;
    FIELDS(durationThreshold, onLongPress, ActOnceMode, TickTime);
};

/// The same under a second name, so that one node can carry two and tell them apart.
class LongPressEventTrigger : public LongPressEvent {};
