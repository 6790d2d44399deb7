/*
 * Answers the game's calls about the player's guild. Queries build a fresh record from the state
 * of Guilds, Neighbours, Reactor and Territories, and lend it out. Changes are wrapped as work for
 * Guilds, and their result goes either to the caller's callback or to one of the notifications in
 * guildNews. Text and badges that come in by pointer are copied before the work is handed over, so
 * the work never reads the caller's memory.
 */
#include "core_api/Guild.h"
#include "offline_core/frame/TestEntry.h"
#include "offline_core/guild/Reactor.h"
#include "offline_core/guild/Territories.h"
#include "offline_core/guild/entries/Entries.h"
#include "offline_core/tables/Constants.h"
#include "offline_core/tables/SharedRows.h"

using namespace offline;

GuildInfo offline::RecordOf(const Guild& guild) {
    // Name, tag and badge live in the banner that Neighbours keeps, not in the guild. The result
    // is dereferenced unchecked, so a guild must have its banner before a record is made of it.
    const Banner& banner = *The<Neighbours>().FindBanner(guild.id);
    GuildInfo info;
    info.guild_id = guild.id;
    info.name = banner.name;
    info.short_name = banner.tag;
    std::ranges::copy(banner.badge, info.icon.begin());
    info.leaderPlayerId = guild.Leader();
    info.head_name = NameOf(guild.Leader());
    // A guild has no place of its own here; it counts as being on the map of its leader's base.
    info.map_id = The<Neighbours>().HomeOf(guild.Leader()).map;
    info.language = guild.language;
    info.memebers = guild.members.size();
    info.maxMemberLimit = Guild::kMostMembers;
    info.is_need_application = guild.needsApplication;
    info.combat_point = PowerOf(guild);
    // Every member must be known to Neighbours, as the lookup is dereferenced without a check.
    for (const Member& member : guild.members) info.kill_count += The<Neighbours>().Find(member.id)->kills;
    // Only the player's own guild shows its inner declaration. For any other guild the field keeps
    // its initial value, and GamePlayer_GetGuildDeclaration relies on this too.
    if (guild.id == OwnGuild()) info.inner_declaration = guild.innerDeclaration;
    info.outer_declaration = guild.outerDeclaration;
    // The level is not stored with the guild but worked out from its experience each time.
    info.gift_lv = Reactor::LevelAt(guild.reactorExperience).m_LV;
    info.reactorEnergy = guild.reactorEnergy;
    info.reactorEXP = guild.reactorExperience;
    info.satelliteCount = std::ssize(The<Territories>().Of(guild.id, ObjectType::LEAGUE_SATELLITE));
    return info;
}

GuildMemberInfo offline::RecordOf(const Member& member) {
    // Throws std::bad_optional_access when Neighbours does not know the member.
    const Base base = The<Neighbours>().Find(member.id).value();
    // Each neighbour is away for one hour in three.
    const bool away = !IsSelf(member.id) && (member.id + Now() / kHour) % 3 == 0;
    GuildMemberInfo info;
    info.player_id = member.id;
    info.lv = info.HomeLV = base.level;
    info.job = member.job;
    info.army_group = member.ArmyGroup();
    // An absent member left at the start of the current hour. In hour 100, member 5 is away, since
    // 105 % 3 is 0, and the time is 100 * kHour; in hours 101 and 102 the remainders are 1 and 2,
    // so the time is 0. The player is never away.
    info.logout_time = away ? Now() / kHour * kHour : 0;
    info.name = base.name;
    if (IsSelf(member.id)) info.NickName = The<Player>().Profile().nickName;
    info.CombatPoint = base.power;
    info.KillCounter = base.kills;
    info.Contribution = member.contribution;
    info.Status = static_cast<uint16_t>(member.status);
    info.LordID = base.portrait;
    info.map_id = base.cell.map;
    info.map_x = base.cell.x;
    info.map_y = base.cell.y;
    return info;
}

namespace {

/// A request that is answered with two values or, when it is refused, with 0 and the result code.
bool RequestPair(std::function<void(int64_t, int64_t)> answer, int64_t first, int64_t second,
                 std::function<Result()> work, std::source_location by = std::source_location::current()) {
    // On success the answer repeats the values given at the call; nothing is read back from the
    // guild after the work.
    return Request(
        std::move(work), [=](Result result) { result == kSuccess ? answer(first, second) : answer(0, result); }, by);
}

// Holds the notification by reference, so it must outlive the request; the callers here pass
// members of guildNews.
auto Telling(const Notification<OnRespNotifyCallBack_2Int64>& news) {
    return [&news](int64_t first, int64_t second) { news.CallNow(first, second); };
}

// Always gives a whole badge: missing parts are 0, surplus ones are dropped, and a null pointer
// gives zeros whatever the count. Two parts, for instance, fill the first two places and leave the
// rest 0.
auto BadgeOf(int count, const uint16_t* parts) {
    decltype(Banner::badge) badge{};
    if (parts) std::copy_n(parts, std::min<int>(count, badge.size()), badge.begin());
    return badge;
}

// Both ends are included: with 3 rows in the table, 0 to 3 pass, while -1 and 4 do not.
bool IsLanguage(int language) {
    return language >= 0 && language <= languageTable.Count();
}

/// Cut to what the record can show.
std::string DeclarationOf(const char* text) {
    // The record's own field type does the cutting, so the limit follows the field if its size
    // changes.
    return decltype(GuildInfo::inner_declaration)(text).str();
}

// Passes null through, so that callers can hand over the result of a lookup unchecked.
const GuildMemberInfo* LendMember(const Member* member) {
    return member ? Lend(RecordOf(*member)) : nullptr;
}

}  // namespace

namespace {

/// Set by a test: the player stays a member, but the guild's record has not come yet.
bool withholdGuildRecord = false;

}  // namespace

/// WithholdGuildRecord on: 1 keeps the guild's record back from the player, as while it is still on its way; 0 gives
/// it.
OFFLINE_TEST_ENTRY(WithholdGuildRecord) {
    // The flag is not part of the saved state; it holds until this entry sets it again or the
    // program ends.
    withholdGuildRecord = arguments.Int(0) != 0;
}

const GuildInfo* core_api::GamePlayer_GetGuildBaseInfo() {
    // Only this record is held back. GamePlayer_HasGuild and the queries about members go on
    // answering from the real membership.
    if (withholdGuildRecord) return nullptr;
    return The<Guilds>().Own() ? Lend(RecordOf(*The<Guilds>().Own())) : nullptr;
}

core_api::Bool core_api::GamePlayer_HasGuild() {
    return OwnGuild() != 0;
}

core_api::Bool core_api::GamePlayer_IsGuildMember(int64_t id) {
    return IsFellow(id);
}

int core_api::GamePlayer_GetGuildMemberCount() {
    return std::ssize(OwnOrBlank().members);
}

// The index runs over the same list that GamePlayer_GetGuildMemberCount counts.
const GuildMemberInfo* core_api::GamePlayer_GetGuildMemberInfoByIndex(int index) {
    return LendMember(ElementAt(OwnOrBlank().members, index));
}

const GuildMemberInfo* core_api::GamePlayer_GetGuildMemberInfo(int64_t player_id) {
    return LendMember(The<Guilds>().FindFellow(player_id));
}

core_api::Bool core_api::GamePlayer_CreateAlliance(const char* guild_name, const char* guild_short_name,
                                                   uint16_t icon_array_size, const uint16_t* icon_array,
                                                   const char* guild_announcement, int lang, Bool needsApplication,
                                                   OnRespNotifyCallBack_Int callback) {
    // The banner goes in with id 0, as the guild does not exist yet.
    const Banner banner{0, CopyIn(guild_name), CopyIn(guild_short_name), BadgeOf(icon_array_size, icon_array)};
    Guild settings;
    settings.language = lang;
    settings.needsApplication = needsApplication != 0;
    // One announcement serves as both declarations until they are set separately.
    settings.innerDeclaration = settings.outerDeclaration = DeclarationOf(guild_announcement);
    // An unknown language is refused before Found is called, so nothing is founded.
    return Request(callback, [=] { return IsLanguage(lang) ? The<Guilds>().Found(banner, settings) : kInvalid; });
}

core_api::Bool core_api::GamePlayer_IsCreateGuildResourceOk(int* result) {
    // Only asks whether the founding price can be paid; the request to found the guild is a
    // separate call.
    const bool affordable = The<Wallet>().CanPay({{kCredits, WholeConstant(kFoundingPrice)}});
    Store(result, affordable ? kSuccess : kNotEnoughResources);
    return affordable;
}

core_api::Bool core_api::GamePlayer_GuildJoin(uint32_t guild_id, const char* desc, OnRespNotifyCallBack_Int callback) {
    return Request(callback,
                   [=, note = CopyIn(desc)] { return The<Guilds>().Apply(The<Player>().Id(), guild_id, note); });
}

core_api::Bool core_api::GamePlayer_GuildAcceptJoin(int64_t player_id, Bool isAccept, int army_group,
                                                    OnRespNotifyCallBack_2Int64 callback) {
    return Request([=] { return The<Guilds>().AnswerApplicant(player_id, isAccept, army_group); },
                   [=](Result result) {
                       if (result != kSuccess) ReportRefusal(result);
                       // The second value is 1 only when the applicant was accepted and the work
                       // succeeded. Turning someone down successfully and being refused both give
                       // 0, so a refusal is reported separately before the callback.
                       Call(callback, player_id, result == kSuccess && isAccept ? 1 : 0);
                   });
}

core_api::Bool core_api::GamePlayer_GuildQuit(OnRespNotifyCallBack_Int callback) {
    return Request(callback, [] { return The<Guilds>().Quit(); });
}

core_api::Bool core_api::GamePlayer_GuildKickMember(int64_t player_id, OnRespNotifyCallBack_Int callback) {
    return Request(callback, [=] { return The<Guilds>().Expel(player_id); });
}

core_api::Bool core_api::GamePlayer_DismissGuild() {
    // The end time is read when the second function runs, not captured at the call, so it is the
    // value the guild holds by then.
    return Command([] { return The<Guilds>().Dismiss(); }, [] { guildNews.dismissalSet.CallNow(OwnOrBlank().ends); });
}

core_api::Bool core_api::GamePlayer_DismissGuildCancel(OnRespNotifyCallBack_Int callback) {
    return Request(callback, [] { return The<Guilds>().CancelDismissal(); });
}

core_api::Bool core_api::GamePlayer_GetGuildLeaderID(uint32_t guildID, OnRespNotifyCallBack_Int64_2Int callback) {
    const Guild* guild = The<Guilds>().Find(guildID);
    // The guild is looked up at the call, and the answer carries copies of what was found. An
    // unknown guild gives leader 0 and kNoSuchGuild, with the id asked for still in the middle.
    return Echo(callback, guild ? guild->Leader() : 0, guildID, guild ? kSuccess : kNoSuchGuild);
}

core_api::Bool core_api::GamePlayer_GuildChangeArmyGroup(int64_t player_id, int army_group) {
    return RequestPair(Telling(guildNews.armyGroupSet), player_id, army_group, [=] {
        // A rank outside 1 to kOfficerRank never reaches SetJob; the notification then gets 0 and
        // kInvalid.
        return army_group >= 1 && army_group <= Member::kOfficerRank
                   ? The<Guilds>().SetJob(player_id, JobOfRank(army_group))
                   : kInvalid;
    });
}

core_api::Bool core_api::GamePlayer_GuildChangeHead(int64_t player_id) {
    // With kSuccess as the second value, that place holds a result code either way: the player's
    // id and kSuccess, or 0 and the reason for the refusal.
    return RequestPair(Telling(guildNews.leaderSet), player_id, kSuccess,
                       [=] { return The<Guilds>().HandOver(player_id); });
}

core_api::Bool core_api::GamePlayer_GuildChangeChief(int64_t player_id) {
    // The player is the officer to be replaced; GamePlayer_GuildHeadChangeChief names both sides
    // instead and answers its own callback.
    const PlayerId self = The<Player>().Id();
    return RequestPair(Telling(guildNews.chiefReplaced), self, player_id,
                       [=] { return The<Guilds>().ReplaceOfficer(self, player_id); });
}

core_api::Bool core_api::GamePlayer_GuildHeadChangeChief(int64_t player_id, int64_t target_player_id,
                                                         OnRespNotifyCallBack_2Int64 callback) {
    return RequestPair([=](int64_t first, int64_t second) { Call(callback, first, second); }, player_id,
                       target_player_id, [=] { return The<Guilds>().ReplaceOfficer(player_id, target_player_id); });
}

core_api::Bool core_api::GamePlayer_GuildAssignChief(int64_t player_id) {
    return RequestPair(Telling(guildNews.chiefAssigned), player_id, kSuccess,
                       [=] { return The<Guilds>().AssignChief(player_id); });
}

core_api::Bool core_api::GamePlayer_SetGuildMemberType(int64_t a_playerId, uint8_t a_newGuildMemberType) {
    // The number is passed on as a job, not as a rank for JobOfRank to convert, and SetJob has to
    // judge its range.
    return RequestPair(Telling(guildNews.jobSet), a_playerId, a_newGuildMemberType,
                       [=] { return The<Guilds>().SetJob(a_playerId, a_newGuildMemberType); });
}

uint32_t core_api::GamePlayer_GetConsultantCoolDown(uint8_t a_type) {
    return The<Guilds>().PostCoolDown(a_type);
}

const GuildAuthorityData* core_api::GameData_GetGuildAuthorityData(int data_id) {
    return authorityTable.Find(data_id);
}

const GuildAuthorityData* core_api::GameData_GetGuildAuthorityDataByIndex(int index) {
    return authorityTable.At(index);
}

core_api::Bool core_api::GamePlayer_SetNeedApplication(Bool isNeed) {
    return RequestTelling(guildNews.admissionSet, [=] {
        // The inner lambda refers to values held by the outer one, so ChangeSettings must run it
        // before returning.
        return The<Guilds>().ChangeSettings([&](Guild& guild) { guild.needsApplication = isNeed; });
    });
}

core_api::Bool core_api::GamePlayer_GuildChangeShortName(const char* name) {
    return RequestTelling(guildNews.tagSet, [tag = CopyIn(name)] {
        // Tag, name and badge changes each hand kBannerPrice to ChangeBanner, while ChangeSettings
        // is given no price.
        return The<Guilds>().ChangeBanner(kBannerPrice, [&](Banner& banner) { banner.tag = tag; });
    });
}

core_api::Bool core_api::GamePlayer_GuildChangeName(const char* name) {
    return RequestTelling(guildNews.nameSet, [text = CopyIn(name)] {
        return The<Guilds>().ChangeBanner(kBannerPrice, [&](Banner& banner) { banner.name = text; });
    });
}

core_api::Bool core_api::GamePlayer_GuildChangeLanguage(int lang) {
    return RequestTelling(guildNews.languageSet, [=] {
        return IsLanguage(lang) ? The<Guilds>().ChangeSettings([&](Guild& guild) { guild.language = lang; }) : kInvalid;
    });
}

core_api::Bool core_api::GamePlayer_GuildChangeIcon(uint16_t icon_array_size, const uint16_t* icon_array) {
    return RequestTelling(guildNews.badgeSet, [badge = BadgeOf(icon_array_size, icon_array)] {
        // The whole badge is replaced: parts the caller leaves out become 0 and do not keep their
        // old values.
        return The<Guilds>().ChangeBanner(kBannerPrice, [&](Banner& banner) { banner.badge = badge; });
    });
}

void core_api::GamePlayer_GetGuildDeclaration(uint32_t guildID, Bool bInner,
                                              OnRespNotifyCallBack_Declaration callback) {
    Inquire([=] {
        const Guild* guild = The<Guilds>().Find(guildID);
        // Going through RecordOf keeps another guild's inner declaration hidden, even when it is
        // asked for. An unknown guild is answered from a blank record.
        const GuildInfo info = guild ? RecordOf(*guild) : GuildInfo{};
        // The text points into the local record, so it is valid only until this function ends.
        Call(callback, guildID, bInner, (bInner ? info.inner_declaration : info.outer_declaration).c_str());
    });
}

core_api::Bool core_api::GamePlayer_SetGuildDeclaration(uint32_t guildID, Bool bInner, const char* pDeclaration,
                                                        OnRespNotifyCallBack_Void callback) {
    return Command(
        [=, text = DeclarationOf(pDeclaration)] {
            // Another guild's id is refused here, because SetDeclaration is not told which guild
            // is meant.
            return guildID == OwnGuild() ? The<Guilds>().SetDeclaration(bInner, text) : kNoAuthority;
        },
        [=] { Call(callback); });
}
