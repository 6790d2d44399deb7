/*
 * Supplies placeholder bodies for manager calls: each passes its own name to `NotBuilt`, and those
 * with a result hand back zero, false or an empty pointer. They send no request to the core, fill
 * no slot and raise no callback, so a caller that waits for an answer gets none from them.
 * `Instance` differs in that it returns a real object.
 */
#include "client/fleet/reinforce/ReinforceInfoMgr.h"
#include "platform/base/NotBuilt.h"

// Built on the first call and kept until the program ends, so the reference may be held.
ReinforceInfoMgr& ReinforceInfoMgr::Instance() {
    static ReinforceInfoMgr inert;
    return inert;
}

// The callback is dropped and the slot keeps what it had.
void ReinforceInfoMgr::RegisterOnShowReinforcePage(Action<>) {
    NotBuilt("ReinforceInfoMgr::RegisterOnShowReinforcePage");
}

void ReinforceInfoMgr::DetectShowManageReinforceScene() {
    NotBuilt("ReinforceInfoMgr::DetectShowManageReinforceScene");
}

void ReinforceInfoMgr::SetUp() {
    NotBuilt("ReinforceInfoMgr::SetUp");
}

void ReinforceInfoMgr::RegisterOnCloseReinforceInfoScene(Action<>) {
    NotBuilt("ReinforceInfoMgr::RegisterOnCloseReinforceInfoScene");
}

void ReinforceInfoMgr::RegisterOnShowReinforceInfoSceneCallback(Action<Shared<ReinforceInfo>>) {
    NotBuilt("ReinforceInfoMgr::RegisterOnShowReinforceInfoSceneCallback");
}

void ReinforceInfoMgr::DetectShowNormalReinforceScene(const FreeGoInfo&, const MapPlayerData&) {
    NotBuilt("ReinforceInfoMgr::DetectShowNormalReinforceScene");
}

void ReinforceInfoMgr::DetectShowNormalReinforceScene(const FreeGoInfo&, const MapObjectData&) {
    NotBuilt("ReinforceInfoMgr::DetectShowNormalReinforceScene");
}

void ReinforceInfoMgr::QueryConstructionWorkers(int64_t) {
    NotBuilt("ReinforceInfoMgr::QueryConstructionWorkers");
}

int ReinforceInfoMgr::QueryReinforceShipCountInBattle(int) {
    NotBuilt("ReinforceInfoMgr::QueryReinforceShipCountInBattle");
    return 0;
}

void ReinforceInfoMgr::GetReinforcePowerLimit(uint32_t, uint32_t& currPower, uint32_t& powerLimit) {
    NotBuilt("ReinforceInfoMgr::GetReinforcePowerLimit");
    // Both outputs are written, so a caller that passed uninitialised variables reads 0 for each.
    currPower = powerLimit = 0;
}

bool ReinforceInfoMgr::IsMineJoinBuildReinforceToCheckMovObjID(int, int) {
    NotBuilt("ReinforceInfoMgr::IsMineJoinBuildReinforceToCheckMovObjID");
    // The empty braces give false, here and in the other yes-or-no calls below.
    return {};
}

void ReinforceInfoMgr::RegisterOnRefreshSelectTroopItemFreeGoInfoToDescriptionCallback(Action<>) {
    NotBuilt("ReinforceInfoMgr::RegisterOnRefreshSelectTroopItemFreeGoInfoToDescriptionCallback");
}

bool ReinforceInfoMgr::IsReinforceFullAfterAddShip(const FreeGoInfo&, const Shared<ReinforceInfo>&, int) {
    NotBuilt("ReinforceInfoMgr::IsReinforceFullAfterAddShip");
    return {};
}

bool ReinforceInfoMgr::IsFullReinforce(int) {
    NotBuilt("ReinforceInfoMgr::IsFullReinforce");
    return {};
}

bool ReinforceInfoMgr::IsMineJoinReinforce(int, bool, int64_t, uint8_t, int64_t) {
    NotBuilt("ReinforceInfoMgr::IsMineJoinReinforce");
    return {};
}

Shared<FreeGoInfo> ReinforceInfoMgr::DetectFreeGoInfo(const ReinforceInfo&) {
    NotBuilt("ReinforceInfoMgr::DetectFreeGoInfo");
    // An empty pointer means that there is no order, so test it before use.
    return {};
}

Shared<FreeGoInfo> ReinforceInfoMgr::DetectFreeGoInfo(const GuildAttackByInfo&, int) {
    NotBuilt("ReinforceInfoMgr::DetectFreeGoInfo");
    return {};
}
