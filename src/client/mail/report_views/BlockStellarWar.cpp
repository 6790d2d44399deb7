#include "client/mail/report_views/BlockStellarWar.h"

#include "client/battle/regional/StellarWarReportBase.h"
#include "client/mail/SysPluginMail.h"
#include "client/mail/window/UIMailMainMgr2.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/controls/Button.h"

REGISTER_COMPONENT(BlockStellarWar);

namespace {

constexpr TextId kShips{982000020};
constexpr TextId kBest{982000021};
constexpr TextId kShipsAndLost{982000023};
constexpr TextId kAttackersWon{982000015}, kDefendersWon{982000016};

std::string BestOf(bool atk, uint32_t mail) {
    if (SysPluginMail::GetStellarWarScoreInfoCount(atk, mail) < 1) return {};
    uint32_t score = 0;
    const std::string name = SysPluginMail::GetStellarWarScoreInfo(atk, mail, 0, score);
    return Format::Text(kBest, name, Format::LongValueFormat(score));
}

/// The side's ships, and those of them that the other side put out of the fight when its kills are known: as after
/// any fight, the docks take in what they have room for, so the line calls them badly hit or lost, not lost.
std::string ShipsOf(const StellarWarReportBase& report, bool atk) {
    const int ships = SysPluginMail::GetStellarWarShipInfoCount(atk, report.ID());
    const int64_t lost = report.ShipsLost(atk);
    if (lost < 0) return Format::Text(kShips, ships);
    return Format::Text(kShipsAndLost, Format::LongValueFormat(ships), Format::LongValueFormat(lost));
}

}  // namespace

void BlockStellarWar::SetUp(const Shared<StellarWarReportBase>& report) {
    if (!report) return;
    const uint32_t mail = report->ID();
    SetTextIfPresent(m_AtkShips, ShipsOf(*report, true));
    SetTextIfPresent(m_DefShips, ShipsOf(*report, false));
    SetTextIfPresent(m_AtkBest, BestOf(true, mail));
    SetTextIfPresent(m_DefBest, BestOf(false, mail));
    const Maybe<bool> attackersWon = report->AttackersWon();
    SetTextIfPresent(m_Result, attackersWon ? Format::Text(*attackersWon ? kAttackersWon : kDefendersWon) : "");
    if (UIMailMainMgr2::instance) UIMailMainMgr2::instance->SetReportBtnWar(m_BtnWar, report);
}
