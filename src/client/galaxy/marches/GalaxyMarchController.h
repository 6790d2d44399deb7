#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/content/pooling/ObjectPoolBase.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/records/MarchRecords.h"
#include "platform/base/Math.h"
#include "platform/base/Maybe.h"

namespace engine {
class Line;
}
class GalaxyMain;
class GalaxyCollider;
class GalaxyFormationController;
class GalaxyMarchLineController;
class GalaxyTroopAnim;
class GalaxyUITroopInfo;
class TimeManager;
class VertexColor;

/// The pooled view of one march on the galaxy map. Every frame it places an invisible anchor, "CenterTarget", on the
/// march's path by elapsed real time; the ship formation follows the anchor, the line draws the path, and the troop
/// and info labels hang on it. Other players' marches are pulled, never pushed: the view runs on its own clock from the
/// times in its record until it is given a new one.
///
/// Settings: normal (moving along the path or parked on a cell), battle (held at the march's position, facing its
/// target) and hide (inside a mine, a rally or a supported base). Times given to `Set` are seconds; both -1 keep the
/// running clock.
class GalaxyMarchController : public ObjectPoolBase {
public:
    enum class MarchSettingType { NORMAL = 0, BATTLE = 1, HIDE = 2 };

    static constexpr const char* MARCH_LINE_PATH = "Prefabs/NewGalaxy/GalaxyMarchLineController";
    static constexpr const char* FORMATION_PATH = "Prefabs/NewGalaxy/GalaxyFormationController";
    static constexpr const char* NORMAL_MARKLINE_PATH = "bigmap/Prefabs/march_move_single";
    static constexpr const char* RALLY_MARKLINE_PATH = "bigmap/Prefabs/march_move_mass";
    static constexpr const char* SIMPLE_MODEL_PATH = "bigmap/Prefabs/Resource_map/{0}";
    /// The warp ring under the player's own fleets, which opens as a leg begins and closes as it ends.
    static constexpr const char* TROOP_ANIM_PATH = "bigmap/Prefabs/fx_march_warp";
    static constexpr float TOUCH_RADIUS = 2.45f;

    GalaxyMarchController();

    /// Once per pooled instance: builds the anchor, mark lines, touch sphere, formation and line.
    void SetUp() override;

    // Settings.
    void Set(const MarchObjectData& marchObjData, float totalTime, float currTime, bool needSetPosRightNow);
    void SetBattle(const MarchObjectData& marchObjData, bool needSetPosRightNow);
    void SetHide(const MarchObjectData& marchObjData);

    // Refreshes of what is shown.
    void UpdateMarchView();
    void SetMarchLod(int zoomLevel);
    void RefreshUITroopInfo();
    void RefreshUITroopInfo(const MarchObjectData& marchObjData);
    void UpdateFormationNow();
    void RefreshBattleEffect(const Maybe<MarchObjectData>& marchObjectData);

    // The label and battle effects that the live battle display asks for.
    void RefreshUITroopInfoByBattleReport(uint32_t currentEnergy, uint32_t currentShield, uint32_t currentArmor,
                                          uint32_t originalArmor);
    void PlayDefeatedEffect();
    void PlayHurtEffect(uint32_t skillID);
    /// Only while the anchor is on screen.
    void PlaySkillEffect(uint32_t skillID, Vec3 targetPos, bool firstCaptain, bool showUISkillEffect);
    /// Only while the anchor is on screen.
    void PlayBuffEffect(uint32_t buffID, Vec3 targetPos);
    void AddBattleReportDebugText(const std::string& text);
    /// Keeps the label and tells it its march view.
    void CacheUITroopInfo(Ref<GalaxyUITroopInfo> uiTroopInfo);

    // Getters.
    const MarchObjectData& GetMarchObjectData() const { return m_MarchObjectData; }
    Vec3 GetMarchPosition() const;
    Ref<Node> GetMarchCenterTarget() const { return m_CenterTarget; }
    Vec3 GetMarchPositionAddOffset() const { return GetMarchPosition() + MARCH_OFFSET; }
    Ref<GalaxyFormationController> GetFormationCtrl() const { return m_FormationCtrl; }
    Ref<GalaxyUITroopInfo> GetUITroopInfo() const { return m_UITroopInfo; }
    Ref<GalaxyMarchLineController> GetMarchLineCtrl() const { return m_MarchLineCtrl; }
    /// Empty until the view first shows one of the player's own legs.
    Ref<GalaxyTroopAnim> GetTroopAnim() const { return m_TroopAnim; }
    Ref<Node> GetSimpleFormationObj() const { return m_SimpleFormationObj; }
    Ref<GalaxyCollider> GetMarchCollider() const { return m_MarchCollider; }
    Ref<Node> GetNormalMarklineObj() const { return m_NormalMarklineObj; }
    MarchSettingType GetMarchSettingType() const { return m_CurrMarchSettingType; }
    float GetRemainTime() const { return m_OverProgressTimer; }
    float GetTotalTime() const { return m_OverProgressTimeInUpdate; }
    float GetSmoothTimer() const { return m_CenterPosSmoothTimer; }
    bool IsShowFullMarch() const { return m_ShowFullMarch; }
    int64_t GetHidingFollowMarchId() const { return m_HidingFollowMarchId; }
    bool IsSelected() const { return m_IsSelected; }
    void SetIsSelected(bool selected) { m_IsSelected = selected; }
    bool IsBattle() const { return m_IsBattle; }
    void SetIsBattle(bool battle) { m_IsBattle = battle; }
    Ref<GalaxyMarchController> GetTargetMarchController(int64_t targetObjID) const;
    Vec3 GetTrueEndWorldNodePos(Vec3 oriEndPos) const;

    // Predicates.
    bool IsShowMarkLine() const;
    bool IsSelfMarchHideInMapObject() const;
    bool IsShowMarchFormation() const;
    bool IsMarchHide() const { return m_CurrMarchSettingType == MarchSettingType::HIDE; }
    static bool IsCampState(int freeGoState);
    static bool IsNeedLookatTarget(int freeGoState);
    static bool IsNeedHideLine(int freeGoState);
    static bool HasDirection(const MarchObjectData& marchData);

    // Helpers.
    /// 0.25 s for no distance, growing to 2 s at 40 world units.
    static float GetMarchSmoothTime(Vec3 from, Vec3 to);
    Vec3 GetMarchDirection(const MarchObjectData& marchObjData) const;
    Vec3 GetTargetCenterPos(const MarchObjectData& marchObjData) const;
    Vec3 GetHidePosition(const MarchObjectData& marchObjData) const;
    void UpdateCenterPosAndRon();
    void UpdateFormation();
    void SetMarchLine(float totalTime, float currTime, int nodeMapID, const std::vector<Vec2>& nodes);
    void RefreshMarchLine(bool showTween);
    void SetMarchMarkline(GalaxyMarchTeamTag marchTeamTag);
    void ToggleFormation(bool enable);
    void ClearSimpleFormationObj();
    void SetMarchData(MarchSettingType type, const MarchObjectData& marchObjData);

    void OnClickGalaxyCollider();
    /// Only in debug mode: replaces the earlier copy of the line by a new one beside it.
    void DebugClonePathLine();

    /// Gives the view back to its pool.
    void OnRecovery();

    bool DebugMode = false;

private:
    /// Sleeps once it poses its formation twice alike while standing still; its setters, a move of its node and its
    /// enabling wake it.
    void OnUpdate() override;
    void OnMoved() override;
    void OnEnableMe() override;
    /// A mark line under the anchor, switched off; none when its template is missing.
    void LoadMarkLine(const char* path, Ref<Node>& obj, Ref<engine::Line>& lineRenderer, Ref<VertexColor>& vertexColor);
    void StartSmoothing();
    int CurrZoomLevel() const;
    GalaxyMarchTeamTag TeamTag() const;
    Vec3 AtAnchorHeight(Vec3 point) const;
    /// Opens the warp ring of a new leg of the player's own, or of one that came into view, and times its closing.
    void PlayLegAnimation(int64_t previousID, int previousState, float totalTime, float remainingTime);
    void ShowLegAnimation(bool show);

    Ref<TimeManager> m_TimeManager;
    Ref<GalaxyMain> m_GalaxyMain;
    Vec3 MARCH_OFFSET;
    Ref<GalaxyUITroopInfo> m_UITroopInfo;
    Ref<GalaxyFormationController> m_FormationCtrl;
    Ref<Node> m_SimpleFormationObj;
    Ref<GalaxyMarchLineController> m_MarchLineCtrl;
    Ref<Node> m_CenterTarget;
    Ref<GalaxyCollider> m_MarchCollider;
    Ref<Node> m_FormationParent;
    Ref<Node> m_FormationParentObj;
    Ref<Node> m_NormalMarklineObj;
    Ref<engine::Line> m_NormalMarklineLineRenderer;
    Ref<VertexColor> m_NormalMarklineVertexColor;
    Ref<Node> m_RallyMarklineObj;
    Ref<engine::Line> m_RallyMarklineLineRenderer;
    Ref<VertexColor> m_RallyMarklineVertexColor;
    MarchSettingType m_CurrMarchSettingType = MarchSettingType::NORMAL;
    MarchObjectData m_MarchObjectData;
    std::vector<float> m_CurrArrivalTimeArray;
    std::vector<Vec3> m_CurrNodeWorldPosArray;
    float m_OverProgressTimeInUpdate = 0;
    float m_OverProgressTimer = 0;
    double m_ProgressRealtime = 0;
    bool m_ShowFullMarch = false;
    Vec3 m_UpdateCenterPos;
    Vec3 m_CurrCenterPos;
    Vec3 m_CurrLookatPos;
    float m_CenterPosSmoothTime = 0;
    float m_CenterPosSmoothTimer = 0;
    int64_t m_HidingFollowMarchId = 0;
    /// What the formation was last posed from, and whether the last pose was from the same as the one before.
    bool m_Posed = false;
    bool m_PosedAgain = false;
    Vec3 m_PosedAt;
    Vec3 m_PosedFacing;
    bool m_IsSelected = false;
    bool m_IsBattle = false;
    int m_TempTargetNodeIndex = 0;
    int m_TempTeamTag = -1;
    Ref<Node> m_DebugClonePathLine;
    Ref<GalaxyTroopAnim> m_TroopAnim;

    FIELDS(DebugMode);
};
