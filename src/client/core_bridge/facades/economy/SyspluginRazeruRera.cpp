/*
 * Turns the core's season pass news into calls of the hooks that the window and the HUD fill, and
 * fetches the list of unopened quests. A refused reward shows its result code instead of reaching
 * a hook.
 */
#include "client/core_bridge/facades/economy/SyspluginRazeruRera.h"

#include "client/core_bridge/CoreCalls.h"
#include "core_api/enums/GameResult.h"
#include "platform/base/Log.h"

REGISTER_FACADE(SyspluginRazeruRera, RazeruRera);

namespace {

constexpr int kNewSeason = 1, kPassBought = 2;
constexpr int kPaidTrack = 1;
constexpr int kUsualQuestCapacity = 100;

}  // namespace

void SyspluginRazeruRera::InitGamePlayer() {
    core_api::GamePlayer_RegistRazeruReraUpdateNotify(CoreCallback<&OnRazeruReraUpdateNotify>);
    core_api::GamePlayer_RegistRazeruReraRewardNotify(CoreCallback<&OnRazeruReraRewardNotify>);
}

std::vector<int> SyspluginRazeruRera::GetRazeruReraUnopenQuests() {
    int count = 0;
    OutList quests(kUsualQuestCapacity);
    core_api::GamePlayer_GetRazeruReraUnopenQuests(quests.Capacity(), &count, quests.Data());
    // A count of 40 fetches the list anew into a buffer of 40, and 250 into one of 250; only
    // exactly 100 keeps the first.
    if (count != kUsualQuestCapacity) {
        quests = OutList(count);
        core_api::GamePlayer_GetRazeruReraUnopenQuests(quests.Capacity(), &count, quests.Data());
    }
    return quests.Take(count);
}

SyspluginRazeruRera::FeatureHooks& SyspluginRazeruRera::Hooks() {
    // Made on first use, so it can be filled while the library loads, whatever the order of static
    // set-up.
    static FeatureHooks hooks;
    return hooks;
}

void SyspluginRazeruRera::OnRazeruReraUpdateNotify(int aResult) {
    engine::Log::Info("OnRazeruReraUpdateNotify: Result = {}", aResult);
    // The window thanked the player when the store took the payment; the paid track opens when the core grants it.
    if (aResult == kPassBought) return Hooks().passGranted();
    // Other results are only logged.
    if (aResult == kNewSeason) Hooks().newSeason();
}

void SyspluginRazeruRera::OnRazeruReraRewardNotify(int result, int level, int track, int kind) {
    if (result != kResultSuccess) return SysPlugin::ShowResultCode(result);
    Hooks().rewardGranted(level, track == kPaidTrack, kind == kBigPrize);
}
