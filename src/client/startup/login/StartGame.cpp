#include "client/startup/login/StartGame.h"
#include "client/core_bridge/TextId.h"

#include "client/content/PlayerPrefsManager.h"
#include "client/content/loading/AssetBundleManager.h"
#include "client/content/patching/DownloadUI.h"
#include "client/content/patching/FileReader.h"
#include "client/content/tables/DataTableLoader.h"
#include "client/content/tables/DataTableManager.h"
#include "client/content/tables/LoadLocalData.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/LoadData.h"
#include "client/core_bridge/SysPluginNet.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/TimeManager.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginHunter.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/publisher_sdk/services/VYXAdvertisementSDK.h"
#include "client/publisher_sdk/wrappers/VYXSession.h"
#include "client/startup/login/LoginView.h"
#include "client/startup/system/LinkSystem.h"
#include "client/startup/system/SystemDialog.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Root.h"

REGISTER_COMPONENT(StartGame);

namespace {

constexpr TextId kBackToTheHunt{955000140};
constexpr TextId kTheHunt{955000142};
constexpr TextId kYes{20};
constexpr TextId kNo{25};

constexpr TextId kSigningIn{990000010};
constexpr TextId kCheckingContent{990000011};
constexpr TextId kReadingTables{990000012};
constexpr TextId kConnecting{990000013};
constexpr TextId kSignInFailed{990000014};
constexpr TextId kUnderMaintenance{990000015};
constexpr TextId kUpdateRequired{990000016};
constexpr TextId kDataFolderUnwritable{990000018};

constexpr const char* kDebugMarker = "debug.txt";
// A tester may drop the marker into the data folder of a debug build; the optimised build that players run ignores it
// there, so that no file a player can write opens the testers' tools.
#ifdef NDEBUG
constexpr bool kDataFolderMarkerOpensTools = false;
#else
constexpr bool kDataFolderMarkerOpensTools = true;
#endif
constexpr int kPlatformAndroid = 1;
constexpr const char* kDeviceAddress = "127.0.0.1";

// The share of the bar that the tables fill.
constexpr float kTablesFrom = 0.1f;
constexpr float kTablesTo = 0.9f;
// The offline core answers the login and where the player begins a frame apart; a server's answers take a moment.
constexpr auto kLongestAwaitedLoading = std::chrono::seconds(1);

void Fail(TextId text, const std::string& detail) {
    SysPlugin::instance->ShowServerError(Format::Fill(SysPlugin::GetLocalTextData(text), detail));
}

}  // namespace

Event<>& StartGame::Preloading() {
    static Event<> preloading;
    return preloading;
}

StartGame::FeatureHooks& StartGame::Hooks() {
    static FeatureHooks hooks;
    return hooks;
}

void StartGame::OnCreated() {
    instance = this;
    GetNode()->MakePersistent();
    AutoLogin = !FileReader::HasFile(kDebugMarker, false);
    if (!LinkSystem::instance) m_SystemTemplate->Clone()->SetName("System");
    // A debug build has the marker among its files. The marker in the data folder gives the testers' tools alone,
    // on the ordinary servers, and only to a build that is not optimised.
    LinkSystem::instance->SystemDebugFlag =
        !AutoLogin || (kDataFolderMarkerOpensTools && FileReader::HasFile(kDebugMarker, true));
}

void StartGame::OnStarted() {
    // A restart loads the empty scene over the login screen while this object lives on for a frame or two; the
    // start-up under way is the screen's work and goes with it.
    m_Run = m_View->Start(Run());
}

bool StartGame::AwaitsLoading() {
    const bool loading = FlowMgr::instance && FlowMgr::instance->IsBigLoading();
    if (m_LoginAsked && (loading || std::chrono::steady_clock::now() - *m_LoginAsked > kLongestAwaitedLoading))
        m_LoginAsked.reset();
    return m_LoginAsked.has_value();
}

void StartGame::OnLateFrame() {
    // A window that waits for the player (a sign-in error, the privacy terms) gets the usual frame rate.
    const bool uncapped = (m_Run || AwaitsLoading()) && UIManager::Instance().Count() == 0;
    if (uncapped && !m_Uncapped) m_Uncapped.emplace();
    if (!uncapped) m_Uncapped.reset();
}

Task StartGame::Run() {
    const Ref<SysPlugin> hub = SysPlugin::instance;
    hub->LoadLocalXML->Init();
    m_View->SetVersion(std::string(engine::kApplicationVersion));
    co_await LoadPopUps();
    if (!CanStore()) co_return;
    if (!hub->Init()) co_return;

    co_await SignIn();
    if (!VYXGameSDK::instance->IsLoginFinished() || !PassServerGate()) co_return;
    co_await PassContentGate();
    co_await AfterStart();
}

Task StartGame::LoadPopUps() {
    if (!PopWindowManager::instance) {
        FlowMgr::instance->LoadScene(Scene::PopWindow);
        while (!PopWindowManager::instance) co_await Wait::Frame();
    }
    PopWindowManager::instance->SetUp();
}

// Before the core opens its save, so that a folder that takes nothing is reported at once, and left as it was.
bool StartGame::CanStore() {
    const engine::Path& folder = engine::DataFolder();
    const std::optional<std::string> cause = engine::WhyNotWritable(folder);
    if (cause) {
        SysPlugin::instance->ShowServerError(
            Format::Fill(SysPlugin::GetLocalTextData(kDataFolderUnwritable), folder.string(), *cause));
    }
    return !cause;
}

Task StartGame::SignIn() {
    m_View->SetStep(kSigningIn);
    const Ref<VYXGameSDK> sdk = VYXGameSDK::Create();
    sdk->Login();
    while (sdk->IsLoggingIn()) co_await Wait::Frame();
    if (!sdk->IsLoginFinished()) Fail(kSignInFailed, sdk->LoginError());
}

bool StartGame::PassServerGate() {
    const VYXServerConfig& config = VYXGameSDK::instance->ServerConfig();
    if (config.IsUnderMaintenance(Time::UnixMilliseconds() / 1000, VYXSession::currentSession().getVYXId())) {
        SysPlugin::instance->SetCurClienGameState(ClienGameState::IN_MAINTAIN_UI);
        Fail(kUnderMaintenance, config.maintenance.message);
        return false;
    }
    if (config.RequiresUpdate(engine::kApplicationVersion)) {
        Fail(kUpdateRequired, config.loginBox.forceVersion);
        return false;
    }
    return true;
}

// A failed download ends the game from the download screen, so only success comes back here.
Task StartGame::PassContentGate() {
    if (LinkSystem::instance->IsResourcesVersion()) co_return;
    m_View->SetStep(kCheckingContent);
    FlowMgr::instance->ShowScene<DownloadUI>(
        Scene::Download, {this, [this](Ref<DownloadUI> screen) {
                              screen->SetUp();
                              screen->RegisterOnDownloadFinished({this, [this] { m_ContentIsCurrent = true; }});
                              screen->DownloadFrontWork();
                          }});
    while (!m_ContentIsCurrent) co_await Wait::Frame();
    m_View->SetVersion(fmt::format("{} (AB{}_Xml{})", engine::kApplicationVersion,
                                   LinkSystem::instance->AssetBundleUsingVersion,
                                   LinkSystem::instance->XmlUsingVersion));
}

Task StartGame::AfterStart() {
    const Ref<SysPlugin> hub = SysPlugin::instance;
    AssetBundleManager::Instance()->SetUp();
    UIManager::Instance().Initialize();
    hub->Net->SetLoginServer(VYXGameSDK::instance->ServerConfig().loginServer);
    co_await LoadTables();
    if (!hub->LoadXML->bLoadXMLFinish) co_return;
    DataTableManager::Instance().InitDataTable();
    hub->Galaxy->InitWorldMapArea();

    m_View->SetStep(kConnecting);
    LinkSystem::instance->m_PlayerPrefsMgr->InitPushList();
    const std::string account = VYXSession::currentSession().getVYXId();
    engine::Preferences::SetString("Account", account);
    hub->RegistGameStateChange({this, &StartGame::OnGameState});
    m_LoginAsked = std::chrono::steady_clock::now();
    hub->Net->Login(engine::TryParse<int64_t>(account).value_or(0), kPlatformAndroid, kDeviceAddress);
}

Task StartGame::LoadTables() {
    const Ref<LoadData> feed = SysPlugin::instance->LoadXML;
    const auto showProgress = [&](int loaded) {
        const float share = static_cast<float>(loaded) / std::max(feed->TotalCount(), 1);
        m_View->SetProgress(engine::math::Lerp(kTablesFrom, kTablesTo, share));
    };

    const engine::Screen::Uncapped uncapped;
    m_View->SetStep(kReadingTables);
    feed->Init();
    while (!feed->bLoadXMLFinish) {
        if (feed->HasFailed()) co_return;
        showProgress(feed->LoadedCount());
        co_await Wait::Frame();
    }
    // The client's own tables are read as the screens first ask for them, from the copies chosen now.
    DataTableLoader::ReadEachOnFirstUse();
}

void StartGame::OnGameState(int state) {
    if (state != GameStateType::RESP_DATA_END) return;
    // Asked again now that the player's own switches are in: before the sign-in the core has none to give.
    LinkSystem::instance->m_PlayerPrefsMgr->InitPushList();
    Hooks().playerDataIn();
    // After a reconnect the scenes are still there; only the opening tutorial has to find its place again. A
    // connection lost before the answer to where the player begins came leaves no scene yet, and asks again.
    const bool reconnected = std::exchange(m_HasEnteredGame, true);
    if (!reconnected) CountPlayTime();
    if (reconnected && !Hooks().tutorialToResume()) {
        // The scenes stand, and no loading screen comes.
        m_LoginAsked.reset();
        Hooks().reconnectedInPlace();
        return;
    }
    SysPlugin::instance->LoadLocalXML->Unload();
    DataTableLoader::DestroyLoader();
    Hooks().askForTutorial();
}

void StartGame::CountPlayTime() {
    for (const int minutes : {10, 20, 30}) {
        TimeManager::Instance()->AddTimeer(fmt::format("NewUserPlay{}", minutes), Action<>::Ownerless([minutes] {
                                               VYXAdvertisementSDK::shareInstance()->DoNewUserPlayEvent(minutes);
                                           }),
                                           static_cast<float>(minutes * 60), 1);
    }
}

void StartGame::LoadScene_NoTutorial() {
    // The very first sign-in goes to the opening instead, before the lord has a name.
    std::string name = SysPluginPlayer::GetUserName();
    if (name.starts_with('[') && name.find(']') != std::string::npos) name.erase(0, name.find(']') + 1);
    VYXAdvertisementSDK::shareInstance()->setCharacterID(name);
    FlowMgr::instance->BigLoadingStart();
    LoadMainUIAndPopWin();
    Hooks().loadTriggeredTutorial();
    FlowMgr::instance->LoadScene(Scene::Home, {this, &StartGame::LoadProgass}, {this, &StartGame::FirstSceneFinish});
}

void StartGame::LoadMainUIAndPopWin() {
    // Already there when the opening has led to the base, or on a sign-in again: then handed over as it stands.
    FlowMgr::instance->LoadScene(Scene::MainUI, nullptr, {this, &StartGame::UIProgassFinish});
}

void StartGame::LoadProgass(float progress) {
    if (m_View) m_View->SetProgress(engine::math::Lerp(kTablesTo, 1, progress));
}

void StartGame::UIProgassFinish(Ref<engine::Scene> scene) {
    if (const Ref<ui::Root> root = scene->FindComponent<ui::Root>()) {
        Hooks().mainUILoaded(root);
        Debuger::Log("Main UI Root" + root->GetNode()->Name());
    }
    LinkSystem::instance->SetUIReady();
}

void StartGame::FirstSceneFinish(Ref<engine::Scene>) {
    SysPlugin::instance->Sys_GameState_ChangeState(GameStateType::GAMEING);
    VYXGameSDK::instance->CheckAgreement(false);
    Hooks().firstSceneIn();
    Preloading()();
    OfferHunterReturn();
}

void StartGame::OfferHunterReturn() {
    const Ref<SysPluginHunter> hunter = SysPlugin::instance->Hunter;
    if (hunter->GetPlayerHunterMapId() <= 0) return;
    PopWindowManager::instance->ShowCheckWindow(
        PopWindowType::DoubleCheck, Format::GetTextData(kTheHunt), {Format::GetTextData(kBackToTheHunt)},
        {hunter, [=] { hunter->CheckPlayerHunterMapStatus(); }}, {hunter, [=] { SentOrTold(hunter->CancelHunter()); }},
        Format::GetTextData(kYes), Format::GetTextData(kNo));
}
