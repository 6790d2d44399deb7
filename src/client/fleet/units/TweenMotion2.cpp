/*
 * Slides an image between its resting place and one image height below, with a single tween that
 * plays forward to rise and in reverse to sink.
 */
#include "client/fleet/units/TweenMotion2.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(TweenMotion2);

void TweenMotion2::OnCreated() {
    // A row with no image to rise under its chosen name has nothing to move.
    _TweenObject = engine::FindOptional(GetNode(), "Btn/Name/Selected/ScrollView2/Img");
    if (!_TweenObject) return;
    _Cpn = _TweenObject->AddComponent<ui::TweenPosition>();
    _Cpn->duration = 0.2f;
    const Vec3 place = _TweenObject->LocalPosition();
    const Ref<ui::Sprite> image = _TweenObject->Find<ui::Sprite>(".");
    _Cpn->to = place;
    // At y 10, an image 40 high starts from -30. With no sprite on the node, `from` equals `to`.
    _Cpn->from = {place.x, place.y - (image ? image->Height() : 0), place.z};
    Play(false);
}

void TweenMotion2::Play(bool mode) {
    if (!_Cpn) return;
    mode ? _Cpn->PlayForward() : _Cpn->PlayReverse();
}
