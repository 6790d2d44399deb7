// What this folder does for the folders below it, set as the library loads (docs/architecture.md, "Hooks").

#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/facades/fleet/SysPluginFormat.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/fleet/factory/Factory_Mgr.h"
#include "client/fleet/formation/FormatInfoMgr.h"
#include "client/fleet/rally/RallyInfoMgr.h"
#include "client/fleet/reinforce/ReinforceInfoMgr.h"
#include "client/fleet/repair/Factory_Repair.h"
#include "client/fleet/troops/TroopDetailsMgr.h"
#include "client/startup/flow/Scenes.h"

namespace {

[[maybe_unused]] const bool kHooked = [] {
    SysPluginBase::SetUps<SysPluginFormat>().Add(0, [] { FormatInfoMgr::Instance().SetUp(); });
    // After the guild's own managers (GuildHooks.cpp).
    RankedUpcalls<>& withGuild = SysPluginBase::SetUps<SysPluginGuild>();
    withGuild.Add(3, [] { FormatInfoMgr::Instance().SetUp(); });
    withGuild.Add(4, [] { RallyInfoMgr::Instance().SetUp(); });
    withGuild.Add(5, [] { ReinforceInfoMgr::Instance().SetUp(); });
    withGuild.Add(6, [] { TroopDetailsMgr::Instance().SetUp(); });

    SysPluginSequence::FeatureHooks& jobs = SysPluginSequence::Hooks();
    jobs.shipsBuilt = &Factory_Mgr::ShowCompleteMsg;
    jobs.shipsRepaired = [] {
        if (PlayerData::GetCurrUIIdx() == Scene::FactoryRepair && Factory_Repair::Instance)
            Factory_Repair::Instance->CloseUI();
    };
    return true;
}();

}  // namespace
