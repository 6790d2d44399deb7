#pragma once

#include <array>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "client/content/pooling/OverridableSceneBehaviour.h"
#include "core_api/records/MarchRecords.h"
#include "platform/base/Math.h"

class GalaxySpriteUnitController;
class GalaxyGameEffectUnit;
struct GalaxyFormationPointInfo;

/// A test march on the galaxy map drawn with sprite ships: how many pictures of each size class a fleet shows, which
/// ships they are and which formation point each takes; lost ships go with an explosion, and a destroyed fleet leaves
/// a wreck.
class TestGalaxyFormationController : public OverridableSceneBehaviour {
public:
    enum PointIndex {
        XL_1,
        XL_2,
        XL_3,
        L_1,
        L_2,
        L_3,
        M_1,
        M_2,
        M_3,
        S_C_1,
        S_C_2,
        S_C_3,
        S_L_1,
        S_L_2,
        S_L_3,
        S_R_1,
        S_R_2,
        S_R_3
    };
    /// Size groups, indexed by `m_ShipType` less one.
    enum Group { S, M, L, XL, kGroups };

    static constexpr const char* UNIT_PATH = "Prefabs/NewGalaxy/GalaxySpriteUnitContorller";
    static constexpr const char* GAME_EFFECT_UNIT_PATH = "Prefabs/NewGalaxy/GalaxyGameEffectUnit";
    static constexpr const char* EXPLOSION_01 = "Effect/Prefabs/big_map/fx_explosion_dead_01";
    static constexpr const char* EXPLOSION_02 = "Effect/Prefabs/big_map/fx_explosion_dead_02";

    /// A fleet's ships by group: each group's (ship data id, count) entries, largest first, and its total.
    struct Composition {
        std::array<std::vector<std::pair<int, int>>, kGroups> entries;
        std::array<int, kGroups> totals{};
    };

    /// The pictures a group shows for its ship count; only small ships reach 9, the others stop at 3.
    static int GetSlotCountByGroupArmor(int ships, Group group);
    /// Ships whose rows are missing or of no size group are left out.
    static Composition Count(std::span<const uint16_t> ids, std::span<const int> counts);
    /// The ship of each picture of a group: each entry its share of the pictures, rounded down.
    static std::vector<int> PicturesOf(const std::vector<std::pair<int, int>>& entries, int total, int pictures);
    /// The formation point of the group's picture number k.
    static PointIndex PointOf(Group group, int k);
    static Vec3 GetPointPosByPointIndex(int pointIndex, const GalaxyFormationPointInfo& pointInfo);

    void SetUp();
    void SetUnitParent(Ref<Node> parent) { m_UnitParent = std::move(parent); }
    void SetMarchObjectData(const MarchObjectData& march) { m_MarchObjectData = march; }
    void SetFormationPositionAndRotation(Vec3 position, Quat rotation);
    void GenerateFormation();
    /// Takes pictures away, with an explosion, where a group now has fewer; a group that grew gets none.
    void UpdateFormation(std::span<const uint16_t> shipDataIDs, std::span<const int> shipNums);
    void ShowDeadShip();
    void PlayNormalAtkEffect() { m_IsAtk = true; }
    void PlaySkillAtkEffect(Vec3 targetPos);
    void StopGameEffect();
    void OnRecovery();
    bool IsFormationClear() const { return m_FormationList.empty(); }
    void ResetTime();
    /// The pictures never move off the fleet's centre; placing them on points is the galaxy map's own formation's.
    void UpdateFormationListPosition(const std::vector<Ref<GalaxySpriteUnitController>>&) {}

    const std::vector<Ref<GalaxySpriteUnitController>>& Pictures() const { return m_FormationList; }
    PointIndex PointOfPicture(const Ref<GalaxySpriteUnitController>& picture) const;
    const std::array<int, kGroups>& ShownPictures() const { return m_PrevShipTypeSlotCount; }
    bool IsDead() const { return m_IsDead; }
    float CenterSpeed() const { return m_CenterSpeed; }

private:
    void OnUpdate() override;
    Ref<GalaxySpriteUnitController> GenerateUnit(int shipDataID);
    void PlayExplosionAt(const Ref<GalaxySpriteUnitController>& picture);
    void Recover(const Ref<GalaxySpriteUnitController>& picture);
    static Group GroupOf(int shipDataID);

    std::vector<Ref<GalaxySpriteUnitController>> m_FormationList;
    std::vector<std::pair<Ref<GalaxySpriteUnitController>, PointIndex>> m_FormationPointIndexMap;
    bool m_IsAtk = false;
    std::array<int, kGroups> m_PrevShipTypeSlotCount{};
    std::array<int, kGroups> m_CurrShipTypeSlotCount{};
    Ref<Node> m_UnitParent;
    Vec3 m_PrevCenterPos;
    Vec3 m_CurrCenterPos;
    float m_CenterSpeed = 0;
    Vec3 m_MoveTowardsPos;
    bool m_IsDead = false;
    double m_CacheRealtime = 0;
    float m_MoveDeltaTime = 0;
    Ref<GalaxyGameEffectUnit> m_GameEffectUnit;
    MarchObjectData m_MarchObjectData;
};
