/*
 * Keeps the guilds' members, ranks, settings and bookmarks, and applies the player's requests to
 * the player's own guild. A request checks authority and its other conditions first, then changes
 * the saved state, and then posts news to the client. Changes of job made here end in `Appoint`,
 * which checks nothing itself but keeps posts with a single holder single. Who belongs to which
 * guild is asked of `Neighbours`, so its records and the member lists must agree. `StartNewPlayer`
 * builds the first state, `Greet` repeats what a newly connected client needs, and `Tick` moves
 * petitions and dismissals on.
 */
#include "offline_core/guild/Guilds.h"

#include <fmt/format.h>
#include <utility>

#include "offline_core/chat/Chat.h"
#include "offline_core/frame/Wording.h"
#include "offline_core/galaxy/map/Charts.h"
#include "offline_core/mail/Mailbox.h"
#include "offline_core/player/Player.h"
#include "offline_core/tables/Constants.h"
#include "platform/base/Names.h"
#include "platform/base/Utf8.h"

namespace offline {

OFFLINE_DOMAIN(Guilds, Stage::Progress);

namespace {

// The id of a constant that `WholeConstant` looks up, not the number of officers itself.
constexpr int kMostOfficers = 642;
constexpr int kPostCoolDown = kHour;
constexpr int kBookmarkTypes = 3;
constexpr int kBookmarksPerType = 5;
constexpr Stock kStartingStock{200'000, 200'000, 80'000, 20'000, 20'000};

bool IsConsultant(int job) {
    // Relies on the four consultant jobs having consecutive values; the same order gives the index
    // into `postsGiven`.
    return job >= eGuildJob::Consultant_0 && job <= eGuildJob::Consultant_3;
}

bool Grants(const GuildAuthorityData& row, const Member& member) {
    const int byRank[] = {row.m_Authority1, row.m_Authority2, row.m_Authority3, row.m_Authority4, row.m_Authority5};
    // Consultants are tested first because `Rank()` gives them 4, which would pick the officers'
    // column. For the others, rank 3 reads index 2, which is `m_Authority3`.
    return (IsConsultant(member.job) ? row.m_AuthoritySP : byRank[member.Rank() - 1]) > 0;
}

/// The signs that a guild's name and tag may hold besides letters and digits. Brackets and commas are not among them:
/// they would be read as markup, or as the fields of a log line.
constexpr std::u32string_view kGuildSigns = U"_~:;<=>@#&/";
/// What the records that carry them hold, in bytes.
constexpr std::size_t kMostNameBytes = 20, kMostTagBytes = 4;

bool IsFitName(const std::string& text, int shortest, std::size_t mostBytes, bool spaces) {
    // The lower limit counts characters and the upper one bytes. With a limit of 20 bytes, six
    // characters of three bytes each fit (18), and seven do not (21).
    return engine::names::IsWellFormed(text, spaces, kGuildSigns) && engine::utf8::Length(text) >= shortest &&
           text.size() <= mostBytes;
}

/// The strongest leads, the next three are officers, and the others rank by their level.
std::vector<Member> StartingMembers(GuildId guild) {
    std::vector<Base> bases;
    for (const Base& base : The<Neighbours>().All()) {
        if (base.guild == guild && !IsSelf(base.id)) bases.push_back(base);
    }
    // A stable sort keeps neighbours of equal level in the order of `All()`, so the choice of
    // leader among them does not vary.
    std::ranges::stable_sort(bases, std::greater{}, &Base::level);
    std::vector<Member> members;
    for (const Base& base : bases) {
        // The size before insertion is the place in the order: 0 to 3 get the officers' rank, and
        // `R5` then replaces it for place 0. After that, level 3 gives rank 1, level 4 gives rank
        // 2, and level 8 or more gives rank 3.
        const int rank = members.size() <= 3 ? Member::kOfficerRank : std::min(1 + base.level / 4, 3);
        members.push_back({base.id, members.empty() ? eGuildJob::R5 : JobOfRank(rank), base.level * 140});
    }
    if (guild == OwnGuild()) members.push_back({The<Player>().Id(), eGuildJob::R4});
    return members;
}

/// The player's own guild starts with every kind of member that its windows show: five of rank 4, a consultant, each
/// lower rank, one who cannot take in help, a player who has applied and one whom it has invited.
void SeedOwnGuild(Guild& guild) {
    constexpr std::size_t kOfficers = 5;
    std::vector<Member>& members = guild.members;
    // Index 0 is the leader and is left alone.
    for (std::size_t i = 1; i < members.size() && i <= kOfficers; ++i) {
        if (!IsSelf(members[i].id)) members[i].job = eGuildJob::R4;
    }
    if (members.size() > 1) members[1].job = eGuildJob::Consultant_1;
    for (int rank = 1; rank < Member::kOfficerRank; ++rank) {
        if (std::ranges::count(members, JobOfRank(rank), &Member::job) > 0) continue;
        for (std::size_t i = kOfficers + 1; i < members.size(); ++i) {
            const int was = members[i].Rank();
            // A member is moved only if another shares their rank; otherwise filling one gap would
            // open a new one.
            if (IsSelf(members[i].id) || std::ranges::count(members, was, &Member::Rank) < 2) continue;
            members[i].job = JobOfRank(rank);
            break;
        }
    }
    if (members.size() > kOfficers + 1) members[kOfficers + 1].status = 1;
    std::vector<Petition>* next = &guild.applicants;
    for (const Base& base : The<Neighbours>().All()) {
        if (base.guild != 0 || IsSelf(base.id) || !next) continue;
        // The one invited takes days to answer, so that the guild's list of invitations shows them meanwhile.
        const bool invited = next == &guild.invitees;
        next->push_back({base.id, invited ? "" : Worded("Our fleet is ready."), Now(),
                         invited ? 3 * kDay : Petition::kThinkingTime});
        // The first guildless neighbour becomes the applicant and the second the invitee; after
        // that `next` is null and the rest are skipped.
        next = next == &guild.applicants ? &guild.invitees : nullptr;
    }
}

/// The player hears of their own new rank by mail.
void TellOfNewJob(const Guild& guild, int job) {
    if (job == eGuildJob::R5) return SendGuildNotice(core_api::EMailID::GUILD_BECOME_LEADER, {BannerName(guild.id)});
    SendGuildNotice(core_api::EMailID::GUILD_MEMBER_LEVEL, {std::to_string(job)});
}

}  // namespace

std::string BannerName(GuildId guild) {
    const Banner* banner = The<Neighbours>().FindBanner(guild);
    return banner ? banner->name : std::string();
}

std::string NameOf(PlayerId player) {
    // An unknown player falls back to a default `Base`, whose name is empty.
    return The<Neighbours>().Find(player).value_or(Base{}).name;
}

bool IsFellow(PlayerId player) {
    // Without the test for 0, two players with no guild would count as fellows.
    return OwnGuild() != 0 && The<Neighbours>().GuildOf(player) == OwnGuild();
}

std::int64_t PowerOf(const Guild& guild) {
    std::int64_t power = 0;
    // Each member must be known to `Neighbours`, because `value()` has no fallback for one who is
    // not.
    for (const Member& member : guild.members) power += The<Neighbours>().Find(member.id).value().power;
    return power;
}

// The result points into the guild's member vector, so it must not be kept across an admission or
// a removal. It is null for a player without a guild.
Member* Guilds::FindMember(PlayerId player) {
    Guild* guild = Find(The<Neighbours>().GuildOf(player));
    return guild ? FindBy(guild->members, &Member::id, player) : nullptr;
}

Member* Guilds::FindFellow(PlayerId player) {
    return IsFellow(player) ? FindMember(player) : nullptr;
}

Result Guilds::Permit(Authority authority) {
    const Member* self = FindMember(The<Player>().Id());
    if (!self) return kNotInGuild;
    return Grants(authorityTable.Get(static_cast<int>(authority)), *self) ? kSuccess : kNoAuthority;
}

void Guilds::Log(GuildId guild, LogEntry entry, std::string_view subject) {
    // Founding a guild named "Ab" gives the line "1,0,4162".
    std::string line = std::to_string(static_cast<int>(entry)) + ",0,";
    for (const unsigned char byte : subject) line += fmt::format("{:02X}", byte);
    The<Chat>().Say({ChatChannel::kLeagueLog, guild}, Chat::kHerald, line);
}

Result Guilds::SetJob(PlayerId player, int job) {
    const bool post = IsConsultant(job);
    // `R5` is refused here because leadership passes through `HandOver`, which also sees to the
    // log.
    if (!post && (job < eGuildJob::R1 || job > eGuildJob::R4)) return kInvalid;
    if (const Result may = Permit(post ? Authority::NameConsultant : Authority::Rank); may != kSuccess) return may;
    const Member* member = FindFellow(player);
    if (!member) return kNotAMember;
    // A temporary member turns the job into a rank, so that consultants count as 4 here too.
    const int rank = Member{player, job}.Rank();
    // Both the present and the new rank must lie below the player's own. An officer may raise a
    // member from 2 to 3, but not to 4, nor touch another officer.
    if (std::max(member->Rank(), rank) >= FindMember(The<Player>().Id())->Rank()) return kNoAuthority;
    // The chiefs of the lower groups are officers, but not of the officers' group, which they do not fill.
    const bool newOfficer = rank == Member::kOfficerRank && member->ArmyGroup() != rank;
    if (newOfficer && std::ranges::count(Own()->members, rank, &Member::ArmyGroup) >= WholeConstant(kMostOfficers)) {
        return kRankIsFull;
    }
    if (PostCoolDown(job) > 0) return kPostOnCoolDown;
    // Stamped only once all checks have passed, so that a refused request does not start the
    // cool-down.
    if (post) Own()->postsGiven[job - eGuildJob::Consultant_0] = Now();
    Appoint(*Own(), player, job);
    return kSuccess;
}

Result Guilds::AssignChief(PlayerId player) {
    const Member* member = FindFellow(player);
    if (!member) return kNotAMember;
    // Taken before any appointment, since `member` points to the live entry and its rank will be 4
    // afterwards.
    const int group = member->Rank();
    if (group >= Member::kOfficerRank) return kInvalid;
    if (const Result may = Permit(Authority::Rank); may != kSuccess) return may;
    if (Member::kOfficerRank >= FindMember(The<Player>().Id())->Rank()) return kNoAuthority;
    // The loop walks a copy while `Appoint` changes the real entries. The former chief goes back
    // first, so the group never has two chiefs.
    for (const Member& other : std::vector(Own()->members)) {
        if (other.chiefOf == group) Appoint(*Own(), other.id, JobOfRank(group));
    }
    Appoint(*Own(), player, eGuildJob::R4, group);
    return kSuccess;
}

Result Guilds::HandOver(PlayerId player) {
    if (!Own()) return kNotInGuild;
    if (!IsSelf(Own()->Leader())) return kNoAuthority;
    // Handing over to oneself is refused, as there would be no successor.
    if (!FindFellow(player) || IsSelf(player)) return kNotAMember;
    Appoint(*Own(), player, eGuildJob::R5);
    Log(OwnGuild(), LogEntry::NewLeader, NameOf(player));
    return kSuccess;
}

Result Guilds::ReplaceOfficer(PlayerId officer, PlayerId successor) {
    const Member* from = FindFellow(officer);
    const Member* to = FindFellow(successor);
    if (!from || !to) return kNotAMember;
    if (!IsSelf(officer) && !IsSelf(Own()->Leader())) return kNoAuthority;
    if (from->job != eGuildJob::R4 || to->Rank() >= Member::kOfficerRank) return kInvalid;
    // `Appoint` clears this through the same pointer, so it is saved first. If the officer heads
    // group 2 and the successor is `R1`, the officer ends as `R1` heading nothing, and the
    // successor as `R4` heading group 2.
    const int heads = from->chiefOf;
    Appoint(*Own(), officer, to->job);
    Appoint(*Own(), successor, eGuildJob::R4, heads);
    return kSuccess;
}

int Guilds::PostCoolDown(int job) {
    if (!Own() || !IsConsultant(job)) return 0;
    // A post given ten minutes ago has fifty minutes left; one never given, or given over an hour
    // ago, yields 0.
    return std::max<Time>(Own()->postsGiven[job - eGuildJob::Consultant_0] + kPostCoolDown - Now(), 0);
}

void Guilds::Appoint(Guild& guild, PlayerId player, int job, int chiefOf) {
    const bool heldAlone = job == eGuildJob::R5 || IsConsultant(job);
    // The one who held the post steps down to the officers, or, when a former leader finds their group full, to the
    // place the new leader leaves.
    Member stepDown{0, eGuildJob::R4};
    const Member* successor = FindBy(guild.members, &Member::id, player);
    // A successor from the officers' group frees a place there by leaving, so only one from
    // another group can find it full.
    if (job == eGuildJob::R5 && successor && successor->ArmyGroup() != Member::kOfficerRank &&
        std::ranges::count(guild.members, Member::kOfficerRank, &Member::ArmyGroup) >= WholeConstant(kMostOfficers)) {
        // Copied before the loop overwrites the successor's entry. If a chief of group 2 takes
        // over while the officers are full, the former leader becomes the chief of group 2.
        stepDown = *successor;
    }
    for (Member& member : guild.members) {
        // Touches only the appointed player and, for a job held alone, its present holder.
        if (member.id != player && !(heldAlone && member.job == job)) continue;
        member.chiefOf = member.id == player ? chiefOf : stepDown.chiefOf;
        // The old job is kept so that the player gets no mail when only the group they head has
        // changed.
        const int was = std::exchange(member.job, member.id == player ? job : stepDown.job);
        if (guild.id == OwnGuild()) guildNews.memberChanged.Post(member.id, 0);
        if (IsSelf(member.id) && member.job != was) TellOfNewJob(guild, member.job);
    }
    // Waits until the loop is done, when the guild has exactly one leader again.
    if (job == eGuildJob::R5 && guild.id == OwnGuild()) guildNews.guildChanged.Post(guild.id, 0);
}

Result Guilds::CheckBanner(const Banner& banner) const {
    if (!IsFitName(banner.name, 3, kMostNameBytes, true)) return kBadGuildName;
    if (!IsFitName(banner.tag, 1, kMostTagBytes, false)) return kBadGuildTag;
    if (!std::ranges::all_of(banner.badge, [](int part) { return badgeTable.At(part); })) return kInvalid;
    for (const Banner& other : The<Neighbours>().Banners()) {
        // The guild's own banner is skipped, or changing just the tag would clash with its own
        // unchanged name.
        if (other.guild == banner.guild) continue;
        if (engine::names::ReadAlike(other.name, banner.name)) return kGuildNameTaken;
        if (engine::names::ReadAlike(other.tag, banner.tag)) return kGuildTagTaken;
    }
    return kSuccess;
}

Result Guilds::ChangeBanner(int price, const std::function<void(Banner&)>& change) {
    if (const Result may = Permit(Authority::Settings); may != kSuccess) return may;
    // `Permit` has established that the player is in a guild. The change is made on a copy, so a
    // refused name or a failed payment leaves the banner as it was.
    Banner banner = *The<Neighbours>().FindBanner(OwnGuild());
    change(banner);
    if (const Result fit = CheckBanner(banner); fit != kSuccess) return fit;
    // Charged after the check, so that an unfit banner costs nothing.
    if (!The<Wallet>().Charge({{kCredits, WholeConstant(price)}}, Cause::kPrice)) return kNotEnoughResources;
    The<Neighbours>().SetBanner(std::move(banner));
    guildNews.guildChanged.Post(OwnGuild(), 0);
    return kSuccess;
}

Result Guilds::ChangeSettings(const std::function<void(Guild&)>& change) {
    if (const Result may = Permit(Authority::Settings); may != kSuccess) return may;
    // The callback edits the live guild and cannot refuse, so its values must be checked
    // beforehand.
    change(*Own());
    guildNews.guildChanged.Post(OwnGuild(), 0);
    return kSuccess;
}

Result Guilds::SetDeclaration(bool inner, std::string text) {
    const Member* self = FindMember(The<Player>().Id());
    if (!self) return kNotInGuild;
    // Goes by rank and not by the authority table, so a chief of a lower group may write too.
    if (self->Rank() < Member::kOfficerRank) return kNoAuthority;
    (inner ? Own()->innerDeclaration : Own()->outerDeclaration) = std::move(text);
    guildNews.guildChanged.Post(OwnGuild(), 0);
    return kSuccess;
}

Result Guilds::AddBookmark(const BookMarkInfo& mark) {
    if (const Result may = Permit(Authority::Mark); may != kSuccess) return may;
    const Cell cell{mark.map_id, mark.map_x, mark.map_y};
    if (mark.type >= kBookmarkTypes) return kInvalid;
    if (!The<Charts>().Contains(cell)) return kBadPosition;
    // Works on a copy, so that refusing a sixth mark of a type does not lose the old mark on the
    // same cell.
    std::vector<BookMarkInfo> marks = Own()->bookmarks;
    // Dropped before the count, so that a mark can be replaced when its type is full.
    std::erase_if(marks, [&](const BookMarkInfo& old) { return Cell{old.map_id, old.map_x, old.map_y} == cell; });
    if (std::ranges::count(marks, mark.type, &BookMarkInfo::type) >= kBookmarksPerType) return kTooManyBookmarks;
    // Takes the lowest free id: with 1, 2 and 4 in use, the new mark gets 3.
    int id = 1;
    while (FindBy(marks, &BookMarkInfo::id, id)) ++id;
    marks.emplace_back(mark).id = id;
    Own()->bookmarks = std::move(marks);
    guildNews.bookmarkChanged.Post(mark.type, cell.map, cell.x, cell.y);
    guildNews.bookmarksListed.Post(kSuccess);
    return kSuccess;
}

Result Guilds::RemoveBookmark(Cell cell) {
    if (const Result may = Permit(Authority::Mark); may != kSuccess) return may;
    const auto cellOf = [](const BookMarkInfo& mark) { return Cell{mark.map_id, mark.map_x, mark.map_y}; };
    const auto found = std::ranges::find(Own()->bookmarks, cell, cellOf);
    if (found == Own()->bookmarks.end()) return kInvalid;
    guildNews.bookmarkChanged.Post(found->type, cell.map, cell.x, cell.y);
    guildNews.bookmarksListed.Post(kSuccess);
    // Erasing invalidates `found`, whose type the news above still needs.
    Own()->bookmarks.erase(found);
    return kSuccess;
}

Result Guilds::ClearBookmarks() {
    // The client also asks for this on leaving a guild, when there is nothing left to clear.
    if (const Result may = Permit(Authority::Mark); may == kNoAuthority) return may;
    // Null when `Permit` answered `kNotInGuild`, which is let through above.
    if (Own()) Own()->bookmarks.clear();
    guildNews.bookmarksListed.Post(kSuccess);
    return kSuccess;
}

void Guilds::Connect() {
    The<Neighbours>().OnMoved([](PlayerId player) {
        if (IsFellow(player)) guildNews.memberMoved.Post(player);
    });
}

void Guilds::StartNewPlayer() {
    for (const Banner& banner : The<Neighbours>().Banners()) {
        Guild& guild = m_State.guilds.emplace_back();
        // `lastId` ends as the id of the last banner in the list.
        guild.id = m_State.lastId = banner.guild;
        // Settings vary by id: guild 6 gets language 0 and asks for applications, guild 4 gets
        // language 1 and asks for them, and guild 5 gets language 1 and does not.
        guild.language = banner.guild % 3 == 0 ? 0 : 1;
        guild.needsApplication = banner.guild % 2 == 0;
        guild.innerDeclaration =
            Worded("Help each other, donate every day, and keep your shield up while you are away.");
        guild.outerDeclaration =
            Worded("{0} welcomes active commanders. We gather together and we fight together.", banner.name);
        guild.members = StartingMembers(banner.guild);
        if (guild.id == OwnGuild()) SeedOwnGuild(guild);
        guild.depository = kStartingStock;
        // Needs the members in place, since `Leader()` searches them.
        Log(guild.id, LogEntry::Founded, NameOf(guild.Leader()));
        if (guild.id != OwnGuild()) continue;
        // The player's guild has a history: each of its members joined it.
        for (const Member& member : guild.members) {
            if (member.job != eGuildJob::R5 && !IsSelf(member.id)) Log(guild.id, LogEntry::Joined, NameOf(member.id));
        }
    }
    // Written after the loop, so that the player's joining comes last in the guild's log.
    Log(OwnGuild(), LogEntry::Joined, NameOf(The<Player>().Id()));
}

void Guilds::Greet() {
    guildNews.storeOpened.Post(1, 0);
    // The debt is cleared even if the player has no guild by now, so a later connection does not
    // bring a stale welcome.
    const bool welcome = std::exchange(m_WelcomeOwed, false);
    if (!Own()) return;
    guildNews.guildChanged.Post(OwnGuild(), 0);
    guildNews.bookmarksListed.Post(kSuccess);
    // A disbanding ordered before the game closed still counts down, and the leader's window shows what is left of it.
    if (Own()->ends > Now()) guildNews.dismissalSet.Post(static_cast<std::uint32_t>(Own()->ends));
    if (welcome) guildNews.memberChanged.Post(The<Player>().Id(), 1);
}

void Guilds::Reset() {
    SavedDomain::Reset();
    // This flag lies outside the saved state, so it is cleared separately.
    m_WelcomeOwed = false;
}

void Guilds::Tick() {
    for (Guild& guild : m_State.guilds) AnswerForNeighbours(guild);
    // The test for 0 matters: 0 means no dismissal, yet it is earlier than now and would end every
    // guild.
    const auto isOver = [](const Guild& guild) { return guild.ends != 0 && guild.ends <= Now(); };
    // Ends at most one guild per tick, outside the loop over the list; a second one that is due
    // waits for the next tick.
    if (const Guild* over = FindBy(m_State.guilds, isOver, true)) Dissolve(over->id);
}

}  // namespace offline
