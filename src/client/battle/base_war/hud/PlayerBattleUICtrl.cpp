/*
 * Connects the battle replay to its report interface, which lives in a scene of its own. SetUp
 * asks for that scene, and the finish callback finds the report manager, wires the exit and
 * announces completion. The other calls pass their values on to the manager and are dropped while
 * there is none, so callers should wait for the completion callback before filling in troops,
 * powers or the home base.
 */
#include "client/battle/base_war/hud/PlayerBattleUICtrl.h"

#include "client/battle/base_war/PlayerBattlePlayerCtrl.h"
#include "client/battle/base_war/hud/UI_PlayerBattle_ReportMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/UIManager.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"

REGISTER_COMPONENT(PlayerBattleUICtrl);

void PlayerBattleUICtrl::SetUp() {
    // Without a flow manager no scene is requested, and the completion callback does not come.
    if (!FlowMgr::instance) return;
    FlowMgr::instance->LoadScene(Scene::BattleReport, nullptr,
                                 {this, &PlayerBattleUICtrl::OnPlayerBattle_ReportSceneFinish_});
}

void PlayerBattleUICtrl::OnPlayerBattle_ReportSceneFinish_(Ref<engine::Scene> scene) {
    if (!scene) return;
    for (const Ref<Node>& root : scene->Roots()) {
        // Only a root of exactly this name is taken; the search ends at the first one.
        if (!root || root->Name() != "UI Root") continue;
        reportUIMgr_ = root->GetComponent<UI_PlayerBattle_ReportMgr>();
        // Stops without announcing completion, since there is no manager to fill.
        if (!reportUIMgr_) return;
        reportUIMgr_->RegisterOnClickExitBtn({this, &PlayerBattleUICtrl::ClickExitBtn_});
        reportUIMgr_->SetUp();
        // The back key leaves the replay as its exit button does; windows opened over it close first.
        UIManager::Instance().AddScene(root, {this, &PlayerBattleUICtrl::ClickExitBtn_});
        // Comes last, so the listener can already pass data through this class to the manager.
        if (OnSetUpComplete_) OnSetUpComplete_();
        return;
    }
}

void PlayerBattleUICtrl::ClickExitBtn_() {
    // The interface is taken off the UI manager while its scene is still loaded, as its node
    // belongs to that scene.
    if (reportUIMgr_) UIManager::Instance().RemoveUI(reportUIMgr_->GetNode(), false);
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::BattleReport);
    // The owner hears of the exit only after the unload has been requested.
    if (OnClickExitBtn_) OnClickExitBtn_();
}

void PlayerBattleUICtrl::InitHomeBase(Ref<Node> homeBase, const std::string& name, float hpPercent) {
    if (!reportUIMgr_) return;
    reportUIMgr_->SetHomeBase(std::move(homeBase));
    reportUIMgr_->SetHomeName(name);
    reportUIMgr_->SetHomeHP(hpPercent);
}

void PlayerBattleUICtrl::SetHomeHP(float hpPercent) {
    if (reportUIMgr_) reportUIMgr_->SetHomeHP(hpPercent);
}

void PlayerBattleUICtrl::InitTroops(const TroopMap& leftTroopMap, const TroopMap& rightTroopMap) {
    if (reportUIMgr_) reportUIMgr_->InitTroops(leftTroopMap, rightTroopMap);
}

void PlayerBattleUICtrl::SetTroop(int64_t id, Ref<PlayerBattlePlayerCtrl> playerCtrl) {
    // A null group is dropped here, so the manager gets only existing ones.
    if (reportUIMgr_ && playerCtrl) reportUIMgr_->SetTroop(id, playerCtrl);
}

void PlayerBattleUICtrl::SetPowerBar(int leftPower, int rightPower) {
    if (reportUIMgr_) reportUIMgr_->SetPower(leftPower, rightPower);
}

// The result may be empty as well as true or false, and is passed on as it is.
void PlayerBattleUICtrl::SwitchEnd(Maybe<bool> attackersWon) {
    if (reportUIMgr_) reportUIMgr_->SwitchEnd(attackersWon);
}

void PlayerBattleUICtrl::OnFrame() {
    // A developer's check of the bars: the space key shows two random powers and a random home hull.
    if (!engine::Input::Released(engine::Key::Space)) return;
    engine::Random& dice = engine::Random::Global();
    // Each power is drawn from 100 to 999, as the upper bound is excluded.
    SetPowerBar(dice.Range(100, 1000), dice.Range(100, 1000));
    SetHomeHP(dice.Value());
}
