#include "client/hud/gains/UI_TrailEffect.h"

#include "platform/render/effects/Trail.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UI_TrailEffect);
REGISTER_COMPONENT(UI_AddResTrailEffect);

void UI_TrailEffect::Init(Vec3 startPos, Vec3 endPos, Action<> aOnFinishedAct) {
    CancelAllCalls();
    GetNode()->SetPosition(startPos);
    if (const Ref<engine::Trail> trail = GetComponent<engine::Trail>()) trail->Clear();
    targetPos_ = endPos;
    OnFinishedAct = aOnFinishedAct;
    isPlay_ = true;
}

void UI_TrailEffect::OnFrame() {
    if (!isPlay_) return;
    const Vec3 place = Vec3::MoveTowards(GetNode()->Position(), targetPos_, speed);
    isPlay_ = Vec3::Distance(place, targetPos_) > targetRange;
    GetNode()->SetPosition(isPlay_ ? place : targetPos_);
    if (isPlay_) return;
    CallAfter(delayTime, &UI_TrailEffect::Despawn);
    OnArrived();
}

void UI_TrailEffect::Despawn() {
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
