/*
 * Runs the set-ups attached to this facade, and copies the merit lottery's pools from the core
 * into a list padded to the size asked.
 */
#include "client/core_bridge/facades/economy/SysPluginStore.h"

#include "client/core_bridge/CoreCalls.h"

REGISTER_FACADE(SysPluginStore, Store);

void SysPluginStore::InitGamePlayer() {
    SetUps<SysPluginStore>()();
}

std::vector<int> SysPluginStore::GetMeritLotteryStoreGoodsList(int storeCount) {
    OutList pools(storeCount);
    int count = pools.Capacity();
    core_api::GamePlayer_GetMeritLotteryStoreGoodsList(pools.Capacity(), &count, pools.Data());
    return pools.TakePadded(count);
}
