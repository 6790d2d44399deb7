#include "core_api/Session.h"
#include "core_api/Texts.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/GameStateType.h"
#include "offline_core/chat/DeveloperCommands.h"
#include "offline_core/frame/Core.h"
#include "offline_core/frame/Guard.h"
#include "offline_core/frame/Pump.h"
#include "offline_core/frame/TestEntry.h"
#include "offline_core/frame/Wording.h"
#include "offline_core/session/Notices.h"

namespace offline {
namespace {

/// The client's side of signing in. It belongs to the process, not to a player.
struct Session {
    OnRespNotifyCallBack_String log = nullptr;
    OnRespNotifyCallBack_Int showMessage = nullptr;
    OnRespNotifyCallBack_Int stateChanged = nullptr;
    OnRespNotifyCallBack_Int2 error = nullptr;
    OnRespNotifyCallBack_Void connectionLost = nullptr;
    std::string language;
    int64_t userId = 0;
    /// Counts sign-ins and sign-outs, so that an attempt that was given up does nothing.
    int attempt = 0;
    bool clockStarted = false;
} session;

void Refuse(int reason) {
    Call(session.error, GameResult::LOGIN_REFUSED, reason);
}

void SignInNow() {
    if (session.userId <= 0) return Refuse(GameResult::LOGIN_NO_ACCOUNT);

    std::optional<SignIn> outcome;
    Guard([&] { outcome = Core::Instance().SignInAs(session.userId); });
    if (!outcome) return Refuse(GameResult::BASIC_ERROR);
    if (outcome == SignIn::NoTables) return Refuse(GameResult::LOGIN_NO_TABLES);
    if (outcome == SignIn::Locked) return Refuse(GameResult::LOGIN_ALREADY_RUNNING);

    Call(session.log, outcome == SignIn::NewPlayer ? "Signed in a new player" : "Signed in");
    Call(session.stateChanged, GameStateType::LOADING);
    Call(session.stateChanged, GameStateType::RESP_DATA_END);
    if (outcome == SignIn::LoadedPrevious) Call(session.showMessage, GameResult::SAVE_RESTORED);
    if (outcome == SignIn::StartedOver) Call(session.showMessage, GameResult::SAVE_LOST);
}

void SignOutNow() {
    ++session.attempt;
    Core::Instance().SignOut();
}

void ChangeState(int state) {
    Core& core = Core::Instance();
    if (state == GameStateType::EXIT) SignOutNow();
    core.PostAlways([state] { Call(session.stateChanged, state); });
    if (state == GameStateType::LOGIN) {
        core.PostAlways([attempt = ++session.attempt] {
            if (attempt == session.attempt) SignInNow();
        });
    }
}

}  // namespace

/// PushError code: the server reports an error by itself.
OFFLINE_TEST_ENTRY(PushError) {
    Core::Instance().PostAlways([code = arguments.Int(0)] { Call(session.error, code, 0); });
}

}  // namespace offline

using namespace offline;

void core_api::GameCenter_Init(const char* dataFolder, int64_t calendarTime) {
    Guard([&] {
        Core& core = Core::Instance();
        if (dataFolder) core.SetDataFolder(engine::Path(dataFolder) / "saves");
        DeveloperCommands::SetOnForBuild(dataFolder ? engine::Path(dataFolder) : engine::Path());
        if (!std::exchange(session.clockStarted, true)) core.GetClock().Start(calendarTime);
        core.SetConnectionLostHandler([] { Call(session.connectionLost); });
        core.SetMessageHandler([](Result code) { Call(session.showMessage, code); });
    });
}

void core_api::GameCenter_SetRealTime(double seconds) {
    Core::Instance().GetClock().SetRealTime(seconds);
}

void core_api::GameCenter_Update(float) {
    Guard([] { Core::Instance().Pump(); });
}

void core_api::GameCenter_Exit() {
    Guard(&SignOutNow);
}

void core_api::GameCenter_SetLanguage(const char* code) {
    session.language = code ? code : "";
}

const char* core_api::GameCneter_GetLanguage() {
    return session.language.c_str();
}

void core_api::GameCenter_RegistLog(OnRespNotifyCallBack_String log) {
    session.log = log;
}

void core_api::GameCenter_RegistShowMessage(OnRespNotifyCallBack_Int show) {
    session.showMessage = show;
}

void core_api::GameCenter_RegistWordings(WordingSource source) {
    SetWordingSource(source);
}

void core_api::GameCenter_RegistTexts(TextSource source) {
    SetTextSource(source);
}

void core_api::GameState_ChangeState(int state) {
    Guard([&] { ChangeState(state); });
}

void core_api::GameState_RegistChangeNotify(OnRespNotifyCallBack_Int changed) {
    session.stateChanged = changed;
}

// With no server there is nobody to dial and nobody to show a key to.
void core_api::GameNet_SetLoginServer(const char*) {}
void core_api::GameNet_SetAccessKey(const char*) {}

void core_api::GameNet_SetLoginInfo(int64_t userId, int, const char*) {
    session.userId = userId;
}

void offline::ReportRefusal(Result result) {
    Call(session.error, result, 0);
}

void core_api::GameNet_RegistErrorNotify(OnRespNotifyCallBack_Int2 error) {
    session.error = error;
}

void core_api::GameNet_RegistDisconnectNotify(OnRespNotifyCallBack_Void lost) {
    session.connectionLost = lost;
}
