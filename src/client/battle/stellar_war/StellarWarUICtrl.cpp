/*
 * Loads the HUD scene beside the running one and forwards the battle's values to the UI controller
 * found there. Loading is a coroutine begun on creation; until it has finished, forwarded values
 * are dropped, not queued, so a caller has to send them again. The exit button, the end panel's
 * back button and the back key all leave through BackHome.
 */
#include "client/battle/stellar_war/StellarWarUICtrl.h"

#include <utility>

#include "client/battle/stellar_war/UIStellarWarCtrl.h"
#include "client/home/MyHome.h"
#include "client/hud/MainUIMgr.h"
#include "client/mail/SysPluginMail.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/UIManager.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Root.h"

REGISTER_COMPONENT(StellarWarUICtrl);

void StellarWarUICtrl::OnCreated() {
    m_Loading = Start(LoadHud());
}

Task StellarWarUICtrl::LoadHud() {
    co_await Wait::EndOfFrame();
    m_CurrScene = engine::Scene::Load(kHudScene, engine::LoadMode::Additive);
    while (m_CurrScene && !m_CurrScene->IsLoaded()) co_await Wait::Frame();
    // This and the two early returns below leave m_IsLoadDone false, so a HUD without its scene,
    // root or controller ignores the forwarded calls from then on.
    if (!m_CurrScene) co_return;
    for (const Ref<Node>& root : m_CurrScene->Roots()) {
        if (root->GetComponent<ui::Root>()) Obj_UIRoot = root;
    }
    if (!Obj_UIRoot) co_return;
    m_UICtrl = Obj_UIRoot->FindInChildren<UIStellarWarCtrl>(true);
    if (!m_UICtrl) co_return;
    m_UICtrl->SetBtnExitCall({this, &StellarWarUICtrl::BackHome});
    m_UICtrl->SetBtnEndBackCall({this, &StellarWarUICtrl::BackHome});
    m_UICtrl->SetBtnEndReplayCall({this, &StellarWarUICtrl::Replay});
    // The back key leaves the replay as its exit button does; windows opened over it close first. Once the scene is
    // gone the entry stays quiet.
    UIManager::Instance().AddScene(Obj_UIRoot, {this, &StellarWarUICtrl::BackHome});
    // Kept so that BackHome can take this same root off the back key's stack.
    s_BackKeyHud = Obj_UIRoot;
    // Set last, so that no value is forwarded before the buttons and the back key are connected.
    m_IsLoadDone = true;
}

void StellarWarUICtrl::OnDestroyed() {
    if (m_CurrScene) engine::Scene::Unload(m_CurrScene);
}

void StellarWarUICtrl::BackHome() {
    // Off the back key's stack first, so that the screen left behind is the one frozen for the loading.
    UIManager::Instance().RemoveUI(std::exchange(s_BackKeyHud, nullptr), false);
    // Comes before the check for the main UI, so the watch is cancelled even when there is no
    // screen to go back to.
    SysPluginMail::PlayerBaseWarCancelWatch();
    if (!MainUIMgr::instance) return;
    if (MyHome::instance || m_EnteredFromHome)
        MainUIMgr::instance->BtnClick_Home(nullptr);
    else
        MainUIMgr::instance->BtnClick_Galaxy(nullptr);
}

void StellarWarUICtrl::ReturnTo(int scene) {
    // Any scene other than home makes BackHome choose the galaxy, unless MyHome exists at that
    // moment.
    m_EnteredFromHome = scene == Scene::Home;
}

void StellarWarUICtrl::Replay() {
    if (m_UICtrl) m_UICtrl->SwitchMain();
}

void StellarWarUICtrl::SetMainSceneCam(const Ref<engine::Camera>& camera) {
    if (m_IsLoadDone && m_UICtrl) m_UICtrl->SetMainSceneCam(camera);
}

void StellarWarUICtrl::SetPlanetInfo(const std::string& planetName, int round, int wave) {
    if (!m_IsLoadDone || !m_UICtrl) return;
    m_UICtrl->SetPlanetName(planetName);
    m_UICtrl->SetRound(round);
    m_UICtrl->SetWave(wave);
}

void StellarWarUICtrl::SetLastTime(int lastTime) {
    if (m_IsLoadDone && m_UICtrl) m_UICtrl->SetTime(lastTime);
}

void StellarWarUICtrl::SetTotalPower(bool isAtk, int power) {
    if (m_IsLoadDone && m_UICtrl) m_UICtrl->SetTotalPower(isAtk, power);
}

void StellarWarUICtrl::SetCurrPower(bool isAtk, int power) {
    if (m_IsLoadDone && m_UICtrl) m_UICtrl->SetCurrPower(isAtk, power);
}

// In the three calls by type the amount comes before the type. Both are ints, so a swapped pair
// would still compile.
void StellarWarUICtrl::SetTypeCount(bool isAtk, int count, int type) {
    if (m_IsLoadDone && m_UICtrl) m_UICtrl->SetTypeCount(isAtk, count, type);
}

void StellarWarUICtrl::SetTypeTotalPower(bool isAtk, int power, int type) {
    if (m_IsLoadDone && m_UICtrl) m_UICtrl->SetTypeTotalPower(isAtk, power, type);
}

void StellarWarUICtrl::SetTypeCurrPower(bool isAtk, int power, int type) {
    if (m_IsLoadDone && m_UICtrl) m_UICtrl->SetTypeCurrPower(isAtk, power, type);
}

void StellarWarUICtrl::ShowWave() {
    if (m_IsLoadDone && m_UICtrl) m_UICtrl->ShowWave();
}

void StellarWarUICtrl::SwitchEnd(bool atkWon) {
    if (m_IsLoadDone && m_UICtrl) m_UICtrl->SwitchEnd(atkWon);
}

Ref<UIStellarWarHPCtrl> StellarWarUICtrl::GenerateHP(const Ref<Node>& target, int state) {
    // Null until the HUD is loaded; the caller must allow for that and ask again if it still wants
    // a label.
    return m_IsLoadDone && m_UICtrl ? m_UICtrl->GenerateHPFollow(target, state) : nullptr;
}

void StellarWarUICtrl::RemoveHP(const Ref<Node>& target) {
    // Takes the node that was given to GenerateHP. Before loading is done no label can have been
    // made through it, so skipping the removal loses nothing.
    if (m_IsLoadDone && m_UICtrl) m_UICtrl->RemoveHPFollow(target);
}
