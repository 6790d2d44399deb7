#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "client/content/pooling/ObjectPoolBase.h"
#include "client/core_bridge/records/MapObjectData.h"
#include "client/galaxy/PlayerSet.h"
#include "core_api/records/GuildRecords.h"
#include "core_api/records/MapRecords.h"
#include "platform/base/Maybe.h"

struct NewEffect;
class GalaxyCollider;
class GalaxyEffectController;
class GalaxyTroopCollectingAnim;
class GalaxyMain;
class GalaxyUIObjectInfo;
class TimeManager;

/// The view of one static map object (a field, a pirate den, a star, a guild building) or of one player base. It
/// holds a model for each zoom level, sharing one between levels that name the same, the status effects drawn on the
/// object (shield, smoke, fire, a looping glow), the guild bookmark marker, the effects of a live battle against it,
/// and the collider that turns a tap into the map's menu. It reads only its record and the core's flags.
///
/// Pooled: the map-object creator sets a record, `MapID` and `ObjDataID`, calls `Load`, and steps it once a frame.
class GalaxyUnitBeh : public ObjectPoolBase {
public:
    static constexpr std::string_view PREFAB_PATH = "Prefabs/NewGalaxy/GalaxyUnitBeh";
    static constexpr std::string_view MODEL_PATH = "bigmap/Prefabs/Resource_map/{0}";
    static constexpr std::string_view EFFECT_FOLDER_PATH = "Effect/Prefabs/";
    /// The status effects and the core's looping glow.
    static constexpr std::string_view STATUS_EFFECT_PATH = "bigmap/Prefabs/{0}";
    /// The drones at work over a field that a fleet gathers at.
    static constexpr std::string_view COLLECTING_ANIM_PATH = "bigmap/Prefabs/fx_collecting";
    /// The tap radius of a model that brings no sphere of its own.
    static constexpr float DEFAULT_COLLIDER_RADIUS = 2.45f;

    enum GalaxyUnitShowEffect { SHIELD = 0, SMOKE = 1, FIRE = 2, OBJ_LOOPEFFECT = 3, COUNT = 4 };

    void SetUp() override;

    /// Setting one record clears the other.
    const Maybe<::MapObjectData>& BuildingData() const { return m_BuildingData; }
    void SetBuildingData(const Maybe<::MapObjectData>& data);
    const Maybe<MapPlayerData>& PlayerData() const { return m_PlayerData; }
    void SetPlayerData(const Maybe<MapPlayerData>& data);
    void ClearCacheData();

    /// Loads the models of every zoom level and the first on-screen state.
    void Load();
    /// The step: shows or hides the view as it crosses the widened screen, and keeps a live battle's effects going.
    /// Without `fights`, for when no fight has gone on anywhere on the map for a while, the effects are left alone.
    void ForceUpdate(bool fights = true);
    /// Changes with every record set on any view, so that what depends on the records alone can be kept.
    static uint64_t RecordsVersion() { return s_RecordsVersion; }
    /// Changes whenever any view gets a record, moves with one, or has its on-screen state set other than by
    /// ForceUpdate, so that the culling may keep what it found while only the camera moves. One without a record, as
    /// the ground's tap target that follows the camera, is never stepped nor kept, so its moves leave it alone.
    static uint64_t CullVersion() { return s_CullVersion; }
    /// The step's own test: whether a view at this place, shown this far beyond the screen's edges, is on the screen.
    static bool ShownAt(Vec3 position, float margin);
    /// The same test of a place already in the map camera's viewport, for testing many with one camera.
    static bool ShownAtViewport(Vec3 viewport, float margin);
    /// How far beyond the screen's edges this view still shows, in screens.
    float ScreenMargin() const;
    /// As the last step or load found it.
    bool IsShownInScreen() const { return m_CurrbShownInScreen; }
    void RefreshModel(int zoomLevel);
    void SetText(const std::string& text) { m_BuildingName = text; }
    const std::string& GetMapObjectName() const { return m_BuildingName; }
    void SetGatheringOwner(int64_t playerID, uint8_t troopID, const std::string& playerName);
    /// A fleet gathering here also shows its drones at work.
    void ClearGatheringOwner();
    /// -1 when nobody gathers here.
    int64_t GetGatheringOwnerID() const { return m_GatheringPlayerSet ? m_GatheringPlayerSet->playerID : -1; }
    /// Empty until somebody first gathers here.
    Ref<GalaxyTroopCollectingAnim> GetCollectingAnim() const { return m_CollectingAnim; }
    void RefreshBattleStatusView();
    /// Whether a view with this record wants no status effect whatever the core's flags say, so that once refreshed
    /// with it, it shows none and needs no look at the flags until its record changes.
    static bool WantsNoStatus(const ::MapObjectData& record);
    bool IsShowingEffect(GalaxyUnitShowEffect slot) const { return static_cast<bool>(m_UnitShowEffectArray.at(slot)); }
    const std::string& ShowingEffectPath(GalaxyUnitShowEffect slot) const { return m_UnitShowEffectPathArray.at(slot); }

    void ShowGuildBookMarkEffect();
    void RefreshGuildBookMarkEffectZoomLevel(int zoomLevel);
    /// Where the guild bookmark hint points, or none without a marker.
    Ref<Node> FindGuildBookMarkBindTarget() const;
    Ref<Node> GuildBookMarkEffect() const { return m_GuildBookMarkEffect; }

    void RefreshUIObjectBattleInfo(uint32_t currentEnergy, uint32_t currentShield, uint32_t currentArmor,
                                   uint32_t originalArmor, const std::vector<uint32_t>& captainDataIDs);
    void RecoveryUIObjectBattleInfo();
    void PlayNormalAtk(Vec3 targetPos);
    void PlayNormalHit(Vec3 targetPos);
    void PlaySelfNormalHit();
    void StopGameEffect();
    void PlaySkillEffect(uint32_t skillID, Vec3 targetPos, bool firstCaptain, bool showUISkillEffect);
    void PlayBuffEffect(uint32_t buffID, Vec3 targetPos);
    void PlayEffect(int effectID, Vec3 targetPos);
    void SetSatelliteColor(const GuildMapInfo& guildMapInfo);

    Ref<GalaxyCollider> GetClickCollider() const { return m_ClickCollider; }
    Ref<Node> GetModelUnitTransform() const { return m_ModelUnit; }
    /// The model shown at a zoom level, or none.
    Ref<Node> ModelAt(int zoomLevel) const;
    void SetHeight(float height);
    void SetEulerAngle(float angle);
    /// The tap sphere; `center` is in the collider's own space.
    void SetColliderRadius(float radius, Vec3 center = {});

    void Clear();
    void OnRecovery();
    void ClearSimpleModel(int index);

    void OnClickDownGalaxyCollider() {}
    void OnClickUpGalaxyCollider();

    /// Map (world) id of the object; -1 after clearing.
    int MapID = -1;
    /// Designer id of the object; a base's is its level.
    int ObjDataID = -1;
    /// The placement mode drags the one view that it sets this on.
    bool m_IsDragable = false;
    /// Where the map-object creator keeps this view's culled place; checked against the key there before use.
    size_t CullSlot = 0;

private:
    static inline uint64_t s_RecordsVersion = 0;
    static inline uint64_t s_CullVersion = 0;
    void OnMoved() override {
        if (m_BuildingData || m_PlayerData) ++s_CullVersion;
    }
    Maybe<ObjectData> GetObjData() const;
    /// The attack and hit effects of the object's row, or nothing, which is logged.
    Maybe<NewEffect> GetBattleEffect() const;
    bool ComputeShownInScreen() const;
    int ZoomLevel() const;
    std::string EffectPathFor(GalaxyUnitShowEffect slot) const;
    bool EffectConditionFor(GalaxyUnitShowEffect slot) const;
    void ShowEffect(GalaxyUnitShowEffect slot);
    void ClearEffect(GalaxyUnitShowEffect slot);
    void ClearFireEffect() { ClearEffect(FIRE); }
    void ClearSmokeEffect() { ClearEffect(SMOKE); }
    void DestroyGuildBookMarkEffect();
    Ref<GalaxyEffectController> TakeEffect(const std::string& path, Vec3 position);
    static bool Running(const Ref<GalaxyEffectController>& effect);
    void ShowCollectingAnim(bool show);
    /// The middle of what a model draws, in the model unit's own space: a model that stands high is tapped there.
    Vec3 DrawnCenter(const Ref<Node>& model) const;

    Ref<TimeManager> m_TimeManager;
    Ref<GalaxyMain> m_GalaxyMain;
    Ref<Node> m_ModelUnit;
    Ref<Node> m_ModelHeightLine;
    Ref<Node> m_UnitShowEffectParent;
    Ref<GalaxyCollider> m_ClickCollider;
    std::vector<Ref<Node>> m_ModelZoomArray;
    std::vector<std::string> m_ModelZoomPathArray;
    std::vector<float> m_ModelHeightArray;
    std::vector<float> m_ModelRotationArray;
    std::vector<float> m_ModelColliderRadiusArray;
    /// Where each level's tap sphere stands in the model unit's own space, before its yaw.
    std::vector<Vec3> m_ModelColliderCenterArray;
    std::string m_BuildingName;
    Maybe<PlayerSet> m_GatheringPlayerSet;
    Ref<GalaxyTroopCollectingAnim> m_CollectingAnim;
    bool m_PrevbShownInScreen = false;
    bool m_CurrbShownInScreen = false;
    std::array<Ref<Node>, COUNT> m_UnitShowEffectArray;
    std::array<std::string, COUNT> m_UnitShowEffectPathArray;
    Maybe<::MapObjectData> m_BuildingData;
    Maybe<MapPlayerData> m_PlayerData;
    int64_t m_ObjID = 0;
    Ref<GalaxyUIObjectInfo> m_UIObjectInfo;
    Ref<GalaxyEffectController> m_NormalAtkCtrl, m_NormalHitCtrl, m_SelfNormalHitCtrl;
    Ref<Node> m_GuildBookMarkEffect;
    int m_GuildBookMarkType = -1;
    int m_GuildBookMarkIndex = -1;
};
