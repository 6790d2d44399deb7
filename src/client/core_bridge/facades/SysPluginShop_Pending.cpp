/*
 * Returns false and leaves the callback uncalled, once NotBuilt has returned.
 */
#include "client/core_bridge/facades/SysPluginShop.h"
#include "platform/base/NotBuilt.h"

bool SysPluginShop::Store_Trade(int, int, int, int, OnRespNotifyCallBack_Int3) {
    NotBuilt("SysPluginShop::Store_Trade");
    return {};
}
