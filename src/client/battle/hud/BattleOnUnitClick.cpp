/*
 * Turns a tap on a unit's box into a camera lock on that unit, passing its side and index to the
 * HUD.
 */
#include "client/battle/hud/BattleOnUnitClick.h"

#include "client/battle/hud/BattleUIManager.h"
#include "client/battle/hud/GameReadyStep.h"
#include "client/battle/units/UnitBehavior.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(BattleOnUnitClick);

void BattleOnUnitClick::OnTapped(int touches) {
    const Ref<BattleUIManager> hud = BattleUIManager::Instance();
    // Taps with several fingers, or before the battle is ready, are ignored.
    if (!GameReadyStep::bReadyOK || !hud || !m_Unit || touches > 1 || !IsEnabled()) return;
    hud->SetLockShip(m_Unit->m_IsOur, m_Unit->m_Index);
}
