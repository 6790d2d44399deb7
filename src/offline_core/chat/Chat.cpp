/*
 * Keeps the recent chat lines of all rooms in one list, oldest first, and finds them by id and
 * room together. Say adds a line and posts its id; the text can then be fetched with Read, and the
 * ids of older lines with ReadPage. Send is the player's own way in: it checks the room and the
 * mute, tries the message as a command, and only then calls Say.
 */
#include "offline_core/chat/Chat.h"

#include <algorithm>
#include <charconv>
#include <ranges>

#include "offline_core/Rows.h"
#include "offline_core/chat/DeveloperCommands.h"
#include "offline_core/frame/Wording.h"
#include "offline_core/guild/Guilds.h"
#include "offline_core/player/Player.h"
#include "offline_core/research/Research.h"
#include "offline_core/tables/Constants.h"
#include "platform/base/Strings.h"

namespace offline {

OFFLINE_DOMAIN(Chat, Stage::Progress);

namespace {

constexpr int kLinesKept = 100;
/// The client passes ids as signed 16-bit numbers.
constexpr int kHighestId = 32767;

/// The accounts whose commands the core carries out, comma-separated; none unless a designer names them.
constexpr int kTesterAccounts = 9001;

// Text is compared with text after trimming: "12, 34" names players 12 and 34, while "012" does
// not match 12.
bool IsTester(PlayerId player) {
    for (const auto part : std::views::split(std::string_view(ConstantText(kTesterAccounts)), ',')) {
        const std::string_view text = engine::Trim(std::string_view(part.begin(), part.end()));
        if (!text.empty() && text == std::to_string(player)) return true;
    }
    return false;
}

bool BelongsToGuild(int channel) {
    return channel >= ChatChannel::kGuild && channel <= ChatChannel::kLeagueLog;
}

// A snapshot from the moment of speaking, so old lines keep the name and job held then. Tag ABC
// and name Rin give "[ABC]Rin"; a speaker without a base gets the id alone.
core_api::ChatInfo SignedBy(PlayerId speaker) {
    core_api::ChatInfo info;
    info.playerID = speaker;
    const std::optional<Base> base = The<Neighbours>().Find(speaker);
    if (!base) return info;
    const Banner* banner = The<Neighbours>().FindBanner(base->guild);
    const Member* member = The<Guilds>().FindMember(speaker);
    info.name = banner ? "[" + banner->tag + "]" + base->name : base->name;
    info.lordID = base->portrait;
    info.vipLV = IsSelf(speaker) ? The<Player>().Profile().vipLevel : 0;
    info.guildJob = member ? member->job : 0;
    return info;
}

}  // namespace

// Rooms compare by all three fields, so once the player changes guild, the old guild's lines no
// longer match.
Room Room::Of(int channel, GuildId other) {
    return {channel, BelongsToGuild(channel) ? OwnGuild() : 0, channel == ChatChannel::kDiplomatic ? other : 0};
}

// The floor of 1 keeps language 0 from landing on the league log's own channel.
Room Room::OfOwnLanguage() {
    return {ChatChannel::kLeagueLog + std::max(The<Player>().Profile().language, 1)};
}

void Chat::Say(Room room, PlayerId speaker, std::string_view message, Time time) {
    // Ids run from 1 to 32767 and then start at 1 again.
    const int id = m_State.lastId = m_State.lastId % kHighestId + 1;
    std::vector<ChatLine>& lines = m_State.lines;
    // After a wrap, a quiet room may still hold a line with this id; dropping it keeps ids unique
    // for the lookups.
    std::erase_if(lines, [&](const ChatLine& line) { return line.id == id; });
    if (std::ranges::count(lines, room, &ChatLine::room) >= kLinesKept) {
        lines.erase(std::ranges::find(lines, room, &ChatLine::room));
    }
    lines.push_back({room, id, SignedBy(speaker), {}, {}});
    lines.back().info.time = time;
    lines.back().info.message = message;
    // Another guild's line is stored, but nothing is posted for it.
    if (room.guild != 0 && room.guild != OwnGuild()) return;
    said.Post(room.channel, id, static_cast<int>(room.other));
    if (room.channel == ChatChannel::kLeagueLog) guildNews.logged.Post(room.channel, id, static_cast<int>(room.guild));
}

void Chat::SayWorded(Room room, PlayerId speaker, std::string_view english, std::vector<std::string> fills) {
    Say(room, speaker, WordedList(english, fills));
    ChatLine& line = m_State.lines.back();
    line.wording = english;
    line.fills = std::move(fills);
}

Result Chat::Send(Room room, std::string_view message) {
    if (room.channel == ChatChannel::kLeagueLog || engine::Trim(message).empty()) return kInvalid;
    if (BelongsToGuild(room.channel) && room.guild == 0) return kNotInGuild;
    if (room.channel == ChatChannel::kDiplomatic && !The<Guilds>().Find(room.other)) return kNoSuchGuild;
    // Comes before the commands, so a muted player cannot run those either.
    if (m_State.mutedUntil < 0 || m_State.mutedUntil > Now()) {
        muted.Post(m_State.mutedUntil);
        return kFail;
    }
    // A developer's command is no chat line; from anyone else it is one.
    if (DeveloperCommands::IsOn() || IsTester(The<Player>().Id())) {
        // No value means that no command has this name, and the message goes on as ordinary chat.
        if (const std::optional<Result> done = DeveloperCommands::Run(message)) return *done;
    }
    Say(room, The<Player>().Id(), message);
    return kSuccess;
}

void Chat::Mute(Time until) {
    m_State.mutedUntil = until;
    muted.Post(until);
}

const core_api::ChatInfo* Chat::Find(Room room, int id) const {
    const ChatLine* line = FindBy(m_State.lines, &ChatLine::id, id);
    return line && line->room == room ? &line->info : nullptr;
}

// The pointer leads into the stored list, so it holds only until lines are next added or dropped.
const core_api::ChatInfo* Chat::Read(Room room, int id) {
    ChatLine* line = FindBy(m_State.lines, &ChatLine::id, id);
    if (!line || line->room != room) return nullptr;
    if (!line->wording.empty()) line->info.message = WordedList(line->wording, line->fills);
    return &line->info;
}

void Chat::ReadPage(Room room, int lastId, OnRespNotifyCallBack_Int3 reader, int pageLength, bool endEveryPage) const {
    std::vector<int> ids;
    for (const ChatLine& line : m_State.lines) {
        // From here on, lines are no older than the cursor. kNoChatLine stops nowhere, so the walk
        // takes in the whole room.
        if (line.id == lastId) break;
        if (line.room == room) ids.push_back(line.id);
    }
    // A line that has been forgotten was older than all that are left.
    if (lastId != kNoChatLine && !Find(room, lastId)) ids.clear();
    for (int i = 1; i <= std::min<int>(std::ssize(ids), pageLength); ++i) {
        Call(reader, room.channel, ids[ids.size() - i], static_cast<int>(room.other));
    }
    // With 45 lines and pages of 20, the pages hold 20, 20 and 5; without endEveryPage only the
    // third gets the marker.
    if (endEveryPage || std::ssize(ids) <= pageLength)
        Call(reader, room.channel, kNoChatLine, static_cast<int>(room.other));
}

}  // namespace offline
