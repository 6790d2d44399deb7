#pragma once

#include <memory>

#include "client/mail/reports/ReportBase.h"
#include "platform/base/Delegate.h"
#include "platform/base/Shared.h"

/// The report of a battle at a base: the mail ids of the sides' accounts, the outcome for the player and the target.
/// A long list goes on in a further report of this kind. It fetches one account at a time as a whole battle record.
class BaseWarBattleReportReport : public ReportBase, public std::enable_shared_from_this<BaseWarBattleReportReport> {
public:
    /// Gets none when the core has no such record.
    using GetBaseReportCallback = Delegate<void(Shared<ReportBase> Result)>;

    explicit BaseWarBattleReportReport(core_api::ReportHandle Ptr) : ReportBase(Ptr) {}

    uint32_t ReportIdCnt() const;
    uint32_t GetReportId(uint32_t Idx) const;
    bool HasReportId(uint32_t reportId) const;
    /// The number of the battle that the accounts tell, which heads the report in the mail; 0 while no account can be
    /// read.
    int BattleKey() const;
    /// The report that goes on with this one's list; 0 for the last.
    uint32_t NextMailID() const;
    uint32_t MailType() const;
    int ObjType() const;
    /// For the player: 1 lost, 2 won, anything else neither.
    int WinOrLose() const;
    bool IsAttack() const;
    int ObjDataId() const;
    std::string TargetName() const;
    std::string TargetObjName() const;
    static std::string GetObjectDataName(int objDataId);

    /// Fetches account `Idx` and hands it to `CB` once it has arrived, or at once when there is none. One request is
    /// served at a time: a second before the answer replaces the first. The first request of a report whose list goes
    /// on also fetches the next report.
    void GetSubBaseReport(uint32_t Idx, GetBaseReportCallback CB);
    /// Runs at the mail manager's notice that requested mails have arrived.
    void GetMailInfoEndCB();

    std::string GetDetailContent() const override;
    std::string GetListTitle() const override;
    /// Also the title of the report when the player shares it.
    std::string GetListDescription() const override;
    std::string GetDate() const override { return MailDate(); }
    std::string GetDeadline() const override { return KeptFor(); }
    std::string GetPos() const override { return {}; }

private:
    Action<> Handler();

    uint32_t TempGetIdx = 0;
    GetBaseReportCallback m_CB;
    bool bGetNextMail = false;
};
