/*
 * Bodies for three methods of the line-up window that only hand their own name to NotBuilt; the
 * co_return makes PlaySwitchMask a coroutine, so its caller still gets a Task.
 */
#include "client/battle/hud/BattleUIPlayerMenu.h"
#include "platform/base/NotBuilt.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(BattleUIPlayerMenu);

void BattleUIPlayerMenu::PlayAnim(const std::vector<int>&, const std::vector<int>&, const std::vector<int>&,
                                  const std::vector<int>&) {
    NotBuilt("BattleUIPlayerMenu::PlayAnim");
}

void BattleUIPlayerMenu::SetPlayerName(const Maybe<std::string>&, const Maybe<std::string>&) {
    NotBuilt("BattleUIPlayerMenu::SetPlayerName");
}

Task BattleUIPlayerMenu::PlaySwitchMask() {
    NotBuilt("BattleUIPlayerMenu::PlaySwitchMask");
    co_return;
}
