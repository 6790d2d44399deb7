#include <algorithm>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/startup/flow/TimeoutManager.h"
#include "platform/base/Log.h"

namespace {

constexpr int kFatalCodes[] = {GameResult::DATA_VERSION_ERROR, GameResult::LOGIN_REFUSED, GameResult::SERVER_SHUTDOWN};
/// The windows that ask for these show them in their own way.
constexpr int kSilentCodes[] = {11407, 11408, 21269, 21404, 21408};
/// A server puts its own number above the last four digits.
constexpr int kCodesPerServer = 10000;

bool IsSilent(int code) {
    return code == GameResult::BASIC_NONE || code == GameResult::BASIC_SUCCESS ||
           code == GameResult::BASIC_CHECK_SUCCESS || std::ranges::count(kSilentCodes, code);
}

/// A request that the core could not carry out is, to the player, one that was not possible.
int AsShown(int code) {
    return code == GameResult::BASIC_ERROR ? GameResult::BASIC_FAIL : code;
}

/// True when the code is news about joining a guild, which the guild's windows show.
bool TellGuild(int code) {
    switch (code) {
        case GameResult::CHECK_SUCCESS:
        case GameResult::GUILD_INVITE_CANCELLED:
        case GameResult::GUILD_DISMISSED: SysPlugin::GuildJoinNews()(code); return true;
        default: return false;
    }
}

}  // namespace

Upcall<void(int)>& SysPlugin::GuildJoinNews() {
    static Upcall<void(int)> news;
    return news;
}

void SysPlugin::ShowResultCode(int result, const std::string& msg) {
    // The refused request's wait ends; one that a part keeps for a request of its own still waits for that answer.
    TimeoutManager::Instance().CancelUnownedWaits();
    if (!instance || IsSilent(result) || TellGuild(result)) return;

    if (std::ranges::count(kFatalCodes, result)) {
        const std::string text = GetLocalTextData(Msg::ResultTextId(result));
        instance->ShowServerError(msg.empty() ? text : text + "\n" + msg);
    } else {
        // A refused request says that it was not done, whichever request it was.
        Msg::ShowResult(AsShown(result % kCodesPerServer));
    }
}

void SysPlugin::ShowServerError(const std::string& text) {
    if (std::exchange(m_ServerErrorShown, true)) return;
    engine::Log::Error("[SysPlugin] {}", text);
    ServerErrorEvent(text);
}
