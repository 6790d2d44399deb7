/*
 * Gives CommerceMgr methods that only pass their names to NotBuilt; the merchant counts as absent.
 */
#include "client/home/services/CommerceMgr.h"
#include "platform/base/NotBuilt.h"

CommerceMgr& CommerceMgr::Instance() {
    static CommerceMgr inert;
    return inert;
}

bool CommerceMgr::IsMerchantPresent() const {
    NotBuilt("CommerceMgr::IsMerchantPresent");
    return {};
}

void CommerceMgr::SetUp() {
    NotBuilt("CommerceMgr::SetUp");
}
