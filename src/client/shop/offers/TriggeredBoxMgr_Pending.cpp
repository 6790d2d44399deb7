/*
 * Gives the manager bodies that keep no boxes. Apart from Instance, each passes its own name to
 * NotBuilt, and those with a result return an empty map, zero or an empty record.
 */
#include "client/shop/offers/TriggeredBoxMgr.h"
#include "platform/base/NotBuilt.h"

TriggeredBoxMgr& TriggeredBoxMgr::Instance() {
    static TriggeredBoxMgr inert;
    return inert;
}

void TriggeredBoxMgr::SetUp() {
    NotBuilt("TriggeredBoxMgr::SetUp");
}

void TriggeredBoxMgr::DetectTriggeredBoxList() {
    NotBuilt("TriggeredBoxMgr::DetectTriggeredBoxList");
}

const std::map<int, TriggeredBoxInfo>& TriggeredBoxMgr::GetTriggeredBoxInfoMap() const {
    NotBuilt("TriggeredBoxMgr::GetTriggeredBoxInfoMap");
    // Static because the method returns a reference, which must outlive the call.
    static const std::map<int, TriggeredBoxInfo> none;
    return none;
}

int TriggeredBoxMgr::GetTriggeredBoxCount() const {
    NotBuilt("TriggeredBoxMgr::GetTriggeredBoxCount");
    return 0;
}

Maybe<TriggeredBoxInfo> TriggeredBoxMgr::GetTriggeredBoxInfoByTriggerID(int) const {
    NotBuilt("TriggeredBoxMgr::GetTriggeredBoxInfoByTriggerID");
    return {};
}

void TriggeredBoxMgr::RegisterOnShowTriggeredBoxWindowCallback(Action<const TriggeredBoxInfo&>) {
    NotBuilt("TriggeredBoxMgr::RegisterOnShowTriggeredBoxWindowCallback");
}
