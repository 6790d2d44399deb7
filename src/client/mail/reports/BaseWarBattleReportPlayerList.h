#pragma once

#include "client/mail/reports/ReportBase.h"

/// The players of one side of a battle at a base. A long list goes on in a further list mail.
class BaseWarBattleReportPlayerList : public ReportBase {
public:
    explicit BaseWarBattleReportPlayerList(core_api::ReportHandle Ptr) : ReportBase(Ptr) {}

    uint32_t NextMailId() const;
    uint32_t Cnt() const;
    uint32_t GetLv(uint32_t Idx) const;
    uint32_t GetVipLv(uint32_t Idx) const;
    uint32_t GetMapId(uint32_t Idx) const;
    uint32_t GetMapX(uint32_t Idx) const;
    uint32_t GetMapY(uint32_t Idx) const;
    std::string GetName(uint32_t Idx) const;

    std::string GetListTitle() const override { return {}; }
    std::string GetListDescription() const override { return {}; }
    std::string GetDate() const override { return {}; }
    std::string GetDeadline() const override { return {}; }
    std::string GetPos() const override { return {}; }
};
