/*
 * Gives out one shared manager, created on first use; SetUp calls NotBuilt.
 */
#include "client/shop/TriggeredBoxMgr.h"
#include "platform/base/NotBuilt.h"

TriggeredBoxMgr& TriggeredBoxMgr::Instance() {
    static TriggeredBoxMgr inert;
    return inert;
}

void TriggeredBoxMgr::SetUp() {
    NotBuilt("TriggeredBoxMgr::SetUp");
}
