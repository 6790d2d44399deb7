/*
 * Passes quest requests to the core and spreads its answers and news through the game. A reward or
 * bubble request keeps its callback in a member, because the core answers to a static method,
 * which finds the facade through the hub. The answer first tells the mission listeners, then goes
 * to that callback. The usual reward callbacks show the gains and report the claimed quests
 * gathered in `m_CurCompleteQuestIDList`. The id lists share two helpers: one takes its buffer
 * size from the caller, the other finds it by asking the core.
 */
#include "client/core_bridge/facades/economy/SyspluginQuest.h"

#include <algorithm>
#include <string>
#include <utility>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/player/SysPluginTutorialFlow.h"
#include "client/publisher_sdk/services/VYXAdvertisementSDK.h"
#include "client/startup/red_points/RedPointMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/rewards/UI_GetReward.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/QuestType.h"
#include "platform/base/Format.h"
#include "platform/scene/Time.h"

REGISTER_FACADE(SyspluginQuest, Quest);

namespace {

constexpr TextId kQuestComplete{205000011};
constexpr int kRewardSound = 1009;
constexpr int kDailyTargetConstants = 1790;
constexpr int kUsualListLength = 100;

// Needs a living hub: news that may come without one tests `SysPlugin::instance` before calling
// this.
SyspluginQuest& Facade() {
    return *SysPlugin::instance->Quest;
}

// The result is as long as the core's count, not the buffer. With `tempSize` 10 and a count of 25,
// the last 15 values are 0; with a count of 3, the list is cut to 3. A negative count gives an
// empty list.
std::vector<int> CallerSized(int& actualSize, int tempSize, auto& entry, auto... keys) {
    OutList buffer(tempSize);
    entry(keys..., buffer.Capacity(), &actualSize, buffer.Data());
    std::vector<int> ids = buffer.TakeAll();
    ids.resize(std::max(actualSize, 0));
    return ids;
}

std::vector<int> SelfSized(int firstGuess, auto& entry) {
    int count = 0;
    std::vector<int> ids = CallerSized(count, firstGuess, entry);
    // A first guess of 100 and a count of 250 leads to a second call with room for 250; a count of
    // 40 also asks again, with room for 40. The size is passed by value, so the core can rewrite
    // `count` meanwhile.
    return count == firstGuess ? ids : CallerSized(count, count, entry);
}

void ShowGains(std::span<const int> pairs, bool combine) {
    std::vector<int> items, counts;
    // Comparing `i + 1` keeps an empty span from wrapping below zero and drops an item that has no
    // count. {7, 2, 9, 1} becomes items 7, 9 and counts 2, 1.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        items.push_back(pairs[i]);
        counts.push_back(pairs[i + 1]);
    }
    SoundMgr::SoundPlay(kRewardSound);
    if (PopWindowManager::instance) PopWindowManager::instance->ui_GetReward->GetReWard(items, counts, combine);
}

}  // namespace

void SyspluginQuest::InitGamePlayer() {
    core_api::GamePlayer_RegistHistoryFinish(CoreCallback<&OnNotifyHistoryFinish>);
    core_api::GamePlayer_RegistEventFinish(CoreCallback<&OnNotifyEventFinish>);
    core_api::GamePlayer_RegistAchievementFinish(CoreCallback<&OnNotifyAchievementFinish>);
    core_api::GamePlayer_RegistChallengeFinish(CoreCallback<&OnNotifyChallengeFinish>);
    core_api::GamePlayer_RegistNewChallengeResetNotify(CoreCallback<&OnrespNewChallengeReset>);
    // Pass quests share the handler of history quests; `ShowQuestCompleteMsg` tells them apart by
    // their type.
    core_api::GamePlayer_RegistRazeruReraQuestFinish(CoreCallback<&OnNotifyHistoryFinish>);
}

void SyspluginQuest::TriggerNewChallengeResetNotify(int bOnTime, uint32_t resetTime) {
    _OnNewChallengeReset(bOnTime, resetTime);
    DailyResetCB();
}

void SyspluginQuest::OnrespNewChallengeReset(int bOnTime, uint32_t resetTime) {
    if (SysPlugin::instance) Facade().TriggerNewChallengeResetNotify(bOnTime, resetTime);
}

Upcall<void()>& SyspluginQuest::PassQuestDone() {
    // Made on first use, so that another file's static set-up can fill it in whatever order the
    // library loads.
    static Upcall<void()> done;
    return done;
}

void SyspluginQuest::OnNotifyHistoryFinish(int questID) {
    if (!SysPlugin::instance) return;
    Facade().TriggerMissionStateChangeNotify();
    ShowQuestCompleteMsg(questID);
}

void SyspluginQuest::OnNotifyEventFinish(int) {
    if (SysPlugin::instance) Facade().TriggerMissionStateChangeNotify();
}

void SyspluginQuest::ShowQuestCompleteMsg(int questID) {
    const Maybe<QuestInfo> quest = GetQuestInfo(questID);
    if (!quest) return;
    // Comes before the filter below, so the pass's hook runs whatever the quest's reward state.
    if (IsPassQuest(quest->m_Type)) PassQuestDone()();
    // Only a main or side quest whose reward waits to be claimed is announced.
    if (quest->m_Type != QuestType::QUEST_MAIN_AND_SUB || quest->GetState() != QuestInfo::STATE_REWARD) return;

    const QuestData row = DataTableManager::GetQuestData(questID).ToQuestData();
    if (RedPointMgr::instance) RedPointMgr::instance->Sync();
    const std::string name =
        Format::Fill(SysPlugin::Sys_GetTextData(TextId{row.m_NameID}), 0, row.m_ConditionValue1, row.m_ConditionValue2);
    Msg::Show(Format::Fill(SysPlugin::Sys_GetTextData(kQuestComplete), name));
}

std::vector<int> SyspluginQuest::GetAchievement(int& actualSize, int tempSize) {
    return CallerSized(actualSize, tempSize, core_api::GamePlayer_GetAchievement);
}

std::vector<int> SyspluginQuest::GetHistory(int& actualSize, int tempSize) {
    return CallerSized(actualSize, tempSize, core_api::GamePlayer_GetHistory);
}

std::vector<int> SyspluginQuest::GetChallenge(int& actualSize, int tempSize) {
    return CallerSized(actualSize, tempSize, core_api::GamePlayer_GetChallenge);
}

std::vector<int> SyspluginQuest::GetRazeruReraQuest(int& actualSize, int tempSize) {
    return CallerSized(actualSize, tempSize, core_api::GamePlayer_GetRazeruReraQuest);
}

std::vector<int> SyspluginQuest::GetRace(int& actualSize, int tempSize) {
    return CallerSized(actualSize, tempSize, core_api::GamePlayer_GetRace);
}

std::vector<int> SyspluginQuest::GetStageDataByZone(int zoneID, int& actualSize, int tempSize) {
    return CallerSized(actualSize, tempSize, core_api::GameData_GetStageDataByZone, zoneID);
}

std::vector<int> SyspluginQuest::GetStageDataByGroup(int groupID, int& actualSize, int tempSize) {
    return CallerSized(actualSize, tempSize, core_api::GameData_GetStageDataByGroup, groupID);
}

std::vector<int> SyspluginQuest::GetAdventure() {
    // A single adventure fits the first call; any other count takes a second.
    return SelfSized(1, core_api::GamePlayer_GetAdventure);
}

std::vector<int> SyspluginQuest::GetNewChallenge() {
    return SelfSized(kUsualListLength, core_api::GamePlayer_GetNewChallenge);
}

std::vector<int> SyspluginQuest::GetNewHistory() {
    return SelfSized(kUsualListLength, core_api::GamePlayer_GetNewHistory);
}

std::vector<int> SyspluginQuest::GetBubble_NewChallenge() {
    return SelfSized(kUsualListLength, core_api::GamePlayer_GetBubble_NewChallenge);
}

std::vector<int> SyspluginQuest::GetBubble_NewHistory() {
    return SelfSized(kUsualListLength, core_api::GamePlayer_GetBubble_NewHistory);
}

bool SyspluginQuest::QuestReward(int questID, RewardCallback callback) {
    // A claim that did not go leaves the quest to be claimed, and the answer of one under way to its own caller.
    if (!core_api::GamePlayer_QuestReward(questID, CoreCallback<&QuestRewardCallback>)) return false;
    // Kept until a reward callback reports it, since the answer alone does not fill this list.
    m_CurCompleteQuestIDList.push_back(questID);
    // There is room for one callback: a later claim that goes through replaces it.
    _OnQuestReward = std::move(callback);
    m_ClaimAskedAt = Time::UnscaledNow();
    return true;
}

bool SyspluginQuest::AwaitsClaim() const {
    constexpr double kLongestAnswer = 15;
    // The mark is negative when nothing is awaited. For a claim made at second 100 this holds at
    // 114 and ends at 115, even if no answer came.
    return m_ClaimAskedAt >= 0 && Time::UnscaledNow() - m_ClaimAskedAt < kLongestAnswer;
}

// Leaves `m_ClaimAskedAt` alone, so `AwaitsClaim` says nothing about a collect-all request.
bool SyspluginQuest::QuestAllReward(int questType, RewardCallback callback) {
    _OnQuestAllReward = std::move(callback);
    return core_api::GamePlayer_QuestAllRewards(questType, CoreCallback<&QuestAllRewardCallback>);
}

void SyspluginQuest::QuestRewardCallback(int id, std::span<const int> gained) {
    // Cleared before the hand-over, so listeners and the callback already find the claim answered
    // and may ask for the next.
    Facade().m_ClaimAskedAt = -1;
    Facade().HandOver(Facade()._OnQuestReward, id, gained);
}

void SyspluginQuest::QuestAllRewardCallback(int id, std::span<const int> gained) {
    Facade().HandOver(Facade()._OnQuestAllReward, id, gained);
}

void SyspluginQuest::HandOver(const RewardCallback& callback, int id, std::span<const int> gained) {
    // The listeners are told even when the request came without a callback.
    TriggerMissionStateChangeNotify();
    if (!callback) return;
    SoundMgr::SoundPlay(kRewardSound);
    callback(id, gained);
}

void SyspluginQuest::OnRespQuestReward(int, std::span<const int> gained) {
    const SysPluginTutorialFlow::FeatureHooks& tutorial = SysPluginTutorialFlow::Hooks();
    // Returning here leaves the claimed ids in the list, so they are reported with the next reward
    // that is shown.
    if (tutorial.inOpeningTutorial() && !tutorial.overlayShown()) return;
    // A claim that the game refused brings nothing, as with Collect all.
    if (gained.empty()) {
        Msg::ShowNotDone();
        return;
    }
    SendAllGetRewardQuestAd();
    ShowGains(gained, false);
}

void SyspluginQuest::OnRespQuestAllReward(int, std::span<const int> gained) {
    // A claim that the game refused brings nothing, and its refusal's code may be one that no message tells.
    if (gained.empty()) {
        Msg::ShowNotDone();
        return;
    }
    SendAllGetRewardQuestAd();
    ShowGains(gained, true);
}

void SyspluginQuest::SendAllGetRewardQuestAd() {
    // The list is emptied before the loop starts: an id is not reported again by a later call, and
    // a claim added meanwhile cannot disturb the loop.
    for (int questID : std::exchange(m_CurCompleteQuestIDList, {})) SendUnlockAchievementAd(questID);
}

void SyspluginQuest::SendUnlockAchievementAd(int aQuestID) {
    const QuestData row = DataTableManager::GetQuestData(aQuestID).ToQuestData();
    // Quests of other types leave the list without an event.
    if (row.m_Type != QuestType::QUEST_MAIN_AND_SUB) return;
    VYXAdvertisementSDK::shareInstance()->SendEvent(VYXAdvertisementSDK::EventName::UnlockAchievement,
                                                    SysPlugin::Sys_GetTextData(TextId{row.m_NameID}));
}

bool SyspluginQuest::DeleteQuest(int questID) {
    return core_api::GamePlayer_DeleteQuest(questID, CoreCallback<&OnRespDeleteQuest>);
}

void SyspluginQuest::OnRespDeleteQuest() {
    Facade().TriggerMissionStateChangeNotify();
}

bool SyspluginQuest::TakeBubble(int questID, Action<int> callback) {
    _OnRespTakeBubble = std::move(callback);
    return core_api::GamePlayer_TakeBubble(questID, CoreCallback<&OnRespTakeBubble>);
}

void SyspluginQuest::OnRespTakeBubble(int result) {
    // Listeners hear of the change before the caller gets the result.
    Facade().TriggerMissionStateChangeNotify();
    Facade()._OnRespTakeBubble(result);
}

bool SyspluginQuest::IsDailyTargetDone(int Idx) {
    // Steps count from 1, so step 1 is measured against constant 1791 and step 2 against 1792.
    // Reaching the value exactly is enough.
    return GetDailyTargetScore() >= SysPluginData::GetModulusValue(kDailyTargetConstants + Idx, 0);
}

Maybe<PveStageData> SyspluginQuest::GetStageDataByZoneAndGroup(int zoneID, int groupID) {
    const int stage = core_api::GameData_GetStageDataByZoneAndGroup(zoneID, groupID);
    // A negative id means that the zone and group have no stage, and gives an empty record without
    // a lookup; 0 is still looked up.
    return stage < 0 ? Maybe<PveStageData>() : GetPveStageData(stage);
}
