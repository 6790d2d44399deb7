/*
 * Connects guild building traffic between the core and the client's events. ListenToBuildings
 * registers the handlers for building news, while the three query methods each hand over their own
 * callback with the request. Handlers mostly pass the answer on as an event; a refused repair is
 * instead turned into a countdown message.
 */
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/galaxy/SysPluginMap.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/guild/GuildManager.h"
#include "client/guild/territory/GuildBuildingUIManager.h"
#include "client/ui/foundation/text/Format.h"

namespace {

constexpr TextId kExtinguishAgainIn{208040033};
constexpr TextId kMinutesAndSeconds{100000024};

}  // namespace

void GuildManager::ListenToBuildings() {
    SysPluginGuild::RegisterOnCreateGuildBuildingResp(CoreCallback<&OnCreateGuildBuilding_>);
    SysPluginGuild::RegisterOnDestroyGuildBuildingResp(CoreCallback<&OnDestroyGuildBuilding_>);
    SysPluginGuild::RegisterOnQueryGuildBuildingObjInfoResp(CoreCallback<&OnQueryGuildBuildingObjInfo_>);
    SysPluginMap::RegisterRespConstructionFinished(CoreCallback<&OnRespConstructionFinished_>);
    SysPluginGuild::RegistRespBurnGuildBuilding(CoreCallback<&OnRespBurnGuildBuilding_>);
    SysPluginGuild::RegistRespGuildBuildingConnectionChange(CoreCallback<&OnRespGuildBuildingConnectionChange_>);
    SysPluginMap::RegisterGuildMapInfoChange(CoreCallback<&OnRespGuildMapInfoChange_>);
    SysPluginGuild::RegistRespRepairGuildBuilding(CoreCallback<&OnRespRepairGuildBuildingEvent_>);
}

void GuildManager::QueryGuildBuildingClickInfo(int64_t key) {
    SysPluginGuild::QueryGuildBuildingClickInfo(key, CoreCallback<&OnQueryGuildBuildingClickInfo_>);
}

// One answer feeds two events with the same key: the click info goes out first, then the reinforce
// info.
void GuildManager::OnQueryGuildBuildingClickInfo_(int64_t key) {
    OnRecvQueryGuildBuildingClickInfo_(key);
    OnRecvQueryGuildBuildingReinforceInfoCallback(key);
}

void GuildManager::QueryGuildConstruction() {
    SysPluginGuild::QueryGuildConstruction(CoreCallback<&OnQueryGuildConstruction_>);
}

void GuildManager::QueryGuildOwnBuilding() {
    SysPluginGuild::GetQueryGuildOwnBuilding(CoreCallback<&OnQueryGuildOwnBuilding_>);
}

// Only a success of exactly 1 raises the repair event. With another value lastRepairTime serves to
// work out the cooldown instead, and no event is raised.
void GuildManager::OnRespRepairGuildBuildingEvent_(int64_t key, int64_t playerID, int64_t success,
                                                   int64_t lastRepairTime) {
    if (success == 1) return OnRecvRespRepairGuildBuilding_(key, playerID, success, lastRepairTime);
    const int64_t left = GuildBuildingUIManager::CoolDownLeft(lastRepairTime);
    // A negative remainder shows nothing, while 0 still counts. The inner text is built first and
    // put into the outer one: 125 seconds left gives 125 / 60 = 2 minutes and 125 % 60 = 5
    // seconds.
    if (left >= 0)
        Msg::Show(Format::Text(kExtinguishAgainIn, Format::Text(kMinutesAndSeconds, "", left / 60, left % 60)));
}
