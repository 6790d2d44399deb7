/*
 * Shares one default-made model; SetUp and IsFullTroop only hand their names to NotBuilt, the
 * latter answering false.
 */
#include "client/fleet/formation/FormatInfoMgr.h"
#include "platform/base/NotBuilt.h"

FormatInfoMgr& FormatInfoMgr::Instance() {
    static FormatInfoMgr inert;
    return inert;
}

void FormatInfoMgr::SetUp() {
    NotBuilt("FormatInfoMgr::SetUp");
}

bool FormatInfoMgr::IsFullTroop() {
    NotBuilt("FormatInfoMgr::IsFullTroop");
    return false;
}
