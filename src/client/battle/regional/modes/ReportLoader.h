#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/Delegate.h"
#include "platform/base/Shared.h"
#include "platform/base/Task.h"

class BaseWarBattleReport;
class BaseWarBattleReportPlayerMail;
class BaseWarBattleReportReport;
class ReportBase;

/// Walks the chain of mails that a base war is told in: a player's mail leads to a root report that lists one
/// stage report each, and may name a next mail with a further root report. It hands out one stage per request, in
/// order, and says when the chain has ended; every answer comes later through the two callbacks. Make it with
/// MakeShared: the requests hold it while they wait.
class ReportLoader : public std::enable_shared_from_this<ReportLoader> {
public:
    /// `finished` is true only at the end of the chain.
    using OnFail = Delegate<void(bool finished, std::string msg)>;
    using OnSuccess = Delegate<void(Shared<BaseWarBattleReport> result)>;

    OnFail m_CBFail = &ReportLoader::OnFailDefault;
    OnSuccess m_CBSuccess = &ReportLoader::OnSuccessDefault;

    /// Fetches the mail's root report, and the next mail's when it names one, then requests the first stage. The
    /// wait runs on the core bridge's object, which outlives the scenes, and waits as long as the core takes.
    void LoadPlayerReport(Shared<BaseWarBattleReportPlayerMail> playerMail);
    /// Requests the next stage.
    void LoadNextReport();
    /// Moves the chain on to the root report of that mail and requests its first stage.
    void ReloadPlayerReport(uint32_t mailID);
    void OnGetBattleReportReport(Shared<BaseWarBattleReportReport> result);

    uint32_t NextIndex() const { return TempLoadIdx; }

private:
    static void OnFailDefault(bool finished, std::string msg);
    static void OnSuccessDefault(Shared<BaseWarBattleReport>) {}
    static Task Loading(Shared<ReportLoader> self);
    Shared<ReportLoader> Self();
    void Fail(bool finished, const std::string& msg);
    void RequestStage(uint32_t index);
    void OnStage(Shared<ReportBase> result);

    Shared<BaseWarBattleReportReport> m_ReportReport;
    uint32_t TempLoadIdx = 0;
    Shared<BaseWarBattleReportPlayerMail> m_playerMail;
    bool IsGetPlayerMail = false;
};
