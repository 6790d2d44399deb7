/*
 * Gives out one function-local instance, whose set-up and read check only report to NotBuilt; the
 * check then answers true.
 */
#include "client/fleet/rally/RallyInfoMgr.h"
#include "platform/base/NotBuilt.h"

RallyInfoMgr& RallyInfoMgr::Instance() {
    static RallyInfoMgr inert;
    return inert;
}

void RallyInfoMgr::SetUp() {
    NotBuilt("RallyInfoMgr::SetUp");
}

bool RallyInfoMgr::CheckHaveReadAllRallyInfo() const {
    NotBuilt("RallyInfoMgr::CheckHaveReadAllRallyInfo");
    return true;
}
