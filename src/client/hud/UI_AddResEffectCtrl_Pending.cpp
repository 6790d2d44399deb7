/*
 * Gives the component's four methods bodies that pass the method's own name to NotBuilt and leave
 * their arguments unused.
 */
#include "client/hud/UI_AddResEffectCtrl.h"
#include "platform/base/NotBuilt.h"

void UI_AddResEffectCtrl::SetUp() {
    NotBuilt("UI_AddResEffectCtrl::SetUp");
}

void UI_AddResEffectCtrl::SetAddResNum(int, int) {
    NotBuilt("UI_AddResEffectCtrl::SetAddResNum");
}

void UI_AddResEffectCtrl::ShowEffect(Ref<Node>, Vec3, int) {
    NotBuilt("UI_AddResEffectCtrl::ShowEffect");
}

void UI_AddResEffectCtrl::ShowTrail(Ref<Node>, Vec3, int) {
    NotBuilt("UI_AddResEffectCtrl::ShowTrail");
}
