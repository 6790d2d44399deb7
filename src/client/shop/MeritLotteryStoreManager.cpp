#include "client/shop/MeritLotteryStoreManager.h"

#include <utility>

#include "client/captains/recruit/DrawnCaptains.h"
#include "client/captains/recruit/LotteryAnimManager.h"
#include "client/captains/recruit/UI_MeritLotteryStoreMgr.h"
#include "client/captains/recruit/UI_SV_CrestLottery.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginNet.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginStore.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "core_api/enums/GameResult.h"
#include "platform/scene/Scene.h"

namespace {

// The veil over the pool list's request, which its answer ends, a refusal or a late one included, and no other part's.
TimeoutManager::Waits g_ListAsked;

}  // namespace

MeritLotteryStoreManager& MeritLotteryStoreManager::Instance() {
    static MeritLotteryStoreManager instance_;
    return instance_;
}

void MeritLotteryStoreManager::QueryMeritLotteryStore() {
    g_ListAsked.Start(true);
    if (!SentOrTold(
            SysPluginStore::GetMeritLotteryStore(CoreCallback<&MeritLotteryStoreManager::OnGetMeritLotteryStoreCB_>)))
        g_ListAsked.End();
}

void MeritLotteryStoreManager::OnGetMeritLotteryStoreCB_(int result) {
    g_ListAsked.End();
    if (result == kResultSuccess) return OnQueryMeritLotteryStoreComplete();
    // Pools that the game would not list leave the store with nothing to show, and say so.
    Msg::ShowNotDone();
}

int MeritLotteryStoreManager::GetMeritLotteryStoreCount() const {
    return SysPluginStore::GetMeritLotteryStoreCount();
}

std::vector<int> MeritLotteryStoreManager::GetMeritLotteryStoreIDs() const {
    return SysPluginStore::GetMeritLotteryStoreGoodsList(GetMeritLotteryStoreCount());
}

Maybe<MeritLotteryData> MeritLotteryStoreManager::GetMeritLotteryDataByID(int id) const {
    return SysPluginStore::GetMeritLotteryData(id);
}

void MeritLotteryStoreManager::UseMeritLottery(uint16_t data_id, uint16_t meritNum, uint8_t lotteryNum) {
    // A hasty second tap would pay for a second draw.
    if (ClubDrawAwaited()) return;
    DrawnCaptains::NoteInService();
    drawAwaited_ = SentOrTold(SysPlugin::instance && SysPlugin::instance->Net->SendWaiting([=] {
        return SysPluginStore::UseMeritLottery(data_id, meritNum, lotteryNum,
                                               CoreCallback<&MeritLotteryStoreManager::OnUseMeritLotteryCB_>);
    }));
}

bool MeritLotteryStoreManager::DrawAwaited() {
    return drawAwaited_ && SysPluginNet::CommandUnderWay();
}

bool MeritLotteryStoreManager::ClubDrawAwaited() {
    const Ref<UI_SV_CrestLottery> recruitment = UI_SV_CrestLottery::Instance();
    return DrawAwaited() || (recruitment && recruitment->Mode() != UI_Mode::MODE_NORMAL);
}

void MeritLotteryStoreManager::OnUseMeritLotteryCB_(int size, const int* array) {
    if (std::exchange(drawAwaited_, false) && SysPlugin::instance) SysPlugin::instance->Net->StopWaitCmd();
    // A draw that the game refused brings nothing, and says so.
    if (!array || size < 2) {
        Msg::ShowNotDone();
        return;
    }
    const std::vector<int> values = CopyList<int>(size, array);
    std::vector<int> itemIDs, itemNums;
    for (std::size_t pair = 0; pair + 1 < values.size(); pair += 2) {
        itemIDs.push_back(values[pair]);
        itemNums.push_back(values[pair + 1]);
    }
    DrawnCaptains::ShowRepeatsAsMedals(itemIDs, itemNums);
    if (OnUseMeritLotteryComplete) return OnUseMeritLotteryComplete(itemIDs, itemNums);
    // The store was left while the answer was on its way: the merit is spent and the rewards are in, so the player
    // sees what the draw brought wherever they went.
    LotteryAnimManager::Instance().ShowLotteryAnim(itemIDs, itemNums, kRevealDepth, {});
}

void MeritLotteryStoreManager::OnLoadMeritLotteryStoreCompleteCB(Ref<engine::Scene> scene) {
    if (!scene) return;
    for (const Ref<Node>& root : scene->Roots()) {
        if (root->Name() != "UI Root") continue;
        if (const Ref<UI_MeritLotteryStoreMgr> window = root->GetComponent<UI_MeritLotteryStoreMgr>()) {
            window->SetUp();
            window->PageEnter();
        }
    }
}

void MeritLotteryStoreManager::Open() {
    if (!FlowMgr::instance) return;
    FlowMgr::instance->LoadScene(Scene::MeritLotteryStore, nullptr, &OnLoadMeritLotteryStoreCompleteCB);
}
