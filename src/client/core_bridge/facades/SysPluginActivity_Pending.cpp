/*
 * Returns an empty Maybe whatever the id, once NotBuilt has received the method's name.
 */
#include "client/core_bridge/facades/SysPluginActivity.h"
#include "client/core_bridge/records/ActivityData.h"
#include "platform/base/NotBuilt.h"

Maybe<ActivityData> SysPluginActivity::GetActivityData(int) {
    NotBuilt("SysPluginActivity::GetActivityData");
    return {};
}
