#include "client/home/warnings/EarlyWarningMgr.h"
#include "platform/base/NotBuilt.h"

Shared<EarlyWarningMgr> EarlyWarningMgr::Instance() {
    static const auto instance = MakeShared<EarlyWarningMgr>();
    return instance;
}

void EarlyWarningMgr::UpdateEarlyWarning() {
    NotBuilt("EarlyWarningMgr::UpdateEarlyWarning");
}
