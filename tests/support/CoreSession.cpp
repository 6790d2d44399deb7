/*
 * Runs the hub and the core for tests by stepping the world frame by frame on virtual time. Boot
 * sets up the core's process-wide state, creates the hub, loads the tables and signs in. What the
 * hub reports is gathered in the session's lists, and Boot reads serverErrors to decide whether to
 * go on or throw.
 */
#include "support/CoreSession.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/LoadData.h"
#include "client/core_bridge/SysPluginNet.h"
#include "core_api/Session.h"
#include "platform/base/Files.h"
#include "platform/base/Hash.h"
#include "platform/base/Json.h"
#include "platform/scene/World.h"
#include "support/OfflineCore.h"

namespace {

// The callback ignores what follows the text, so it fits events with different arguments. It keeps
// a reference, so the list must outlive the subscription.
auto AppendTo(std::vector<std::string>& texts) {
    return [&texts](const std::string& text, auto...) { texts.push_back(text); };
}

}  // namespace

CoreSession::CoreSession() {
    // Boot hands this clock's time to the core, so it has to be virtual before that.
    Time::UseVirtual(kStartTime);
}

CoreSession::~CoreSession() {
    // The members still exist here, so handlers that fire during the shutdown can write to the
    // lists.
    engine::World::ShutDown();
}

void CoreSession::ForgetLanguage() {
    core_api::GameCenter_SetLanguage("");
}

void CoreSession::Translate(std::string_view language, std::vector<std::pair<std::string, std::string>> wordings) {
    const engine::Path file = engine::StreamingFolder() / "TestData/json/TextData.json";
    // Each call starts from the file, so what it loads lacks the translations of an earlier call.
    engine::Json texts = engine::ParseJson(engine::ReadTextFile(file), file.string());
    for (const auto& [wording, translation] : wordings) {
        const int64_t id = engine::WordingId(wording);
        const auto row =
            std::ranges::find_if(texts.Items(), [&](const engine::Json& text) { return text["ID"].AsInt64() == id; });
        if (row == texts.Items().end()) throw std::invalid_argument("there is no text \"" + wording + "\"");
        row->Set(language, translation);
    }
    DataTableManager::Instance().LoadIntoTable(EnumDataTables::TextData, engine::WriteJson(texts));
}

void CoreSession::Boot() {
    ForgetLanguage();
    // The core's clock and its switches belong to the process and hold what the sessions before this one in it left;
    // a restart keeps them.
    if (!std::exchange(m_Booted, true)) {
        Offline("SetTime", Time::UnixMilliseconds() / 1000);
        Offline("NeighbourLife", 1);
        CallOffline("Developer", {"off"});
        // The core checks after every step of its clock that its world adds up, as it does under the driver.
        const char* audit = std::getenv("FARHOLD_AUDIT");
        CallOffline("Audit", {audit ? audit : "all"});
    }
    CreateHub();
    if (Hub().Init()) LoadTables();
    // Errors from Init and the loading arrive through the hub's event. One is enough to skip the
    // sign-in, and the first is thrown.
    if (serverErrors.empty()) SignIn();
    if (!serverErrors.empty()) throw std::runtime_error(serverErrors.front());
}

void CoreSession::Restart() {
    // The message lists carry over, so serverErrors must be empty for the new boot to succeed.
    Hub().GetNode()->DestroyNow();
    Boot();
}

void CoreSession::CreateHub() {
    const std::string texts = engine::ReadTextFile(engine::StreamingFolder() / "TestData/json/TextData.json");
    DataTableManager::Instance().LoadIntoTable(EnumDataTables::TextData, texts);

    const Ref<SysPlugin> hub = Node::Create("System")->AddComponent<SysPlugin>();
    // Subscribed before Boot calls Init, so that errors from Init are caught too.
    hub->MessageEvent += {hub, AppendTo(toasts)};
    hub->NoticeEvent += {hub, AppendTo(notices)};
    hub->ServerErrorEvent += {hub, AppendTo(serverErrors)};
}

void CoreSession::LoadTables() {
    Hub().LoadXML->Init();
    // A failed load ends the wait as well, instead of running into the frame limit.
    StepUntil([] { return Hub().LoadXML->bLoadXMLFinish || Hub().LoadXML->HasFailed(); });
}

void CoreSession::SignIn(int64_t userId) {
    // Told either way: the core keeps it for the process, from a session before this one.
    if (core_api::FindEntry("Offline_TutorialsPlayed")) Offline("TutorialsPlayed", playsTutorials ? 0 : 1);
    Hub().Net->Login(userId, 0, "test");
    StepUntil([this] { return Hub().IsDataComplete() || !serverErrors.empty(); });
    Step();
}

void CoreSession::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine::World::Step();
}

void CoreSession::StepUntil(const std::function<bool()>& condition) {
    constexpr int kMostFrames = 1000;
    // The condition is tested before each step, so one that already holds costs no frame.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == kMostFrames) throw std::runtime_error("What was waited for never came");
        Step();
    }
}

void CoreSession::Skip(double seconds) {
    Time::Skip(seconds);
    Step();
}
