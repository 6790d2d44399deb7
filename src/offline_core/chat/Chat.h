#pragma once

#include <string>
#include <vector>

#include "core_api/Chat.h"
#include "offline_core/frame/Domain.h"
#include "offline_core/frame/Pump.h"
#include "offline_core/galaxy/map/Geometry.h"

namespace offline {

/// One conversation.
struct Room {
    /// The room that the player means by a channel and, for diplomacy, another guild.
    static Room Of(int channel, GuildId other = 0);
    static Room OfOwnLanguage();

    int channel = ChatChannel::kWorld;
    GuildId guild = 0;  ///< Whose it is; 0 for a room that is open to all.
    GuildId other = 0;
    bool operator==(const Room&) const = default;
    FIELDS(channel, guild, other);
};

struct ChatLine {
    Room room;
    int id = 0;
    core_api::ChatInfo info;
    /// A line in the game's own words keeps their English and what fills them, so that it reads in the language of
    /// the player who reads it, not of the moment it was said.
    std::string wording;
    std::vector<std::string> fills;
    FIELDS(room, id, info, wording, fills);
};

struct ChatState {
    std::vector<ChatLine> lines;  ///< The oldest first.
    int lastId = 0;
    Time mutedUntil = 0;  ///< Negative for ever.
    FIELDS(lines, lastId, mutedUntil);
};

/// The latest lines of every room. A guild's log is a room too.
class Chat : public SavedDomain<ChatState> {
public:
    /// In place of a player, for what the game itself says.
    static constexpr PlayerId kHerald = -2;
    static constexpr int kSecondsBetweenLines = 2;
    static constexpr int kMostRows = 4;
    static constexpr int kDiplomacyLevel = 1;

    void Say(Room room, PlayerId speaker, std::string_view message, Time time = Now());
    /// A line in the game's own words (`Worded`).
    void SayWorded(Room room, PlayerId speaker, std::string_view english, std::vector<std::string> fills);
    /// A line of the player's.
    Result Send(Room room, std::string_view message);
    void Mute(Time until);

    const core_api::ChatInfo* Find(Room room, int id) const;
    /// The line as the player reads it now: one in the game's own words is put in the player's language.
    const core_api::ChatInfo* Read(Room room, int id);
    /// Calls back with each line of the page before `lastId`, the newest first, and then with the end marker.
    /// Reads the lines older than `lastId`, newest first. Without `endEveryPage`, the closing -1 comes only with the
    /// oldest line, so that a reader that stops at it still pages through everything.
    void ReadPage(Room room, int lastId, OnRespNotifyCallBack_Int3 reader, int pageLength = kDefaultPage,
                  bool endEveryPage = true) const;
    static constexpr int kDefaultPage = 20;

    Notification<OnRespNotifyCallBack_Int3> said;
    Notification<OnRespNotifyCallBack_Int64> muted;
};

}  // namespace offline
