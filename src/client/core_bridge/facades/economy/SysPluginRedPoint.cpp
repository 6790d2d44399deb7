/*
 * Sets up the red point manager along with the player and copies the core's badges of one type
 * into two lists.
 */
#include "client/core_bridge/facades/economy/SysPluginRedPoint.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/startup/red_points/RedPointManager.h"

REGISTER_FACADE(SysPluginRedPoint, RedPoint);

void SysPluginRedPoint::InitGamePlayer() {
    RedPointManager::Instance().SetUp();
}

void SysPluginRedPoint::GetRedpointByType(int RPtype, int& out_size, std::vector<int>& RedpointList,
                                          std::vector<int>& TypeList) {
    const int count = core_api::GamePlayer_GetRedpointByTypeCount(RPtype);
    // Each badge takes two keys, so 3 badges give 6 keys, an `out_size` of 6 and 3 types. The core
    // is told no capacity, so the count asked above must cover all that it writes.
    OutList keys(2 * count);
    OutList types(count);
    core_api::GamePlayer_GetRedpointByType(RPtype, &out_size, keys.Data(), types.Data());
    RedpointList = keys.Take(out_size);
    TypeList = types.TakeAll();
}
