#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <unordered_map>
#include <vector>

#include "client/content/pooling/OverridableSceneBehaviour.h"
#include "core_api/records/MarchRecords.h"
#include "platform/base/Math.h"
#include "platform/base/Maybe.h"
#include "platform/scene/TaskHandle.h"

class FormationScriptableObject;
class GalaxyGameEffectUnit;
class GalaxyShipUnitController;
class TimeManager;
namespace engine {
struct Viewpoint;
}

/// Draws a march's fleet as ship models on the numbered slots of a designer layout. The slot count follows the
/// fleet's size; slots are shared among the ship rows by size class, S, M, L and XL. Every frame each unit closes in
/// on its slot as the march view moves and turns the formation. Transports, scouts, event monsters, beaten fleets and
/// fleets in lite mode are one special model instead. A fleet so far off the screen that none of its ships could show
/// is not posed; it stands on its slots once it comes near again. The models of a ship that the map's camera could not
/// show are switched off, so that the cameras do not walk them. In battle it plays attack, hit, skill and buff
/// effects through its effect unit, shakes its ships when hit, and loses ships, with explosions, as the battle reports
/// come in.
class GalaxyFormationController : public OverridableSceneBehaviour {
public:
    /// A slot of the layout. Every placement uses group 0.
    struct FormationPosIndex {
        int m_GroupIndex = 0;
        int m_SlotIndex = 0;
        bool operator==(const FormationPosIndex&) const = default;
    };

    static constexpr const char* SHIP_PATH = "DiyShip/Impostor/Ship_{0}/{1}_Impostor";
    static constexpr const char* MONSTER_PATH = "monster/{0}/bigmapLOD/{1}_LOD1";
    static constexpr const char* GAME_EFFECT_UNIT_PATH = "Prefabs/NewGalaxy/GalaxyGameEffectUnit";
    static constexpr const char* EXPLOSION_01 = "Effect/Prefabs/fx_explosion_dead_01";
    static constexpr const char* EXPLOSION_02 = "Effect/Prefabs/fx_explosion_dead_02";
    static constexpr const char* DEAD_SHIP_PATH = "DiyShip/3D/Ship_1000/1000_dead";
    static constexpr const char* LITE_DEAD_SHIP_PATH = "DiyShip/3D/Simple/ship_dead";
    static constexpr const char* LITE_TRANSPORT_SHIP_PATH = "DiyShip/3D/Simple/ship_transport";
    static constexpr const char* LITE_DETECT_SHIP_PATH = "DiyShip/3D/Simple/ship_detect";
    static constexpr const char* LITE_NPC_SHIP_PATH = "DiyShip/3D/Simple/ship_npc";
    static constexpr const char* LITE_COMMON_SHIP_PATH = "DiyShip/3D/Simple/ship_common";
    static constexpr const char* SELF_HIT_EFFECT = "fx_attack_001_01";
    static constexpr int DEAD_SHIP_ID = 60001;
    static constexpr int TRANSPORT_SHIP_ID = 50001;
    static constexpr int DETECT_SHIP_ID = 50101;
    static constexpr int PLAYER_TROOP_EFFECT_OBJECT_ID = 6008;

    void SetUp();
    /// The transform under which units are placed.
    void SetUnitParent(Ref<Node> parent) { m_UnitParent = parent; }
    void SetMarchObjectData(const MarchObjectData& marchObjectData);
    void SetFormationMovingType(int movingType) { m_MovingType = movingType; }
    void GenerateFormation();
    /// The next frame's step starts from zero.
    void ResetTime();
    void SetFormationPositionAndRotation(Vec3 position, Quat rotation);

    // Battle.
    void PlayNormalAtkEffect(const Maybe<MarchObjectData>& marchObjectData, Vec3 targetPos);
    void PlaySkillAtkEffect(uint32_t skillID, Vec3 targetPos);
    void PlayBuffEffect(uint32_t buffID, Vec3 targetPos);
    void AddHitForceBySkill(uint32_t skillID);
    void AddHitForceByDead(Ref<GalaxyShipUnitController> deadUnitCtrl);
    void StopGameEffect();
    /// The ships left in the troop after a battle report.
    void UpdateFormation(std::span<const uint16_t> shipDataIDs, std::span<const int> shipNums);
    void ShowDeadShip();

    bool IsFormationClear() const;
    void OnRecovery();
    bool IsRecovered() const { return m_IsRecovered; }
    int GetUnitCount() const { return static_cast<int>(m_UnitList.size()); }
    const std::vector<Ref<GalaxyShipUnitController>>& GetUnitList() const { return m_UnitList; }
    /// The special models: wreck, transport, detect, lite mode and monster.
    Ref<GalaxyShipUnitController> GetDeadShip() const { return m_DeadShip; }
    Ref<GalaxyShipUnitController> GetTransportShip() const { return m_TransportShip; }
    Ref<GalaxyShipUnitController> GetDetectShip() const { return m_DeceteShip; }
    Ref<GalaxyShipUnitController> GetLiteModeShip() const { return m_LiteModeShip; }
    Ref<GalaxyShipUnitController> GetMonster() const { return m_Monster; }
    Ref<GalaxyGameEffectUnit> GetGameEffectUnit() const { return m_GameEffectUnit; }
    bool IsAtk() const { return m_IsAtk; }
    int GetTotalSlot() const { return m_TotalSlot; }
    const std::array<int, 4>& GetPrevShipTypeSlotCount() const { return m_PrevShipTypeSlotCount; }
    Maybe<FormationPosIndex> GetUnitPosIndex(const Ref<GalaxyShipUnitController>& unit) const;

    int GetTotalSlotByTotalArmor(int totalArmor) const;
    /// Picks the layout; whether its slot count changed.
    bool RefreshFormationData(int totalSlot);
    static Vec3 GetSlotPosByPosIndex(FormationPosIndex posIndex, const Ref<FormationScriptableObject>& formationData);
    /// Slots per class for a fleet: the floors of the shares, and the slots lost to rounding one each from S on.
    static std::array<int, 4> ShareSlots(const std::array<int, 4>& classTotals, int fleetTotal, int totalSlot);

private:
    using ShipNumMap = std::map<uint16_t, int>;
    using ClassEntries = std::vector<std::pair<uint16_t, int>>;

    void OnUpdate() override;
    void GenerateGameEffectUnit();
    void RecalculateUnitPosIndexMap();
    void GenerateFormationByTroopType(int troopType, std::span<const uint16_t> shipIDs, std::span<const int> shipNums);
    /// Recounts the class maps and totals; returns the fleet total.
    int CountShips(std::span<const uint16_t> shipIDs, std::span<const int> shipNums);
    std::array<ClassEntries, 4> SortedClassEntries() const;
    Ref<GalaxyShipUnitController> GenerateUnit(int shipDataID, int shipPrefabName);
    Ref<GalaxyShipUnitController> TakeModel(std::string_view path);
    void ShowTransportOrDetect(int shipRowID, std::string_view litePath, Ref<GalaxyShipUnitController>& field);
    void ShowLiteModeShip();
    void ShowMonster();
    void ShowWreck();
    void PlayExplosionAt(const Ref<GalaxyShipUnitController>& unit);
    /// The cast and the hit of a skill or a buff: its effect row's two pictures and sounds, at the fleet and at the
    /// target.
    void PlayCastEffect(int effectID, Vec3 targetPos);
    void RemoveUnit(const Ref<GalaxyShipUnitController>& unit);
    void RecoverModel(Ref<GalaxyShipUnitController>& model);
    void ClearUnits();
    bool IsMonsterMarch() const;
    bool IsPirateMarch() const;
    static int TypeIndex(int shipType);
    /// The seed of the next model's generator.
    uint64_t NextDriftSeed();
    /// Whether any ship of the formation at that place could show on the map's screen.
    bool CanBeSeen(Vec3 position, Vec3 scale) const;
    /// Switches the models of every ship on, until the ships are boxed again.
    void ShowAllShips();
    /// Notes where the ships stand and how far their models reach, in their parent's space, unless one stands under
    /// another parent.
    void BoxShips();
    /// In the layout phase, once the camera has moved: each fleet whose turn came in the frame has the models of each
    /// ship on if the map's camera could show any of them, or if another camera draws their layers, and off if not.
    static void ShowShipsInSight();
    void ShowShipsSeenFrom(const engine::Viewpoint* view, uint32_t otherLayers);
    static std::vector<Ref<GalaxyFormationController>>& Sighted();
    /// The class map of S, M, L or XL by its index 0 to 3.
    ShipNumMap& ClassMap(size_t c);
    const ShipNumMap& ClassMap(size_t c) const;

    float m_CorrectedSpeed = 1;
    std::vector<Ref<GalaxyShipUnitController>> m_UnitList;
    /// The units that a frame poses.
    std::vector<Ref<GalaxyShipUnitController>> m_Posing;
    std::vector<std::pair<Ref<GalaxyShipUnitController>, FormationPosIndex>> m_UnitPosIndexMap;
    ShipNumMap m_S_Type_ShipNumMap;
    ShipNumMap m_M_Type_ShipNumMap;
    ShipNumMap m_L_Type_ShipNumMap;
    ShipNumMap m_XL_Type_ShipNumMap;
    std::array<int, 4> m_ShipTypeTotalArmor{};
    std::array<int, 4> m_PrevShipTypeSlotCount{};
    std::array<int, 4> m_CurrShipTypeSlotCount{};
    Ref<TimeManager> m_TimeManager;
    Ref<Node> m_UnitParent;
    Ref<Node> m_CacheTransform;
    Vec3 m_PrevCenterPos;
    Vec3 m_CurrCenterPos;
    float m_CenterSpeed = 0;
    Vec3 m_TargetPos;
    Vec3 m_MoveTowardsPos;
    bool m_IsRally = false;
    bool m_IsAtk = false;
    bool m_IsRecovered = false;
    int m_TotalSlot = 0;
    Ref<FormationScriptableObject> m_FormationData;
    int m_MovingType = 0;
    double m_CacheRealtime = 0;
    float m_MoveDeltaTime = 0;
    /// Its frame hook sleeps while the formation is clear.
    bool m_SleepsClear = false;
    /// Woken, its next step starts from the time of the frame before.
    bool m_StepsFromFrameBefore = false;
    Ref<Node> m_GameEffectUnitObj;
    Ref<GalaxyGameEffectUnit> m_GameEffectUnit;
    Maybe<MarchObjectData> m_MarchObjectData;
    Ref<GalaxyShipUnitController> m_DeadShip;
    Ref<GalaxyShipUnitController> m_TransportShip;
    Ref<GalaxyShipUnitController> m_DeceteShip;
    Ref<GalaxyShipUnitController> m_LiteModeShip;
    Ref<GalaxyShipUnitController> m_Monster;
    bool m_MonsterAlreadyDead = false;
    engine::TaskHandle m_SkillHitForceSequence;
    uint64_t m_ModelsTaken = 0;
    bool m_OutOfSight = false;
    /// A ship of m_UnitList as it was boxed: its place in its parent's space, how far its models reach from there,
    /// and whether they are on.
    struct ShipSight {
        Vec3 place;
        float reach = 0;
        bool shown = true;
    };
    /// Kept while the ships stand where they were boxed and the list stays: only the formation moves them.
    std::vector<ShipSight> m_Sights;
    bool m_Boxed = false;
    /// A ball round all of them, and their models' layers as bits.
    Vec3 m_BoxMiddle;
    float m_BoxReach = 0;
    uint32_t m_BoxLayers = 0;
    /// How far the slots of the layout reach from its middle.
    mutable Ref<FormationScriptableObject> m_ReachFor;
    mutable float m_Reach = 0;

    FIELDS(m_CorrectedSpeed);
};
