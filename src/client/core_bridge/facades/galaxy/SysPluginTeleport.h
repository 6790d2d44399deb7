#pragma once

#include "client/core_bridge/SysPluginBase.h"
#include "client/core_bridge/TextId.h"
#include "core_api/records/MapRecords.h"

/// Moves the player's base, with the view changes and effects round it.
class SysPluginTeleport : public SysPluginBase {
public:
    enum TeleportType : uint8_t { FixedPoint, Random, NewBCrossMap, NewBSameMap, Territory };

    static constexpr const char* STR_PATH_TELEPORT_FX_GO = "bigmap/Prefabs/fx_warp_go";
    static constexpr const char* STR_PATH_TELEPORT_FX_BACK = "bigmap/Prefabs/fx_warp_back";
    static constexpr float FLOAT_PARTICLE_WAIT_SECONDS = 1.5f;

    void InitGamePlayer() override;

    /// Shows the base leaving, then sends the request.
    void MovePlayer(int map_id, int map_x, int map_y, TeleportType moveType);
    /// Sends the request at once.
    [[nodiscard]] static bool ReqMoveMapPlayer(int map_id, int map_x, int map_y, uint8_t moveType);
    static bool IsNewPlayerMoveOk(int map_id, int map_x, int map_y);
    void TeleportRandom();
    void DelayOpenTeleportPopupUI();
    /// The text of a refusal; 0 when it has none here.
    static TextId GetErrorString(int errorCode);

    /// The departure or the arrival, if the teleport effects are switched on. The cell is on the player's map.
    void PlayTeleportParticle(bool bGo, int mapX, int mapY);
    void PlayTeleportParticle(bool bGo, Vec3 pos);
    void PlayGoParticleDirectly(int mapID, int mapX, int mapY);
    void PlayBackParticleDirectly(int mapID, int mapX, int mapY);
    void PlayGoParticleDirectly(Vec3 pos) { PlaceEffect(STR_PATH_TELEPORT_FX_GO, pos); }
    void PlayBackParticleDirectly(Vec3 pos) { PlaceEffect(STR_PATH_TELEPORT_FX_BACK, pos); }
    Task PlayGoParticle(int mapID, int mapX, int mapY);
    Task PlayBackParticle(int mapID, int mapX, int mapY);

    Task TeleportStepGo();
    Task TeleportStepBack();
    void TeleportStepBackDirectly();

private:
    void OnMovePlayerFinish_Callback(int mapid, int mapx, int mapy);
    Task OpenTeleportPopupUI();
    void SetTarget(int mapID, int mapX, int mapY);
    void PlaceEffect(const char* path, Vec3 pos);

    UserMapInfo m_OriginalHomePos;
    int m_TargetMapID = 0;
    int m_TargetMapX = 0;
    int m_TargetMapY = 0;
    TeleportType m_TeleportType = FixedPoint;
};
