/*
 * Works out when the daily, weekly and monthly resets fall, and gives the client the server's
 * time. The weekly and monthly resets are found by stepping on from the next daily one, so all
 * three share its time of day.
 */
#include "offline_core/session/Calendar.h"

#include "core_api/Session.h"
#include "offline_core/frame/Core.h"
#include "offline_core/frame/Guard.h"
#include "offline_core/frame/Pump.h"
#include "offline_core/tables/Constants.h"
#include "platform/base/DateTime.h"

namespace offline {
namespace {

constexpr int kDailyResetConstant = 100;

/// Seconds after midnight UTC.
int DailyResetOffset() {
    // The remainder keeps the offset within one day.
    return WholeConstant(kDailyResetConstant) % kDay;
}

}  // namespace

Time NextDailyReset(Time time) {
    const Time today = time - time % kDay + DailyResetOffset();
    // With a reset at 05:00, 04:00 gives today's and 10:00 tomorrow's. At exactly 05:00 it is
    // tomorrow's too.
    return today > time ? today : today + kDay;
}

Time NextWeeklyReset() {
    // Day 0 was a Thursday, so Mondays leave a remainder of 4 when divided by 7.
    constexpr int kFirstMonday = 4;  // of 1970, in days
    Time reset = NextDailyReset();
    while (reset / kDay % 7 != kFirstMonday) reset += kDay;
    return reset;
}

Time NextMonthlyReset() {
    Time reset = NextDailyReset();
    while (engine::DateTime::FromUnixMilliseconds(reset * 1000).Day() != 1) reset += kDay;
    return reset;
}

}  // namespace offline

using namespace offline;

uint32_t core_api::GamePlayer_GetServerTime() {
    return static_cast<uint32_t>(Now());
}

core_api::Bool core_api::GamePlayer_ReqServerUTCTime(OnRespNotifyCallBack_UInt answer) {
    // News, not a request: it must not use up a refusal or a delay that a test has set for the player's next move.
    Post([answer] { Call(answer, GamePlayer_GetServerTime()); });
    return Core::Instance().IsConnected();
}

uint32_t core_api::GamePlayer_ServerToClientTime(uint32_t serverTime) {
    return static_cast<uint32_t>(engine::DateTime::FromUnixSeconds(serverTime).ToLocal().UnixSeconds());
}

const char* core_api::GamePlayer_GetServerTimeString(uint32_t serverTime) {
    return Lend(engine::DateTime::FromUnixSeconds(serverTime).ToString("yyyy-MM-dd HH:mm:ss"))->c_str();
}

uint32_t core_api::GamePlayer_GetResetTime() {
    return static_cast<uint32_t>(NextDailyReset());
}

void core_api::GamePlayer_GetResetTimeUI(int* hour, int* minute) {
    Store(hour, DailyResetOffset() / kHour);
    // An offset of 19800 seconds leaves 1800 after 5 hours, hence 30 minutes.
    Store(minute, DailyResetOffset() % kHour / kMinute);
}
