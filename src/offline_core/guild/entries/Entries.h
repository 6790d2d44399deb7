#pragma once

#include "offline_core/galaxy/Records.h"
#include "offline_core/guild/Guilds.h"
#include "offline_core/player/Player.h"
#include "offline_core/session/Notices.h"

// What the entries of guilds share.

namespace offline {

/// The player's guild, or a blank one.
inline const Guild& OwnOrBlank() {
    static const Guild kBlank;
    const Guild* guild = The<Guilds>().Own();
    return guild ? *guild : kBlank;
}

/// The record of something, or null when there is no such thing.
template <class Thing, class Describe>
auto LendRecord(const Thing* thing, Describe describe) -> const decltype(describe(*thing))* {
    return thing ? Lend(describe(*thing)) : nullptr;
}

/// A request whose result code goes to a notification.
inline bool RequestTelling(const Notification<OnRespNotifyCallBack_Int>& news, std::function<Result()> work,
                           std::source_location by = std::source_location::current()) {
    return Request(std::move(work), [&news](Result result) { news.CallNow(result); }, by);
}

/// A request that only reads, and whose answer is these values.
template <class Callback, class... Values>
bool Echo(Callback answer, Values... values) {
    return Inquire([=] { Call(answer, values...); });
}

GuildInfo RecordOf(const Guild& guild);
GuildMemberInfo RecordOf(const Member& member);

}  // namespace offline
