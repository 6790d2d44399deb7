/*
 * Declares the static makers that turn simulator records, or loose values, into the action records
 * that the battle plays by frame. A caller picks the maker for the action, passes the frame first,
 * and gets a new shared record that it can still complete before handing it on. Where objectType,
 * time and delayTime all have defaults they stand in this order, so a caller that wants its own
 * time must also name the object type. Defaults are filled in at the call, so a changed one takes
 * effect only in recompiled callers.
 */
#pragma once

#include <string>

#include "client/battle/regional/records/ActionData.h"

/// Builds action records. Each sets `fps` and the fields its arguments name, and leaves the rest at their defaults.
class ActionDataFactory {
public:
    static Shared<CreateSpaceStationData> MakeCreateSpaceStationData(int fps, CampType type, FriendType friendType,
                                                                     std::string spaceName, int64_t playerID,
                                                                     int fleetId, int id, int tableId, GridCell grid,
                                                                     uint8_t baseFlag, uint8_t baseLv);
    // The returned record has no ships yet; they are added to it with the leading ship first.
    static Shared<CreateFleetData> MakeCreateFleetData(int fps, CampType type, FriendType friendType, int fleetId,
                                                       GridCell grid);
    static Shared<CreateShipData> MakeCreateShipData(int fps, int fleetId, int id, int tableId, GridCell grid);
    // moduleData and effectData may each be empty and are stored as given.
    static Shared<CreateActionData> MakeCreateEffectData(int fps, const BattleRecordAtk& rec,
                                                         Maybe<NewModuleData> moduleData, Maybe<NewEffect> effectData,
                                                         float time = 0, float delayTime = 0);
    static Shared<CreateActionData> MakeCreateBulletData(int fps, int fleetId, int id, int bulletId, int tableId,
                                                         GridCell grid, GridCell target,
                                                         const BattleRecordAtk& battleRecordAtk, float time = 0,
                                                         float delayTime = 0);
    // For a move that the caller works out itself: it has a cell but no target unit, and no
    // duration can be passed.
    static Shared<MoveData> MakeMoveData(int fps, int fleetId, int shipId, GridCell targetGrid,
                                         BattleObjectType objectType = BattleObjectType::eShip);
    // For a move that the simulator reports: cell, target unit and duration come from the record.
    static Shared<MoveData> MakeMoveData(int fps, const BattleRecordMove& record,
                                         BattleObjectType objectType = BattleObjectType::eShip);
    static Shared<RevokeData> MakeRevokeData(int fps, int fleetId, int shipId,
                                             BattleObjectType objectType = BattleObjectType::eShip, float time = 0,
                                             float delayTime = 0);
    static Shared<LockData> MakeLockData(int fps, const BattleRecordMove& record,
                                         BattleObjectType objectType = BattleObjectType::eShip);
    static Shared<RotationData> MakeRotationData(int fps, int fleetId, int id, int targetFleetId, int targetId,
                                                 GridCell target, float sec,
                                                 BattleObjectType objectType = BattleObjectType::eShip);
    static Shared<HpUpdateData> MakeHpUpdateData(int fps, const BattleRecordHpUpdate& record,
                                                 BattleObjectType objectType = BattleObjectType::eShip);
    // The ids in front will be the caster's, so objectType describes the caster and not the
    // receiver.
    static Shared<BaseBuffData> MakeBuffData(int fps, const BattleRecordBuff& record,
                                             BattleObjectType objectType = BattleObjectType::eShip, float time = 1,
                                             float delayTime = 0);
    static Shared<BaseSkillData> MakeSkillData(int fps, const BattleRecordSkill& record,
                                               BattleObjectType objectType = BattleObjectType::eShip, float time = 1,
                                               float delayTime = 0);
    // The default length is 0.3, shorter than the 1 of the hit that MakeBeAttackedData describes.
    static Shared<AttackData> MakeAttackData(int fps, const BattleRecordAtk& record,
                                             BattleObjectType objectType = BattleObjectType::eShip, float time = 0.3f,
                                             float delayTime = 0);
    // Takes the attack record unchanged, since the maker itself puts the target in front; swapping
    // the ids beforehand would undo that. objectType is the type of the unit that is hit.
    static Shared<BeAttackedData> MakeBeAttackedData(int fps, const BattleRecordAtk& record,
                                                     BattleObjectType objectType = BattleObjectType::eShip,
                                                     float time = 1, float delayTime = 0);
    // A ship is assumed when objectType is left out, so the death of any other object has to name
    // its type.
    static Shared<BActionData> MakeDeadActionData(int fps, int fleetId, int id,
                                                  BattleObjectType objectType = BattleObjectType::eShip, float time = 0,
                                                  float delayTime = 0);
};
