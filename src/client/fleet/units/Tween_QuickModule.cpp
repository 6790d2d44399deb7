/*
 * Compares each child with the tapped control's direct parent, records the match's index in a
 * static shared by all instances, and plays the others' tweens backwards.
 */
#include "client/fleet/units/Tween_QuickModule.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/tweeners/PlayTween.h"

REGISTER_COMPONENT(Tween_QuickModule);

void Tween_QuickModule::_OnClick_To_PlayOn(Ref<Node> obj) {
    if (!obj) return;
    int index = 0;
    for (const Ref<Node>& child : GetNode()->Children()) {
        if (child == obj->Parent()) {
            _Index = index;
        } else if (const Ref<ui::PlayTween> fold = child->Find<ui::PlayTween>(".")) {
            fold->Play(false);
        }
        ++index;
    }
}
