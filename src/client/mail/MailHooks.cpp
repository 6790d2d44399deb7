// What this folder does for the folders below it, set as the library loads (docs/architecture.md, "Hooks").

#include "client/core_bridge/SysPluginData.h"
#include "client/hud/FeatureCalls.h"
#include "client/mail/MailManager.h"
#include "client/mail/ReportUtil.h"
#include "client/startup/login/StartGame.h"
#include "client/ui/foundation/text/Format.h"

namespace {

constexpr int kPreloadBattleReports = 854;

// The initializer fills the hooks while statics are set up. The lambdas call Instance() when they
// run, so loading the library does not yet create the MailManager.
[[maybe_unused]] const bool kHooked = [] {
    FeatureCalls& hud = FeatureCalls::Hooks();
    hud.openMail = [] { MailManager::Instance().OpenMailScene(); };
    hud.mailFrame = [] { MailManager::Instance().DoUpdate(); };
    hud.leaveForReplay = [] { MailManager::Instance().LeaveForReplay(); };
    hud.backFromReplay = [] { MailManager::Instance().ComeBackFromReplay(); };
    // Read at sign-in, when the player data is in. A value of 1 turns preloading on; 0 or 2 turns
    // it off.
    StartGame::Hooks().playerDataIn = [] {
        MailManager::RRE_LOAD_MAIL = SysPluginData::GetModulusValue(kPreloadBattleReports) == 1;
    };
    Format::MailDate() = &ReportUtil::GetDateStr;
    return true;
}();

}  // namespace
