/*
 * Passes a tint to the skeleton beside it, if there is one, and leaves colorCtrl alone.
 */
#include "client/ui/widgets/figures/SpineColor.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/tweeners/Skeleton.h"

REGISTER_COMPONENT(SpineColor);

void SpineColor::ChangeRGBA(Color newColor) {
    if (const Ref<ui::Skeleton> skeleton = GetComponent<ui::Skeleton>()) skeleton->SetTint(newColor);
}
