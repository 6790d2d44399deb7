#pragma once

#include "client/mail/reports/ReportBase.h"

/// A letter from one player to another.
class PersionalMailInfo : public ReportBase {
public:
    explicit PersionalMailInfo(core_api::ReportHandle Ptr) : ReportBase(Ptr) {}

    int64_t SenderID() const;
    /// The sender's portrait.
    int16_t LordID() const;
    std::string SenderPlayerName() const;
    /// As the sender wrote it.
    std::string Title() const;
    std::string Message() const;
    /// With the year and the minutes.
    std::string GetDate2() const;

    std::string GetDetailContent() const override;
    std::string GetListTitle() const override { return Title(); }
    std::string GetListDescription() const override { return SenderPlayerName(); }
    std::string GetDate() const override;
    std::string GetDeadline() const override;
    std::string GetPos() const override { return {}; }
};
