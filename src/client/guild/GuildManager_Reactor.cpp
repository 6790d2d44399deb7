/*
 * Reads the guild reactor, its cores and the guild's techs from the core on each call, and sends
 * the player's core use, energy fills and donations. UseCore and FillEnergy raise a wait that
 * either the answer or a failed send ends, while Donate holds _IsDonateLock until a donation
 * notice comes. Notices arrive through the handlers that ListenToReactor registers, which show
 * messages, refresh the open gift window and pass the news on to OnRecv listeners. The tech checks
 * all start from GetCurGuildTechDataArray, which yields the current rows of one gather.
 */
#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/home/SysPluginTech.h"
#include "client/core_bridge/records/GuildViews.h"
#include "client/guild/GuildManager.h"
#include "client/guild/UIGuildGiftMain.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/GameResult.h"
#include "core_api/records/GuildRecords.h"
#include "core_api/records/TechRecords.h"

namespace {

constexpr TextId kReactorReward{208080003};
constexpr TextId kDonated{208070013};
constexpr TextId kDonationFailed{208070017};
constexpr int kFirstGather = 201;
constexpr int kLastGather = 203;
/// What a member's gift is announced as, by the deed that earned it.
constexpr std::pair<int, TextId> kGiftNews[] = {{1, 900121}, {2, 900122}, {3, 900124}, {5, 900128}, {6, 900129}};

// Keeps the upper end of the level range that the core gives for the tech's group; the lower end
// is fetched because the call fills both.
int MaxLevelOf(const TechData& tech) {
    int minLevel = 0, maxLevel = 0;
    SysPluginTech::GetTechGroupLv(tech.m_Group, minLevel, maxLevel);
    return maxLevel;
}

}  // namespace

// Two of these handlers have a second way in: Donate passes OnDonateNotify_ as its own callback,
// and OnFillEnergyResp_ calls OnFillEnergyFullNotify_ directly. A change to either handler
// therefore affects both paths.
void GuildManager::ListenToReactor() {
    SysPluginGuild::RegisterOnFillEnergyNotify(CoreCallback<&OnFillEnergyNotify_>);
    SysPluginGuild::RegisterOnFillEnergyFullNotify(CoreCallback<&OnFillEnergyFullNotify_>);
    SysPluginGuild::RegisterOnReactorLVUPNotify(CoreCallback<&OnReactorLVUPNotify_>);
    SysPluginGuild::RegisterOnAddCoreNotify(CoreCallback<&OnAddCoreNotify_>);
    SysPluginGuild::RegisterOnGiveGiftNotify(CoreCallback<&OnGiveGiftNotify_>);
    SysPluginGuild::RegisterOnDonateNotify(CoreCallback<&OnDonateNotify_>);
}

int GuildManager::GetReactorLevel(uint32_t exp) {
    return SysPluginGuild::GetGuildReactorLV(exp);
}

ReactorInfo GuildManager::GetGuildReactorInfo() {
    ReactorInfo info;
    // The core fills the fields through the arguments, so their order alone ties each value to its
    // field.
    SysPluginGuild::GetGuildReactorInfo(info.lv, info.currEXP, info.maxEXP, info.guildEnergy, info.guildEnergyMax,
                                        info.giftDropID);
    return info;
}

MyReactorInfo GuildManager::GetMyReactorInfo() {
    MyReactorInfo info;
    SysPluginGuild::GetMyReactorInfo(info.currCoreQty, info.maxCoreQty, info.myEnergy, info.myEnergyMax,
                                     info.canFillTimes, info.fillEnergyOneTime);
    return info;
}

std::vector<int16_t> GuildManager::GetCoreIDs() {
    return SysPluginGuild::GetCoreList(SysPluginGuild::GetCoreListCount());
}

bool GuildManager::IsCoreIDExist(int coreID) {
    return std::ranges::count(GetCoreIDs(), static_cast<int16_t>(coreID)) > 0;
}

Maybe<CoreData> GuildManager::GetCoreData(int coreID) {
    return SysPluginGuild::GetCoreData(coreID);
}

// Keeps one entry for each listed ID, in the list's order. An entry can be empty when the core has
// no data for its ID, so callers must test each before reading it.
std::vector<Maybe<CoreData>> GuildManager::GetCoreDatas() {
    std::vector<Maybe<CoreData>> cores;
    for (const int16_t id : GetCoreIDs()) cores.push_back(GetCoreData(id));
    return cores;
}

// The wait starts before the request so that the answer has a wait to end. A request that was not
// sent gets no answer, so its wait is ended here.
void GuildManager::UseCore(int coreID, bool useAll) {
    StartWaiting();
    if (!SentOrTold(SysPluginGuild::UseCore(coreID, useAll, CoreCallback<&OnUseCoreResp_>))) StopUnsentWait();
}

void GuildManager::OnUseCoreResp_(int result, int) {
    StopWaiting();
    if (result != GameResult::BASIC_SUCCESS) Msg::ShowResult(result);
}

void GuildManager::OnFillEnergyNotify_(int count, const int* pairs) {
    if (!pairs) return;
    std::vector<int> items, counts;
    // The array alternates item and amount: {501, 2, 502, 1} with a count of 4 gives items {501,
    // 502} and counts {2, 1}. The test on i + 1 leaves out a last item that has no amount beside
    // it.
    for (int i = 0; i + 1 < count; i += 2) {
        items.push_back(pairs[i]);
        counts.push_back(pairs[i + 1]);
    }
    OnRecvUseCore_(items, counts);
}

void GuildManager::FillEnergy(int fillTimes) {
    StartWaiting();
    if (!SentOrTold(SysPluginGuild::FillEnergy(static_cast<int16_t>(fillTimes), CoreCallback<&OnFillEnergyResp_>)))
        StopUnsentWait();
}

void GuildManager::OnFillEnergyResp_(int64_t userID, int itemCount, int itemID) {
    StopWaiting();
    // Called directly so that the player's own fill shows the reward message and refreshes the
    // gift window just as the notice does.
    OnFillEnergyFullNotify_(userID, itemCount, itemID);
    // The reactor scene shows the charge from this answer, which does not say how often the bar was filled on the way.
    OnRecvFillEnergy_(userID, 0, itemID);
}

void GuildManager::OnFillEnergyFullNotify_(int64_t, int itemCount, int) {
    // An item count of 0 or less means no reward to announce, but the open window is refreshed all
    // the same.
    if (itemCount > 0) Msg::Show(kReactorReward);
    if (UIGuildGiftMain::instance) UIGuildGiftMain::instance->RefreshMainPage();
}

void GuildManager::OnAddCoreNotify_(int coreID, int amount) {
    OnRecvAddCore_(coreID, amount);
    // An open gift window lists the box as it comes.
    if (UIGuildGiftMain::instance) UIGuildGiftMain::instance->ShowNewBoxes();
}

void GuildManager::OnGiveGiftNotify_(int64_t giverID, int sourceType, int giftItemID) {
    const Maybe<GuildMemberInfo> giver = GetGuildMemberInfo(giverID);
    // With no member record there is no name to announce, and the notice ends here before the gift
    // reaches OnRecvAddCore_.
    if (!giver) return;
    for (const auto& [deed, news] : kGiftNews) {
        // A source type that kGiftNews lacks, such as 4, shows no message, yet the gift is still
        // passed on below as one box.
        if (deed == sourceType) Msg::Show(Format::Text(news, std::string(giver->name)));
    }
    OnRecvAddCore_(giftItemID, 1);
}

// Both ends count: gathers 201, 202 and 203 pass, 200 and 204 do not, and an empty tech is no
// guild tech.
bool GuildManager::IsGuildTech(const Maybe<TechData>& tech) {
    return tech && tech->m_Gather >= kFirstGather && tech->m_Gather <= kLastGather;
}

// Judges the level of the row handed in, not the level that the guild holds.
bool GuildManager::IsGuildTechMaxLV(const TechData& tech) {
    return tech.m_LV == MaxLevelOf(tech);
}

Maybe<TechData> GuildManager::GetNextLVTechData(const TechData& tech) {
    return SysPluginTech::GetNextTechDataByID(tech.m_ID);
}

// Three core calls fill one record: level and experience first, then the terms of a gem donation,
// then those of a resource donation. All are keyed by the row's ID.
GuildTechInfo GuildManager::GetGuildTechInfo(const TechData& tech) {
    GuildTechInfo info;
    info.techData = tech;
    SysPluginGuild::GetGuildTechUIData(tech.m_ID, info.currLV, info.maxLV, info.currExp, info.maxExp, info.techExp,
                                       info.credit, info.donateValue);
    SysPluginGuild::GetDonateUI_Gem(tech.m_ID, info.needStar, info.needCredit, info.resetTime, info.countDownSecs);
    SysPluginGuild::GetDonateUI_Res(tech.m_ID, info.needResType, info.needAmount, info.canUseTimes, info.maxUseTimes,
                                    info.countdownTime);
    return info;
}

std::vector<TechData> GuildManager::GetCurGuildTechDataArray(int gather) {
    std::vector<TechData> rows;
    for (const uint16_t id : SysPluginGuild::GetGuildTechList(gather, SysPluginGuild::GetGuildTechGroupCount(gather))) {
        // An ID without a row is skipped, so the result can be shorter than the core's list and
        // its positions need not match it.
        if (const Maybe<TechData> row = SysPluginTech::GetTechDataByID(id)) rows.push_back(*row);
    }
    return rows;
}

bool GuildManager::CheckGuildTechFinished(const Maybe<TechData>& tech, std::span<const TechData> current) {
    // No tech, or one with ID 0, is a prerequisite that asks nothing, so it counts as finished.
    if (!tech || tech->m_ID == 0) return true;
    const auto reached = std::ranges::find(current, tech->m_Group, &TechData::m_Group);
    // A group that is absent from the current rows also counts as finished.
    if (reached == current.end()) return true;
    // A group's current row is the level that the guild works on, one above the level it holds; the core counts that.
    int level = 0, most = 0, experience = 0, needed = 0, perDonation = 0, credit = 0, points = 0;
    if (!SysPluginGuild::GetGuildTechUIData(reached->m_ID, level, most, experience, needed, perDonation, credit,
                                            points))
        return reached->m_LV >= tech->m_LV;
    // Compares with the level held. If the group's current row is level 5, the guild holds 4: a
    // tech of level 4 is finished and one of level 5 is not.
    return level >= tech->m_LV;
}

bool GuildManager::CheckGuildTechFinished(const Maybe<TechData>& tech) {
    // The empty case must be settled first, because the call after it reads the tech's gather.
    return !tech || CheckGuildTechFinished(tech, GetCurGuildTechDataArray(tech->m_Gather));
}

bool GuildManager::CheckGuildTechCanResearch(int techID) {
    const Maybe<TechData> tech = SysPluginTech::GetTechDataByID(techID);
    if (!tech) return false;
    // Fetched once and shared by the checks of all prerequisites, instead of once for each.
    const std::vector<TechData> current = GetCurGuildTechDataArray(tech->m_Gather);
    // Every prerequisite must be finished; a tech that lists none can be researched at once.
    return std::ranges::all_of(tech->m_FrontTechID, [&](int id) {
        return CheckGuildTechFinished(SysPluginTech::GetTechDataByID(id), current);
    });
}

float GuildManager::GetGuildCountProgressByGather(int gather) {
    int levels = 0, maxLevels = 0;
    for (const TechData& tech : GetCurGuildTechDataArray(gather)) {
        // The levels that the guild holds, not those of the rows that it works on.
        int level = 0, most = 0, experience = 0, needed = 0, perDonation = 0, credit = 0, points = 0;
        SysPluginGuild::GetGuildTechUIData(tech.m_ID, level, most, experience, needed, perDonation, credit, points);
        levels += level;
        maxLevels += MaxLevelOf(tech);
    }
    // Levels are summed before dividing, so a group with more levels weighs more: 3 of 10 and 5 of
    // 30 give 8 / 40 = 0.2. The casts keep the division from truncating to 0, and the test covers
    // a gather with no levels.
    return maxLevels > 0 ? static_cast<float>(levels) / static_cast<float>(maxLevels) : 0;
}

void GuildManager::Donate(int donateType, int techID) {
    // The exchange tests and takes the lock in one step, so a second tap before the answer returns
    // here and sends nothing.
    if (std::exchange(_IsDonateLock, true)) return;
    // A donation that did not go takes nothing and leaves the next one free to go.
    if (!SentOrTold(SysPluginGuild::Donate(donateType, techID, CoreCallback<&OnDonateNotify_>))) _IsDonateLock = false;
}

void GuildManager::GetGuildDonateTimes() {
    SysPluginGuild::GetGuildDonateTimes();
}

void GuildManager::OnDonateNotify_(int64_t playerID, std::span<const int> values) {
    // Released before the values are checked, so that an answer with too few of them cannot leave
    // donating locked.
    Instance()._IsDonateLock = false;
    if (values.size() < 3) return;
    const int hasLevelled = values[0];
    const bool succeeded = values[1] == GameResult::BASIC_SUCCESS;
    const int techID = values[2];
    // Only the player's own donation is announced here. A success that raised the level shows no
    // message at this point, while a failure shows one whatever the level value says.
    if (playerID == GetSelfPlayerID() && (!succeeded || hasLevelled == 0))
        Msg::Show(succeeded ? kDonated : kDonationFailed);
    if (!succeeded) return;
    // Runs for any member's successful donation: the donation times are asked for again before the
    // listeners hear of it.
    GetGuildDonateTimes();
    OnRecvDonate_(hasLevelled, techID);
}
