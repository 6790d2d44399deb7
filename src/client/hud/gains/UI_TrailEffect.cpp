#include "client/hud/gains/UI_TrailEffect.h"

#include "platform/render/effects/Trail.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

REGISTER_COMPONENT(UI_TrailEffect);
REGISTER_COMPONENT(UI_AddResTrailEffect);

void UI_TrailEffect::Init(Vec3 startPos, Vec3 endPos, Action<> aOnFinishedAct) {
    GetNode()->SetPosition(startPos);
    if (const Ref<engine::Trail> trail = GetComponent<engine::Trail>()) trail->Clear();
    targetPos_ = endPos;
    OnFinishedAct = aOnFinishedAct;
    currentTime_ = 0;
    isCountdownDespawn_ = false;
    isPlay_ = true;
}

// A frame either waits out the stay after arrival, or looks where the glow is and then takes its step; so it reaches
// its target in one frame and has arrived only in the next.
void UI_TrailEffect::OnFrame() {
    if (isCountdownDespawn_) {
        if (currentTime_ > delayTime) {
            isCountdownDespawn_ = false;
            return Despawn();
        }
        currentTime_ += Time::Delta();
    }
    if (!isPlay_) return;
    if (Vec3::Distance(GetNode()->Position(), targetPos_) < targetRange) {
        GetNode()->SetPosition(targetPos_);
        isPlay_ = false;
        isCountdownDespawn_ = true;
        currentTime_ = 0;
        return OnArrived();
    }
    // Never past the target: a step longer than the way left would carry the glow to and fro over it.
    GetNode()->SetPosition(Vec3::MoveTowards(GetNode()->Position(), targetPos_, speed));
}

void UI_TrailEffect::Despawn() {
    currentTime_ = 0;
    if (reusd) return SetActive(false);
    GetNode()->Destroy();
    OnFinishedAct.CallOnce();
}

void UI_AddResTrailEffect::Init(Vec3 startPos, Ref<UI_AddResEffect> addResEffect) {
    addResEffect_ = addResEffect;
    UI_TrailEffect::Init(startPos, addResEffect->GetNode()->Position(), nullptr);
}

void UI_AddResTrailEffect::OnArrived() {
    if (addResEffect_) addResEffect_->Show();
}
