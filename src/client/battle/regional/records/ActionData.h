#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/battle/regional/records/GridFunction.h"
#include "core_api/records/BattleRecords.h"
#include "core_api/records/ShipRecords.h"
#include "core_api/records/SimulatorRecords.h"
#include "platform/base/Maybe.h"
#include "platform/base/Shared.h"

// The action records of the regional battle: what a battle object does in which replay frame. The simulator's events
// become records (BattleInterface), MainBattle keeps them by frame, and each released record becomes an action.

enum class ActionType : int32_t {
    eCreate,
    eIdle,
    eMove,
    eRotation,
    eAttack,
    eBeAttacked,
    eStandAttack,
    eDead,
    eUpdateHp,
    eBuff,
    eSkill,
    eLock,
    eRevoke,
};

enum class BattleObjectType : int32_t { eShip, eBullet, eFleet, eSpaceStation, eEffect };
enum class CampType : int32_t { Defend, Attack };
/// How an object stands to the viewer; it picks the marker colours.
enum class FriendType : int32_t { Self, Enemy, Ally };

const char* NameOf(ActionType type);
const char* NameOf(BattleObjectType type);

/// Who does it: objects are found by fleet id and unit id together.
struct IDData {
    int fleetId = 0;
    /// The ship row of ships and stations, the module of effects.
    int tableId = 0;
    /// The unit id that the simulator gave.
    int id = 0;
    /// The bullet id of a bullet record.
    int exId = 0;
};

/// One timed action. `delayTime` and `time` count from the action's first tick.
struct BActionData : IDData {
    virtual ~BActionData() = default;
    /// Called when the action made from it is destroyed.
    virtual void Clear() {}

    int fps = 0;
    ActionType eAction = ActionType::eCreate;
    BattleObjectType eObjectType = BattleObjectType::eShip;
    CampType eCampType = CampType::Attack;
    FriendType eFriendType = FriendType::Enemy;
    float time = 0;
    float delayTime = 0;
};

using ActionRecord = Shared<BActionData>;

/// A record whose action hands further records to the object it made.
struct BActionDataTakeActions : BActionData {
    void Clear() override { takeActions.clear(); }
    std::vector<ActionRecord> takeActions;
};

struct CreateActionData : BActionDataTakeActions {
    GridCell grid = MakeCell(0, 0);
    /// A bullet's target cell.
    GridCell exGrid = MakeCell(0, 0);
    Maybe<NewModuleData> moduleData;
    Maybe<NewEffect> effectData;
    BattleRecordAtk battleRecordAtk;
};

struct CreateShipData : BActionData {
    GridCell grid = MakeCell(0, 0);
};

struct CreateFleetData : CreateActionData {
    void Clear() override {
        fleetName.clear();
        listCaptainID.clear();
        ships.clear();
        CreateActionData::Clear();
    }
    std::string fleetName;
    std::vector<uint64_t> listCaptainID;
    /// The leading ship first; it holds the fleet's own grid cell.
    std::vector<Shared<CreateShipData>> ships;
};

struct CreateSpaceStationData : BActionData {
    std::string spaceName;
    int64_t spacePlayerID = 0;
    GridCell grid = MakeCell(0, 0);
    uint8_t baseFlag = 0;
    uint8_t baseLv = 0;
};

/// Move, lock and rotation records: a cell to go to or face, and the unit aimed at.
struct TargetedData : BActionData {
    GridCell targetPos = MakeCell(0, 0);
    int targetId = 0;
    int targetFleetId = 0;
};
struct MoveData : TargetedData {};
struct LockData : TargetedData {};
struct RotationData : TargetedData {};
struct RevokeData : BActionData {};

struct AttackData : BActionData {
    IDData targetData;
    int damage = 0;
    int moduleId = 0;
    int quality = 0;
    float atkTime = 0;
};

struct BeAttackedData : BActionData {
    IDData attackData;
    int damage = 0;
    int moduleId = 0;
};

struct HpUpdateData : BActionData {
    int newHp = 0;
    int newShield = 0;
};

struct BaseBuffData : BActionData {
    int targetId = 0;
    int targetFleetId = 0;
    int buffTypeId = 0;
    int buffId = 0;
    int state = 0;
    int skillID = 0;
};

struct BaseSkillData : BActionData {
    int targetId = 0;
    int targetFleetId = 0;
    int skillId = 0;
    float speed = 0;
};
