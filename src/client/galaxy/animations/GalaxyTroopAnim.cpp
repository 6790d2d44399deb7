/*
 * Plays the opening of a march's leg at once and its ending after a countdown. Arming an ending
 * stores the travel time less the ending's length; OnFrame counts that down and starts the ending
 * when it reaches exactly 0. Nearly every method goes through InitObjs first, which gathers the
 * tweeners again and also disarms the back ending.
 */
#include "client/galaxy/animations/GalaxyTroopAnim.h"

#include <algorithm>

#include "client/startup/helpers/Extension.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(GalaxyTroopAnim);

void GalaxyTroopAnim::InitObjs() {
    // Only the back delay is reset here; goEndDelay keeps its value.
    backEndDelay = kNotArmed;
    m_Lists.Gather(GetNode());
}

void GalaxyTroopAnim::PlayTroopGOStart() {
    InitObjs();
    TweenLists::Play(m_Lists.listRot, true);
    TweenLists::Play(m_Lists.listScale, true);
    TweenLists::Play(m_Lists.listPos, true);
    TweenLists::Play(m_Lists.listAlpha, true);
}

float GalaxyTroopAnim::EndLength() const {
    const auto longest = [](const auto& list) {
        const std::vector<Ref<ui::Tweener>> tweeners(list.begin(), list.end());
        return Extension::GetMaxTweenerTime(tweeners, 0);
    };
    // Rotation is left out, so a longer rotation tweener does not make the ending start earlier.
    return std::max({0.0f, longest(m_Lists.listScale), longest(m_Lists.listPos), longest(m_Lists.listAlpha)});
}

void GalaxyTroopAnim::PlayTroopGoEnd(float movingTime) {
    InitObjs();
    // With movingTime 10 and an ending of 1.5 this arms 8.5; with equal times it arms 0, which
    // fires on the next frame.
    goEndDelay = movingTime - EndLength();
}

void GalaxyTroopAnim::PlayTroopBackEnd(float movingTime) {
    // This must come before the delay is set, since InitObjs would disarm it again.
    InitObjs();
    backEndDelay = movingTime - EndLength();
}

void GalaxyTroopAnim::PlayTroopGoEnd_() {
    InitObjs();
    TweenLists::Play(m_Lists.listRot, false);
    TweenLists::Play(m_Lists.listScale, false);
    TweenLists::Play(m_Lists.listPos, false);
    TweenLists::Play(m_Lists.listAlpha, false);
}

void GalaxyTroopAnim::PlayTroopBackEnd_() {
    InitObjs();
    // The rotation is put straight to its end state instead of being played backwards as in
    // PlayTroopGoEnd_.
    TweenLists::Snap(m_Lists.listRot, 1);
    TweenLists::Play(m_Lists.listScale, false);
    TweenLists::Play(m_Lists.listPos, false);
    TweenLists::Play(m_Lists.listAlpha, false);
}

void GalaxyTroopAnim::SetStateToGoStart() {
    InitObjs();
    m_Lists.Snap(0, 0, 0);
}

void GalaxyTroopAnim::SetStateToGoFin() {
    InitObjs();
    m_Lists.Snap(1, 1, 1);
}

void GalaxyTroopAnim::SetStateToBackStart() {
    InitObjs();
    // The way back starts in the same state in which the way out finishes.
    m_Lists.Snap(1, 1, 1);
}

void GalaxyTroopAnim::SetStateToBackFin() {
    InitObjs();
    m_Lists.Snap(1, 0, 0);
}

void GalaxyTroopAnim::CountDown(float& delay) {
    // Stopping at exactly 0 is what lets OnFrame test with ==: 0.01 left and a frame of 0.016 give
    // 0, not -0.006. Negative values, kNotArmed among them, stay untouched.
    if (delay > 0) delay = std::max(0.0f, delay - Time::Delta());
}

void GalaxyTroopAnim::OnFrame() {
    CountDown(backEndDelay);
    CountDown(goEndDelay);
    if (goEndDelay == 0) {
        // InitObjs does not reset this delay, so without this line the ending would start again on
        // every frame.
        goEndDelay = kNotArmed;
        PlayTroopGoEnd_();
    }
    if (backEndDelay == 0) {
        // PlayTroopBackEnd_ disarms it through InitObjs.
        PlayTroopBackEnd_();
    }
}
