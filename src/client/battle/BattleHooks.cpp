// What this folder does for the folders below it, set as the library loads (docs/architecture.md, "Hooks").

#include <utility>

#include "client/battle/BattleSceneCtrl.h"
#include "client/battle/hud/BattleUIManager.h"
#include "client/battle/regional/BattleInterface.h"
#include "client/battle/regional/BattleLog.h"
#include "client/battle/regional/MainBattle.h"
#include "client/battle/stellar_war/StellarWarUICtrl.h"
#include "client/hud/FeatureCalls.h"
#include "platform/scene/Scene.h"

namespace {

// The lambda runs while static objects are initialised, and the constant exists only to make that
// happen, hence maybe_unused. The hooks it sets capture nothing, so they look up the battle
// objects at the moment of the call.
[[maybe_unused]] const bool kHooked = [] {
    FeatureCalls& hud = FeatureCalls::Hooks();
    hud.battleReturnsTo = [](int scene) { MainBattle::m_lastMainScenesIndex = scene; };
    hud.battleAgainstMonster = [] {
        // With no MainBattle alive the call does nothing and is not remembered for a later one.
        if (MainBattle::instance) MainBattle::instance->isMonster = true;
    };
    hud.tutorialMonsterBattle = [] { BattleInterface::m_bTutorialMonsterBattle = true; };
    hud.pveBattleData = &BattleInterface::SetPvEData;
    hud.replayReturnsTo = [](Ref<engine::Scene> replay, int scene) {
        if (!replay) return;
        if (const Ref<BattleUIManager> battle = replay->FindComponent<BattleUIManager>()) battle->ReturnTo(scene);
        if (const Ref<StellarWarUICtrl> war = replay->FindComponent<StellarWarUICtrl>()) war->ReturnTo(scene);
    };
    hud.playBattleMusic = &BattleSceneCtrl::PlayMusic;
    // Flips the switch and returns its earlier value: when it was false, the caller gets false and
    // logging is now on.
    hud.toggleBattleLog = [] { return std::exchange(BattleLog::SAVELOG, !BattleLog::SAVELOG); };
    return true;
}();

}  // namespace
