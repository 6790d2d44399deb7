/*
 * Passes the method's name to NotBuilt and returns empty text.
 */
#include "client/mail/ReportUtil.h"
#include "platform/base/NotBuilt.h"

std::string ReportUtil::GetDateStr(uint32_t) {
    NotBuilt("ReportUtil::GetDateStr");
    return {};
}
