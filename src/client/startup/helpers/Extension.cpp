/*
 * Replays, stops and times the tweeners of one group, leaving other groups alone. Given a node,
 * ReTween gathers its tweeners and passes them to the overload that takes a list, whose result is
 * how long the replay lasts.
 */
#include "client/startup/helpers/Extension.h"

#include <algorithm>

#include "platform/ui/tweeners/Tweener.h"

namespace {

bool PlaysOnce(const Ref<ui::Tweener>& tweener) {
    return tweener->repeat == ui::Tweener::Repeat::Once;
}

}  // namespace

float Extension::ReTween(Ref<Node> node, bool IsRewind, int TargetGroup) {
    // A null node plays nothing and gives 0, so a caller that waits for the result goes straight
    // on.
    return node ? ReTween(node->FindAllInChildren<ui::Tweener>(), IsRewind, TargetGroup) : 0;
}

float Extension::ReTween(Tweeners tweeners, bool IsRewind, int TargetGroup) {
    // The ones that play once come last, so that theirs are the values that show first.
    for (const bool once : {false, true}) {
        for (const Ref<ui::Tweener>& tweener : tweeners) {
            if (tweener && tweener->group == TargetGroup && PlaysOnce(tweener) == once) tweener->Replay(!IsRewind);
        }
    }
    return GetMaxTweenerTime(tweeners, TargetGroup);
}

void Extension::StopTween(Ref<Node> node, int TargetGroup) {
    if (!node) return;
    for (const Ref<ui::Tweener>& tweener : node->FindAllInChildren<ui::Tweener>(true)) {
        if (tweener->group != TargetGroup) continue;
        tweener->Rewind();
        tweener->SetEnabled(false);
    }
}

float Extension::GetMaxTweenerTime(Tweeners tweeners, int TargetGroup) {
    float longest = 0;
    for (const Ref<ui::Tweener>& tweener : tweeners) {
        // Only those that play once have an end to wait for: with delay 0.2 and duration 0.5
        // beside 0 and 0.6, the result is 0.7. A group that only repeats gives 0.
        if (!tweener || tweener->group != TargetGroup || !PlaysOnce(tweener)) continue;
        longest = std::max(longest, tweener->delay + tweener->duration);
    }
    return longest;
}
