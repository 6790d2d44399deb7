/*
 * Shows a marker on a target, moves it along by a repeating call and hides it when the chosen
 * tweener finishes. SetUp has to run first, because Show and SetAnchorTarget use the tweeners and
 * the anchor it finds. TweenFinish passes the end on to the caller's callback and then goes
 * through Hide, which stops the following.
 */
#include "client/galaxy/UI_TargetPoint.h"

#include "client/galaxy/GalaxyMain.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UI_TargetPoint);

void UI_TargetPoint::SetUp() {
    TweenerList = GetNode()->FindAllInChildren<ui::Tweener>(true);
    Anchor = GetOrAddComponent<UI_3DAnchor>();
    SetActive(false);
}

void UI_TargetPoint::Show(Mode mode, int64_t objID, Action<Ref<Node>> action) {
    constexpr float kFollowSeconds = 0.05f;
    ObjID = objID;
    PlayEndCallback = action;
    SetActive(true);
    GetNode()->SetLocalPosition(Vec3::Up() * (mode == TARGET_MODE_RES    ? OffsetY_Resource
                                              : mode == TARGET_MODE_ARMY ? OffsetY_Army
                                                                         : 0));
    // A second Show while the marker is up keeps the one repeating call, which then follows the
    // new ObjID.
    if (!IsCallPending(&UI_TargetPoint::UpdatePosition))
        CallRepeating(kFollowSeconds, kFollowSeconds, &UI_TargetPoint::UpdatePosition);
    // Without tweeners nothing here leads to TweenFinish, so the marker stays until Hide is
    // called.
    if (TweenerList.empty()) return;

    const auto endOf = [](const Ref<ui::Tweener>& tweener) { return tweener->delay + tweener->duration; };
    Ref<ui::Tweener> last = TweenerList.front();
    for (const Ref<ui::Tweener>& tweener : TweenerList) {
        tweener->Replay();
        // Among one-shot tweeners the latest end wins: delay 0.2 plus duration 0.5 beats 0 plus
        // 0.6, and a tie goes to the later in the list.
        if (tweener->repeat == ui::Tweener::Repeat::Once && endOf(tweener) >= endOf(last)) last = tweener;
    }
    last->onFinished.Set({this, &UI_TargetPoint::TweenFinish});
}

void UI_TargetPoint::SetAnchorTarget(Ref<Node> obj) {
    if (!obj) return;
    Anchor->SetEnabled(true);
    Anchor->SetAnchor(obj);
}

void UI_TargetPoint::Hide() {
    CancelCall(&UI_TargetPoint::UpdatePosition);
    SetActive(false);
}

void UI_TargetPoint::UpdatePosition() {
    if (!GalaxyMain::instance) return;
    if (ObjID >= 1) {
        GetNode()->SetPosition(GalaxyMain::instance->GetTroopScreenPos(ObjID) + Vec3::Up() * offSet_Troop);
    } else if (const Ref<engine::Component> plate = GalaxyMain::instance->GetMapObjectInfo(ObjID)) {
        GetNode()->SetPosition(plate->GetNode()->Position() + Vec3::Up() * offSet_Obj);
    }
}

void UI_TargetPoint::TweenFinish() {
    // The callback runs while the marker is still active; the Hide after it also ends a Show made
    // inside it.
    PlayEndCallback(nullptr);
    Hide();
}
