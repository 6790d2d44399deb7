#pragma once

#include <functional>

#include "core_api/records/GuildRecords.h"
#include "offline_core/frame/Table.h"
#include "offline_core/galaxy/map/Neighbours.h"
#include "offline_core/guild/Guild.h"
#include "offline_core/guild/GuildNews.h"
#include "offline_core/guild/GuildResults.h"

namespace offline {

inline Table<GuildAuthorityData> authorityTable{"GuildAuthority"};
inline Table<BadgeData> badgeTable{"BadgeData"};
inline Table<LeagueLogData> leagueLogTable{"LeagueLogData"};

/// The rows of `GuildAuthority` that the rules ask for.
enum class Authority {
    Invite = 5,
    Admit,
    Rank,
    NameConsultant,
    Expel,
    Mark,
    Build,
    Repair,
    Garrison,
    Settings,
    Quit,
    Dismiss
};

/// The rows of `LeagueLogData`.
enum class LogEntry {
    Founded = 1,
    Joined,
    Left,
    Expelled,
    NewLeader,
    Researched,
    Built,
    BuildingLost,
    RallyOpened,
    /// Its value is the technology's id.
    TechnologyLevel = 101,
};

struct GuildsState {
    std::vector<Guild> guilds;
    GuildId lastId = 0;
    FIELDS(guilds, lastId);
};

/// All guilds, who is in them and who may do what. A request is the player's, and is about the player's guild.
class Guilds : public SavedDomain<GuildsState> {
public:
    const std::vector<Guild>& All() const { return m_State.guilds; }
    Guild* Find(GuildId id) { return FindBy(m_State.guilds, &Guild::id, id); }
    Guild* Own() { return Find(OwnGuild()); }
    /// In whichever guild.
    Member* FindMember(PlayerId player);
    /// In the player's guild.
    Member* FindFellow(PlayerId player);
    /// Success when the player is in a guild and holds the authority.
    Result Permit(Authority authority);
    /// A line of the guild's log: its kind, and its subject as hexadecimal bytes, so that no comma in a name can split
    /// the line.
    void Log(GuildId guild, LogEntry entry, std::string_view subject);
    /// Tells of each player who has just left a guild; called from a domain's `Connect`.
    void OnLeft(std::function<void(PlayerId)> listener) { m_LeaveListeners.push_back(std::move(listener)); }

    // Coming and going (Guilds_Membership.cpp).
    Result Found(Banner banner, Guild settings);
    Result Apply(PlayerId player, GuildId guild, std::string note);
    Result Withdraw(GuildId guild);
    Result AnswerApplicant(PlayerId player, bool accept, int rank);
    Result Invite(PlayerId player);
    Result Uninvite(PlayerId player);
    /// Tells the client whom the player's guild invites, as after an invitation sent or withdrawn: nobody when the
    /// player has no guild.
    void TellInvitees();
    /// Has another guild invite the player.
    void InvitePlayer(Guild& guild);
    Result AnswerInvitation(GuildId guild, bool accept);
    Result Quit();
    Result Expel(PlayerId player);
    Result Dismiss();
    Result CancelDismissal();
    /// The guilds in one of whose lists the player waits.
    std::vector<int> WaitingAt(std::vector<Petition> Guild::* list) const;
    /// These two ask nobody's leave.
    void Admit(Guild& guild, PlayerId player, int job);
    void Remove(PlayerId player, LogEntry why);

    // Ranks and settings.
    Result SetJob(PlayerId player, int job);
    Result HandOver(PlayerId player);
    /// Gives the officer's rank to the other member, and the other's to the officer.
    Result ReplaceOfficer(PlayerId officer, PlayerId successor);
    int PostCoolDown(int job);
    /// Makes a member of rank 1 to 3 an officer who heads that rank's group; its chief before goes back to the rank.
    Result AssignChief(PlayerId player);
    /// Gives a job unchecked, and with it the group that the player heads as its chief (0 for none); whoever held the
    /// job alone steps down.
    void Appoint(Guild& guild, PlayerId player, int job, int chiefOf = 0);
    /// Changes the banner for the credits that the constant `price` names.
    Result ChangeBanner(int price, const std::function<void(Banner&)>& change);
    Result ChangeSettings(const std::function<void(Guild&)>& change);
    /// The leader, the rank-4 members and the consultants write the guild's declarations.
    Result SetDeclaration(bool inner, std::string text);

    Result AddBookmark(const BookMarkInfo& mark);
    Result RemoveBookmark(Cell cell);
    Result ClearBookmarks();

    void Connect() override;
    void StartNewPlayer() override;
    void Greet() override;
    void Tick() override;
    void Reset() override;

private:
    Result CheckBanner(const Banner& banner) const;
    void AnswerForNeighbours(Guild& guild);
    void Dissolve(GuildId id);

    std::vector<std::function<void(PlayerId)>> m_LeaveListeners;
    /// A guild took the player while the game was away, as it played the absence through: the player is welcomed at
    /// the next connection, since news is not kept for a client that is not there.
    bool m_WelcomeOwed = false;
};

constexpr int kFoundingPrice = 629;
/// A new name, a new tag and a new emblem cost the same credits.
constexpr int kBannerPrice = 633;

/// Empty for an unknown player.
std::string NameOf(PlayerId player);
/// The name on a guild's banner; empty for one that has none.
std::string BannerName(GuildId guild);
/// Whether the player is in the guild of the one who is signed in.
bool IsFellow(PlayerId player);
std::int64_t PowerOf(const Guild& guild);
/// The job of a rank from 1 to 4.
constexpr int JobOfRank(int rank) {
    return eGuildJob::R1 + rank - 1;
}

}  // namespace offline
