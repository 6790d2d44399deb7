/*
 * Answers questions about a battle report from the mail facade and can fight the battle again in
 * SysPluginBattleSingle. Who attacked, who defended, who won and what was lost all go through
 * FightSides, which finds the two accounts of the fight afresh at each call. BattleCalculate feeds
 * the simulator with buffs, captains and ships and keeps the unit ids by side. The base-war stage
 * at the end has its own title and gathers totals and per-unit statistics from the simulator.
 */
#include "client/battle/regional/BattleReportBase.h"

#include "client/battle/regional/BaseWarBattleReport.h"
#include "client/battle/regional/records/ReportShip.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/battle/SysPluginBattleSingle.h"
#include "client/mail/ReportUtil.h"
#include "client/mail/SysPluginMail.h"
#include "client/mail/reports/BaseWarBattleReportPlayerMail.h"
#include "client/mail/reports/BaseWarBattleReportReport.h"
#include "client/ui/foundation/text/Format.h"

namespace {

constexpr TextId kListTitle{901202};
constexpr TextId kAttacked{901226};
constexpr TextId kDefended{901229};
constexpr TextId kBaseWarTitle{982000003};
// Both lengths go to the simulator's Init: 120 for a fight from a mail, 30 for a stage of a base
// war.
constexpr int kReportSeconds = 120;
constexpr int kBaseWarSeconds = 30;
constexpr int kWhole = 10000;

/// Adds the ships of one list of the mail to a side, each with its modules up to the first empty slot.
template <class Count, class Info>
void AddShips(bool attacking, uint32_t mail, Count count, Info info, std::vector<int>& ids) {
    for (int i = 0; i < count(mail); ++i) {
        const Maybe<BattleReport_ShipTypeInfo> record = info(mail, i);
        const Maybe<ReportShip> ship = record ? ReportShip::Read(*record) : Maybe<ReportShip>();
        // An entry that cannot be read is passed over and the rest still join, so the id list can
        // be shorter than the mail's count.
        if (!ship) continue;
        const int unit = SysPluginBattleSingle::AddUnitByID(attacking, ship->design, true, 0, 0, kWhole, kWhole);
        for (const ReportShip::Module& module : ship->modules) {
            // Modules are attached through the id that AddUnitByID has just returned, so the unit
            // has to exist first.
            SysPluginBattleSingle::AddWeaponByID(unit, module.id, module.slot);
        }
        ids.push_back(unit);
    }
}

}  // namespace

// Init comes first, since everything after it fills the simulator. Buffs and captains are in place
// before the first ship, and the battle runs only when both sides are complete.
void BattleReportBase::BattleCalculate() {
    const uint32_t mail = ID();
    SysPluginBattleSingle::Init(true, 0, kReportSeconds);
    for (const bool attacking : {true, false}) {
        for (int i = 0; i < SysPluginMail::GetBattleReportBuffInfoCount(attacking, mail); ++i) {
            int type = 0, value = 0;
            SysPluginMail::GetBattleReportGetBuffInfo(attacking, mail, i, type, value);
            SysPluginBattleSingle::SetBuffByUsingType(0, attacking, type, value);
        }
    }
    for (const bool attacking : {true, false}) {
        for (int i = 0; i < SysPluginMail::GetBattleReportCaptainCount(attacking, mail); ++i) {
            SysPluginBattleSingle::AddCaptain(attacking, SysPluginMail::GetBattleReportCaptain(attacking, mail, i), 0);
        }
    }
    // Without clearing, a second call would add the new unit ids behind those of the earlier run.
    AtkIDList.clear();
    DefIDList.clear();
    // Rally members fight on the attacking side and follow the attacker's own ships in the same
    // list; supporting defenders follow the defender's ships in the same way.
    AddShips(true, mail, &SysPluginMail::GetBattleReportAtkShipCount, &SysPluginMail::GetBattleReportAtkShipInfo,
             AtkIDList);
    AddShips(true, mail, &SysPluginMail::GetBattleReportRallyMemberCount,
             &SysPluginMail::GetBattleReportRallyMemberShipInfo, AtkIDList);
    AddShips(false, mail, &SysPluginMail::GetBattleReportDefShipCount, &SysPluginMail::GetBattleReportDefShipInfo,
             DefIDList);
    AddShips(false, mail, &SysPluginMail::GetBattleReportSupportDefShipCount,
             &SysPluginMail::GetBattleReportSupportDefShipInfo, DefIDList);
    SysPluginBattleSingle::UpdateWholeBattle();
}

// Goes from this mail to its account, from the account to the fight's report, and then looks for
// this mail's id among the report's accounts. If a link is missing, or the id is not listed, both
// sides are null and the callers fall back to their neutral answers.
BattleReportBase::Sides BattleReportBase::FightSides() const {
    const Shared<BaseWarBattleReportPlayerMail> account = SysPluginMail::GetBaseWarBattleReportPlayerMail(ID());
    const Shared<BaseWarBattleReportReport> report =
        account ? SysPluginMail::GetBaseWarBattleRReport(account->RReportId()) : nullptr;
    if (!report) return {};
    // The accounts come in pairs, the attacker's first.
    for (uint32_t i = 0; i < report->ReportIdCnt(); ++i) {
        if (report->GetReportId(i) != ID()) continue;
        // Clearing the lowest bit gives the attacker's index from either half of a pair: 4 and 5
        // both give 4, so the defender is at 5. An attacker at the very end of the list has no
        // partner, and its defender is null.
        const uint32_t pair = i & ~1U;
        return {SysPluginMail::GetBaseWarBattleReportPlayerMail(report->GetReportId(pair)),
                pair + 1 < report->ReportIdCnt()
                    ? SysPluginMail::GetBaseWarBattleReportPlayerMail(report->GetReportId(pair + 1))
                    : nullptr};
    }
    return {};
}

int64_t BattleReportBase::AtkPlayerID() const {
    const Sides sides = FightSides();
    return sides.attacker ? sides.attacker->GetPlayerId() : 0;
}

int64_t BattleReportBase::DefPlayerID() const {
    const Sides sides = FightSides();
    return sides.defender ? sides.defender->GetPlayerId() : 0;
}

bool BattleReportBase::IsAtkWin() const {
    const Sides sides = FightSides();
    // With no attacker's account the answer is an attacker's win, so IsWinner then compares the
    // user with attacker id 0.
    return !sides.attacker || sides.attacker->IsBattleWin();
}

// Sums one side's account over its ship entries. An empty result means that there is no account,
// which is not the same as an account with zero losses.
Maybe<BattleReportBase::ShipLosses> BattleReportBase::GetShipLosses(bool atk) const {
    const Sides sides = FightSides();
    const Shared<BaseWarBattleReportPlayerMail>& side = atk ? sides.attacker : sides.defender;
    if (!side) return {};
    ShipLosses losses;
    for (uint32_t i = 0; i < side->GetNumShip(); ++i) {
        uint16_t design = 0;
        uint32_t before = 0, light = 0, heavy = 0, lost = 0;
        side->GetShipInfo(static_cast<int>(i), design, before, light, heavy, lost);
        losses.before += static_cast<int>(before);
        // Lightly hit ships are not counted: with 100 before, 10 light, 5 heavy and 3 lost, the
        // entry adds 100 to before and 8 to lost.
        losses.lost += static_cast<int>(heavy + lost);
    }
    return losses;
}

std::string BattleReportBase::AtkPlayerName() const {
    const Sides sides = FightSides();
    return sides.attacker ? sides.attacker->PlayerName() : std::string();
}

std::string BattleReportBase::DefPlayerName() const {
    const Sides sides = FightSides();
    return sides.defender ? sides.defender->PlayerName() : std::string();
}

std::string BattleReportBase::GetListTitle() const {
    // The wording depends on the player at this client. When no attacker is found the id compared
    // is 0, so a player with any other id reads the defender's text.
    const bool attacked = IsAtker(SysPluginPlayer::GetUserID());
    return Format::Text(kListTitle, std::to_string(ID()), Format::GetTextData(attacked ? kAttacked : kDefended));
}

std::string BattleReportBase::GetDate() const {
    return Format::SecodsFormat_Mail(Time());
}

std::string BattleReportBase::GetDeadline() const {
    return ReportUtil::GetDeadlineStr(static_cast<int>(Time()));
}

std::string BattleReportBase::GetPos() const {
    return ReportUtil::GetPosStr(0, 0, 0);
}

// A stage of a base war

std::string BaseWarBattleReport::GetListTitle() const {
    return Format::GetTextData(kBaseWarTitle);
}

void BaseWarBattleReport::BattleCalculate() {
    SysPluginBattleSingle::Init(true, 0, kBaseWarSeconds);
    AtkIDList.clear();
    DefIDList.clear();
    TroopIDRef.clear();
    Stats.clear();
    SysPluginBattleSingle::UpdateWholeBattle();

    CalculateData counted;
    counted.TotalAtkCnt = counted.AtkLeftCnt = static_cast<int>(AtkIDList.size());
    counted.TotalDefCnt = counted.DefLeftCnt = static_cast<int>(DefIDList.size());
    // Sorts units by remaining hull. Below 1 is dead, up to and including half is damaged, and
    // both leave the count of those left, which starts at the whole number. With a maximum of 100,
    // 50 is damaged and 51 is still counted as left.
    const auto countLosses = [](const std::vector<int>& ids, int& dead, int& damaged, int& left, int& lostPower) {
        for (const int unit : ids) {
            int cur = 0, max = 0;
            // A unit whose hull the simulator cannot tell stays among those left.
            if (!SysPluginBattleSingle::FuncBattle_GetUnitHP(unit, cur, max)) continue;
            if (cur < 1) {
                ++dead;
            } else if (static_cast<float>(cur) <= static_cast<float>(max) * 0.5f) {
                ++damaged;
            } else {
                continue;
            }
            --left;
            lostPower = SysPluginBattleSingle::FuncBattle_GetUnitPower(unit);
        }
    };
    countLosses(AtkIDList, counted.AtkDeadCnt, counted.AtkDmgCnt, counted.AtkLeftCnt, counted.AtkLostPower);
    countLosses(DefIDList, counted.DefDeadCnt, counted.DefDmgCnt, counted.DefLeftCnt, counted.DefLostPower);
    counted.IsEnterSecondState = SysPluginBattleSingle::GetBattleState() == 2;
    counted.TotalAward = SysPluginBattleSingle::FuncBattle_GetTotalAward();
    const auto addDamage = [this](const std::vector<int>& ids, int& phy, int& opt, int& dot) {
        for (const int unit : ids) {
            // A unit without statistics gets default ones, so it still has an entry in Stats.
            const UnitStatistics stat = SysPluginBattleSingle::FuncBattle_GetUnitStatistics(unit).Or({});
            Stats[unit] = stat;
            phy += stat.DMG_PHY;
            opt += stat.DMG_OPT;
            dot += stat.DMG_DOT;
        }
    };
    addDamage(AtkIDList, counted.AtkDmgTotalPHY, counted.AtkDmgTotalOPT, counted.AtkDmgTotalDOT);
    addDamage(DefIDList, counted.DefDmgTotalPHY, counted.DefDmgTotalOPT, counted.DefDmgTotalDOT);
    // The totals are built in a local and stored in one assignment, so no count of an earlier run
    // carries over.
    m_CalculateData = counted;
}
