/*
 * Both calls here do nothing but report their own name through NotBuilt.
 */
#include "client/startup/flow/FlowMgr.h"
#include "platform/base/NotBuilt.h"

void FlowMgr::OnRespSummonObj(int, const int64_t*) {
    NotBuilt("FlowMgr::OnRespSummonObj");
}

void FlowMgr::CloseAllUI(bool) {
    NotBuilt("FlowMgr::CloseAllUI");
}
