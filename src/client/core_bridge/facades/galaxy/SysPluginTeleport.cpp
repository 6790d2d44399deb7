/*
 * Runs a base move from departure effect to arrival effect. MovePlayer records the home cell, the
 * target and the kind of move, then starts a coroutine that looks at the home, plays the departure
 * and sends the request. The answer comes back separately through the callback that InitGamePlayer
 * registers; it either shows a refusal or replaces the target with the landing cell and plays the
 * arrival. The target fields are shared by both halves, so they must be set before either one
 * runs.
 */
#include "client/core_bridge/facades/galaxy/SysPluginTeleport.h"

#include "client/content/pooling/ObjectPoolManager.h"
#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/startup/flow/FlowMgr.h"
#include "core_api/Map.h"

REGISTER_FACADE(SysPluginTeleport, Teleport);

namespace {

constexpr TextId kItemMissing{210000007};
constexpr TextId kMapProtected{202010012};
constexpr TextId kNotOwnTerritory{208040028};

bool AreEffectsOn() {
    return DataTableManager::GetLevelFlagData(LevelFlagENUM::TeleportItemUpgarde);
}

/// Moves the galaxy view and gives where it ended up; none when no galaxy is shown.
Maybe<UserMapInfo> LookAt(UserMapInfo cell) {
    return SysPluginGalaxy::Hooks().lookAt(cell);
}

}  // namespace

void SysPluginTeleport::InitGamePlayer() {
    // Needs the Galaxy facade to exist already. Without this listener neither refusals nor
    // arrivals would be shown.
    SysPlugin::instance->Galaxy->MoveMapPlayerCallback({this, &SysPluginTeleport::OnMovePlayerFinish_Callback});
}

void SysPluginTeleport::MovePlayer(int map_id, int map_x, int map_y, TeleportType moveType) {
    // Requires known map info for the player, as the value is read unchecked. It is saved now
    // because the coroutine looks at this cell later.
    m_OriginalHomePos = *SysPluginGalaxy::GetUserMapInfo();
    SetTarget(map_id, map_x, map_y);
    m_TeleportType = moveType;
    Start(TeleportStepGo());
}

void SysPluginTeleport::SetTarget(int mapID, int mapX, int mapY) {
    m_TargetMapID = mapID;
    m_TargetMapX = mapX;
    m_TargetMapY = mapY;
}

void SysPluginTeleport::TeleportRandom() {
    const UserMapInfo home = *SysPluginGalaxy::GetUserMapInfo();
    if (!SysPluginHome::Hooks().homeShown()) {
        if (FlowMgr::instance) FlowMgr::instance->CloseAllUI(true);
        LookAt(home);
    }
    // The zeros are no real destination: the landing cell becomes known only when
    // OnMovePlayerFinish_Callback overwrites the target.
    MovePlayer(home.map_id, 0, 0, Random);
}

Task SysPluginTeleport::TeleportStepGo() {
    // Allows one frame for a galaxy that is not up yet. If LookAt still gives none, the effect and
    // its wait are skipped, but the request goes out all the same.
    if (!SysPluginGalaxy::Hooks().galaxyShown()) co_await Wait::Frame();
    if (const Maybe<UserMapInfo> view = LookAt(m_OriginalHomePos)) {
        co_await PlayGoParticle(view->map_id, view->map_x, view->map_y);
    }
    // The base stays where it stood when the move does not go out; the player hears why.
    SentOrTold(ReqMoveMapPlayer(m_TargetMapID, m_TargetMapX, m_TargetMapY, m_TeleportType));
    co_await Wait::Frame();
}

// The arrival counterpart of TeleportStepGo: it looks at the target, waits out the effect and
// sends nothing.
Task SysPluginTeleport::TeleportStepBack() {
    if (!SysPluginGalaxy::Hooks().galaxyShown()) co_await Wait::Frame();
    if (const Maybe<UserMapInfo> view = LookAt({m_TargetMapID, m_TargetMapX, m_TargetMapY})) {
        co_await PlayBackParticle(view->map_id, view->map_x, view->map_y);
    }
    co_await Wait::Frame();
}

// For callers that cannot wait, such as the move callback.
void SysPluginTeleport::TeleportStepBackDirectly() {
    if (const Maybe<UserMapInfo> view = LookAt({m_TargetMapID, m_TargetMapX, m_TargetMapY})) {
        PlayBackParticleDirectly(view->map_id, view->map_x, view->map_y);
    }
}

void SysPluginTeleport::OnMovePlayerFinish_Callback(int mapid, int mapx, int mapy) {
    // A negative map id marks a refusal, and mapx then carries the error code instead of a
    // coordinate. A code without a text gives 0, and no message is shown.
    if (mapid < 0) {
        if (const TextId refusal = GetErrorString(mapx)) Msg::Show(refusal);
        return;
    }
    SetTarget(mapid, mapx, mapy);
    if (AreEffectsOn()) TeleportStepBackDirectly();
}

TextId SysPluginTeleport::GetErrorString(int errorCode) {
    switch (errorCode) {
        case GameResult::ITEM_AMOUNT_INVALID:
        case GameResult::MAP_EXCEED_TIME: return kItemMissing;
        case GameResult::MAP_SERVER_IN_PROTECT: return kMapProtected;
        case GameResult::MAP_NOT_MY_LAND: return kNotOwnTerritory;
        default:
            // Codes from MAP_PLAYER_NOT_INIT to MAP_ADDPLAYER_TONEW_FAIL, both included, use the
            // general result texts. This depends on the numeric order of GameResult, and the cases
            // above win even for a code inside that range.
            const bool hasOwnText =
                errorCode >= GameResult::MAP_PLAYER_NOT_INIT && errorCode <= GameResult::MAP_ADDPLAYER_TONEW_FAIL;
            return hasOwnText ? Msg::ResultTextId(errorCode) : 0;
    }
}

void SysPluginTeleport::DelayOpenTeleportPopupUI() {
    Start(OpenTeleportPopupUI());
}

Task SysPluginTeleport::OpenTeleportPopupUI() {
    // Puts the popup off until a fixed step has passed, so it does not open inside the caller's
    // own call.
    co_await Wait::FixedStep();
    SysPluginGalaxy::Hooks().openDragPopup();
}

void SysPluginTeleport::PlayTeleportParticle(bool bGo, int mapX, int mapY) {
    // The switch is checked in the PlayTeleportParticle overloads; the Directly methods play
    // without asking.
    if (!AreEffectsOn()) return;
    const int mapID = SysPluginGalaxy::GetUserMapInfo()->map_id;
    bGo ? PlayGoParticleDirectly(mapID, mapX, mapY) : PlayBackParticleDirectly(mapID, mapX, mapY);
}

void SysPluginTeleport::PlayTeleportParticle(bool bGo, Vec3 pos) {
    if (AreEffectsOn()) PlaceEffect(bGo ? STR_PATH_TELEPORT_FX_GO : STR_PATH_TELEPORT_FX_BACK, pos);
}

void SysPluginTeleport::PlayGoParticleDirectly(int mapID, int mapX, int mapY) {
    // A cell without a scene position gets no effect.
    if (const Maybe<Vec3> place = SysPluginGalaxy::Hooks().cellPosition(mapID, mapX, mapY))
        PlayGoParticleDirectly(*place);
}

Task SysPluginTeleport::PlayGoParticle(int mapID, int mapX, int mapY) {
    PlayGoParticleDirectly(mapID, mapX, mapY);
    // The 1.5 seconds pass even when no effect could be placed.
    co_await Wait::Seconds(FLOAT_PARTICLE_WAIT_SECONDS);
}

void SysPluginTeleport::PlayBackParticleDirectly(int mapID, int mapX, int mapY) {
    if (const Maybe<Vec3> place = SysPluginGalaxy::Hooks().cellPosition(mapID, mapX, mapY))
        PlayBackParticleDirectly(*place);
}

Task SysPluginTeleport::PlayBackParticle(int mapID, int mapX, int mapY) {
    PlayBackParticleDirectly(mapID, mapX, mapY);
    co_await Wait::Seconds(FLOAT_PARTICLE_WAIT_SECONDS);
}

void SysPluginTeleport::PlaceEffect(const char* path, Vec3 pos) {
    // If the pool supplies no node, the move simply goes on without an effect.
    if (const Ref<Node> effect = ObjectPoolManager::Instance()->GetSceneNodeFromPool(path, GetNode(), true))
        effect->SetPosition(pos);
}

bool SysPluginTeleport::ReqMoveMapPlayer(int map_id, int map_x, int map_y, uint8_t moveType) {
    return core_api::GamePlayer_ReqMoveMapPlayer2(map_id, map_x, map_y, moveType);
}

bool SysPluginTeleport::IsNewPlayerMoveOk(int map_id, int map_x, int map_y) {
    return core_api::GamePlayer_IsNewPlayerMoveOk(map_id, map_x, map_y);
}
