/*
 * Returns false, the value of an empty-braced bool, once NotBuilt has returned.
 */
#include "client/core_bridge/facades/SysPluginStore.h"
#include "platform/base/NotBuilt.h"

bool SysPluginStore::GamePlayerIsOpenMerchant() {
    NotBuilt("SysPluginStore::GamePlayerIsOpenMerchant");
    return {};
}
