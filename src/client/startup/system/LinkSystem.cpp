/*
 * Turns the core bridge's events, the back key and requests to sign in again into calls on the
 * flow, the dialogs and the feature hooks. OnCreated must come first, as it sets the static
 * instance, makes the preferences manager and subscribes to the SysPlugin it adds. Signing in
 * again spans two methods: ReInitLogin raises a flag and the loading screen, and GameState_Change
 * takes both down when the player's data has ended.
 */
#include "client/startup/system/LinkSystem.h"

#include "client/content/PlayerPrefsManager.h"
#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/SysPluginNet.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/HudCalls.h"
#include "client/startup/helpers/Extension.h"
#include "client/startup/login/ReLogin.h"
#include "client/startup/system/MessageBoard.h"
#include "client/startup/system/SystemDialog.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Panel.h"

REGISTER_COMPONENT(LinkSystem);

namespace {

/// The kinds of war news that the security centre lists.
constexpr int64_t kSecurityWarTypes[] = {0, 8, 9};

}  // namespace

// The static is built on the first call, so code that fills a hook while the library loads finds
// it ready whatever the order of loading.
LinkSystem::FeatureHooks& LinkSystem::Hooks() {
    static FeatureHooks hooks;
    return hooks;
}

void LinkSystem::OnCreated() {
    instance = this;
    GetNode()->MakePersistent();
    m_PlayerPrefsMgr = MakeShared<PlayerPrefsManager>();
    const Ref<SysPlugin> hub = AddComponent<SysPlugin>();
    hub->RegistGameStateChange({this, &LinkSystem::GameState_Change});
    hub->NoticeEvent += &SystemDialog::Notice;
    hub->ServerErrorEvent += &SystemDialog::Fatal;
    LoadSettings();
}

void LinkSystem::OnFrame() {
    if (engine::Input::BackPressed()) OnBackKey();
}

bool LinkSystem::BackKeyForWindows() {
    return engine::Input::BackPressed() && BackKeyGoesToWindows();
}

bool LinkSystem::BackKeyGoesToWindows() {
    if (!SysPlugin::instance || SysPlugin::instance->IsShutdown()) return false;
    const Ref<PopWindowManager> popUps = PopWindowManager::instance;
    return !Hooks().backKeyResting() && !(popUps && popUps->IsPrivacyWindowShown());
}

void LinkSystem::OnBackKey() {
    const Ref<PopWindowManager> popUps = PopWindowManager::instance;
    if (SysPlugin::instance->IsShutdown()) return;
    if (Hooks().backKeyResting()) {
        // The quit question may have been asked while a step that could not show had put the overlay away, and then
        // stays over the step shown again: the key that asked it takes it back.
        return SystemDialog::TakeBackQuitQuestion();
    }
    // With the shutdown and the resting key dealt with above, only the privacy window can still
    // stop the key here.
    if (!BackKeyForWindows()) return;
    // A registered listener takes the key whole: no pop-up closes and no quit question follows.
    if (m_OnBack) return m_OnBack();
    if (!popUps) return;
    popUps->IsCheckWindowShown() ? popUps->CloseAllPop() : SystemDialog::AskToQuit();
}

bool LinkSystem::IsMsgPanel(Ref<ui::Panel> panel) const {
    return panel && panel->GetNode()->FindInParents<MessageBoard>();
}

// Without an instance the task is dropped unstarted and the handle comes back empty.
TaskHandle LinkSystem::LinkSystemCoroutine(Task task) {
    return instance ? instance->Start(std::move(task)) : TaskHandle();
}

void LinkSystem::ReInitLogin() {
    HudCalls::Hooks().show(false, false);
    FlowMgr::instance->BigLoadingStart();
    // Raised before the reconnect is asked for, so that the RESP_DATA_END that follows finds it
    // set.
    m_SigningInAgain = true;
    SysPlugin::instance->Net->SetReConnect();
}

void LinkSystem::ReStartApp() {
    ReLogin::IsReLogin = true;
    FlowMgr::instance->LoadScene(Scene::Empty, nullptr, {this, [this] { m_PlayerPrefsMgr->ClearPlayer(); }});
}

void LinkSystem::GameState_Change(int state) {
    if (state != GameStateType::RESP_DATA_END) return;
    Hooks().signedIn();
    // Reads and lowers the flag in one step, so an ordinary sign-in leaves the windows open and a
    // later RESP_DATA_END does not close them again.
    if (std::exchange(m_SigningInAgain, false)) {
        FlowMgr::instance->CloseAllUI(true);
        FlowMgr::instance->BigLoadingEnd();
    }
}

void LinkSystem::NotifyWar(int64_t, int64_t, int64_t type) {
    if (std::ranges::count(kSecurityWarTypes, type) == 0 || FlowMgr::GetCurrUIIdx() != Scene::SecurityCenter) return;
    if (SysPlugin::instance) SysPlugin::instance->Home->SecurityUpdate();
}

void LinkSystem::UpdatePlayerFX(int64_t playerId) {
    if (playerId == PlayerData::id()) Hooks().ownDefenceChanged();
    Hooks().playerDefenceChanged(playerId);
}

// The count is in ints, not bytes: 3 passes values[0] to values[2]. An empty list is dropped here,
// so it does not clear what the manager holds.
void LinkSystem::OnRepPushListCallback(int count, const int* values) {
    if (instance && values && count > 0) instance->m_PlayerPrefsMgr->SetPushListFromServer({values, values + count});
}

// None switches off both children and WarState itself, which is what IsInWarState reads.
void LinkSystem::ShowEarlyWarningEffect(EarlyWarnigCamp camp) {
    WarState->Child("Enmity")->SetActive(camp == EarlyWarnigCamp::Enmity);
    WarState->Child("Friendly")->SetActive(camp == EarlyWarnigCamp::Friendly);
    WarState->SetActive(camp != EarlyWarnigCamp::None);
    Extension::ReTween(WarState);
}

void LinkSystem::SwitchTutorialWarAlter(bool on) {
    ShowEarlyWarningEffect(on ? EarlyWarnigCamp::Enmity : EarlyWarnigCamp::None);
    if (on) HudCalls::Hooks().playTutorialWarning();
}
