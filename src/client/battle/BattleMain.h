#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "platform/base/Shared.h"
#include "platform/render/CullingGroup.h"
#include "platform/scene/Component.h"

class BattleReportBase;
class GroupSettingBase;
class SourceState;
struct TroopInfoPlugin;
class UnitBehavior;
class Weapon;
struct FleetData;

namespace engine {
class Camera;
class SpawnPool;
}  // namespace engine

/// The battle object of the ship battle replay. Before the scene loads, a caller chooses what is fought (a mail
/// report, a PvE fight, or the default line-up when nothing was chosen). Once loaded, it waits for the tables and the
/// camera, puts every unit into the core's whole-battle simulator and the scene, has the simulator fight the battle,
/// and after the opening hands over to the record player. It is also the registry of the units, which the camera, the
/// HUD and the units themselves ask.
class BattleMain : public engine::Component {
public:
    static constexpr int SEQ_UID_RING_WAIT = 10001;
    /// The culling group watches at most this many ships.
    static constexpr int kMostSpheres = 20;

    static inline Ref<BattleMain> Instance;

    // What the next replay plays. A missing report, troop or fleet row leaves the earlier choice.
    static void SetSourceStateReport(Shared<BattleReportBase> report, int index);
    static void SetSourceStatePvEData(const Maybe<TroopInfoPlugin>& troopInfo, const Maybe<FleetData>& enemyData,
                                      int startSec);
    static void SetSourceStateDefault();
    static const SourceState& Source() { return *SrcState; }

    // The set-up, called through the source.
    void SetBattleSource(const class SourceStateDefault& state);
    void SetBattleSource(const class SourceStateReport& state);
    void SetBattleSource(const class SourceStatePvEData& state);
    /// Adds a unit to the simulator only; its id, or 0.
    int AddUnit(bool isOur, int dataID, bool isShip, int zone, int hpPercent);
    bool _AddUnitWithWeaponData(int id, bool isShip, int index, int zone, bool isOur, int srvID,
                                const Ref<GroupSettingBase>& groupSetting, std::vector<Ref<Node>>& shipTransforms);
    bool _AddUnitDefault(int id, bool isShip, int index, bool isOur, const Ref<GroupSettingBase>& groupSetting,
                         std::vector<Ref<Node>>& shipTransforms, int hpPercent);
    void _AddCaptain(bool isOur, int id);
    void GetPrefabPool(const Ref<Node>& prefab, int count);
    /// The hand-over from the opening to the record player.
    void InitBattle();

    // The registry.
    Ref<UnitBehavior> GetUnit(int unitID) const;
    std::vector<Ref<UnitBehavior>> GetUnits(bool isOur) const;
    Ref<UnitBehavior> GetRandomUnit(bool isOur) const;
    bool IsMeAttacker() const { return true; }
    struct HPSums {
        int64_t totalHP = 0, tempHP = 0, totalShield = 0, tempShield = 0;
    };
    /// The side's sums; with `splitHome`, the base's go to `home`.
    void GetHP(bool isOur, HPSums& ships, HPSums* home = nullptr) const;
    /// Adds the side's live ships to the three counters by size.
    void GetShipCount(bool isOur, int& smallCount, int& midCount, int& largeCount) const;
    Ref<Node> GetCampTransform(bool isOur) const { return isOur ? m_CampOurRoot : m_CampEnemyRoot; }
    Vec3 GetCampMidPos(bool isOur) const;
    Ref<engine::Camera> GetCurrCamera() const;
    Ref<Node> GetMindStrlTransform(bool isOur) const;
    void MoveToCamp(bool isOur, const Ref<Node>& target);
    void MoveToMindCtrlSlot(bool isOur, const Ref<Node>& target);
    bool QueryVisible(int index, int limitBand) const;
    void OnCameraSwitch(int cameraType, Ref<engine::Camera> camera);
    void MoveBoundingSphere(int unitID, Vec3 position);
    std::vector<Ref<Node>>& ShipSlots(bool isOur) { return isOur ? m_ShipTransform : m_EnemyShipTransform; }

    // Changes.
    void UnitDead(int unitID);
    void ResetAllUnit();
    void ResetDeadState(const std::vector<int>& deadUnits);
    void ResetGroupRotate(int sec);
    /// A tweener on the node, restarted and set to where it is after `sec` seconds.
    static void ResetTweenToSec(const Ref<Node>& target, int sec);
    /// A test shot: after a random wait the unit fires at random.
    Task DelayShot(Ref<UnitBehavior> unit);
    void ResetMoveState(bool isHomeState);
    void ResetHP(const std::map<int, int>& unitHP, const std::map<int, int>& unitShield);
    void ResetAllTrail();
    void PauseAll();
    void ResumeAll();
    void UpdateUI();
    void SetHPBarOpen(bool open, const std::vector<int>& exceptionKeyList);
    /// Captain skills and their rings, lines and zones; they are shown by the skill presentation.
    bool CastSkillEffect(bool isOur, int effectID, int recordIndex, int updateCount,
                         const std::vector<Ref<Node>>& targets, bool isCaptainSkill);
    void PlaySkillRing(const Ref<UnitBehavior>& unit, int skillID, bool isOur, const Ref<Node>& from,
                       const Ref<Node>& to, float playTime, bool captainEnergy);
    void PlaySkillLine(const Ref<UnitBehavior>& unit, const Ref<UnitBehavior>& target, bool instant);
    void RemoveSkillLine(const Ref<UnitBehavior>& unit, const Ref<UnitBehavior>& target);
    void ForceRemoveAllSkillLine();
    void ForceRemoveAllSkillRing();
    void ClearSkillZone();

    Ref<Node> m_ObjGridPlane;
    Ref<Node> m_LenFlare;
    Ref<Node> m_BaseRoot;
    Ref<Node> m_CampOurRoot;
    Ref<Node> m_CampEnemyRoot;
    Ref<GroupSettingBase> m_GroupSettingOur;
    Ref<GroupSettingBase> m_GroupSettingEnemy;
    Ref<engine::SpawnPool> BattlePool;
    bool DataLoadEnd = false;
    bool IsInit = false;
    bool m_IsSurrounded = true;
    bool m_IsMonster = false;
    int m_TestMonsterID = 10001;
    int m_TestUnitBreakShieldCount = 3;
    float m_TestShotIntervalTime = 0.5f;
    std::map<int, Ref<Weapon>> m_CaptainWpn;
    Ref<Node> m_CaptainSkillGroup;
    Ref<Node> m_CaptainSkillFire;
    Ref<Node> m_CaptainSkillShotDef;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    /// The replay is shown on a screen this many pixels high when it was started on its own.
    static constexpr int kOwnResolutionHeight = 720;

    /// Brings up the core bridge and the designer tables when the scene was started with no game round it.
    void StartOnItsOwn();
    Task WaitingTable();
    Task BattleSet();
    void SetUpCamps();
    void ObjPreload();
    void SetupCaptainGrid();
    void SetTimeLine();
    void AddBase(bool isOur, int dataID);
    void CloseFormations();
    void StateChangedMethod(engine::CullingGroup::StateChange change);
    bool RegisterUnit(const Ref<UnitBehavior>& unit, const Ref<Node>& holder, int index,
                      const Ref<GroupSettingBase>& groupSetting, std::vector<Ref<Node>>& shipTransforms);
    void OnLateFrame() override;

    static inline std::shared_ptr<SourceState> SrcState;
    static std::shared_ptr<SourceState> MakeDefaultSource();

    std::vector<Ref<Node>> m_ShipTransform;
    std::vector<Ref<Node>> m_EnemyShipTransform;
    std::map<int, Ref<UnitBehavior>> m_UnitList;
    std::unique_ptr<engine::CullingGroup> CullingGroup;
    std::array<engine::BoundingSphere, kMostSpheres> BoundingSphereList{};
    /// The unit of each sphere: the base has none, so a sphere's place is not its unit's id.
    std::array<int, kMostSpheres> m_SphereUnit{};
    int BoundingSphereIndex = 0;

    FIELDS(m_ObjGridPlane, m_LenFlare, m_BaseRoot, m_IsSurrounded, m_IsMonster, m_TestMonsterID,
           m_TestUnitBreakShieldCount, m_TestShotIntervalTime, m_CaptainSkillGroup, m_CaptainSkillFire,
           m_CaptainSkillShotDef);
};
