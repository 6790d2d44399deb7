/*
 * Gives the shared manager, while the other calls here pass their own name to NotBuilt and have
 * only neutral results: an empty list, a switch that is off, a count of 0, or nothing.
 */
#include "client/home/warnings/EarlyWarningMgr.h"
#include "platform/base/NotBuilt.h"

Shared<EarlyWarningMgr> EarlyWarningMgr::Instance() {
    static const auto instance = MakeShared<EarlyWarningMgr>();
    return instance;
}

void EarlyWarningMgr::UpdateEarlyWarning() {
    NotBuilt("EarlyWarningMgr::UpdateEarlyWarning");
}

const std::vector<EarlyWarning>& EarlyWarningMgr::EarlyWarnings() const {
    NotBuilt("EarlyWarningMgr::EarlyWarnings");
    // Static because the caller gets a reference, which must outlive the call.
    static const std::vector<EarlyWarning> none;
    return none;
}

bool EarlyWarningMgr::IsActive() const {
    NotBuilt("EarlyWarningMgr::IsActive");
    return false;
}

int EarlyWarningMgr::GetActiveCount(EarlyWarnigCamp) const {
    NotBuilt("EarlyWarningMgr::GetActiveCount");
    return 0;
}

Maybe<EarlyWarning> EarlyWarningMgr::GetSequenceTypeActiveEarlyWarning(EarlyWarnigCamp) {
    NotBuilt("EarlyWarningMgr::GetSequenceTypeActiveEarlyWarning");
    return {};
}
