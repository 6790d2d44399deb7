/*
 * Guards requests with a timed wait, reports the core's errors and signs the user in again after
 * the connection is lost. A disconnect notice and a wait that runs out both end in
 * `OnConnectionLost`, which picks the reconnect that closes the pop-ups or the one that keeps
 * them. The core's callbacks are static, so they reach the facade through the hub and do nothing
 * once it is gone.
 */
#include "client/core_bridge/SysPluginNet.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UIManager.h"
#include "core_api/Session.h"

REGISTER_FACADE(SysPluginNet, Net);

namespace {

constexpr int kCommandWaitSeconds = 30;
constexpr TextId kSigningInAgain{210900043}, kSigningInAgainUnsent{210900044};

}  // namespace

void SysPluginNet::InitGamePlayer() {
    core_api::GameNet_RegistErrorNotify(CoreCallback<&SysPluginNet::OnError>);
    core_api::GameNet_RegistDisconnectNotify(CoreCallback<&SysPluginNet::OnConnectionLost>);
    m_Listening = true;
}

void SysPluginNet::Release() {
    // Comes before the check, so a running wait ends even when nothing was registered.
    StopWaitCmd();
    if (!std::exchange(m_Listening, false)) return;
    core_api::GameNet_RegistErrorNotify(nullptr);
    core_api::GameNet_RegistDisconnectNotify(nullptr);
}

void SysPluginNet::SetLoginServer(const std::string& address) {
    m_LoginServer = address;
    core_api::GameNet_SetLoginServer(address.c_str());
}

void SysPluginNet::SetAccessKey(const std::string& key) {
    core_api::GameNet_SetAccessKey(key.c_str());
}

void SysPluginNet::Login(int64_t userId, int platform, const std::string& deviceAddress) {
    core_api::GameNet_SetLoginInfo(userId, platform, deviceAddress.c_str());
    SignIn();
}

// Takes no user, because the core keeps the login info that `Login` set; a reconnect relies on
// that.
void SysPluginNet::SignIn() {
    SysPlugin::instance->Sys_GameState_ChangeState(GameStateType::LOGO);
    SysPlugin::instance->Sys_GameState_ChangeState(GameStateType::LOGIN);
}

bool SysPluginNet::Sys_StartWaitCmd() {
    if (m_Wait) return false;
    m_Wait = Start(WaitCmd());
    return true;
}

// The wait starts before the request goes out, so that an answer arriving during `send` already
// finds a wait to stop, and a second request is turned away before it is sent.
bool SysPluginNet::SendWaiting(const std::function<bool()>& send) {
    if (!Sys_StartWaitCmd()) return false;
    const bool sent = send();
    if (!sent) StopWaitCmd();
    return sent;
}

bool SysPluginNet::CommandUnderWay() {
    return SysPlugin::instance && SysPlugin::instance->Net && SysPlugin::instance->Net->IsWaitingCmd();
}

bool SysPluginNet::StopWaitCmd() {
    // The handle is emptied first, so `IsWaitingCmd` is already false while the task stops.
    std::exchange(m_Wait, {}).Stop();
    return true;
}

Task SysPluginNet::WaitCmd() {
    co_await Wait::RealSeconds(kCommandWaitSeconds);
    Debuger::LogError(fmt::format("WaitCmd TimeOut > {}", kCommandWaitSeconds));
    OnConnectionLost();
}

void SysPluginNet::OnError(int code, int reason) {
    if (!SysPlugin::instance) return;
    SysPlugin::instance->Net->StopWaitCmd();
    SysPlugin::ShowResultCode(code, reason == 0 ? "" : SysPlugin::GetLocalTextData(Msg::ResultTextId(reason)));
    // Raised last: listeners find the wait over and the player told.
    Refusals()(code);
}

Event<int>& SysPluginNet::Refusals() {
    static Event<int> refusals;
    return refusals;
}

void SysPluginNet::OnConnectionLost() {
    const Ref<SysPlugin> hub = SysPlugin::instance;
    if (!hub) return;
    // The mark serves one loss only. It is tested first so that it is cleared in the tutorial too.
    if (std::exchange(hub->Net->m_ReconnectInGame, false) || hub->GameState() == GameStateType::TUTORIAL) {
        hub->Net->SetReConnectInGame();
    } else {
        hub->Net->SetReConnect();
    }
}

SysPluginNet::FeatureHooks& SysPluginNet::Hooks() {
    static FeatureHooks hooks;
    return hooks;
}

bool SysPluginNet::AnswersAreLost() {
    return SysPlugin::instance && SysPlugin::instance->Net && SysPlugin::instance->Net->IsReconnecting();
}

void SysPluginNet::SetReConnect() {
    // Asked before the pop-ups close, since closing them discards the choices in question.
    const bool unsent = Hooks().holdsUnsentChoices();
    if (PopWindowManager::instance) PopWindowManager::instance->CloseAllPop();
    SetReConnectInGame();
    // Every window has closed, a half-set one with what was typed into it: the player is told why, and what is lost.
    Msg::Show(unsent ? kSigningInAgainUnsent : kSigningInAgain);
}

void SysPluginNet::SetReConnectInGame() {
    // Set before anything is torn down, so that whatever the hooks and ended waits run sees
    // `AnswersAreLost` as true. It stays set until `EndReconnect`.
    m_Reconnecting = true;
    Hooks().reconnecting();
    // The answers that these wait for are lost with the connection.
    StopWaitCmd();
    TimeoutManager::Instance().EndEveryWait();

    UIManager::Instance().Release();
    SysPlugin::instance->Sys_GameState_ChangeState(GameStateType::EXIT);
    // The hub is set up again after the old state is left and before signing in, so that the
    // notifications are in place when the login's answers come.
    SysPlugin::instance->GamePlayerInit();
    SignIn();
    UIManager::Instance().Initialize();
}
