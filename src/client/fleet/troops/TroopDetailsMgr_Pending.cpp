#include "client/fleet/troops/TroopDetailsMgr.h"
#include "platform/base/NotBuilt.h"

TroopDetailsMgr& TroopDetailsMgr::Instance() {
    static TroopDetailsMgr inert;
    return inert;
}

void TroopDetailsMgr::SetUp() {
    NotBuilt("TroopDetailsMgr::SetUp");
}

void TroopDetailsMgr::GetRallyInfoTroopDetailsGroupMap(int) {
    NotBuilt("TroopDetailsMgr::GetRallyInfoTroopDetailsGroupMap");
}

bool TroopDetailsMgr::IsMineJoinRally(int) {
    NotBuilt("TroopDetailsMgr::IsMineJoinRally");
    return {};
}

bool TroopDetailsMgr::IsMineRallyJoiner(int) {
    NotBuilt("TroopDetailsMgr::IsMineRallyJoiner");
    return {};
}
