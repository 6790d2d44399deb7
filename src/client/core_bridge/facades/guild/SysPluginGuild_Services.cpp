/*
 * Carries the guild's help, reactor, technology, donation, store, treasure and bookmark calls to
 * core_api, turning references into the pointers the core writes through and its buffers into
 * vectors. Most methods are a single forwarded call; the work lies in the array readers, which
 * differ in how the count travels, and in the bookmark searches. Those searches rebuild the whole
 * list from the core through AllBookmarks each time, so nothing here can go stale, but each search
 * costs a full read. Bookmark positions come in two kinds, the core's index and the place among
 * marks of one type, and they must not be mixed.
 */
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "core_api/GuildServices.h"

namespace {

// Reads into a scratch list first and copies to the caller's span only after the core has said
// yes, so a failed call leaves the caller's old values whole. T is deduced from the span's element
// type, which lets one body serve the int64_t amounts and the int rates.
template <class T>
bool FillOnSuccess(std::span<T> values, auto& entry) {
    OutList<T> scratch(CountOf(values));
    if (!entry(scratch.Capacity(), scratch.Data())) return false;
    // The copy does not check the span's length. It relies on scratch having been sized from that
    // same span; sizing it any other way could write past the end.
    std::ranges::copy(scratch.TakeAll(), values.begin());
    return true;
}

// Gathers the bookmarks in the core's order and leaves out any index that yields no record.
// Positions in the result can therefore differ from the core's: with a count of 3 and nothing at
// index 1, the vector holds the marks of 0 and 2 at places 0 and 1.
std::vector<BookMarkInfo> AllBookmarks() {
    std::vector<BookMarkInfo> marks;
    // The count is read once, before the loop, so the bound does not move while the marks are
    // being fetched.
    for (int i = 0, count = SysPluginGuild::GetGuildbookmarkCount(); i < count; ++i) {
        if (const auto mark = SysPluginGuild::GetGuildBookMarkInfo(i)) marks.push_back(*mark);
    }
    return marks;
}

// A bookmark's place is its map and both coordinates together. Type is left out, so a caller that
// cares about it has to compare it separately.
bool IsAt(const BookMarkInfo& mark, int map, int x, int y) {
    return mark.map_id == map && mark.map_x == x && mark.map_y == y;
}

}  // namespace

bool SysPluginGuild::CanAddHelp(uint8_t seqType, uint16_t seqID) {
    return core_api::GamePlayer_CanAddHelp(seqType, seqID);
}

// The callback given here belongs to this request and takes a different form from the one in
// RegisterOnAddHelp, so the same function cannot serve both.
bool SysPluginGuild::AddHelp(uint8_t seqType, uint16_t seqID, OnRespNotifyCallBack_2Int64 callback) {
    return core_api::GamePlayer_AddHelp(seqType, seqID, callback);
}

void SysPluginGuild::RegisterOnAddHelp(OnRespNotifyCallBack_Int callback) {
    core_api::GamePlayer_RegistAddHelp(callback);
}

void SysPluginGuild::RegisterOnHelpDelete(OnRespNotifyCallBack_Int callback) {
    core_api::GamePlayer_RegistHelpDelete(callback);
}

int SysPluginGuild::GetHelpCount() {
    return core_api::GamePlayer_GetHelpCount();
}

// Fills two parallel arrays, where userIDs[i] and helpIDs[i] describe the same entry and together
// make the key for GetHelpInfo. The count goes in as the room available and comes back as the
// number written. A negative array_size is taken as 0 and gives an empty pair.
HelpPair SysPluginGuild::GetHelpList(int array_size) {
    HelpPair pair(std::max(array_size, 0));
    int count = CountOf(pair.userIDs);
    core_api::GamePlayer_GetHelpList(&count, pair.userIDs.data(), pair.helpIDs.data());
    // The pair keeps its full size and the count is not returned, so zeros are the sign of an
    // unused slot. With array_size 5 and a count of 3, slots 3 and 4 are cleared in both arrays. A
    // negative count is raised to 0 first, which clears everything and keeps the index from going
    // below the start.
    for (int i = std::max(count, 0); i < array_size; ++i) pair.userIDs[i] = pair.helpIDs[i] = 0;
    return pair;
}

Maybe<HelpInfo> SysPluginGuild::GetHelpInfo(int64_t UserID, int HelpID) {
    return CopyRecord(core_api::GamePlayer_GetHelpInfo(UserID, HelpID));
}

bool SysPluginGuild::HelpOne(int64_t UserID, uint8_t seqType, uint16_t seqID) {
    return core_api::GamePlayer_HelpOne(UserID, seqType, seqID);
}

void SysPluginGuild::RegisterOnHelpOne(OnRespNotifyCallBack_Int callback) {
    core_api::GamePlayer_RegistHelpOne(callback);
}

bool SysPluginGuild::HelpAll(OnRespNotifyCallBack_Int2 callback) {
    return core_api::GamePlayer_HelpAll(callback);
}

void SysPluginGuild::RegisterOnAHelpB(OnRespNotifyCallBack_3Int64 callback) {
    core_api::GamePlayer_RegistAHelpB(callback);
}

// No result says whether the core wrote the four values, so give them known contents before the
// call.
void SysPluginGuild::GetHelpCreditUIInfo(int& currCredit, int& maxCredit, int& resetTime, uint32_t& countDownSecs) {
    core_api::GamePlayer_GetHelpCreditUIInfo(&currCredit, &maxCredit, &resetTime, &countDownSecs);
}

int SysPluginGuild::GetGuildReactorLV(uint32_t exp) {
    return core_api::GamePlayer_GetGuildReactorLV(exp);
}

// The core writes straight into the caller's variables, with no scratch copy as in FillOnSuccess.
// On false, do not count on them still holding what they held before.
bool SysPluginGuild::GetGuildReactorInfo(int& lv, int& currEXP, int& maxEXP, int& guildEnergy, int& guildEnergyMax,
                                         int& giftDropID) {
    return core_api::GamePlayer_GetGuildReactorInfo(&lv, &currEXP, &maxEXP, &guildEnergy, &guildEnergyMax, &giftDropID);
}

bool SysPluginGuild::GetMyReactorInfo(int& currCoreQty, int& maxCoreQty, int& myEnergy, int& myEnergyMax,
                                      int& canFillTimes, int& fillEnergyOneTime) {
    return core_api::GamePlayer_GetMyReactorInfo(&currCoreQty, &maxCoreQty, &myEnergy, &myEnergyMax, &canFillTimes,
                                                 &fillEnergyOneTime);
}

int SysPluginGuild::GetCoreListCount() {
    return core_api::GamePlayer_GetCoreListCount();
}

// The caller chooses the size through out_size; GetCoreListCount is not asked here. The count goes
// in as the capacity, and what the core leaves in it is not used afterwards.
std::vector<int16_t> SysPluginGuild::GetCoreList(int out_size) {
    OutList<int16_t> ids(out_size);
    int count = ids.Capacity();
    core_api::GamePlayer_GetCoreList(&count, ids.Data());
    return ids.TakeAll();
}

// The core answers in two ways at once: energy and exp through pointers, the sequence record as
// the return value. The record decides: without it the whole CoreData is dropped, so energy and
// exp never reach the caller on their own.
Maybe<CoreData> SysPluginGuild::GetCoreData(uint16_t coreID) {
    CoreData core;
    core.seqData = CopyRecord(core_api::GamePlayer_GetCoreData(coreID, &core.energy, &core.exp));
    return core.seqData ? Maybe<CoreData>(core) : Maybe<CoreData>();
}

bool SysPluginGuild::UseCore(uint16_t coreID, bool bUseAll, OnRespNotifyCallBack_Int2 callback) {
    return core_api::GamePlayer_UseCore(coreID, bUseAll, callback);
}

void SysPluginGuild::RegisterOnFillEnergyNotify(OnRespNotifyCallBack_Array callback) {
    core_api::GamePlayer_RegistFillEnergyNotify(callback);
}

bool SysPluginGuild::FillEnergy(int16_t fillTimes, OnRespNotifyCallBack_Int64_2Int callback) {
    return core_api::GamePlayer_FillEnergy(fillTimes, callback);
}

void SysPluginGuild::RegisterOnFillEnergyFullNotify(OnRespNotifyCallBack_Int64_2Int callback) {
    core_api::GamePlayer_RegistFillEnergyFullNotify(callback);
}

void SysPluginGuild::RegisterOnReactorLVUPNotify(OnRespNotifyCallBack_Int64_2Int callback) {
    core_api::GamePlayer_RegistReactorLVUP(callback);
}

void SysPluginGuild::RegisterOnAddCoreNotify(OnRespNotifyCallBack_Int2 callback) {
    core_api::GamePlayer_RegistAddCoreNotify(callback);
}

void SysPluginGuild::RegisterOnGiveGiftNotify(OnRespNotifyCallBack_Int64_2Int callback) {
    core_api::GamePlayer_RegistGiveGift(callback);
}

bool SysPluginGuild::GetGuildTreasure(OnRespNotifyCallBack_Int2 callback) {
    return core_api::GamePlayer_GetGuildTreasure(callback);
}

void SysPluginGuild::RegistGetGuildTreasureNotify(OnRespNotifyCallBack_IntArray callback) {
    core_api::GamePlayer_RegistGetGuildTreasureNotify(callback);
}

int SysPluginGuild::GetGuildTreasureCount() {
    return core_api::GamePlayer_GetGuildTreasureCount();
}

uint32_t SysPluginGuild::GetGuildTreasureEndTime() {
    return core_api::GamePlayer_GetGuildTreasureEndTime();
}

int SysPluginGuild::GetGuildTreasureLevel() {
    return core_api::GamePlayer_GetGuildTreasureLevel();
}

void SysPluginGuild::GetGuildTechGatherRange(int& gatherIDMin, int& gatherIDMax) {
    core_api::GamePlayer_GetGuildTechGatherRange(&gatherIDMin, &gatherIDMax);
}

int SysPluginGuild::GetGuildTechGroupCount(int gatherID) {
    return core_api::GamePlayer_GetGuildTechGroupCount(gatherID);
}

// Here one count variable carries the capacity in, by pointer. GetGuildTechGroupList passes its
// capacity by value and has a separate count for output, so the two calls cannot be patterned on
// each other.
std::vector<uint16_t> SysPluginGuild::GetGuildTechList(int gatherID, int out_size) {
    OutList<uint16_t> ids(out_size);
    int count = ids.Capacity();
    core_api::GamePlayer_GetGuildTechList(gatherID, &count, ids.Data());
    return ids.TakeAll();
}

// OutList stands without an element type and must hold int, since its contents are returned as a
// vector of int.
std::vector<int> SysPluginGuild::GetGuildTechGroupList(int gatherID, int group_size) {
    OutList groups(group_size);
    int count = 0;
    core_api::GamePlayer_GetGuildTechGroupList(gatherID, groups.Capacity(), &count, groups.Data());
    return groups.TakeAll();
}

float SysPluginGuild::GetGuildTechPercentage(int16_t gatherID) {
    return core_api::GamePlayer_GetGuildTechPercentage(gatherID);
}

uint32_t SysPluginGuild::GetGuildCredit() {
    return core_api::GamePlayer_GetGuildCredit();
}

uint32_t SysPluginGuild::GetGuildDonate() {
    return core_api::GamePlayer_GetGuildDonate();
}

// All seven outputs are int pointers, so two of them swapped would still compile and merely show
// the wrong numbers. Keep their order in step with the core's declaration.
bool SysPluginGuild::GetGuildTechUIData(uint16_t techID, int& currLV, int& maxLV, int& currExp, int& maxExp,
                                        int& techExp, int& credit, int& donateValue) {
    return core_api::GamePlayer_GetGuildTechUIData(techID, &currLV, &maxLV, &currExp, &maxExp, &techExp, &credit,
                                                   &donateValue);
}

bool SysPluginGuild::GetDonateUI_Gem(uint16_t techID, int& needStar, int& needCredit, int& resetTime,
                                     uint32_t& countDownSecs) {
    return core_api::GamePlayer_GetDonateUI_Gem(techID, &needStar, &needCredit, &resetTime, &countDownSecs);
}

// Costs come back as a resource type and an amount, where the Gem form has needStar and
// needCredit. The countdown is the one unsigned output in either, so its variable cannot be an
// int.
bool SysPluginGuild::GetDonateUI_Res(uint16_t techID, int& needResType, int& needAmount, int& canUseTimes,
                                     int& maxUseTimes, uint32_t& countdownTime) {
    return core_api::GamePlayer_GetDonateUI_Res(techID, &needResType, &needAmount, &canUseTimes, &maxUseTimes,
                                                &countdownTime);
}

bool SysPluginGuild::Donate(uint8_t type, uint16_t techID, OnRespNotifyCallBack_Int64_IntArray callback) {
    return core_api::GamePlayer_Donate(type, techID, callback);
}

void SysPluginGuild::RegisterOnDonateNotify(OnRespNotifyCallBack_Int64_IntArray callback) {
    core_api::GamePlayer_RegistDonate(callback);
}

// Returns nothing despite its name and takes no callback, so the caller gets no number from this
// call.
void SysPluginGuild::GetGuildDonateTimes() {
    core_api::GamePlayer_GetGuildDonateTimes();
}

void SysPluginGuild::GetGuildLeagueLog(int16_t dataID, OnRespNotifyCallBack_Int3 callback) {
    core_api::GamePlayer_GetGuildLeagueLog(dataID, callback);
}

void SysPluginGuild::RegisterOnLeagueLogResp(OnRespNotifyCallBack_Int3 callback) {
    core_api::GamePlayer_RegistLeagueLog(callback);
}

Maybe<LeagueLogData> SysPluginGuild::GetLeagueLogData(int dataID) {
    return CopyRecord(core_api::GamePlayer_GetLeagueLogData(dataID));
}

// Badges are read through GameData_ entries, unlike the GamePlayer_ calls around them. This one
// takes a position below GetBadgeDataCount, while GetBadgeData takes the badge's own id.
Maybe<BadgeData> SysPluginGuild::GetBadgeDataByIndex(int index) {
    return CopyRecord(core_api::GameData_GetBadgeDataByIndex(index));
}

Maybe<BadgeData> SysPluginGuild::GetBadgeData(int data_id) {
    return CopyRecord(core_api::GameData_GetBadgeData(data_id));
}

int SysPluginGuild::GetBadgeDataCount() {
    return core_api::GameData_GetBadgeDataCount();
}

bool SysPluginGuild::QueryGuildResource(OnRespNotifyCallBack_Void callback) {
    return core_api::GamePlayer_QueryGuildResource(callback);
}

// The length of the span decides how many amounts are asked for. On false the span keeps its
// earlier contents, so test the result before showing them as current.
bool SysPluginGuild::GetGuildDepository(std::span<int64_t> amounts) {
    return FillOnSuccess(amounts, core_api::GamePlayer_GetGuildDepository);
}

bool SysPluginGuild::GetGuildDepositoryResAddRate(std::span<int> rates) {
    return FillOnSuccess(rates, core_api::GamePlayer_GetGuildDepositoryResAddRate);
}

void SysPluginGuild::RegisterGuildStoreResp(OnRespNotifyCallBack_4IntArray callback) {
    core_api::GamePlayer_GuildStoreRegist(callback);
}

// No callback goes with the request. RegisterGuildStoreResp is where one is handed over, and
// registering it first keeps an early answer from being missed.
bool SysPluginGuild::GamePlayerGuildStoreGet() {
    return core_api::GamePlayer_GuildStoreGet();
}

bool SysPluginGuild::GamePlayerGuidStoreBuy(int goodsID, int count) {
    return core_api::GamePlayer_GuildStoreBuy(goodsID, count);
}

void SysPluginGuild::RegisterGuildStoreOpenCloseResp(OnRespNotifyCallBack_Int2 callback) {
    core_api::GamePlayer_GuildStoreOpenCloseRegist(callback);
}

bool SysPluginGuild::AddGuildBookmark(uint8_t nPage, int16_t nMapID, int16_t nMapX, int16_t nMapY, uint8_t nType,
                                      const std::string& pDesc) {
    return core_api::GamePlayer_AddGuildBookmark(nPage, nMapID, nMapX, nMapY, nType, pDesc.c_str());
}

// A bookmark is removed by its cell alone, the same three values that IsAt compares; neither its
// page nor its type is needed.
bool SysPluginGuild::DeleteGuildBookmark(int16_t nMapID, int16_t nMapX, int16_t nMapY) {
    return core_api::GamePlayer_DeleteGuildBookmark(nMapID, nMapX, nMapY);
}

bool SysPluginGuild::ClearGuildBookmark() {
    return core_api::GamePlayer_ClearGuildBookmark();
}

void SysPluginGuild::RegistGuildBookmarkList(OnRespNotifyCallBack_Int callback) {
    core_api::GamePlayer_RegistGuildBookmarkList(callback);
}

void SysPluginGuild::RegistGuildBookmarkUpdate(OnRespNotifyCallBack_Int4 callback) {
    core_api::GamePlayer_RegistGuildBookmarkUpdate(callback);
}

int SysPluginGuild::GetGuildbookmarkCount() {
    return core_api::GamePlayer_GetGuildbookmarkCount();
}

Maybe<BookMarkInfo> SysPluginGuild::GetGuildBookMarkInfo(int index) {
    return CopyRecord(core_api::GamePlayer_GetGuildBookmark(index));
}

// Counts only marks that could be read, so the sum over all types can be lower than
// GetGuildbookmarkCount.
int SysPluginGuild::GetGuildbookmarkCountByType(uint8_t type) {
    return static_cast<int>(std::ranges::count(AllBookmarks(), type, &BookMarkInfo::type));
}

// Returns the first mark on the cell, whatever its type. The index is written only on a hit and
// keeps the caller's value on a miss, so test the returned Maybe first.
Maybe<BookMarkInfo> SysPluginGuild::GetGuildBookMarkInfo(int mapid, int x, int y, int& index) {
    for (const BookMarkInfo& mark : AllBookmarks()) {
        if (!IsAt(mark, mapid, x, y)) continue;
        // This is the place among marks of the same type, not the core's index. With types 1, 2, 1
        // and a hit on the third mark it is 1, while the core's index is 2, so it must not be
        // passed to the one-argument GetGuildBookMarkInfo.
        index = GetGuildBookMarkInfoIndex(mark);
        return mark;
    }
    return {};
}

// Finds the mark's place among those of its own type, counting from 0, or -1 for an empty info or
// a mark no longer in the list. With types 1, 2, 1, 2 and the fourth mark sought, the first and
// third are skipped, the second raises place to 1, and the fourth returns 1.
int SysPluginGuild::GetGuildBookMarkInfoIndex(const Maybe<BookMarkInfo>& info) {
    if (!info) return -1;
    int place = 0;
    for (const BookMarkInfo& mark : AllBookmarks()) {
        // Marks of other types must be passed over before place is raised, or the result would be
        // a position in the whole list.
        if (mark.type != info->type) continue;
        if (IsAt(mark, info->map_id, info->map_x, info->map_y)) return place;
        ++place;
    }
    return -1;
}
