/*
 * Gives the server's time in the forms that the client needs, mainly by asking the core.
 * GetServerUTCTime starts a request whose answer stores the server's time beside a reading of the
 * local clock, and CurServerDateTime counts on from that pair.
 */
#include "client/content/PlayerPrefsManager.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/Session.h"
#include "platform/base/Format.h"

namespace {

constexpr TextId kResetsAt{100000012};

// Both values must be set together, since the one is the server's time at the moment of the other.
void OnServerUtcTime(uint32_t seconds) {
    SysPlugin::serverDateTime = engine::DateTime::FromUnixSeconds(seconds);
    SysPlugin::disTime = Time::Real();
    if (LinkSystem::instance) LinkSystem::instance->m_PlayerPrefsMgr->RefreshTodayNoShowTime();
}

}  // namespace

uint32_t SysPlugin::GetServerTime() {
    return core_api::GamePlayer_GetServerTime();
}

int SysPlugin::CurrentTime() {
    return static_cast<int>(GetServerTime());
}

// An `input2` of -1 stands for the current time. With 100 and 130 the result is -30, or 0 when
// `zeroMode` is 1.
int SysPlugin::TimeIntMinus(int zeroMode, int input1, int input2) {
    const int subtrahend = input2 == -1 ? CurrentTime() : input2;
    return zeroMode == 1 && input1 < subtrahend ? 0 : input1 - subtrahend;
}

engine::DateTime SysPlugin::Int2DateTime(int seconds) {
    return engine::DateTime::FromUnixSeconds(seconds).ToLocal();
}

uint32_t SysPlugin::ServerToClientTime(uint32_t serverTime) {
    return core_api::GamePlayer_ServerToClientTime(serverTime);
}

std::string SysPlugin::GetServerTimeString(uint32_t serverTime) {
    return CopyTextOrLog(core_api::GamePlayer_GetServerTimeString(serverTime));
}

uint32_t SysPlugin::GetResetTime() {
    return core_api::GamePlayer_GetResetTime();
}

std::string SysPlugin::GetResetTimeUI() {
    int hour = 0;
    int minute = 0;
    core_api::GamePlayer_GetResetTimeUI(&hour, &minute);
    // Both numbers are padded to two digits: 5 and 7 become "05:07".
    return Format::Fill(Sys_GetTextData(kResetsAt), engine::Compose("{0:00}:{1:00}", hour, minute));
}

void SysPlugin::GetServerUTCTime() {
    core_api::GamePlayer_ReqServerUTCTime(CoreCallback<&OnServerUtcTime>);
}

engine::DateTime SysPlugin::CurServerDateTime() {
    return serverDateTime.AddSeconds(Time::Real() - disTime);
}
