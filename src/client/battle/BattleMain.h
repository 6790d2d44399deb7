#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "platform/base/Shared.h"
#include "platform/render/CullingGroup.h"
#include "platform/scene/Component.h"

class BattleReportBase;
class CaptainSkillGrid;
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
    /// Plays a skill with the captain weapon of `effectID` at the targets (or at the default points, for a weapon
    /// that does not strike where it is aimed). A captain skill freezes the battle until the shot ends; then the
    /// skill's changes of hit points land and the record player goes on. False when there is no such weapon.
    bool CastSkillEffect(bool isOur, int effectID, int recordIndex, int updateCount,
                         const std::vector<Ref<Node>>& targets, bool isCaptainSkill);
    /// A captain skill at the default points.
    bool CastSkillEffect(bool isOur, int effectID, int recordIndex, int updateCount);
    /// A shot at the buff points of the units that the record changes; the battle goes on meanwhile.
    bool CastSkillBuffEffect(bool isOur, int effectID, int recordIndex, int updateCount);
    /// Makes a captain weapon for any effect when there is none, and fires it at the default points.
    void TestCaptainWpnFire(int effectID);
    /// A line in the log of the unit's side, and the unit's target for the locked-ship panel.
    void CastSkill(const Ref<UnitBehavior>& unit, const Ref<UnitBehavior>& target, int skillID);
    /// A ring under the caster; a play time of -1 leaves it to the unit until the skill ends.
    void PlaySkillRing(const Ref<UnitBehavior>& unit, int skillID, bool isOur, const Ref<Node>& from,
                       const Ref<Node>& to, float playTime, bool captainEnergy);
    void ForceRemoveAllSkillRing();
    /// The two line effects that join a caster to its target; instant ones go by themselves after 3 s.
    void PlaySkillLine(const Ref<UnitBehavior>& unit, const Ref<UnitBehavior>& target, bool instant);
    void RemoveSkillLine(const Ref<UnitBehavior>& unit, const Ref<UnitBehavior>& target);
    void ForceRemoveAllSkillLine();
    void OpenSkillZone(const Ref<Node>& target);
    void CloseSkillZone(const Ref<Node>& target);
    void ClearSkillZone();
    /// The key under which a line effect is kept: caster, target, and 1 for its start or 2 for its end.
    static int SkillLineKey(int casterID, int targetID, int end) { return casterID * 10000 + targetID * 100 + end; }
    /// The longest that a captain skill may hold the battle, in real seconds, should its shot never end.
    static constexpr float kLongestSkill = 12;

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
    Ref<CaptainSkillGrid> m_GridPlane;
    std::vector<Ref<Node>> m_CastingSkillTransforms;
    std::vector<Ref<Node>> m_TempForClear;
    std::map<int, Ref<Node>> m_SkillLines;

protected:
    void OnCreated() override;
    Task CaptainWpnFire(int effectID, std::vector<Ref<Node>> targets, bool withTargets);
    /// The end of a skill's shot: its changes land, and a frozen battle goes on.
    void SkillShotEnded(int recordIndex, int updateCount, bool isCaptainSkill, bool resumesPlayer, int cast);
    Task SkillWatch(int recordIndex, int updateCount, bool isCaptainSkill, bool resumesPlayer, int cast);
    void OnDestroyed() override;

private:
    /// Counts the skills cast, so that a shot that ends late cannot end a later one.
    int m_SkillCast = 0;
    int m_SkillEnded = 0;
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
