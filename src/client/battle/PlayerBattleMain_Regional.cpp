#include "client/battle/PlayerBattleMain.h"
#include "client/battle/regional/BattleInterface.h"
#include "client/battle/regional/BattleReportBase.h"
#include "client/hud/MainUIMgr.h"
#include "client/mail/SysPluginMail.h"
#include "client/mail/reports/BaseWarBattleReportPlayerMail.h"

void PlayerBattleMain::PlayPlayerMail(Shared<BaseWarBattleReportPlayerMail> mail) {
    if (!mail) return;
    // A mail whose fight the core tells ship by ship replays as that one fight; otherwise stage by stage.
    const Shared<BattleReportBase> fight = SysPluginMail::GetBattleReport(mail->ID());
    if (fight && SysPluginMail::GetBattleReportAtkShipCount(mail->ID()) > 0) {
        BattleInterface::m_PlayerPlunderMail = fight;
    } else {
        BattleInterface::m_PlayerMail = std::move(mail);
    }
    if (MainUIMgr::instance) MainUIMgr::instance->ShowMainBattle();
}
