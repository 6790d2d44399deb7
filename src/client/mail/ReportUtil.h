#pragma once

#include "platform/base/Delegate.h"

/// Texts that mails and reports share.
class ReportUtil {
public:
    static std::string GetDateStr(uint32_t Time);
};
