/*
 * Instance hands out one function-local object, built on the first call and shared by all callers.
 * The other methods only pass their own name to NotBuilt; those with a result then return zero,
 * false or an empty vector.
 */
#include "client/fleet/formation/Format_Manager.h"
#include "platform/base/NotBuilt.h"

Format_Manager& Format_Manager::Instance() {
    static Format_Manager inert;
    return inert;
}

void Format_Manager::RemoveTroop(int) {
    NotBuilt("Format_Manager::RemoveTroop");
}

void Format_Manager::RefreshSimpleMarchIdForList(int64_t) {
    NotBuilt("Format_Manager::RefreshSimpleMarchIdForList");
}

int Format_Manager::GetShipWeightByDataID(int) {
    NotBuilt("Format_Manager::GetShipWeightByDataID");
    return {};
}

bool Format_Manager::CheckMarchDead(const MarchObjectData&) {
    NotBuilt("Format_Manager::CheckMarchDead");
    return false;
}

std::vector<MarchObjectData> Format_Manager::GetSelfMarchObjDataArray() {
    NotBuilt("Format_Manager::GetSelfMarchObjDataArray");
    return {};
}
