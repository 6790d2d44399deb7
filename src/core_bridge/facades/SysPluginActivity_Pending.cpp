/*
 * Ignores the id: passes the method's name to `NotBuilt`, then returns a default `Maybe`.
 */
#include "core_bridge/facades/SysPluginActivity.h"
#include "platform/base/NotBuilt.h"

Maybe<ActivityData> SysPluginActivity::GetActivityData(int) {
    NotBuilt("SysPluginActivity::GetActivityData");
    return {};
}
