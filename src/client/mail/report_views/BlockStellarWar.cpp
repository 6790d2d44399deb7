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

std::string BestOf(bool atk, uint32_t mail) {
    if (SysPluginMail::GetStellarWarScoreInfoCount(atk, mail) < 1) return {};
    uint32_t score = 0;
    const std::string name = SysPluginMail::GetStellarWarScoreInfo(atk, mail, 0, score);
    return Format::Text(kBest, name, Format::LongValueFormat(score));
}

}  // namespace

void BlockStellarWar::SetUp(const Shared<StellarWarReportBase>& report) {
    if (!report) return;
    const uint32_t mail = report->ID();
    SetTextIfPresent(m_AtkShips, Format::Text(kShips, SysPluginMail::GetStellarWarShipInfoCount(true, mail)));
    SetTextIfPresent(m_DefShips, Format::Text(kShips, SysPluginMail::GetStellarWarShipInfoCount(false, mail)));
    SetTextIfPresent(m_AtkBest, BestOf(true, mail));
    SetTextIfPresent(m_DefBest, BestOf(false, mail));
    if (UIMailMainMgr2::instance) UIMailMainMgr2::instance->SetReportBtnWar(m_BtnWar, report);
}
