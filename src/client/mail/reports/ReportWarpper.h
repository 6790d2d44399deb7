#pragma once

#include <vector>

#include "client/mail/reports/ReportBase.h"
#include "core_api/enums/MailEnums.h"
#include "platform/base/Shared.h"

/// An entry of the mail window's list.
class ReportWarpper {
public:
    static Shared<ReportWarpper> CreateWarpper(core_api::MailType MType, core_api::ReportType Type,
                                               Shared<ReportBase> Report);

    void AppendReport(Shared<ReportWarpper> entry) { m_AppendReport.push_back(std::move(entry)); }
    /// Whether both stand for the same mail, whatever their boxes and flags.
    bool Equals(const Shared<ReportWarpper>& other) const;

    /// The entry that the window has open.
    static inline Shared<ReportWarpper> Currnet;

    Shared<ReportBase> Report;
    core_api::ReportType Type{};
    core_api::MailType MType{};
    bool IsCheck = false;
    bool IsRead = false;
    bool IsShow = true;
    std::vector<Shared<ReportWarpper>> m_AppendReport;
};
