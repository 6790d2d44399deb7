/*
 * Serves the ways into a guild: searching for guilds and players, applications, and invitations
 * from both sides. Searches fill the Searches domain first, and the client then reads the results
 * by count, index or id, so a search must have been answered before its getters are of use.
 * Applications and invitations are not kept here but read from the guilds on each call. GuildInfo
 * records are lent through LendGuildAmong, which requires the id to be in the list asked about;
 * people waiting at the player's guild go through LendPetition.
 */
#include "core_api/GuildRecruiting.h"
#include "offline_core/guild/entries/Entries.h"
#include "platform/base/Strings.h"

using namespace offline;

namespace {

// Limits a page of guilds and also the whole result of a player search, which has no further
// pages.
constexpr int kPageLength = 20;

/// What the client has searched for since it signed in.
struct Searches : Domain {
    void Reset() override { *this = {}; }

    // Grows through the session and is not emptied by a new search, so it holds the guilds of
    // earlier searches and queries as well. New ids go to the end, which keeps the indexes of
    // older ones.
    std::vector<int> guilds;
    int guildsPassed = 0;  ///< How many matches of the running search have been answered.
    // The result of the latest player search alone; SearchPlayers empties it before filling it.
    std::vector<PlayerId> players;
};

OFFLINE_DOMAIN(Searches, Stage::Progress);

// Both sides are lowered, so case does not matter. An empty search text is found in every name,
// which makes it a search without a filter.
bool Mentions(const std::string& text, const std::string& part) {
    return engine::ToLower(text).find(engine::ToLower(part)) != std::string::npos;
}

// Unknown guilds and repeats are left out, so a guild that turns up in two searches keeps one
// place and one index.
void Remember(int guild) {
    std::vector<int>& known = The<Searches>().guilds;
    if (The<Guilds>().Find(guild) && std::ranges::count(known, guild) == 0) known.push_back(guild);
}

// Counts matches from the start each time and skips those already answered. With 45 matches and 20
// passed, matches 21 to 40 fill the page and guildsPassed becomes 40; the next call gives the last
// 5, and the one after that an empty page. This relies on the guilds keeping their order, and on
// the client keeping the same filter, until the search starts again.
std::vector<int> NextGuilds(const std::string& name, int language) {
    std::vector<int> page;
    int matches = 0;
    for (const Guild& guild : The<Guilds>().All()) {
        const Banner& banner = *The<Neighbours>().FindBanner(guild.id);
        if (!Mentions(banner.name, name) && !Mentions(banner.tag, name)) continue;
        // Language 0 in the filter accepts guilds of every language.
        if (language != 0 && guild.language != language) continue;
        if (++matches > The<Searches>().guildsPassed && std::ssize(page) < kPageLength) page.push_back(guild.id);
    }
    // Moved on only after the loop, because the loop compares each match with the old value.
    The<Searches>().guildsPassed += std::ssize(page);
    std::ranges::for_each(page, Remember);
    return page;
}

// The list is complete before the callback runs, so the client may read it from there. The answer
// is kSuccess even if nobody was found; the count getter tells how many there are. The player is
// left out of the result.
bool SearchPlayers(OnRespNotifyCallBack_Int answer, std::function<bool(const Base&)> wanted) {
    return Inquire([=] {
        std::vector<PlayerId>& found = The<Searches>().players;
        found.clear();
        for (const Base& base : The<Neighbours>().All()) {
            if (!IsSelf(base.id) && std::ssize(found) < kPageLength && wanted(base)) found.push_back(base.id);
        }
        Call(answer, kSuccess);
    });
}

// Null if the id is not in the list or if its guild no longer exists. The first test keeps, for
// example, the application getters from lending a guild the player has not applied to.
const GuildInfo* LendGuildAmong(const std::vector<int>& guilds, int id) {
    const Guild* guild = std::ranges::count(guilds, id) > 0 ? The<Guilds>().Find(id) : nullptr;
    return guild ? Lend(RecordOf(*guild)) : nullptr;
}

const GuildInfo* LendGuildAt(const std::vector<int>& guilds, int index) {
    // An index outside the list gives the blank id 0, which is not among the guilds and so ends in
    // null.
    return LendGuildAmong(guilds, ElementOrBlank(guilds, index));
}

// The member pointer chooses which list of each guild is searched for the player; Invitations
// differs from this in nothing else. The result is built anew for each call, so an index is good
// only until a petition changes.
std::vector<int> Applications() {
    return The<Guilds>().WaitingAt(&Guild::applicants);
}

std::vector<int> Invitations() {
    return The<Guilds>().WaitingAt(&Guild::invitees);
}

/// A refused invitation or withdrawal is answered with the guild's invitations as they stand, so that the invite page
/// shows again whom the guild invites and takes taps at once.
void AnswerInviting(Result result) {
    if (result == kSuccess) return;
    ReportRefusal(result);
    The<Guilds>().TellInvitees();
}

template <class Record>
const Record* LendPetition(const Petition* petition) {
    if (!petition) return nullptr;
    // A petition must come from a player who still has a base, since value() throws on an empty
    // optional.
    const Base base = The<Neighbours>().Find(petition->player).value();
    Record record;
    record.player_id = base.id;
    record.player_name = base.name;
    record.lordID = base.portrait;
    // One level fills both fields, as a base has no separate level for its lord.
    record.lordLV = record.HomeLV = base.level;
    record.Lang = 1;
    record.CombatPoint = base.power;
    record.KillCounter = base.kills;
    // The two record types differ here: the note is copied if the record has a desc field, and for
    // the other type the line is left out when compiling.
    if constexpr (requires { record.desc; }) record.desc = petition->note;
    return Lend(record);
}

}  // namespace

core_api::Bool core_api::GamePlayer_SearchMoreGuild(const char* filter_name, int filter_lang, Bool is_from_beginning,
                                                    OnRespNotifyCallBack_Array callback) {
    // The name is copied into the capture because a plain copy of the pointer would depend on the
    // client keeping its text alive.
    return Inquire([=, name = CopyIn(filter_name)] {
        if (is_from_beginning) The<Searches>().guildsPassed = 0;
        CallWithList(callback, NextGuilds(name, filter_lang));
    });
}

int core_api::GamePlayer_GetSearchGuildCount() {
    return std::ssize(The<Searches>().guilds);
}

const GuildInfo* core_api::GamePlayer_GetSearchGuildInfo(int guild_id) {
    return LendGuildAmong(The<Searches>().guilds, guild_id);
}

const GuildInfo* core_api::GamePlayer_GetSearchGuildInfoByIndex(int index) {
    return LendGuildAt(The<Searches>().guilds, index);
}

core_api::Bool core_api::GamePlayer_QueryGuildInfo(int guildID, OnRespNotifyCallBack_Int callback) {
    return Inquire([=] {
        // Puts the guild among the search results, where GamePlayer_GetSearchGuildInfo can find
        // it. An unknown guild is not added, yet the callback still gets its id, so the client
        // must be ready for null from that getter.
        Remember(guildID);
        Call(callback, guildID);
    });
}

core_api::Bool core_api::GamePlayer_QueryMember(uint32_t guildId, OnRespNotifyCallBack_Int callback) {
    return Inquire([=] { Call(callback, GamePlayer_GetQueryMemberCount(guildId)); });
}

int core_api::GamePlayer_GetQueryMemberCount(uint32_t guildId) {
    const Guild* guild = The<Guilds>().Find(guildId);
    return guild ? std::ssize(guild->members) : 0;
}

const GuildMemberInfo* core_api::GamePlayer_GetQueryMemberInfoByIndex(uint32_t guildId, int index) {
    const Guild* guild = The<Guilds>().Find(guildId);
    const Member* member = guild ? ElementAt(guild->members, index) : nullptr;
    return member ? Lend(RecordOf(*member)) : nullptr;
}

int core_api::GamePlayer_GetGuildApplicantInfoCount() {
    // Without a guild the blank one stands in, and the list counts as empty.
    return std::ssize(OwnOrBlank().applicants);
}

const GuildApplicantInfo* core_api::GamePlayer_GetGuildApplicantInfoByIndex(int index) {
    return LendPetition<GuildApplicantInfo>(ElementAt(OwnOrBlank().applicants, index));
}

const GuildApplicantInfo* core_api::GamePlayer_GetGuildApplicantInfo(int64_t player_id) {
    return LendPetition<GuildApplicantInfo>(FindBy(OwnOrBlank().applicants, &Petition::player, player_id));
}

void core_api::GamePlayer_UpdateGuildApplcationOrInvitation(Bool is_application) {
    is_application ? guildNews.applications.PostList(Applications()) : guildNews.invitations.PostList(Invitations());
}

int core_api::GamePlayer_GetApplicationGuildCount() {
    return std::ssize(Applications());
}

const GuildInfo* core_api::GamePlayer_GetApplicationGuildInfoByIndex(int index) {
    return LendGuildAt(Applications(), index);
}

const GuildInfo* core_api::GamePlayer_GetApplicationGuildInfo(int guild_id) {
    return LendGuildAmong(Applications(), guild_id);
}

core_api::Bool core_api::GamePlayer_DelApplication(uint32_t guild_id) {
    return Command([=] { return The<Guilds>().Withdraw(guild_id); });
}

core_api::Bool core_api::GamePlayer_GuildInvite(int64_t player_id) {
    return Request([=] { return The<Guilds>().Invite(player_id); }, AnswerInviting);
}

core_api::Bool core_api::GamePlayer_DelGuildInvite(int64_t player_id) {
    return Request([=] { return The<Guilds>().Uninvite(player_id); }, AnswerInviting);
}

int core_api::GamePlayer_GetGuildInviteInfoCount() {
    return std::ssize(OwnOrBlank().invitees);
}

const GuildInvitationInfo* core_api::GamePlayer_GetGuildInviteInfoByIndex(int index) {
    return LendPetition<GuildInvitationInfo>(ElementAt(OwnOrBlank().invitees, index));
}

const GuildInvitationInfo* core_api::GamePlayer_GetGuildInviteInfoById(int64_t player_id) {
    return LendPetition<GuildInvitationInfo>(FindBy(OwnOrBlank().invitees, &Petition::player, player_id));
}

int core_api::GamePlayer_GetInvitationGuildCount() {
    return std::ssize(Invitations());
}

const GuildInfo* core_api::GamePlayer_GetInvitationGuildInfoByIndex(int index) {
    return LendGuildAt(Invitations(), index);
}

const GuildInfo* core_api::GamePlayer_GetInvitationGuildInfo(int guild_id) {
    return LendGuildAmong(Invitations(), guild_id);
}

core_api::Bool core_api::GamePlayer_AceptInvitation(uint32_t guild_id, Bool is_accept,
                                                    OnRespNotifyCallBack_Int3 callback) {
    // The callback gets the player's choice first, then the guild, and the result last.
    return Request([=] { return The<Guilds>().AnswerInvitation(guild_id, is_accept); },
                   [=](Result result) { Call(callback, is_accept, guild_id, result); });
}

core_api::Bool core_api::GamePlayer_SearchUserInfo(const char* name, OnRespNotifyCallBack_Int callback) {
    return SearchPlayers(callback, [part = CopyIn(name)](const Base& base) { return Mentions(base.name, part); });
}

// The players proposed for an invitation: those without a guild who have not already asked to join the player's, whose
// request waits among the applications.
core_api::Bool core_api::GamePlayer_SearchMoreUserInfo(OnRespNotifyCallBack_Int callback) {
    return SearchPlayers(callback, [](const Base& base) {
        return base.guild == 0 && !FindBy(OwnOrBlank().applicants, &Petition::player, base.id);
    });
}

int core_api::GamePlayer_GetSearchUserInfoCount() {
    return std::ssize(The<Searches>().players);
}

const SearchUserInfo* core_api::GamePlayer_GetSearch_UserInfoByIndex(int index) {
    // An index outside the list gives the blank id, and a player may have gone since the search;
    // both leave the optional empty and the answer null.
    const std::optional<Base> base = The<Neighbours>().Find(ElementOrBlank(The<Searches>().players, index));
    if (!base) return nullptr;
    SearchUserInfo info;
    info.UserId = base->id;
    info.Name = base->name;
    info.GuildId = static_cast<int>(base->guild);
    info.LordID = base->portrait;
    info.CombatPoint = base->power;
    info.KillCounter = base->kills;
    // Tells whether the player's own guild has invited this one; invitations from other guilds do
    // not count.
    info.bInvited = FindBy(OwnOrBlank().invitees, &Petition::player, base->id) != nullptr;
    return Lend(info);
}

const SearchUserInfo* core_api::GamePlayer_GetSearchUserInfoByIndex(int index) {
    return GamePlayer_GetSearch_UserInfoByIndex(index);
}
