// What this folder does for the folders below it, set as the library loads (docs/architecture.md, "Hooks").

#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "client/hud/FeatureCalls.h"
#include "client/lord/LordInfoMgr.h"
#include "client/lord/LordInfoNewMgr.h"
#include "client/lord/UI_LordInfo_SettingNameWindow.h"
#include "client/ui/foundation/PopWindowManager.h"

namespace {

using M = PopWindowManager;

[[maybe_unused]] const bool kHooked = [] {
    FeatureCalls::Hooks().lordWindowFor = [](int64_t playerId) { LordInfoNewMgr::PlayerID = playerId; };
    SysPluginBase::SetUps<SysPluginLord>().Add(0, [] { LordInfoMgr::Instance().SetUp(); });
    M::HostAt<&M::settingNameWindow, &UI_LordInfo_SettingNameWindow::Close, &UI_LordInfo_SettingNameWindow::InitObj>(
        17, "SettingNameWindow");
    M::Hooks().settingNameWindow = [](M& manager, LordInfoChangeItem item) {
        const Ref<UI_LordInfo_SettingNameWindow> window = manager.settingNameWindow;
        if (!M::IsHosted(window)) return;
        window->SetUp(item);
        // Stacked as every window is, so that the back key closes it and not the bag or the store below.
        window->Show();
    };
    return true;
}();

}  // namespace
