#include <vector>

#include "client/battle/regional/BaseWarBattleReport.h"
#include "client/mail/SysPluginMail.h"
#include "client/mail/reports/BaseWarBattleReportPlayerMail.h"
#include "client/mail/reports/BaseWarBattleReportPlayerMailMember.h"
#include "client/mail/reports/BaseWarBattleReportReport.h"

// What the accounts of a stage's two sides tell of its outcome. A stage reads its troops through one account; the
// report that holds the account lists the accounts in pairs, the attacker's first, and each account lists the records
// of its side's troops in the order the stage takes them.

namespace {

std::vector<Shared<BaseWarBattleReportPlayerMail>> SidesOf(uint32_t accountId) {
    const Shared<BaseWarBattleReportPlayerMail> account = SysPluginMail::GetBaseWarBattleReportPlayerMail(accountId);
    const Shared<BaseWarBattleReportReport> war =
        account ? SysPluginMail::GetBaseWarBattleRReport(account->RReportId()) : nullptr;
    if (!war) return {};
    for (uint32_t i = 0; i < war->ReportIdCnt(); ++i) {
        if (war->GetReportId(i) != accountId) continue;
        const uint32_t pair = i & ~1u;
        std::vector<Shared<BaseWarBattleReportPlayerMail>> sides;
        for (const uint32_t side : {pair, pair + 1}) {
            if (side < war->ReportIdCnt())
                sides.push_back(SysPluginMail::GetBaseWarBattleReportPlayerMail(war->GetReportId(side)));
        }
        return sides;
    }
    return {};
}

}  // namespace

std::vector<BaseWarBattleReport::TroopLoss> BaseWarBattleReport::TroopLosses() const {
    std::vector<TroopLoss> losses;
    for (const Shared<BaseWarBattleReportPlayerMail>& side : SidesOf(ID())) {
        if (!side) continue;
        for (int t = 0; t < side->TroopNum(); ++t) {
            const Shared<BaseWarBattleReportPlayerMailMember> members =
                SysPluginMail::GetBaseWarBattleReportPlayerMailMember(side->GetTroopID(t));
            if (!members) continue;
            for (int m = 0; m < members->TroopNum(); ++m) {
                uint32_t before = 0, light = 0, heavy = 0, lost = 0;
                members->GetTotalShipInfo(m, before, light, heavy, lost);
                // A ship towed home badly hit fell in the fight as much as one destroyed.
                losses.push_back({.before = static_cast<int>(before), .lost = static_cast<int>(heavy + lost)});
            }
        }
    }
    if (losses.size() != TroopCnt()) return {};
    return losses;
}

Maybe<bool> BaseWarBattleReport::AttackersWon() const {
    const std::vector<Shared<BaseWarBattleReportPlayerMail>> sides = SidesOf(ID());
    if (sides.empty() || !sides.front()) return {};
    const BaseWarBattleReportPlayerMail& attacker = *sides.front();
    if (attacker.IsBattleWin()) return true;
    if (attacker.IsBattleLose()) return false;
    return {};
}

bool BaseWarBattleReport::IsWinner(int64_t playerID) const {
    const uint8_t side = IsAtker(playerID);
    const Maybe<bool> attackersWon = AttackersWon();
    if (side > 1 || !attackersWon) return false;
    return *attackersWon == (side == 1);
}
