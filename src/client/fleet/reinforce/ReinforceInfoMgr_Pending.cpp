#include "client/fleet/reinforce/ReinforceInfoMgr.h"
#include "platform/base/NotBuilt.h"

ReinforceInfoMgr& ReinforceInfoMgr::Instance() {
    static ReinforceInfoMgr inert;
    return inert;
}

void ReinforceInfoMgr::RegisterOnShowReinforcePage(Action<>) {
    NotBuilt("ReinforceInfoMgr::RegisterOnShowReinforcePage");
}

void ReinforceInfoMgr::DetectShowManageReinforceScene() {
    NotBuilt("ReinforceInfoMgr::DetectShowManageReinforceScene");
}

void ReinforceInfoMgr::SetUp() {
    NotBuilt("ReinforceInfoMgr::SetUp");
}
