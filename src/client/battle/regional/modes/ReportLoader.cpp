/*
 * Loads the stages of a battle report mail one by one and hands each to the success callback.
 * LoadPlayerReport starts a coroutine that gets the mail's report, fetches the mail that continues
 * it, if there is one, and asks for a stage. Each further LoadNextReport asks for the next stage
 * and moves on to the following mail when the present one has none left. The failure callback's
 * flag is false for an error and true for the end of the report.
 */
#include "client/battle/regional/modes/ReportLoader.h"

#include "client/battle/regional/BaseWarBattleReport.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/Unsent.h"
#include "client/mail/SysPluginMail.h"
#include "client/mail/reports/BaseWarBattleReportPlayerMail.h"
#include "client/mail/reports/BaseWarBattleReportReport.h"

namespace {

constexpr int kBattleReportBox = 1;

}  // namespace

void ReportLoader::OnFailDefault(bool, std::string msg) {
    Debuger::Log(msg);
}

Shared<ReportLoader> ReportLoader::Self() {
    return Shared<ReportLoader>(shared_from_this());
}

void ReportLoader::Fail(bool finished, const std::string& msg) {
    if (m_CBFail) m_CBFail(finished, msg);
}

void ReportLoader::LoadPlayerReport(Shared<BaseWarBattleReportPlayerMail> playerMail) {
    if (!playerMail) return Fail(false, "Argument is null");
    m_playerMail = std::move(playerMail);
    // Must be cleared before the coroutine starts, as Loading waits for OnGetBattleReportReport to
    // set it.
    IsGetPlayerMail = false;
    if (!SysPlugin::instance) return Fail(false, "get BaseWarBattleReportReport null");
    SysPlugin::instance->Start(Loading(Self()));
}

// The shared pointer is a parameter and so lives in the coroutine's frame, which keeps the loader
// alive through the waits.
Task ReportLoader::Loading(Shared<ReportLoader> self) {
    self->m_playerMail->GetBaseRReport({self, &ReportLoader::OnGetBattleReportReport});
    while (!self->IsGetPlayerMail) co_await Wait::Frame();
    if (!self->m_ReportReport) co_return;
    const uint32_t next = self->m_ReportReport->NextMailID();
    if (next == 0) {
        co_await Wait::Frame();
    } else {
        // The following mail is fetched ahead of need, because ReloadPlayerReport later reads it
        // without waiting.
        const uint32_t ids[] = {next};
        if (!SentOrTold(SysPluginMail::GetMailRequest(SysPluginMail::MailType::BATTLE_REPORT, 1, ids))) co_return;
        while (!SysPluginMail::IsHasMailID(static_cast<int>(next))) co_await Wait::Frame();
        while (!SysPluginMail::IsHasMailInfo(kBattleReportBox, static_cast<int>(next))) co_await Wait::Frame();
        co_await Wait::Frame();
    }
    self->LoadNextReport();
    co_await Wait::Frame();
}

void ReportLoader::OnGetBattleReportReport(Shared<BaseWarBattleReportReport> result) {
    // Set before the null check, so a failed answer ends the wait in Loading too.
    IsGetPlayerMail = true;
    if (!result) return Fail(false, "get BaseWarBattleReportReport null");
    m_ReportReport = std::move(result);
}

void ReportLoader::LoadNextReport() {
    if (!m_ReportReport) return Fail(false, "BaseWarBattleReportReport is null");
    if (TempLoadIdx < m_ReportReport->ReportIdCnt()) {
        Debuger::Log("GetSubBaseReport TempLoadIdx = " + std::to_string(TempLoadIdx));
        // The index moves on before the answer comes, so a stage that fails is not asked for
        // again. With three stages and an index of 2, this asks for stage 2 and leaves 3, and the
        // next call goes on to the following mail or to the end.
        RequestStage(TempLoadIdx++);
    } else if (const uint32_t next = m_ReportReport->NextMailID(); next != 0) {
        ReloadPlayerReport(next);
    } else {
        Fail(true, "Is End.");
    }
}

void ReportLoader::ReloadPlayerReport(uint32_t mailID) {
    m_ReportReport = SysPluginMail::GetBaseWarBattleRReport(mailID);
    Debuger::Log("ReloadPlayerReport Finish!");
    if (!m_ReportReport) return Fail(false, "get BaseWarBattleReportReport null");
    // Stage 0 is requested right here, so the next is 1. The index is set first so that a
    // LoadNextReport called from the stage's callback finds it right.
    TempLoadIdx = 1;
    RequestStage(0);
}

// Callers check m_ReportReport first; it is used here without a test.
void ReportLoader::RequestStage(uint32_t index) {
    m_ReportReport->GetSubBaseReport(index, {Self(), &ReportLoader::OnStage});
}

void ReportLoader::OnStage(Shared<ReportBase> result) {
    // The cast gives null both for a missing result and for a report of another kind, so one check
    // covers both.
    const Shared<BaseWarBattleReport> stage = result.As<BaseWarBattleReport>();
    if (!stage) return Fail(false, "get BaseWarBattleReport null");
    if (m_CBSuccess) m_CBSuccess(stage);
}
