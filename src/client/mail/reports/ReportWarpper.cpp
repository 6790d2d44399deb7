/*
 * Builds the entries of the mail list and compares them by the reports they hold.
 */
#include "client/mail/reports/ReportWarpper.h"

Shared<ReportWarpper> ReportWarpper::CreateWarpper(core_api::MailType MType, core_api::ReportType Type,
                                                   Shared<ReportBase> Report) {
    const Shared<ReportWarpper> entry = MakeShared<ReportWarpper>();
    entry->MType = MType;
    entry->Type = Type;
    entry->Report = std::move(Report);
    return entry;
}

bool ReportWarpper::Equals(const Shared<ReportWarpper>& other) const {
    // An id counts only together with its type. An entry without a report equals nothing, itself
    // included.
    return other && Report && other->Report && Report->Type() == other->Report->Type() &&
           Report->ID() == other->Report->ID();
}
