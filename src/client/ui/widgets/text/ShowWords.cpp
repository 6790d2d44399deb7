#include "client/ui/widgets/text/ShowWords.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(ShowWords);

void ShowWords::OnStarted() {
    // A text that was given before the start is not lost.
    if (!IsRevealing()) AdoptOwnLabel();
    ShowRevealed();
    PerSecond = PaceOr(PerSecond);
}

void ShowWords::OnFrame() {
    if (!IsRevealing()) return;
    ActTime += Time::Delta();
    if (ActTime < PerSecond) return;
    ActTime = 0;
    ++strIndex;
    ShowRevealed();
}
