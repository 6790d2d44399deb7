#pragma once

#include "client/mail/reports/ReportBase.h"
#include "platform/base/Shared.h"

/// The stellar-war replay: what it is to show next.
class StellarWarMain {
public:
    static void SetWarReport(Shared<ReportBase> report);
};
