/*
 * Copies the core's dialogue line for an order into a string, or gives none when it returns null.
 */
#include "client/core_bridge/facades/home/SysPluginDailyReward.h"

REGISTER_FACADE(SysPluginDailyReward, DailyReward);

Maybe<std::string> SysPluginDailyReward::GetDailyRewardNextDialog(int order, int& captainID) {
    const char* line = core_api::GamePlayer_GetDailyRewardNextDialog(order, &captainID);
    return line ? Maybe<std::string>(std::string(line)) : Maybe<std::string>();
}
