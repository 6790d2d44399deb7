/*
 * Ties the core library to the client: it starts the core, registers the callbacks through which
 * the core reports, pumps it each frame and shuts it down. Creation sets up the facades, and Init
 * later starts the core and reports any problem met on the way. Core states come in through
 * GameState_Change, which prepares the player's data and then tells the listeners. m_Initialised,
 * m_Shutdown and m_DataComplete decide what may run at each stage.
 */
#include "client/core_bridge/SysPlugin.h"

#include "client/content/tables/LoadLocalData.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/CoreLibrary.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginNet.h"
#include "client/core_bridge/facades/battle/SysPluginPVE.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/publisher_sdk/LocalNotifications.h"
#include "client/publisher_sdk/services/VYXPayment.h"
#include "client/ui/foundation/UIManager.h"
#include "core_api/Player.h"
#include "core_api/Sequence.h"
#include "core_api/Session.h"
#include "core_api/Texts.h"
#include "platform/base/Files.h"
#include "platform/base/FrameTally.h"
#include "platform/scene/World.h"

namespace {

void OnCoreLog(const char* line) {
    Debuger::Log("[GameCenter] " + CopyText(line));
}

void OnCoreMessage(int code) {
    if (SysPlugin::instance) SysPlugin::instance->NoticeEvent(SysPlugin::GetLocalTextData(Msg::ResultTextId(code)));
}

// An exception must not leave a noexcept function, as that would end the program, so a failure is
// answered like a missing translation, with null.
const char* OnCoreWording(const char* english) noexcept {
    try {
        const std::string* shown = SysPlugin::TranslatedWording(CopyText(english));
        return shown ? shown->c_str() : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

const char* OnCoreText(int id) noexcept {
    try {
        // HasText is asked first because fetching an id without a row counts as an error. The text
        // comes back by reference, so the pointer does not refer to a temporary.
        return SysPlugin::HasText(id) ? SysPlugin::Sys_GetTextData(id).c_str() : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

void OnCoreState(int state) {
    if (SysPlugin::instance) SysPlugin::instance->GameState_Change(state);
}

// The event is a template argument, so each one gets a plain function that the core can call
// without any context.
template <Event<int64_t> SysPlugin::* Listeners>
void OnMarchNews(int64_t marchId) {
    if (SysPlugin::instance) (SysPlugin::instance.Get()->*Listeners)(marchId);
}

}  // namespace

void SysPlugin::OnCreated() {
    // Set before the facades are added and initialised, because code reaches the hub through it.
    instance = this;
    LoadLocalXML = MakeShared<LoadLocalData>();
    GetNode()->MakePersistent();
    engine::World::Paused() += {this, &SysPlugin::OnApplicationPause};
    engine::World::Quitting() += {this, &SysPlugin::Shutdown};
    // GamePlayerInit walks the node's components, so the facades have to be there first.
    AddFacades(*GetNode());
    GamePlayerInit();
}

void SysPlugin::OnFrame() {
    if (!m_Initialised || m_Shutdown) return;
    const engine::FrameTally::Scope timed("core: pump");
    core_api::GameCenter_SetRealTime(Time::Real());
    // The clock above is sent every frame, but the core is updated only while the network side
    // listens.
    if (Net->IsListening()) core_api::GameCenter_Update(Time::Delta());
}

void SysPlugin::OnDestroyed() {
    // Quitting may already have shut the hub down; the second call then does nothing.
    Shutdown();
}

bool SysPlugin::Init() {
    try {
        core_api::GameCenter_Init(engine::DataFolder().c_str(), Time::UnixMilliseconds() / 1000);
        core_api::GameCenter_SetRealTime(Time::Real());
        ListenToCore();
        m_Initialised = true;
        core_api::GameCenter_SetLanguage(Sys_GetLanguage().c_str());
        // A problem kept from the creation of the facades is thrown here, so that it takes the
        // same way out as a failed start: the flag is cleared and the player is told.
        if (!m_CoreProblem.empty()) throw NotSupported(m_CoreProblem);
    } catch (const NotSupported& error) {
        m_Initialised = false;
        ShowServerError(error.what());
    }
    return m_Initialised;
}

void SysPlugin::ListenToCore() {
    using namespace core_api;
    GameCenter_RegistLog(CoreCallback<&OnCoreLog>);
    GameCenter_RegistShowMessage(CoreCallback<&OnCoreMessage>);
    GameCenter_RegistWordings(&OnCoreWording);
    GameCenter_RegistTexts(&OnCoreText);
    GameState_RegistChangeNotify(CoreCallback<&OnCoreState>);
    GamePlayer_RegistMarchChangeNotify(CoreCallback<&OnMarchNews<&SysPlugin::m_MarchChanged>>);
    GamePlayer_RegistMarchRemoveNotify(CoreCallback<&OnMarchNews<&SysPlugin::m_MarchRemoved>>);
    GamePlayer_RegistMarchRemoveDoneNotify(CoreCallback<&OnMarchNews<&SysPlugin::m_MarchRemovalDone>>);
}

void SysPlugin::DataInit() {
    // OnFrame stops pumping until Init sets this again.
    m_Initialised = false;
    m_DataComplete = false;
}

void SysPlugin::GamePlayerInit() {
    for (const Ref<SysPluginBase>& facade : GetNode()->GetComponents<SysPluginBase>()) {
        // Each facade is guarded by itself, and a NotSupported from one does not keep the rest
        // from being set up. Only the first such reason is kept.
        engine::Guard("InitGamePlayer", facade.Get(), [&] {
            try {
                facade->InitGamePlayer();
            } catch (const NotSupported& error) {
                // Nobody listens to the hub while it is being created, so `Init` reports this.
                if (m_CoreProblem.empty()) m_CoreProblem = error.what();
            }
        });
    }
}

void SysPlugin::Shutdown() {
    // The flag is raised before any work, so a call that comes back here from one of the steps
    // below returns at once.
    if (std::exchange(m_Shutdown, true)) return;
    m_DataComplete = false;
    UIManager::Instance().Release();
    for (const Ref<SysPluginBase>& facade : GetNode()->GetComponents<SysPluginBase>()) facade->Release();
    VYXPayment::shareInstance().destory();
    // The core goes last, after the windows and facades that use it have been released, and only
    // if it was started.
    if (m_Initialised) core_api::GameCenter_Exit();
}

void SysPlugin::Quit() {
    engine::World::Quit();
}

void SysPlugin::Sys_GameState_ChangeState(int state) {
    m_GameState = state;
    // Leaving the game ends the validity of the player's data at once, without waiting for the
    // core to report the state.
    if (state == GameStateType::EXIT) m_DataComplete = false;
    if (state != GameStateType::TUTORIAL) core_api::GameState_ChangeState(state);
}

void SysPlugin::GameState_Change(int state) {
    // Once a server error is up, later states from the core are ignored and reach no listener.
    if (m_ServerErrorShown) return;
    m_GameState = state;
    // Done before the listeners are told, so that they find the data ready.
    if (state == GameStateType::RESP_DATA_END) OnPlayerDataArrived();

    // A copy, because a listener may add or remove listeners while it runs. One removed during the
    // round is still called in it.
    const std::vector<Action<int>> listeners = m_StateListeners;
    for (auto listener = listeners.rbegin(); listener != listeners.rend(); ++listener) (*listener)(state);
    // The reconnect ends only after every listener has handled the new data.
    if (state == GameStateType::RESP_DATA_END) Net->EndReconnect();
}

void SysPlugin::OnPlayerDataArrived() {
    Home->Init();
    SysPluginBuff::BuffSequenceDataInit();
    Captain->InitGamePlayer();  // Its catalogue was built before there were tables or captains.
    SysPluginPVE::PVESequenceDataInit();
    // Set once the facades above are filled, since IsDataComplete tells others that they may be
    // used.
    m_DataComplete = true;
    GetServerUTCTime();
}

void SysPlugin::RegistGameStateChange(Action<int> listener) {
    // A listener that is already registered is not added again, so it is called once for each
    // state.
    if (std::ranges::find(m_StateListeners, listener) == m_StateListeners.end()) {
        m_StateListeners.push_back(std::move(listener));
    }
}

void SysPlugin::RemoveGameStateChange(const Action<int>& listener) {
    std::erase(m_StateListeners, listener);
}

void SysPlugin::OnApplicationPause(bool paused) {
    if (paused) {
        // Before the player's data is complete, a pause neither schedules notifications nor marks
        // a reconnect.
        if (!m_DataComplete) return;
        LocalNotifications::ScheduleLocalNotifications();
        // A pause during maintenance, an account switch or a purchase leaves the connection
        // unmarked.
        if (m_ClientState == ClienGameState::NONE) Net->MarkReConnectInGame();
    } else {
        LocalNotifications::CancelLocalNotifications();
    }
}

// Like the calls below, this passes its arguments straight to the core and does not look at the
// hub's own flags.
bool SysPlugin::SpeedUp(int type, int id, int itemId, int count, OnRespNotifyCallBack_Int2 callback) {
    return core_api::GamePlayer_UseSpeedItem(type, id, itemId, count, callback);
}

uint8_t SysPlugin::GetTroopSectionInfo(uint8_t troopId, int mapId, int x, int y) {
    return core_api::GamePlayer_GetTroopSectionInfo(troopId, mapId, x, y);
}

void SysPlugin::RegistEffectItemNotify(OnRespNotifyCallBack_Int64_2Int callback) {
    core_api::GamePlayer_RegistEffectItemNotify(callback);
}

bool SysPlugin::AlreadyStarRating(int platform) {
    return core_api::GamePlayer_AlreadyStarRating(platform);
}

bool SysPlugin::SaveStarRating(int platform) {
    return core_api::GamePlayer_SaveStarRating(platform);
}

bool SysPlugin::SaveReadContractVersion(int contractId, int version) {
    return core_api::GamePlayer_SaveReadContractVersion(contractId, version);
}

int SysPlugin::GetReadContractVersion(int contractId) {
    return core_api::GamePlayer_GetReadContractVersion(contractId);
}

std::string SysPlugin::GetAvatarHashKey() {
    // Returned by value, so the caller's key does not depend on the core's buffer.
    return CopyText(core_api::GamePlayer_GetAvatarHashKey());
}
