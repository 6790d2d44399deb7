/*
 * Turns each `SpineColor` below the node white, storing the colour in `colorCtrl` as it applies
 * it.
 */
#include "client/captains/recruit/list_reveal/UI_LotterySpine.h"

#include "client/ui/widgets/figures/SpineColor.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UI_LotterySpine);

void UI_LotterySpine::SetUp() {
    for (const Ref<SpineColor>& tint : GetNode()->FindAllInChildren<SpineColor>())
        tint->ChangeRGBA(tint->colorCtrl = Color::White());
}
