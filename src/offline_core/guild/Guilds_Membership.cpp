/*
 * Moves players into and out of guilds through founding, applications, invitations, quitting,
 * expulsion and disbanding. Joining ends in Admit and going ends in Remove; these two keep a
 * guild's member list in step with the guild that Neighbours records for the player, and then post
 * the news. Petitions wait in a guild's applicants or invitees until they are answered, withdrawn,
 * or cleared because the player joined somewhere. Requests that can be refused do their checks
 * before they change anything, so a refusal leaves guilds and petitions as they were.
 */
#include "offline_core/chat/Chat.h"
#include "offline_core/frame/Core.h"
#include "offline_core/guild/Guilds.h"
#include "offline_core/mail/Mailbox.h"
#include "offline_core/player/Player.h"
#include "offline_core/tables/Constants.h"

namespace offline {

namespace {

/// The seconds between the order to disband a guild and its end, which the leader's count-down shows.
constexpr int kDisbandCountdown = 621;

/// A player with no guild invites nobody: its list is empty.
void ListInvitees(const Guild* guild) {
    std::vector<PlayerId> ids;
    if (guild) {
        for (const Petition& invitee : guild->invitees) ids.push_back(invitee.player);
    }
    // The ids are captured by value, so that the pointer handed over is still good when the posted
    // call runs after this function has returned.
    Post([ids] { guildNews.invitees.CallNow(static_cast<int>(ids.size()), ids.data()); });
}

/// Both return whether the player was on the list.
bool DropApplicant(Guild& guild, PlayerId player) {
    // Admit tries this on each guild in turn, so a player who was not on the list must cause no
    // news.
    if (!EraseBy(guild.applicants, &Petition::player, player)) return false;
    if (IsSelf(player))
        guildNews.applicationGone.Post(guild.id);
    else if (guild.id == OwnGuild())
        guildNews.applicantGone.Post(player);
    return true;
}

bool DropInvitee(Guild& guild, PlayerId player) {
    if (!EraseBy(guild.invitees, &Petition::player, player)) return false;
    // WaitingAt runs after the erasure, so the list that is posted no longer names this guild.
    if (IsSelf(player))
        guildNews.invitations.PostList(The<Guilds>().WaitingAt(&Guild::invitees));
    else if (guild.id == OwnGuild())
        guildNews.inviteeGone.Post(player);
    return true;
}

}  // namespace

// The member pointer picks the list to search, applicants or invitees, so one loop serves both the
// player's applications and its invitations.
std::vector<int> Guilds::WaitingAt(std::vector<Petition> Guild::* list) const {
    std::vector<int> ids;
    for (const Guild& guild : All()) {
        if (FindBy(guild.*list, &Petition::player, The<Player>().Id())) ids.push_back(static_cast<int>(guild.id));
    }
    return ids;
}

// The player's id is taken by value because callers pass it straight out of a petition, and the
// loop below erases that petition. The caller must have checked that the player has no guild and
// that this one has room.
void Guilds::Admit(Guild& guild, PlayerId player, int job) {
    // All petitions of the newcomer go, in other guilds too, so that no guild can later accept
    // somebody who already belongs to one.
    for (Guild& any : m_State.guilds) {
        DropApplicant(any, player);
        DropInvitee(any, player);
    }
    guild.members.push_back({player, job});
    // This comes before the comparison with OwnGuild, so that the player's own joining already
    // counts as a change in its guild.
    The<Neighbours>().SetGuild(player, guild.id);
    if (guild.id == OwnGuild()) {
        guildNews.guildChanged.Post(guild.id, job == eGuildJob::R5 ? 1 : 0);
        guildNews.memberChanged.Post(player, 1);
    }
    if (IsSelf(player)) guildNews.bookmarksListed.Post(kSuccess);
    if (IsSelf(player) && !Core::Instance().IsConnected()) m_WelcomeOwed = true;
    Log(guild.id, job == eGuildJob::R5 ? LogEntry::Founded : LogEntry::Joined, NameOf(player));
    The<Chat>().SayWorded({ChatChannel::kGuild, guild.id}, Chat::kHerald, "Welcome aboard, {0}!", {NameOf(player)});
}

// The player must be in a guild, since the one found is used unchecked; Quit and Expel make sure
// of that first. The guild itself stays, even when its last member goes.
void Guilds::Remove(PlayerId player, LogEntry why) {
    Guild& guild = *Find(The<Neighbours>().GuildOf(player));
    // Asked before SetGuild clears the membership, because afterwards the player's own going would
    // no longer look like one from its guild.
    if (guild.id == OwnGuild()) {
        Post([player, name = NameOf(player)] { guildNews.memberLeft.CallNow(player, name.c_str()); });
    }
    EraseBy(guild.members, &Member::id, player);
    The<Neighbours>().SetGuild(player, 0);
    Log(guild.id, why, NameOf(player));
    if (IsSelf(player) && why == LogEntry::Expelled) {
        SendGuildNotice(core_api::EMailID::GUILD_KICKED, {BannerName(guild.id)});
    }
    if (IsSelf(player)) guildNews.bookmarksListed.Post(kSuccess);
    // Listeners run last, when the leaver is already a stranger to the guild. Help relies on this:
    // its check for requests that are over asks whether the asker is still a fellow.
    for (const auto& listener : m_LeaveListeners) listener(player);
}

Result Guilds::Found(Banner banner, Guild settings) {
    if (Own()) return kAlreadyInGuild;
    if (const Result fit = CheckBanner(banner); fit != kSuccess) return fit;
    // The charge is the last check, so nobody pays for a founding that is then refused.
    if (!The<Wallet>().Charge({{kCredits, WholeConstant(kFoundingPrice)}}, Cause::kPrice)) return kNotEnoughResources;
    // Banner and guild share one new id. Counting up before use keeps ids off 0, which stands for
    // having no guild.
    banner.guild = settings.id = ++m_State.lastId;
    The<Neighbours>().SetBanner(std::move(banner));
    // Adding to the list may move all guilds in memory, so pointers to a guild taken before this
    // line no longer hold. Admit gets the reference to the stored guild, not to the settings that
    // were moved from.
    Admit(m_State.guilds.emplace_back(std::move(settings)), The<Player>().Id(), eGuildJob::R5);
    return kSuccess;
}

Result Guilds::Apply(PlayerId player, GuildId id, std::string note) {
    Guild* guild = Find(id);
    if (The<Neighbours>().GuildOf(player) != 0) return kAlreadyInGuild;
    if (!guild) return kNoSuchGuild;
    if (guild->IsFull()) return kGuildIsFull;
    // A guild that needs no application takes the player at once, at the lowest job, and no
    // petition is stored.
    if (!guild->needsApplication) {
        Admit(*guild, player, eGuildJob::R1);
        return kSuccess;
    }
    // One petition for each player and guild is enough, and the lookups and erasures here count on
    // it.
    if (FindBy(guild->applicants, &Petition::player, player)) return kAlreadyAsked;
    guild->applicants.push_back({player, std::move(note), Now()});
    if (IsSelf(player)) guildNews.applications.PostList(WaitingAt(&Guild::applicants));
    if (id == OwnGuild()) guildNews.applicantCame.Post(player);
    return kSuccess;
}

Result Guilds::Withdraw(GuildId id) {
    // An unknown guild and a missing application give the same answer; the first test also keeps
    // the null pointer from being used.
    return Find(id) && DropApplicant(*Find(id), The<Player>().Id()) ? kSuccess : kRequestGone;
}

Result Guilds::AnswerApplicant(PlayerId player, bool accept, int rank) {
    if (const Result may = Permit(Authority::Admit); may != kSuccess) return may;
    // Room matters only for accepting, so a full guild can still turn applicants down.
    if (accept && Own()->IsFull()) return kGuildIsFull;
    // A newcomer takes one of the ranks below the officers'; another is refused, and the applicant still waits.
    if (accept && (rank < 1 || rank >= Member::kOfficerRank)) return kInvalid;
    // An applicant who has meanwhile joined another guild is no longer on the list, because Admit
    // cleared it, and so cannot be taken in twice.
    if (!DropApplicant(*Own(), player)) return kRequestGone;
    if (accept) Admit(*Own(), player, JobOfRank(rank));
    return kSuccess;
}

Result Guilds::Invite(PlayerId player) {
    if (const Result may = Permit(Authority::Invite); may != kSuccess) return may;
    if (!The<Neighbours>().Find(player)) return kInvalid;
    if (The<Neighbours>().GuildOf(player) != 0) return kPlayerHasGuild;
    if (Own()->IsFull()) return kGuildIsFull;
    if (FindBy(Own()->invitees, &Petition::player, player)) return kAlreadyAsked;
    Own()->invitees.push_back({.player = player, .sent = Now()});
    ListInvitees(Own());
    return kSuccess;
}

Result Guilds::Uninvite(PlayerId player) {
    if (const Result may = Permit(Authority::Invite); may != kSuccess) return may;
    return DropInvitee(*Own(), player) ? kSuccess : kRequestGone;
}

void Guilds::TellInvitees() {
    ListInvitees(Own());
}

void Guilds::InvitePlayer(Guild& guild) {
    // A second invitation changes nothing, and the first keeps its time.
    if (FindBy(guild.invitees, &Petition::player, The<Player>().Id())) return;
    guild.invitees.push_back({.player = The<Player>().Id(), .sent = Now()});
    guildNews.invitations.PostList(WaitingAt(&Guild::invitees));
}

Result Guilds::AnswerInvitation(GuildId id, bool accept) {
    Guild* guild = Find(id);
    if (!guild) return GameResult::GUILD_DISMISSED;
    // Having a guild or finding this one full stops only an acceptance. The invitation then stays,
    // so the player can still decline it, or accept it later.
    if (accept && Own()) return kAlreadyInGuild;
    if (accept && guild->IsFull()) return kGuildIsFull;
    if (!DropInvitee(*guild, The<Player>().Id())) return GameResult::GUILD_INVITE_CANCELLED;
    if (accept) Admit(*guild, The<Player>().Id(), eGuildJob::R1);
    return kSuccess;
}

Result Guilds::Quit() {
    if (!Own()) return kNotInGuild;
    if (IsSelf(Own()->Leader())) return kLeaderMustStay;
    Remove(The<Player>().Id(), LogEntry::Left);
    return kSuccess;
}

Result Guilds::Expel(PlayerId player) {
    if (const Result may = Permit(Authority::Expel); may != kSuccess) return may;
    if (!FindFellow(player)) return kNotAMember;
    // Only a strictly lower rank can be expelled: rank 4 may send off a 3, but neither another 4
    // nor itself.
    if (FindFellow(player)->Rank() >= FindMember(The<Player>().Id())->Rank()) return kNoAuthority;
    Remove(player, LogEntry::Expelled);
    return kSuccess;
}

// A value of 0 in ends means that no disbanding is under way. Asking again while one runs also
// succeeds, and a negative length counts as none.
Result Guilds::Dismiss() {
    if (const Result may = Permit(Authority::Dismiss); may != kSuccess) return may;
    // The count-down that the leader is shown to think again runs here, in the world, so that the guild goes when it
    // ends whether or not the game is still open, and the leader may call it off until then. Asked again meanwhile, it
    // keeps its end.
    if (Own()->ends == 0) Own()->ends = Now() + std::max(WholeConstant(kDisbandCountdown), 0);
    return kSuccess;
}

Result Guilds::CancelDismissal() {
    if (const Result may = Permit(Authority::Dismiss); may != kSuccess) return may;
    // The exchange clears the end and tells in the same step whether there was one, so a second
    // cancelling fails.
    return std::exchange(Own()->ends, 0) != 0 ? kSuccess : kFail;
}

// The guild must exist, as it is looked up without a check.
void Guilds::Dissolve(GuildId id) {
    // The player goes first, and so is spared the news of everybody else's going.
    if (id == OwnGuild()) {
        // The leader hears that the disbanding has come due, even after a restart during its count-down, so that the
        // player's going reads as the guild's end.
        guildNews.dismissalSet.Post(static_cast<std::uint32_t>(Find(id)->ends));
        SendGuildNotice(core_api::EMailID::GUILD_DISMISS, {BannerName(id)});
        Remove(The<Player>().Id(), LogEntry::Left);
    }
    while (!Find(id)->members.empty()) Remove(Find(id)->members.back().id, LogEntry::Left);
    // The record goes only once it is empty, because Remove looks up the guild of each member it
    // takes out.
    EraseBy(m_State.guilds, &Guild::id, id);
    The<Neighbours>().RemoveBanner(id);
}

void Guilds::AnswerForNeighbours(Guild& guild) {
    // A petition sent at 1000 with 60 of thinking is ripe from 1060 on.
    const auto isRipe = [](const Petition& petition) { return petition.sent + petition.thinking <= Now(); };
    const Petition* application = FindBy(guild.applicants, &Petition::player, The<Player>().Id());
    if (application && isRipe(*application) && !guild.IsFull()) Admit(guild, application->player, eGuildJob::R1);

    // Searched only now, since admitting the player above changes the lists. At most one invitee
    // joins in a call, and an invitation to the player is left for the player to answer.
    const Petition* invitation = FindBy(guild.invitees, isRipe, true);
    if (invitation && !IsSelf(invitation->player) && !guild.IsFull()) Admit(guild, invitation->player, eGuildJob::R1);
}

}  // namespace offline
