#pragma once

#include <cstdint>

#include "client/mail/reports/ReportBase.h"

/// The proxy of a battle report.
class BattleReportBase : public ReportBase {
public:
    bool IsNpcBattle() const;
    int64_t DefPlayerID() const;

    std::string GetListTitle() const override;
    std::string GetListDescription() const override;
    std::string GetDate() const override;
    std::string GetDeadline() const override;
    std::string GetPos() const override;
};
