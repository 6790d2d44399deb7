#include "client/battle/PlayerBattleMain.h"
#include "client/battle/regional/BattleInterface.h"
#include "client/hud/MainUIMgr.h"
#include "client/mail/reports/BaseWarBattleReportPlayerMail.h"

void PlayerBattleMain::PlayPlayerMail(Shared<BaseWarBattleReportPlayerMail> mail) {
    if (!mail) return;
    BattleInterface::m_PlayerMail = std::move(mail);
    if (MainUIMgr::instance) MainUIMgr::instance->ShowMainBattle();
}
