#include "client/core_bridge/facades/economy/SyspluginRazeruRera.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/events/UI_RazeruRera.h"
#include "client/hud/MainUIMgr.h"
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
    if (count != kUsualQuestCapacity) {
        quests = OutList(count);
        core_api::GamePlayer_GetRazeruReraUnopenQuests(quests.Capacity(), &count, quests.Data());
    }
    return quests.Take(count);
}

void SyspluginRazeruRera::OnRazeruReraUpdateNotify(int aResult) {
    engine::Log::Info("OnRazeruReraUpdateNotify: Result = {}", aResult);
    const Ref<UI_RazeruRera> window = UI_RazeruRera::instance;
    // The window thanked the player when the store took the payment; the paid track opens when the core grants it.
    if (aResult == kPassBought && window) return window->OnPassGranted();
    if (aResult != kNewSeason || !MainUIMgr::instance || !window) return;
    window->SetUpWindowTitleCode();
    MainUIMgr::instance->ShowGP_ChangeSeasonEffect(window->WindowTitleCode);
}

void SyspluginRazeruRera::OnRazeruReraRewardNotify(int result, int level, int track, int kind) {
    if (result != kResultSuccess || !UI_RazeruRera::instance) return;
    UI_RazeruRera::instance->DoGetReward(level, track == kPaidTrack, kind == kBigPrize);
}
