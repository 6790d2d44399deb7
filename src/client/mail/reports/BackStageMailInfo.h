#pragma once

#include "client/mail/reports/ReportBase.h"

/// A mail that the game's operators wrote, perhaps with items, under the sender of its designer row.
class BackStageMailInfo : public ReportBase {
public:
    explicit BackStageMailInfo(core_api::ReportHandle Ptr) : ReportBase(Ptr) {}

    /// "未知信件" without a designer row.
    std::string GetSender() const;
    std::string GetMailTitle() const;
    std::string GetMailContent() const;
    bool HasItem() const;
    /// False past the last item, and then leaves the two untouched.
    bool GetItem(int Idx, int& ItemDataID, int& ItemCount) const;

    std::string GetListTitle() const override { return GetSender(); }
    std::string GetListDescription() const override { return GetMailTitle(); }
    std::string GetDate() const override { return MailDate(); }
    std::string GetDeadline() const override { return KeptFor(); }
    std::string GetPos() const override { return {}; }
};
