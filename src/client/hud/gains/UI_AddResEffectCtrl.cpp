/*
 * Passes amounts to the slots of the resource bar and spawns copies of effect and trail nodes. An
 * amount given to SetAddResNum waits in its slot until a trail to that slot arrives and calls Show
 * on it.
 */
#include "client/hud/gains/UI_AddResEffectCtrl.h"

#include "client/hud/MainUIMgr.h"
#include "client/hud/gains/UI_TrailEffect.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(UI_AddResEffectCtrl);

void UI_AddResEffectCtrl::SetAddResNum(int resType, int resNum) {
    if (const Ref<UI_AddResEffect> slot = MainUIMgr::instance->GetAddResEffect(resType)) slot->SetValue(resNum);
}

void UI_AddResEffectCtrl::ShowEffect(Ref<Node> parent, Ref<Node> effect, Vec3 startPos, int) {
    const Ref<Node> copy = effect->Clone(startPos, Quat::Identity(), parent);
    copy->SetLocalScale(1);
    copy->SetActive(true);
}

void UI_AddResEffectCtrl::ShowTrail(Ref<Node> trail, Vec3 startPos, int resType) {
    ShowTrail(trail, startPos, MainUIMgr::instance->GetAddResEffect(resType));
}

void UI_AddResEffectCtrl::ShowTrail(Ref<Node> trail, Vec3 startPos, Ref<UI_AddResEffect> addResEffect) {
    if (!addResEffect) return;
    const Ref<Node> copy = ui::AddChild(GetNode(), trail);
    // Init comes before activation, so that the copy appears at its start with its target known
    // and its old trail cleared.
    copy->Child<UI_AddResTrailEffect>(".")->Init(startPos, addResEffect);
    copy->SetActive(true);
}
