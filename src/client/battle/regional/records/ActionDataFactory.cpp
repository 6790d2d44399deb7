/*
 * Fills the typed action records from the simulator's battle records or from single values. Each
 * maker goes through one helper that allocates the record and stamps the frame, the action, the
 * object type and the pair of fleet id and unit id; then it copies the fields of its own action.
 * The makers hold no state and need no order of calls. The choice that matters most is whose ids
 * go into that pair, since objects are found by it: an attack, buff or skill goes under the unit
 * that performs it, a hit under the unit that receives it.
 */
#include "client/battle/regional/records/ActionDataFactory.h"

namespace {

// Record has to derive from BActionData. What is not set here keeps its default, so without a
// later assignment a record is on camp Attack, counts as Enemy, and has time and delayTime 0.
template <class Record>
Shared<Record> Make(int fps, ActionType action, BattleObjectType object, int fleetId, int id) {
    Shared<Record> record = MakeShared<Record>();
    record->fps = fps;
    record->eAction = action;
    record->eObjectType = object;
    record->fleetId = fleetId;
    record->id = id;
    return record;
}

// Record is deduced as the shared handle here, not as the record type as in Make, hence the
// arrows.
template <class Record>
void Time(Record& record, float time, float delayTime) {
    record->time = time;
    record->delayTime = delayTime;
}

}  // namespace

// The names stand in enum order, so a new ActionType needs its name at the same position: eMove is
// 2 and gives the third entry. The result points to a literal and stays valid for the whole run.
const char* NameOf(ActionType type) {
    static constexpr const char* kNames[] = {"eCreate",     "eIdle",        "eMove",  "eRotation", "eAttack",
                                             "eBeAttacked", "eStandAttack", "eDead",  "eUpdateHp", "eBuff",
                                             "eSkill",      "eLock",        "eRevoke"};
    // Made unsigned, a negative value becomes a huge index, so the single bound check below covers
    // both ends.
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kNames) ? kNames[index] : "unknown";
}

const char* NameOf(BattleObjectType type) {
    static constexpr const char* kNames[] = {"eShip", "eBullet", "eFleet", "eSpaceStation", "eEffect"};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kNames) ? kNames[index] : "unknown";
}

Shared<CreateSpaceStationData> ActionDataFactory::MakeCreateSpaceStationData(
    int fps, CampType type, FriendType friendType, std::string spaceName, int64_t playerID, int fleetId, int id,
    int tableId, GridCell grid, uint8_t baseFlag, uint8_t baseLv) {
    auto record = Make<CreateSpaceStationData>(fps, ActionType::eCreate, BattleObjectType::eSpaceStation, fleetId, id);
    record->tableId = tableId;
    // Both sides are set explicitly, because the defaults would make every station an attacking
    // enemy.
    record->eCampType = type;
    record->eFriendType = friendType;
    record->spaceName = std::move(spaceName);
    record->spacePlayerID = playerID;
    record->grid = std::move(grid);
    record->baseFlag = baseFlag;
    record->baseLv = baseLv;
    return record;
}

// A fleet is filed under unit id 0, so the fleet id alone tells it apart. Name, captains, ships
// and takeActions are empty on return and have to be added to the record.
Shared<CreateFleetData> ActionDataFactory::MakeCreateFleetData(int fps, CampType type, FriendType friendType,
                                                               int fleetId, GridCell grid) {
    auto record = Make<CreateFleetData>(fps, ActionType::eCreate, BattleObjectType::eFleet, fleetId, 0);
    record->eCampType = type;
    record->eFriendType = friendType;
    record->grid = std::move(grid);
    return record;
}

// Takes no camp or friend type: the ship's record stays at Attack and Enemy, and the side stands
// in the CreateFleetData that lists the ship.
Shared<CreateShipData> ActionDataFactory::MakeCreateShipData(int fps, int fleetId, int id, int tableId, GridCell grid) {
    auto record = Make<CreateShipData>(fps, ActionType::eCreate, BattleObjectType::eShip, fleetId, id);
    record->tableId = tableId;
    record->grid = std::move(grid);
    return record;
}

// An effect belongs to the attacker of rec and has the module as its tableId. Its grid and exGrid
// stay at fresh cells (0, 0), so they say nothing about where the effect is; the target is found
// through battleRecordAtk.
Shared<CreateActionData> ActionDataFactory::MakeCreateEffectData(int fps, const BattleRecordAtk& rec,
                                                                 Maybe<NewModuleData> moduleData,
                                                                 Maybe<NewEffect> effectData, float time,
                                                                 float delayTime) {
    auto record = Make<CreateActionData>(fps, ActionType::eCreate, BattleObjectType::eEffect, rec.AttackerFleetID,
                                         rec.AttackerID);
    record->tableId = rec.ModuleID;
    record->battleRecordAtk = rec;
    record->moduleData = std::move(moduleData);
    record->effectData = std::move(effectData);
    Time(record, time, delayTime);
    return record;
}

// A bullet goes by two ids: id is the unit id and exId the bullet's own, so several bullets under
// one unit id stay distinct.
Shared<CreateActionData> ActionDataFactory::MakeCreateBulletData(int fps, int fleetId, int id, int bulletId,
                                                                 int tableId, GridCell grid, GridCell target,
                                                                 const BattleRecordAtk& battleRecordAtk, float time,
                                                                 float delayTime) {
    auto record = Make<CreateActionData>(fps, ActionType::eCreate, BattleObjectType::eBullet, fleetId, id);
    record->tableId = tableId;
    record->exId = bulletId;
    // The record takes over the handles, not copies of the cells: a change made through another
    // holder of the same cell also shifts this bullet's start or target.
    record->grid = std::move(grid);
    record->exGrid = std::move(target);
    record->battleRecordAtk = battleRecordAtk;
    Time(record, time, delayTime);
    return record;
}

// A move to a cell without a unit to aim at: targetId and targetFleetId stay 0.
Shared<MoveData> ActionDataFactory::MakeMoveData(int fps, int fleetId, int shipId, GridCell targetGrid,
                                                 BattleObjectType objectType) {
    auto record = Make<MoveData>(fps, ActionType::eMove, objectType, fleetId, shipId);
    record->targetPos = std::move(targetGrid);
    // No duration is passed in, so the move gets a fixed 1, whereas the other overload takes it
    // from Sec.
    record->time = 1;
    return record;
}

Shared<MoveData> ActionDataFactory::MakeMoveData(int fps, const BattleRecordMove& rec, BattleObjectType objectType) {
    auto record = Make<MoveData>(fps, ActionType::eMove, objectType, rec.UnitFleetID, rec.UnitID);
    // A new cell, so at this point no other record shares it.
    record->targetPos = MakeCell(rec.Px, rec.Py);
    record->targetId = rec.TargetID;
    record->targetFleetId = rec.TargetFleetID;
    record->time = static_cast<float>(rec.Sec);
    return record;
}

Shared<RevokeData> ActionDataFactory::MakeRevokeData(int fps, int fleetId, int shipId, BattleObjectType objectType,
                                                     float time, float delayTime) {
    auto record = Make<RevokeData>(fps, ActionType::eRevoke, objectType, fleetId, shipId);
    Time(record, time, delayTime);
    return record;
}

// Reads the same kind of simulator record as a move but does not take Sec, so time stays 0.
Shared<LockData> ActionDataFactory::MakeLockData(int fps, const BattleRecordMove& rec, BattleObjectType objectType) {
    auto record = Make<LockData>(fps, ActionType::eLock, objectType, rec.UnitFleetID, rec.UnitID);
    record->targetPos = MakeCell(rec.Px, rec.Py);
    record->targetId = rec.TargetID;
    record->targetFleetId = rec.TargetFleetID;
    return record;
}

Shared<RotationData> ActionDataFactory::MakeRotationData(int fps, int fleetId, int id, int targetFleetId, int targetId,
                                                         GridCell target, float sec, BattleObjectType objectType) {
    auto record = Make<RotationData>(fps, ActionType::eRotation, objectType, fleetId, id);
    record->targetPos = std::move(target);
    record->targetId = targetId;
    record->targetFleetId = targetFleetId;
    record->time = sec;
    return record;
}

// HP and Shield are stored as they come; no difference to earlier values is worked out here.
Shared<HpUpdateData> ActionDataFactory::MakeHpUpdateData(int fps, const BattleRecordHpUpdate& rec,
                                                         BattleObjectType objectType) {
    auto record = Make<HpUpdateData>(fps, ActionType::eUpdateHp, objectType, rec.UnitFleetID, rec.UnitID);
    record->newHp = rec.HP;
    record->newShield = rec.Shield;
    return record;
}

// Filed under the caster, not under the unit that the buff is for; that one stands in
// targetFleetId and targetId.
Shared<BaseBuffData> ActionDataFactory::MakeBuffData(int fps, const BattleRecordBuff& rec, BattleObjectType objectType,
                                                     float time, float delayTime) {
    auto record = Make<BaseBuffData>(fps, ActionType::eBuff, objectType, rec.CastFleetID, rec.CastID);
    record->targetFleetId = rec.TargetFleetID;
    record->targetId = rec.TargetID;
    record->buffId = rec.BuffID;
    record->buffTypeId = rec.BuffTypeID;
    record->state = rec.State;
    record->skillID = rec.SkillID;
    Time(record, time, delayTime);
    return record;
}

Shared<BaseSkillData> ActionDataFactory::MakeSkillData(int fps, const BattleRecordSkill& rec,
                                                       BattleObjectType objectType, float time, float delayTime) {
    auto record = Make<BaseSkillData>(fps, ActionType::eSkill, objectType, rec.CastFleetID, rec.CastUnitID);
    record->targetFleetId = rec.TargetFleetID;
    record->targetId = rec.TargetID;
    record->skillId = rec.SkillID;
    // Kept beside time; neither is derived from the other.
    record->speed = rec.Speed;
    Time(record, time, delayTime);
    return record;
}

// The attacker owns this record and targetData names the other side. With attacker 5 of fleet 1
// and target 7 of fleet 2, fleetId and id are 1 and 5, and targetData holds 2 and 7.
Shared<AttackData> ActionDataFactory::MakeAttackData(int fps, const BattleRecordAtk& rec, BattleObjectType objectType,
                                                     float time, float delayTime) {
    auto record = Make<AttackData>(fps, ActionType::eAttack, objectType, rec.AttackerFleetID, rec.AttackerID);
    record->targetData.fleetId = rec.TargetFleetID;
    record->targetData.id = rec.TargetID;
    record->moduleId = rec.ModuleID;
    record->quality = rec.ModuleQuality;
    // The simulator's own value, separate from time, which the caller gives.
    record->atkTime = rec.AtkTime;
    Time(record, time, delayTime);
    return record;
}

// The mirror of MakeAttackData: the same attack gives fleetId 2 and id 7 here, with 1 and 5 in
// attackData.
Shared<BeAttackedData> ActionDataFactory::MakeBeAttackedData(int fps, const BattleRecordAtk& rec,
                                                             BattleObjectType objectType, float time, float delayTime) {
    auto record = Make<BeAttackedData>(fps, ActionType::eBeAttacked, objectType, rec.TargetFleetID, rec.TargetID);
    record->attackData.fleetId = rec.AttackerFleetID;
    record->attackData.id = rec.AttackerID;
    record->moduleId = rec.ModuleID;
    Time(record, time, delayTime);
    return record;
}

// The common fields are enough for a death, so the base record is used as it is.
Shared<BActionData> ActionDataFactory::MakeDeadActionData(int fps, int fleetId, int id, BattleObjectType objectType,
                                                          float time, float delayTime) {
    auto record = Make<BActionData>(fps, ActionType::eDead, objectType, fleetId, id);
    Time(record, time, delayTime);
    return record;
}
