/*
 * Gathers the player's own lord details from the core's getters and keeps the last details and
 * statistics that the core answered for a queried player. A query starts a wait, and its static
 * callback ends that wait, copies the answer into the singleton and refreshes the registered page.
 * The statistics go through steps whose order matters: the rows are built from the condition
 * table, the figures are asked for, their texts are filled in, and the rows are then copied into
 * groups. Groups made before the texts are filled keep the old ones until they are made again.
 */
#include "client/lord/LordInfoMgr.h"

#include <limits>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "client/lord/LevelUpAnimManager.h"
#include "client/lord/LordInfoNewMgr.h"
#include "client/lord/pages/UI_LordInfo_InformationWindow.h"
#include "client/lord/pages/UI_LordInfo_SimplePage.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/base/Strings.h"

namespace {

// Both ends are included, so 200 ids are looked up; only 501 to 513 have a counter behind them.
constexpr int kFirstStatistic = 500;
constexpr int kLastStatistic = 699;
// Must match the number of titles in LordExpandItemTitle, which are numbered without gaps.
constexpr int kGroups = 5;

/// Splits at every character of `separators`, keeping empty pieces; a tag and a name make exactly three.
std::string AfterTag(const std::string& name, std::string_view separators) {
    // Starts with one empty piece, so that `back()` is valid from the first letter on.
    std::vector<std::string> pieces(1);
    for (const char letter : name) {
        if (separators.find(letter) != std::string_view::npos) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    // "[ABC]Bob" splits into "", "ABC" and "Bob" and gives "Bob"; a plain "Bob" is a single piece
    // and comes back whole.
    return pieces.size() == 3 ? pieces[2] : name;
}

}  // namespace

LordInfoMgr& LordInfoMgr::Instance() {
    static LordInfoMgr instance_;
    return instance_;
}

void LordInfoMgr::LoadLordInfoMainScene(int64_t userId, int) {
    if (!FlowMgr::instance || userId < 1) return;
    // The profile stacks its own panels over the window that asked for it.
    LordInfoNewMgr::PlayerID = userId == SysPluginPlayer::GetUserID() ? 0 : userId;
    // PlayerID has to be set by now, as LordInfoNewMgr reads it while it sets itself up; 0 makes
    // it show the player's own data without a query.
    FlowMgr::instance->LoadScene(Scene::LordInfo);
}

std::string LordInfoMgr::WithoutGuild(const std::string& name) {
    return AfterTag(name, "()[]");
}

std::string LordInfoMgr::GetMyNameWithoutGuild() {
    return WithoutGuild(SysPluginPlayer::GetUserName());
}

// Splits at parentheses only, so a tag in square brackets stays on the name.
std::string LordInfoMgr::GetOtherName() const {
    return AfterTag(std::string(queryLordDetailInfo.PlayerName), "()");
}

void LordInfoMgr::GetMyLordInfoData() {
    MyLordDetailInfo info;
    info.UserId = SysPluginPlayer::GetUserID();
    info.VipLv = SysPluginPlayer::GetVip();
    info.Lv = SysPluginPlayer::GetLv();
    info.GuildPlayerName = SysPluginPlayer::GetUserName();
    info.PlayerName = GetMyNameWithoutGuild();
    info.NickName = SysPluginPlayer::GetUserNickName();
    // One call fills two fields: the span is returned and CurrExp is written through the
    // reference.
    info.LvMaxExp = GetLvMaxExp(info.CurrExp);
    info.CombatPower = SysPluginPlayer::GetCombatPoint();
    info.KillCount = SysPluginPlayer::GetKillCounter();
    info.ActivePower = SysPluginPlayer::GetPVEActionPoint();
    info.MaxActivePower = SysPluginPlayer::GetMaxPVEActionPoint();
    info.KillPoint = SysPluginPlayer::GetActionPoint();
    info.MaxKillPoint = SysPluginPlayer::GetMaxActionPoint();
    info.LordID = SysPluginLord::GetLordID();
    // The details never carry lord id 0; the first lord takes its place.
    if (info.LordID == 0) info.LordID = 1;
    myLordDetailInfo = info;
}

int LordInfoMgr::GetLvMaxExp(int& currExp) const {
    // The player's own level: the last queried player's would measure the experience against another's level.
    const int level = SysPluginPlayer::GetLv();
    int maxExp = 0;
    const int span = GetLvMaxExp_(maxExp, currExp, SysPluginLord::GetLordExpFrom(static_cast<int16_t>(level)), level);
    return span;
}

// The core's figures are totals, so the level's starting experience is taken off both. With a
// start of 1000, a maximum of 1500 and 1200 gained, `currExp` becomes 200 and the result is 500,
// while `maxExp` stays at 1500.
int LordInfoMgr::GetLvMaxExp_(int& maxExp, int& currExp, int levelStartExp, int level) {
    maxExp = 0;
    currExp = 0;
    int16_t asked = static_cast<int16_t>(level);
    SysPluginLord::GetLordInfo(asked, maxExp, currExp);
    currExp -= levelStartExp;
    return maxExp - levelStartExp;
}

// Does nothing when the core's plugin or its lord part is absent.
void LordInfoMgr::SetUp() {
    if (SysPlugin::instance && SysPlugin::instance->Lord)
        SysPlugin::instance->Lord->RegistLordLevelUp(
            Action<int, int>::Ownerless([](int expAdded, int status) { Instance().OnLordLevelUp_(expAdded, status); }));
}

// Both arguments are ignored: the details are read anew first, which also guarantees that the
// optional dereferenced below holds a value.
void LordInfoMgr::OnLordLevelUp_(int, int) {
    GetMyLordInfoData();
    LevelUpAnimManager::Instance().ShowLordLevelUpAnim(*myLordDetailInfo, LevelUpAnimManager::kDepth);
}

void LordInfoMgr::OnRespQueryLoadDetail() {
    // Ended before the answer is examined, so that an empty one ends the wait too.
    Instance().detailAsked_.EndOne();
    const Maybe<QueryLordDetailInfo> detail = SysPluginLord::GetQueryLordDetailInfo();
    if (!detail) return;
    Instance().queryLordDetailInfo = *detail;
    // With no page registered the details are still kept, for QueriedLord and GetOtherName.
    if (!simplePage_) return;
    simplePage_->SetUp();
    simplePage_->GetNode()->SetActive(true);
}

void LordInfoMgr::InitStatisticsItemsContent() {
    statisticsData.clear();
    for (int id = kFirstStatistic; id <= kLastStatistic; ++id) {
        const Maybe<ConditionType> row = SysPluginData::GetConditionTypeData(id);
        // Ids without a row are skipped, and a new row's value reads "--" until the figures
        // arrive.
        if (!row) continue;
        statisticsData.push_back(
            {.ID = row->m_ID, .itemText = Format::GetTextData(row->m_NameID), .Group = row->m_Group});
    }
}

void LordInfoMgr::LoadLordStatistics(int64_t userId) {
    if (!SentOrTold(SysPluginLord::QueryLordStatistics(userId, CoreCallback<&LordInfoMgr::OnRespQueryLordStatistics>)))
        return;
    // Started only once the query is sent; an unsent one leaves no wait to end.
    statisticsAsked_.Start(true);
}

// The answer ends the veil whatever it holds: a refused ask brings no figures, and nothing else would end it. The
// statistics open only with their figures, so a refusal says so rather than leave the tap unanswered.
void LordInfoMgr::OnRespQueryLordStatistics() {
    Instance().statisticsAsked_.EndOne();
    const Maybe<QueryLordStatistics> figures = SysPluginLord::GetQueryLordStatistics();
    if (!figures) return Msg::ShowResult(GameResult::BASIC_FAIL);
    Instance().queryLordStatistics = *figures;
    Instance().SetStatisticsValue();
}

void LordInfoMgr::SetStatisticsValue() {
    // The figures stay stored even when there are no rows or no window to show them.
    if (statisticsData.empty() || !informationWindow_) return;
    for (LordStatistics& row : statisticsData) row.valueText = GetStatisticsItemValue(row.ID);
    informationWindow_->SetUp();
}

std::string LordInfoMgr::GetStatisticsItemValue(int id) const {
    // Ids 500 and 514, for example, lie just outside the counters and show "--".
    if (id < static_cast<int>(LordStatisticsItems::KILL) || id > static_cast<int>(LordStatisticsItems::HELP))
        return "--";
    return MatchValueOfLordStatisticsItems(static_cast<LordStatisticsItems>(id));
}

std::string LordInfoMgr::MatchValueOfLordStatisticsItems(LordStatisticsItems item) const {
    if (!queryLordStatistics) return "--";
    const QueryLordStatistics& s = *queryLordStatistics;
    // The order must follow LordStatisticsItems exactly, as the position is the id less 501: SCOUT
    // is 510, so it reads position 9, `s.scout`. A new item needs its place in both lists.
    const uint32_t counters[] = {s.kill, s.shipTroopPow, s.captainPow, s.buildingPow, s.myTechPow,     s.historyTopPow,
                                 s.win,  s.lose,         s.myCrash,    s.scout,       s.totaltransRes, s.totalgatherRes,
                                 s.help};
    const int index = static_cast<int>(item) - static_cast<int>(LordStatisticsItems::KILL);
    if (index < 0 || index >= static_cast<int>(std::size(counters))) return "";
    const uint32_t value = counters[index];
    // A counter beyond the signed range is shown whole rather than wrapped to a negative number.
    if (value > static_cast<uint32_t>(std::numeric_limits<int>::max())) return Format::LongValueFormat(value);
    return Format::ValueFormat(static_cast<int>(value));
}

void LordInfoMgr::RecvStatisticsGroup() {
    LoadStatisticsGroupMap.clear();
    ExpandItemTitleCodeList.clear();
    for (int i = 0; i < kGroups; ++i)
        ExpandItemTitleCodeList.push_back(static_cast<int>(LordExpandItemTitle::ITEM1) + i);
    // Groups count from 1 and keys from 0: group 2 has key 1 and title 222173. A group above 5
    // ends the pass, while one below 1 skips only its own row.
    for (const LordStatistics& row : statisticsData) {
        const int key = row.Group - 1;
        if (key >= kGroups) break;
        if (key < 0) continue;
        auto [group, added] = LoadStatisticsGroupMap.try_emplace(key);
        // The title is set with a group's first row, so a group without rows has no entry in the
        // map.
        if (added) {
            group->second.groupIndex = key;
            group->second.groupTitle = Format::GetTextData(ExpandItemTitleCodeList.at(key));
        }
        group->second.loadStatisticsList.push_back(row);
    }
}
