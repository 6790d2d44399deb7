/*
 * Starts reinforcement, construction help and guild gathering from the menu, and opens the
 * transport scene. The first three share StartReinforcement, which registers callbacks with
 * ReinforceInfoMgr and then asks it to find the right scene. When the manager answers, the
 * registered callback marks the shared ReinforceInfo with a display mode and hands it to FlowMgr.
 * Freight goes its own way, checking the transports before it loads its scene.
 */
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/fleet/reinforce/ReinforceInfoMgr.h"
#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "client/guild/GuildManager.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/FreeGoState.h"

namespace {

using Show = ReinforceInfoEnums::ReinforceShow;

constexpr TextId kJoinGuildFirst{955000052};
constexpr TextId kReinforceClosed{201030017};
constexpr TextId kBuildPortFirst{199000020};
constexpr TextId kTransportsBusy{203100008};
constexpr int kTransportPort = 111;
constexpr int kTransportTroop = 2;

// The mode is written into the shared object before the scene is asked for, so the scene can read
// it and other holders of the object see it too. A null info is ignored.
void ShowReinforcement(Shared<ReinforceInfo> reinforceInfo, Show show) {
    if (!reinforceInfo) return;
    reinforceInfo->m_ReinforceShow = show;
    if (FlowMgr::instance) FlowMgr::instance->ShowReinforceInfoScene(reinforceInfo);
}

}  // namespace

// A known guild id of 0 stops the request, with a message for Reinforce and silently for the other
// kinds. Absent guild data does not stop it.
void GalaxyUISpacePopUp::StartReinforcement(SupportKind kind) {
    CloseMenu();
    const Maybe<::GuildInfo> guild = SysPluginGuild::GetSelfGuildData();
    if (guild && guild->guild_id == 0) {
        if (kind == SupportKind::Reinforce) Msg::Show(kJoinGuildFirst);
        return;
    }
    ReinforceInfoMgr& reinforcements = ReinforceInfoMgr::Instance();
    // Both callbacks go in before the detect calls below, so they are in place whenever the
    // manager answers.
    reinforcements.RegisterOnCloseReinforceInfoScene({this, &GalaxyUISpacePopUp::OnCloseReinforceInfoScene});
    // The kind lives on in the choice of callback alone; the detect calls are not told it.
    switch (kind) {
        case SupportKind::Reinforce:
            reinforcements.RegisterOnShowReinforceInfoSceneCallback(
                {this, &GalaxyUISpacePopUp::OnShowReinforceInfoScene});
            break;
        case SupportKind::Construct:
            reinforcements.RegisterOnShowReinforceInfoSceneCallback(
                {this, &GalaxyUISpacePopUp::OnShowReinforceInfoSceneForConstruct});
            break;
        case SupportKind::GuildResCollect:
            reinforcements.RegisterOnShowReinforceInfoSceneCallback(
                {this, &GalaxyUISpacePopUp::OnShowReinforceInfoSceneForGuildResCollect});
            break;
    }
    // A selected player wins over a map object here, the reverse of scouting, and the stored order
    // is passed on as it stands.
    if (SelPlayerMapData)
        return reinforcements.DetectShowNormalReinforceScene(m_SelectObjFreeGoInfo, *SelPlayerMapData);
    if (!SelObjMapData) return;
    // Starting from a fresh order drops whatever an earlier action left in the stored one, such as
    // a target march.
    FreeGoInfo order;
    order.m_TargetObjectType = static_cast<ObjectType>(SelObjMapData->type);
    order.m_TargetMapInfo = SelCoord;
    order.m_FreeGoState = FreeGoState::GO_SUPPORT;
    m_SelectObjFreeGoInfo = order;
    reinforcements.DetectShowNormalReinforceScene(m_SelectObjFreeGoInfo, *SelObjMapData);
    if (kind == SupportKind::Construct) {
        reinforcements.QueryConstructionWorkers(
            SysPluginGalaxy::MakeStaticMapObjId(SelCoord.map_id, SelCoord.map_x, SelCoord.map_y));
    }
}

void GalaxyUISpacePopUp::OnClickReinforce() {
    StartReinforcement(SupportKind::Reinforce);
}

void GalaxyUISpacePopUp::OnClickConstruct() {
    StartReinforcement(SupportKind::Construct);
}

void GalaxyUISpacePopUp::OnClickGuildResCollect() {
    StartReinforcement(SupportKind::GuildResCollect);
}

void GalaxyUISpacePopUp::OnCloseReinforceInfoScene() {
    Msg::Show(kReinforceClosed);
}

void GalaxyUISpacePopUp::OnShowReinforceInfoScene(Shared<ReinforceInfo> reinforceInfo) {
    ShowReinforcement(reinforceInfo, Show::NORMAL);
}

void GalaxyUISpacePopUp::OnShowReinforceInfoSceneForConstruct(Shared<ReinforceInfo> reinforceInfo) {
    ShowReinforcement(reinforceInfo, Show::CONSTRUCT);
}

void GalaxyUISpacePopUp::OnShowReinforceInfoSceneForGuildResCollect(Shared<ReinforceInfo> reinforceInfo) {
    ShowReinforcement(reinforceInfo, Show::MINING);
}

// With no transports the player is told to build the port, named from its building data; if that
// data is absent, the click ends without a message.
void GalaxyUISpacePopUp::OnClickfreight() {
    CloseMenu();
    if (SysPluginGuild::GetTransportTotal() < 1) {
        if (const Maybe<BuildData> port = SysPluginHome::GetBuildDataByType(kTransportPort)) {
            Msg::Show(Format::Text(kBuildPortFirst, SysPlugin::Sys_GetTextData(TextId{port->m_NameID})));
        }
        return;
    }
    // Two conditions must meet for the busy message: a count of 2 or more and no idle troop id. A
    // count of 1 goes on to the scene.
    if (SysPluginShip::GetTroopTypeCount(kTransportTroop) > 1 && SysPluginGuild::GetTransportIdleTroopID() < 1) {
        return Msg::Show(kTransportsBusy);
    }
    if (!FlowMgr::instance) return;
    FlowMgr::instance->LoadScene(
        Scene::Transport, nullptr,
        MainUIMgr::instance ? SceneCallback{MainUIMgr::instance, &MainUIMgr::SceneFinish} : SceneCallback{});
    // An id of 0 stands for no selected player and replaces one left by an earlier click.
    GuildManager::data.selected_player_id = currPlayer ? currPlayer->playerID : 0;
}
