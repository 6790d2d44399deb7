/*
 * Times a press frame by frame and raises onLongPress when it has outlasted the threshold.
 */
#include "client/ui/widgets/buttons/LongPressEvent.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(LongPressEvent);
REGISTER_COMPONENT(LongPressEventTrigger);

void LongPressEvent::OnPointerDown() {
    isPointerDown = true;
    longPressTriggered = false;
    timePressStarted = Time::Now();
}

void LongPressEvent::OnFrame() {
    if (!isPointerDown || longPressTriggered || Time::Now() - timePressStarted <= durationThreshold) return;
    if (ActOnceMode) {
        longPressTriggered = true;
    } else {
        // ActTime starts out at a full TickTime, so the first long press raises its event without
        // waiting a tick more.
        ActTime += Time::Delta();
        if (ActTime < TickTime) return;
        ActTime = 0;
    }
    onLongPress();
}
