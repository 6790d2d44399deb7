/*
 * Collects the tweeners below a node once, then restarts them list by list or freezes them at a
 * chosen curve time. The typed overloads all lead to two templates, so each kind is treated alike.
 */
#include "client/galaxy/animations/TweenLists.h"

#include "client/startup/helpers/Extension.h"
#include "platform/ui/tweeners/Tweeners.h"

namespace {

template <class T>
float PlayList(const std::vector<Ref<T>>& list, bool forward) {
    // Copied because a vector of derived references does not convert to a vector of base
    // references.
    const std::vector<Ref<ui::Tweener>> tweeners(list.begin(), list.end());
    return Extension::ReTween(tweeners, !forward, 0);
}

template <class T>
void SnapList(const std::vector<Ref<T>>& list, float time) {
    for (const Ref<T>& tween : list) {
        if (!tween) continue;
        // Disabled first, so that the tweener's own update does not overwrite the value set here.
        tween->SetEnabled(false);
        const float c = tween->curve(time);
        // Blends by the curve's result: from 2, to 6 and a result of 0.25 give 6 * 0.25 + 2 * 0.75
        // = 3.
        tween->SetValue(tween->to * c + tween->from * (1 - c));
    }
}

}  // namespace

void TweenLists::Gather(const Ref<Node>& node) {
    // A null node leaves `gathered` false, so a later call can still fill the lists.
    if (gathered || !node) return;
    gathered = true;
    listPos = node->FindAllInChildren<ui::TweenPosition>(true);
    listRot = node->FindAllInChildren<ui::TweenRotation>(true);
    listScale = node->FindAllInChildren<ui::TweenScale>(true);
    listAlpha = node->FindAllInChildren<ui::TweenAlpha>(true);
}

float TweenLists::Play(const std::vector<Ref<ui::TweenPosition>>& list, bool forward) {
    return PlayList(list, forward);
}

float TweenLists::Play(const std::vector<Ref<ui::TweenRotation>>& list, bool forward) {
    return PlayList(list, forward);
}

float TweenLists::Play(const std::vector<Ref<ui::TweenScale>>& list, bool forward) {
    return PlayList(list, forward);
}

float TweenLists::Play(const std::vector<Ref<ui::TweenAlpha>>& list, bool forward) {
    return PlayList(list, forward);
}

void TweenLists::Snap(float rotationTime, float scaleTime, float positionTime) const {
    SnapList(listRot, rotationTime);
    SnapList(listScale, scaleTime);
    SnapList(listPos, positionTime);
}

void TweenLists::Snap(const std::vector<Ref<ui::TweenRotation>>& list, float time) {
    SnapList(list, time);
}
