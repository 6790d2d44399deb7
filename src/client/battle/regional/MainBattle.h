#pragma once

#include <array>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "client/battle/ReportedLosses.h"
#include "client/battle/regional/BattleInterface.h"
#include "client/battle/regional/actions/BehaviorObject.h"
#include "client/battle/regional/records/GridFunction.h"

class BattleObject;
class BattleShip;
class Bullet;
class Fleet;
class GridCtrl;
class MainBattleUiCtrl;
class SpaceStation;
class BaseWarBattleReport;

namespace engine {
class Camera;
class Material;
struct Ray;
}  // namespace engine

/// The regional battle's scene: the grid and cameras, the registry of fleets, bullets and stations, and the action
/// records by frame. At each fixed step it gathers time and releases one frame of records a second as actions; once a
/// frame it ticks what acts; when the last frame has played out it shows the end and leads back.
class MainBattle : public BehaviorObject {
public:
    static inline Ref<MainBattle> instance;
    /// The main scene that the battle returns to: 1 home, 2 galaxy, 12 the tutorial's galaxy.
    static inline int m_lastMainScenesIndex = 1;

    // Scene values
    int m_row = 60;
    int m_col = 60;
    int m_gridWidth = 100;
    int m_gridHeight = 100;
    int m_shipHeight = 0;
    Ref<engine::Camera> m_camera;
    Ref<Node> m_startCam;
    float m_startDuration = 2;
    int m_soundRadius = 6000;
    float m_volumeScale = 1;
    Ref<GridCtrl> m_gridCtrl;
    Ref<Node> m_defendUnitsNode;
    Ref<Node> m_AttackUnitsNode;
    Ref<Node> m_bulletUnitsNode;
    Ref<Node> m_effectUnitsNode;
    Ref<Node> m_stationNode;
    Ref<Node> m_fleetPrefab;
    Ref<Node> m_shipUiPrefab;
    Ref<Node> m_uiRoot;

    /// The overlay layers of a station's damage, and of a ship's buff, debuff and skill use.
    Ref<engine::Material> m_spaceStationSmokeMat;
    Ref<engine::Material> m_spaceStationFireMat;
    std::array<Ref<engine::Material>, 3> m_shipBuffMats;

    /// Set by the monster-battle entry.
    bool isMonster = false;
    std::vector<int> BaseReportAtkFleetList, BaseReportDefFleetList, PlayerReportAtkFleetList, PlayerReportDefFleetList;
    bool bAtkWin = false;
    int64_t TargetPlayerID = 0;
    int TargetPlayerType = 4;

    // Set-up
    void Init() override;
    void Clear() override;
    void Tick(float time) override;
    void InitGrid();
    void ResetBattle();
    void InitMgr() {}
    void InitMaterial();
    /// Every effect back to the pool, every object destroyed, the frame table emptied.
    void ClearMgr();
    void ExitMainBattle();
    void ResetCamera();
    /// Whether the camera stands and looks where the battle began, where ResetCamera brings it.
    bool CameraAtStart() const;

    // Frame table
    void AddActionDataToMgr(int fps, ActionRecord data);
    void ReflashShipData();
    Shared<CreateFleetData> FindCreateFleetData(int fleetId, int fps) const;
    const std::map<int, std::vector<ActionRecord>>& ShipActions() const { return _shipActions; }

    // Registry
    void AddFleet(Ref<Fleet> fleet);
    const std::vector<Ref<Fleet>>& GetFleetList() const { return _fleetMgr; }
    Ref<Fleet> FindFleet(int fleetId) const;
    Ref<BattleShip> FindBattleShip(int fleetId, int shipId) const;
    Ref<Bullet> FindBullet(int fleetId, int bulletId) const;
    Ref<SpaceStation> FindSpaceStation(int fleetId, int id) const;
    Ref<BattleObject> FindBattleObject(int fleetId, int id, BattleObjectType type) const;
    void RemoveBattleObject(int fleetId, int id, BattleObjectType type);
    void AddBullet(Ref<Bullet> bullet);
    void AddSpaceStation(Ref<SpaceStation> station);
    Ref<SpaceStation> GetSpaceStation(int fleetId) const;
    int GetSpaceStationHp(int fleetId) const;
    int GetSpaceStationShield(int fleetId) const;
    const std::vector<Ref<SpaceStation>>& Stations() const { return _spaceStationMgr; }
    static bool GetBattleObjectGrid(int fleetId, int id, GridCell& targetGrid);
    void AddBattleShipCollider(const Ref<Node>& colliderObj, Ref<BattleShip> battleShip);
    void RemoveBattleShipCollider(const Ref<Node>& colliderObj);
    void AddSpaceStationCollider(const Ref<Node>& colliderObj, Ref<SpaceStation> station);
    void RemoveSpaceStationCollider(const Ref<Node>& colliderObj);

    // Selection
    void OnFingerTap(const engine::Ray& ray);
    bool SetLockUnit(const Ref<Node>& unit);
    /// Locks the ship of that fleet with that id, as the lock panel's fleet list asks.
    void SetLockUnit(int fleetId, int shipId);
    bool SetLockSpaceStation(const Ref<Node>& unit);
    void SetAllBattleShipLocationIconActive(bool active);
    void ClearAllBattleShipSelect();
    bool IsTouchMonster(const Ref<Node>& unit) const;
    static bool IsBitSet(uint8_t byteValue, int bitIndex) { return (byteValue >> (bitIndex % 32)) & 1; }

    // Figures for the HUD
    /// From a base-war report's stage: the viewer's side and the other's hull.
    void SetMaxHP(const BaseWarBattleReport& report);
    void SetMaxHPByFleet();
    void UpdateMaxHP();
    void UpdateCurrentPower();
    void UpdateMaxPower();
    void UpdateTroopList();
    void CreateAllHpUI();
    /// The viewer's side, then the other: living ships' hull and the stations'.
    std::pair<int, int> CurrentSides() const;

    bool CanSpawnSound(Vec3 soundPos) const;
    float CalculateVolumeByCameraDistance(Vec3 soundPos) const;
    void ShowGridClew();
    /// A red label "(row, column)" lying on each cell of the grid, for testers.
    void CreateGridClew();

    // A replay of a report keeps to the losses that it tells
    /// That fleet of `shown` ships loses `dead` of them in the replay and its side's bar ends at `share` percent.
    void FollowLosses(int fleetId, bool enemy, int shown, int dead, float share);
    /// Whether the simulator's death of that ship stands; past its fleet's count it is spared.
    bool AdmitsDeath(int fleetId, int unitId);
    /// Once the simulator has ended, the living ships of a fleet that lost fewer than its count fall from `frame` on.
    void FallShort(int frame);

    bool IsAllBevFinsied() const;
    bool IsAllStationDead() const;

    GridFunction& Grid() { return m_grid; }
    const Grid_Coordinate& BattleFieldCenter() const { return _battleFieldCenter; }
    bool IsStartCamOver() const { return isStartCamOver_; }
    int CurFps() const { return _curFPS; }
    void SetCurFps(int fps) { _curFPS = fps; }
    int RoundCount() const { return _roundCount; }
    bool bInited = false;
    bool bBattleFinished = false;
    uint8_t selfForce = 1;
    bool IsPlunderBattle = false;
    std::string LeftPlayerName, RightPlayerName;
    int SelfMaxHp() const { return selfHP_; }
    int EnemyMaxHp() const { return enemyHP_; }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnFixedStep() override;

private:
    void Release();
    void EndBattle();
    void LogFleet(const Fleet& fleet) const;
    template <class Sum>
    std::pair<int, int> SumSides(Sum sum) const;

    Vec3 m_cameraPos;
    Quat m_cameraRotation = Quat::Identity();
    float m_currentTime = 0;
    GridFunction m_grid;
    std::vector<Ref<SpaceStation>> _spaceStationMgr;
    struct Followed {
        bool enemy = false;
        int shown = 0;
        float share = 100;
        ReportedLosses::Quota quota;
    };
    std::map<int, Followed> m_Followed;
    /// The viewer's side and the other as their bars read: a side with fleets that follow a report reads its share.
    std::pair<int, int> ShownSides() const;
    /// How many of the ships counted to fall have fallen on the field.
    int Fallen(int fleetId, const Followed& followed) const;
    /// Whether a station has fought in this battle.
    bool m_HadStations = false;
    /// Seconds since the simulated battle finished.
    float m_FinishedFor = 0;
    std::vector<Ref<Fleet>> _fleetMgr;
    std::vector<Ref<Bullet>> _bulletMgr;
    std::unordered_map<const Node*, Ref<BattleShip>> _battleShipColliderMap;
    std::unordered_map<const Node*, Ref<SpaceStation>> _spaceStationColliderMap;
    Ref<BattleShip> _currentSelectBattleShip;
    int selfHP_ = 0;
    int enemyHP_ = 0;
    bool isStartCamOver_ = false;
    Grid_Coordinate _battleFieldCenter;
    int _curFPS = 0;
    int _roundCount = 0;
    float _runTime = 0;
    float _runTotalTime = 1;
    std::map<int, std::vector<ActionRecord>> _shipActions;
    Ref<MainBattleUiCtrl> _uiCtrl;
    Ref<BattleInterface> _battleInterface;
    std::vector<Ref<Node>> _tGridText;
    bool _bShowGridClew = false;

    FIELDS(m_row, m_col, m_gridWidth, m_gridHeight, m_shipHeight, m_camera, m_startCam, m_startDuration, m_soundRadius,
           m_volumeScale, m_gridCtrl, m_defendUnitsNode, m_AttackUnitsNode, m_bulletUnitsNode, m_effectUnitsNode,
           m_stationNode, m_fleetPrefab, m_shipUiPrefab, m_uiRoot);
};
