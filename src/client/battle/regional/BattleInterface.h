#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "client/battle/regional/records/ActionData.h"
#include "client/core_bridge/records/TroopInfo.h"
#include "core_api/records/BattleRecords.h"
#include "platform/base/Shared.h"
#include "platform/scene/Component.h"

class BattleReportBase;
class BaseWarBattleReport;
class BaseWarBattleReportPlayerMail;
class BattleInterface;

/// The server time at which a replay started; the HUD shows the time since.
struct Battle_Start_Time {
    uint32_t Time = 0;
    void Clear() { Time = 0; }
};

/// A run mode: it feeds the core's stepped simulator with one battle and steps it each frame.
class IRunningDelegate {
public:
    virtual ~IRunningDelegate() = default;
    /// While the state is Setting.
    virtual void Start() = 0;
    /// Once a frame while the state is Update.
    virtual void Update() = 0;
    /// Once after the state was End.
    virtual void Next() = 0;
    /// Replay frames already played by earlier battles of this scene.
    virtual int GetAccumulationRound() = 0;
    /// Frames of this battle before the point the viewer joins.
    virtual int GetPassedRound() = 0;
};

/// A PvE battle that the stage tip hands over.
struct PlayerPvEData {
    std::vector<TroopInfoPlugin> m_TroopInfo;
    std::vector<FleetData> m_EnemyData;
    bool IsAtkWin = false;
    int m_StartSec = 0;
};

/// Picks what the regional battle plays from its static inputs, and drives the chosen run mode once a frame. The
/// simulator's events come to its five handlers, which file action records in MainBattle by frame.
class BattleInterface : public engine::Component {
public:
    enum class State { Setting, Update, End, Idle };

    static inline Shared<BaseWarBattleReportPlayerMail> m_PlayerMail;
    static inline Shared<BattleReportBase> m_PlayerPlunderMail;
    static inline std::unique_ptr<PlayerPvEData> m_PlayerPveData;
    static inline bool m_isPlayerPveReport = false;
    static inline std::vector<Shared<BaseWarBattleReport>> m_warBattleReport;
    static inline bool m_isWarBattleReport = false;
    static inline bool m_isUpdateMaxHPByFleet = false;
    static inline uint32_t m_endWartchWarMailId = 0;
    static constexpr int m_spaceStationFleetId = 99999999;
    static inline Battle_Start_Time m_BattleTime;
    static inline std::shared_ptr<IRunningDelegate> m_RunningDelegate;
    static inline bool m_bDebugBattle = false;
    /// The tutorial's first battle, against the monster.
    static inline bool m_bTutorialMonsterBattle = false;

    /// Nothing when either list is missing.
    static void SetPvEData(const std::vector<TroopInfoPlugin>* troopInfo, const std::vector<FleetData>* enemyData,
                           bool isWin, int startSec = 0);
    void SetCurState(State state) { m_CurState = state; }
    State CurState() const { return m_CurState; }
    bool ShowsGui() const { return showGui_; }
    static BattleObjectType GetBattleObjectType(int fleetId);
    int GetPassedRound() const { return 0; }

    // Filing records (the run modes call these)
    static Shared<CreateFleetData> AddFleet(int fps, CampType campType, FriendType friendType, int fleetId,
                                            GridCell grid, int shipId, int tableId);
    static void AddShipDataToFleetData(int fps, int fleetId, int id, int tableId, GridCell grid,
                                       const Shared<CreateFleetData>& fleet);
    static void AddSingleShip(int fps, int fleetId, int id, int tableId, GridCell grid);
    static Shared<CreateSpaceStationData> AddSpaceStation(int fps, CampType campType, FriendType friendType,
                                                          std::string spaceName, int64_t playerID, int fleetId, int id,
                                                          int tableId, GridCell grid, uint8_t baseFlag,
                                                          uint8_t baseLv = 0);
    static void SetShipRevoke(int fps, int fleetID, int shipId, BattleObjectType type);
    /// The fleets that a base-war stage recalls leave the simulator and warp out.
    static void RecallFleetInfo(int fps, const BaseWarBattleReport& report);
    static void SyncFleetInfo(const BaseWarBattleReport&) {}

    // The lines of the report modes in the battle log (written whatever SAVELOG says)
    static void SaveGetTroopInfo(int round);
    static void SaveSpaceStationLog(int round);
    static void SaveBornInfo(int nRound, int nFleetId, int nId, int posX, int posY);

    // The simulator's handlers
    static void OnMove(int round, BattleRecordMove rec);
    static void OnAtk(int round, BattleRecordAtk rec);
    static void OnSkill(int round, BattleRecordSkill rec);
    static void OnBuff(int round, BattleRecordBuff rec);
    static void OnHpUpdate(int round, BattleRecordHpUpdate rec);
    /// True when the event is not before the point the viewer joins; a late move or hit-point event corrects what
    /// is already filed instead.
    static bool CheckOnMove(int round, const BattleRecordMove& rec);
    static bool CheckOnAtk(int round, const BattleRecordAtk& rec);
    static bool CheckOnSkill(int round, const BattleRecordSkill& rec);
    static bool CheckOnBuff(int round, const BattleRecordBuff& rec);
    static bool CheckOnHpUpdate(int round, const BattleRecordHpUpdate& rec);
    /// At release of an attack record: a station's attack becomes its effect; a ship's makes none.
    static void OnAttack(int fps, const AttackData& data);
    static void OnAttack(int fps, const BattleRecordAtk& rec);
    /// Registers the five handlers, in the order every mode does.
    static void RegisterHandlers();

    // Set-up of the debug and tutorial modes
    static void AddTestSpaceStation(int fleetId, int tableId, CampType camp, FriendType friendType, GridCell cell,
                                    uint8_t baseFlag, uint8_t baseLv = 0);
    /// Bundles 1 to 5 of test ships from a start cell.
    static void AddTestData_Bundle(int bundle, int fleetId, CampType camp, FriendType friendType, GridCell cell);

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    static int Accumulated();
    static int Passed();
    /// A known ship of that fleet and unit, for the log and the checks; none logs below error level.
    static bool Knows(int fleetId, int unitId, const char* event);
    static void Know(int fleetId, int unitId);

    /// The debug read-out: the frame, each side's fleets with their ships' hull, the report's fleets, the effects.
    void DrawDebug();

    State m_CurState = State::Idle;
    bool showGui_ = false;
    bool drawing_ = false;
};
