/*
 * Serves a guild's shared services: help, reactor, donations, store, depository, league log and
 * bookmarks. Each group of entries reads from or orders its own domain, such as Help, Reactor or
 * Donations, and turns the result into output pointers, filled arrays or lent records. Getters
 * that return a Bool use false for a missing guild or an unknown tech. Orders pass their work and
 * their answer as separate functions to Request, RequestWith or Command. Store lists, single helps
 * and donations without a callback are answered through guildNews, so those channels must be
 * registered first.
 */
#include "core_api/GuildServices.h"
#include "core_api/enums/ResourceType.h"
#include "offline_core/chat/Chat.h"
#include "offline_core/guild/Donations.h"
#include "offline_core/guild/GuildStore.h"
#include "offline_core/guild/Help.h"
#include "offline_core/guild/Reactor.h"
#include "offline_core/guild/Territories.h"
#include "offline_core/guild/entries/Entries.h"
#include "offline_core/session/Calendar.h"

using namespace offline;

namespace {

// These values reach the client as the first argument of storeListed, 0 after a purchase and 1 for
// a list it asked for, so their order must stay.
enum StoreAnswer { kAfterPurchase, kWholeList };

void ListStore(StoreAnswer kind) {
    const std::vector<int> pairs = The<GuildStore>().List();
    // The callback gets a pointer into the local vector, so the call has to be made before this
    // function returns, and the client must copy what it wants to keep. The length counts ints,
    // two for each pair.
    guildNews.storeListed.CallNow(kind, 0, NextDailyReset(), std::ssize(pairs), pairs.data());
}

/// Fills a list with one field of each element; `size` is its capacity going in, and its length coming out.
void FillWith(const auto& elements, auto field, int* size, auto* buffer) {
    // Values are widened to 64 bits so that one path serves ids of different sizes. std::invoke
    // reads the field from objects and from pointers alike, which the cores and the tech rows
    // need. A null size means a capacity of 0.
    std::vector<std::int64_t> values;
    for (const auto& element : elements) values.push_back(std::invoke(field, element));
    FillList(values, size ? *size : 0, size, buffer);
}

}  // namespace

core_api::Bool core_api::GamePlayer_CanAddHelp(uint8_t seqType, uint16_t seqID) {
    return The<Help>().CanAsk(seqType, seqID);
}

core_api::Bool core_api::GamePlayer_AddHelp(uint8_t seqType, uint16_t seqID, OnRespNotifyCallBack_2Int64 callback) {
    // The result comes first and the player's id second, both as 64-bit values.
    return Request([=] { return The<Help>().Ask(seqType, seqID); },
                   [=](Result result) { Call(callback, result, The<Player>().Id()); });
}

int core_api::GamePlayer_GetHelpCount() {
    return std::ssize(The<Help>().Open());
}

void core_api::GamePlayer_GetHelpList(int* size, int64_t* userIDs, int* helpIDs) {
    // Both arrays are filled from one copy of the list, so the same position in each belongs to
    // the same request. The size is used twice: with room for 10 and 3 requests, the first call
    // leaves 3 in it, which is then the capacity for the second.
    const std::vector<HelpRequest> open = The<Help>().Open();
    FillWith(open, &HelpRequest::player, size, userIDs);
    FillWith(open, &HelpRequest::id, size, helpIDs);
}

const HelpInfo* core_api::GamePlayer_GetHelpInfo(int64_t UserID, int HelpID) {
    const std::vector<HelpRequest> open = The<Help>().Open();
    const HelpRequest* request = FindBy(open, &HelpRequest::id, HelpID);
    // The request is found by its id alone, so the player is compared afterwards; an id paired
    // with the wrong player gives null.
    return request && request->player == UserID ? Lend(request->info) : nullptr;
}

core_api::Bool core_api::GamePlayer_HelpOne(int64_t UserID, uint8_t seqType, uint16_t seqID) {
    return RequestTelling(guildNews.helpAnswered, [=] { return The<Help>().Give(UserID, seqType, seqID); });
}

core_api::Bool core_api::GamePlayer_HelpAll(OnRespNotifyCallBack_Int2 callback) {
    // Helps with every open request and passes over refusals. With three open and one refused,
    // helped is 2 and the client gets kSuccess and 1. With nothing to help it still gets kSuccess,
    // but 0; only a player without a guild gets kNotInGuild.
    return RequestWith<int>(
        [](int& helped) {
            for (const HelpRequest& it : The<Help>().Open())
                helped += The<Help>().Give(it.player, it.info.seqType, it.info.seqID) == kSuccess;
            return OwnGuild() != 0 ? kSuccess : kNotInGuild;
        },
        [=](Result result, int helped) { Call(callback, result, helped > 0 ? 1 : 0); });
}

void core_api::GamePlayer_GetHelpCreditUIInfo(int* currCredit, int* maxCredit, int* resetTime,
                                              uint32_t* countDownSecs) {
    Store(currCredit, The<Wallet>().Amount(ResourceType::GUILD_HELP_CREDIT));
    Store(maxCredit, Help::kDailyCredit);
    Store(resetTime, NextDailyReset());
    // The seconds left until the moment stored in resetTime, so the two outputs describe the same
    // reset.
    Store(countDownSecs, NextDailyReset() - Now());
}

int core_api::GamePlayer_GetGuildReactorLV(uint32_t exp) {
    return Reactor::LevelAt(exp).m_LV;
}

core_api::Bool core_api::GamePlayer_GetGuildReactorInfo(int* lv, int* currEXP, int* maxEXP, int* guildEnergy,
                                                        int* guildEnergyMax, int* giftDropID) {
    const Guild* guild = The<Guilds>().Own();
    if (!guild) return false;
    const ReactorLevel& level = Reactor::LevelAt(guild->reactorExperience);
    // The table holds running totals, while the client's bar starts at 0 on each level, so the
    // total of the level below is taken off. If level 2 ends at 300 and level 3 at 700, an
    // experience of 450 on level 3 shows as 150 of 400. Level 1 has nothing below it.
    const int floor = level.m_LV > 1 ? reactorTable.Get(level.m_LV - 1).m_TotalExp : 0;
    Store(lv, level.m_LV);
    // Experience beyond the level's total is cut to it, so the bar stops at full: 900 on a last
    // level from 300 to 700 shows as 400 of 400.
    Store(currEXP, std::min(guild->reactorExperience, level.m_TotalExp) - floor);
    Store(maxEXP, level.m_TotalExp - floor);
    Store(guildEnergy, guild->reactorEnergy);
    Store(guildEnergyMax, level.m_Energy);
    Store(giftDropID, level.m_TreasureDrop);
    return true;
}

core_api::Bool core_api::GamePlayer_GetMyReactorInfo(int* currCoreQty, int* maxCoreQty, int* myEnergy, int* myEnergyMax,
                                                     int* canFillTimes, int* fillEnergyOneTime) {
    const int energy = The<Wallet>().Amount(ResourceType::REACTOR_ENERGY);
    Store(currCoreQty, The<Reactor>().State().cores.size());
    Store(maxCoreQty, Reactor::MostCores());
    Store(myEnergy, energy);
    Store(myEnergyMax, Reactor::kMostEnergy);
    // Whole fills only: with 250 energy and 100 for each fill this is 2, and the remaining 50 are
    // not shown here.
    Store(canFillTimes, energy / Reactor::EnergyPerFill());
    Store(fillEnergyOneTime, Reactor::EnergyPerFill());
    // The outputs are filled even for a player without a guild; only the result tells the
    // difference.
    return OwnGuild() != 0;
}

int core_api::GamePlayer_GetCoreListCount() {
    return std::ssize(The<Reactor>().State().cores);
}

void core_api::GamePlayer_GetCoreList(int* size, int16_t* coreIDs) {
    FillWith(The<Reactor>().State().cores, &SequenceData::id, size, coreIDs);
}

const SequenceData* core_api::GamePlayer_GetCoreData(uint16_t coreID, int* energy, int* exp) {
    const SequenceData* core = FindBy(The<Reactor>().State().cores, &SequenceData::id, coreID);
    if (!core) return nullptr;
    Store(energy, Reactor::ContentsOf(core->value).energy);
    Store(exp, Reactor::ContentsOf(core->value).experience);
    // Points at the entry in the reactor's own list and not at a lent copy, so the client should
    // not keep it once the cores change.
    return core;
}

core_api::Bool core_api::GamePlayer_UseCore(uint16_t coreID, Bool bUseAll, OnRespNotifyCallBack_Int2 callback) {
    return Request([=] { return The<Reactor>().Open(coreID, bUseAll); },
                   [=](Result result) { Call(callback, result, coreID); });
}

core_api::Bool core_api::GamePlayer_FillEnergy(int16_t fillTimes, OnRespNotifyCallBack_Int64_2Int callback) {
    // The answer counts the bars filled, each a treasure to claim: only then is the player told the reactor is full.
    return RequestWith<int>([=](int& filled) { return The<Reactor>().Fill(fillTimes, filled); },
                            [=](Result result, int filled) {
                                // The callback has no place for a result: it gets the player's id,
                                // the bars filled and 0. A refusal looks like 0 bars there, so the
                                // reason has to be shown from here.
                                if (result != kSuccess) ReportRefusal(result);
                                Call(callback, The<Player>().Id(), result == kSuccess ? filled : 0, 0);
                            });
}

core_api::Bool core_api::GamePlayer_GetGuildTreasure(OnRespNotifyCallBack_Int2 callback) {
    // The claim writes the drop it gave into the int, which the answer then passes on behind the
    // result.
    return RequestWith<int>([](int& drop) { return The<Reactor>().ClaimTreasure(drop); },
                            [=](Result result, int drop) { Call(callback, result, drop); });
}

int core_api::GamePlayer_GetGuildTreasureCount() {
    return The<Reactor>().State().treasures;
}

uint32_t core_api::GamePlayer_GetGuildTreasureEndTime() {
    return The<Reactor>().State().treasureEnds;
}

int core_api::GamePlayer_GetGuildTreasureLevel() {
    return The<Reactor>().State().treasureLevel;
}

void core_api::GamePlayer_GetGuildTechGatherRange(int* gatherIDMin, int* gatherIDMax) {
    Store(gatherIDMin, Donations::kFirstPage);
    Store(gatherIDMax, Donations::kLastPage);
}

int core_api::GamePlayer_GetGuildTechGroupCount(int gatherID) {
    // The two list functions below walk the same rows, so this count is the room their arrays
    // need.
    return std::ssize(Donations::CurrentRows(gatherID));
}

void core_api::GamePlayer_GetGuildTechList(int gatherID, int* size, uint16_t* techIDs) {
    FillWith(Donations::CurrentRows(gatherID), &TechData::m_ID, size, techIDs);
}

void core_api::GamePlayer_GetGuildTechGroupList(int gatherID, int capacity, int* count, int* groups) {
    // FillWith uses its size both ways, so the parameter serves as a local copy: it goes in as the
    // room in groups, comes out as the length, and is then stored in count.
    FillWith(Donations::CurrentRows(gatherID), &TechData::m_Group, &capacity, groups);
    Store(count, capacity);
}

// Adds up the levels of the whole page and divides once, so techs with more levels weigh more.
// Levels 2 of 5 and 1 of 3 give 3 / 8 = 0.375: a fraction up to 1, not a number up to 100. A page
// without rows gives 0 instead of a division by zero.
float core_api::GamePlayer_GetGuildTechPercentage(int16_t gatherID) {
    int reached = 0;
    int levels = 0;
    for (const TechData* row : Donations::CurrentRows(gatherID)) {
        reached += Donations::ProgressOf(row->m_Group).level;
        levels += Donations::HighestLevel(row->m_Group);
    }
    return levels > 0 ? static_cast<float>(reached) / static_cast<float>(levels) : 0;
}

uint32_t core_api::GamePlayer_GetGuildCredit() {
    return The<Wallet>().Amount(ResourceType::GUILD_CREDITS);
}

uint32_t core_api::GamePlayer_GetGuildDonate() {
    const Member* self = The<Guilds>().FindMember(The<Player>().Id());
    // A player who is not a member of a guild has contributed 0.
    return self ? self->contribution : 0;
}

core_api::Bool core_api::GamePlayer_GetGuildTechUIData(uint16_t techID, int* currLV, int* maxLV, int* currExp,
                                                       int* maxExp, int* techExp, int* credit, int* donateValue) {
    const TechData* row = Donations::FindRow(techID);
    if (!row) return false;
    // Progress is kept for the group and not for the single tech id, which is why the row is
    // needed first. An unknown id returns false and leaves the outputs untouched.
    Store(currLV, Donations::ProgressOf(row->m_Group).level);
    Store(maxLV, Donations::HighestLevel(row->m_Group));
    Store(currExp, Donations::ProgressOf(row->m_Group).experience);
    Store(maxExp, row->m_TechExpNeed);
    Store(techExp, Donations::kExperience);
    Store(credit, Donations::kReward);
    Store(donateValue, Donations::kContribution);
    return true;
}

core_api::Bool core_api::GamePlayer_GetDonateUI_Gem(uint16_t techID, int* needStar, int* needCredit, int* resetTime,
                                                    uint32_t* countDownSecs) {
    const TechData* row = Donations::FindRow(techID);
    if (!row) return false;
    // The tech has two prices here, one for each way to donate, and both are sent at once so the
    // client can offer the choice.
    Store(needStar, The<Donations>().PriceOf(eGuildTechDonateType::STAR, *row).amount);
    Store(needCredit, The<Donations>().PriceOf(eGuildTechDonateType::CREDIT, *row).amount);
    Store(resetTime, NextDailyReset());
    Store(countDownSecs, NextDailyReset() - Now());
    return true;
}

core_api::Bool core_api::GamePlayer_GetDonateUI_Res(uint16_t techID, int* needResType, int* needAmount,
                                                    int* canUseTimes, int* maxUseTimes, uint32_t* countdownTime) {
    const TechData* row = Donations::FindRow(techID);
    if (!row) return false;
    const Stack price = The<Donations>().PriceOf(eGuildTechDonateType::RESOURCE, *row);
    // For this way to donate the price is a stack whose id names the resource, so both halves are
    // passed on.
    Store(needResType, price.id);
    Store(needAmount, price.amount);
    Store(canUseTimes, The<Donations>().Left());
    Store(maxUseTimes, Donations::kMostInStore);
    Store(countdownTime, The<Donations>().SecondsToNext());
    return true;
}

core_api::Bool core_api::GamePlayer_Donate(uint8_t type, uint16_t techID,
                                           OnRespNotifyCallBack_Int64_IntArray callback) {
    return RequestWith<bool>([=](bool& levelled) { return The<Donations>().Donate(type, techID, levelled); },
                             [=](Result result, bool levelled) {
                                 // Three ints in the order the client reads them: 1 or 0 for a
                                 // level gained, the result, and the tech id. The array lives only
                                 // while the answer is given, so the receiver must copy it.
                                 const int values[] = {levelled, result, techID};
                                 // A callback given with the request takes the place of the
                                 // channel, so the client does not hear of one donation twice.
                                 if (callback) return callback(The<Player>().Id(), std::ssize(values), values);
                                 guildNews.donated.CallNow(The<Player>().Id(), std::ssize(values), +values);
                             });
}

void core_api::GamePlayer_GetGuildDonateTimes() {
    // The count follows from the clock, so it is never out of date.
}

core_api::Bool core_api::GamePlayer_GetGuildLeagueLog(int16_t dataID, OnRespNotifyCallBack_Int3 callback) {
    constexpr int kLogPage = 10;
    // The log is kept as a room of the chat, so the chat's own paging serves it, with 10 entries
    // to a page.
    return Inquire([=] { The<Chat>().ReadPage(Room::Of(ChatChannel::kLeagueLog), dataID, callback, kLogPage, false); });
}

const LeagueLogData* core_api::GamePlayer_GetLeagueLogData(int dataID) {
    return leagueLogTable.Find(dataID);
}

const BadgeData* core_api::GameData_GetBadgeDataByIndex(int index) {
    // Goes by position in the table, from 0 up to the count below; GameData_GetBadgeData goes by
    // the badge's id, and the two numbers need not agree.
    return badgeTable.At(index);
}

const BadgeData* core_api::GameData_GetBadgeData(int data_id) {
    return badgeTable.Find(data_id);
}

int core_api::GameData_GetBadgeDataCount() {
    return badgeTable.Count();
}

core_api::Bool core_api::GamePlayer_QueryGuildResource(OnRespNotifyCallBack_Void callback) {
    return Echo(callback);
}

core_api::Bool core_api::GamePlayer_GetGuildDepository(int size, int64_t* amounts) {
    // The stock is followed by the limit of each of the four resources.
    std::vector<int64_t> values(OwnOrBlank().depository.begin(), OwnOrBlank().depository.end());
    // The number of the last resource is used here as the number of resources, which holds as long
    // as they are numbered from 1 without gaps. Four stocks and four limits make 8 values, the
    // room a client needs to get them all.
    values.insert(values.end(), kDarkMatter, Territories::kDepositoryLimit);
    FillList(values, size, nullptr, amounts);
    return OwnGuild() != 0;
}

core_api::Bool core_api::GamePlayer_GetGuildDepositoryResAddRate(int size, int* rates) {
    std::vector<int> values;
    // One rate for each resource, in the order of their numbers, so the first value belongs to
    // kHelium and the last to kDarkMatter.
    for (int resource = kHelium; resource <= kDarkMatter; ++resource)
        values.push_back(The<Territories>().Yield(OwnGuild(), resource));
    FillList(values, size, nullptr, rates);
    return OwnGuild() != 0;
}

core_api::Bool core_api::GamePlayer_GuildStoreGet() {
    return Inquire([] { ListStore(kWholeList); });
}

core_api::Bool core_api::GamePlayer_GuildStoreBuy(int goodsID, int count) {
    // The second function sends the list again, marked kAfterPurchase, so that the client can tell
    // it from the answer to GamePlayer_GuildStoreGet.
    return Command([=] { return The<GuildStore>().Buy(goodsID, count); }, [] { ListStore(kAfterPurchase); });
}

core_api::Bool core_api::GamePlayer_AddGuildBookmark(uint8_t nPage, int16_t nMapID, int16_t nMapX, int16_t nMapY,
                                                     uint8_t nType, const char* pDesc) {
    return Command([mark = BookMarkInfo{0, nPage, nMapID, nMapX, nMapY, nType, pDesc}] {
        return The<Guilds>().AddBookmark(mark);
    });
}

core_api::Bool core_api::GamePlayer_DeleteGuildBookmark(int16_t nMapID, int16_t nMapX, int16_t nMapY) {
    // A bookmark is named by its map and coordinates, not by its index, so the client need not
    // know its present place in the list.
    return Command([=] { return The<Guilds>().RemoveBookmark({nMapID, nMapX, nMapY}); });
}

core_api::Bool core_api::GamePlayer_ClearGuildBookmark() {
    return Command([] { return The<Guilds>().ClearBookmarks(); });
}

int core_api::GamePlayer_GetGuildbookmarkCount() {
    return std::ssize(OwnOrBlank().bookmarks);
}

const BookMarkInfo* core_api::GamePlayer_GetGuildBookmark(int index) {
    // Points into the guild's own list and not at a lent copy, so adding, removing or clearing
    // bookmarks can make it stale.
    return ElementAt(OwnOrBlank().bookmarks, index);
}
