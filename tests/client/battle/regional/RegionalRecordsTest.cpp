/*
 * These tests pin down the records that a regional battle replay is made of, and three helpers
 * used with them: the cell grid, the camera spline and the battle log. Event structs go into
 * ActionDataFactory and come back as shared records, whose fields are then compared with the
 * event. The grid and the spline are plain values, built afresh in their tests. The log is static
 * state, so its test runs as one fixed sequence in which each step relies on what the earlier ones
 * left waiting or written.
 */
#include <gmock/gmock.h>

#include <functional>

#include "client/battle/regional/BattleLog.h"
#include "client/battle/regional/records/ActionDataFactory.h"
#include "client/battle/regional/records/GridFunction.h"
#include "client/battle/regional/records/SplineCurve.h"
#include "harness/TemporaryDataFolder.h"
#include "platform/base/Files.h"

namespace {

using testing::ElementsAre;

TEST(RegionalRecords, EveryKindStartsFromTheSameDefaults) {
    // The record kinds are different types, so each is made by a function returning the common
    // ActionRecord, and one loop can check them all.
    const std::vector<std::function<ActionRecord()>> makers = {
        [] { return MakeShared<CreateActionData>(); }, [] { return MakeShared<CreateFleetData>(); },
        [] { return MakeShared<CreateShipData>(); },   [] { return MakeShared<CreateSpaceStationData>(); },
        [] { return MakeShared<MoveData>(); },         [] { return MakeShared<LockData>(); },
        [] { return MakeShared<RotationData>(); },     [] { return MakeShared<RevokeData>(); },
        [] { return MakeShared<AttackData>(); },       [] { return MakeShared<BeAttackedData>(); },
        [] { return MakeShared<HpUpdateData>(); },     [] { return MakeShared<BaseBuffData>(); },
        [] { return MakeShared<BaseSkillData>(); },    [] { return MakeShared<BActionData>(); },
    };
    // The index is printed on failure and counts through the list above row by row: 4, for
    // example, is MoveData.
    for (std::size_t i = 0; i < makers.size(); ++i) {
        const ActionRecord record = makers[i]();
        EXPECT_EQ(record->fps, 0) << i;
        EXPECT_EQ(record->eAction, ActionType::eCreate) << i;
        EXPECT_EQ(record->eObjectType, BattleObjectType::eShip) << i;
        EXPECT_EQ(record->eCampType, CampType::Attack) << i;
        EXPECT_EQ(record->eFriendType, FriendType::Enemy) << i;
        EXPECT_EQ(record->time, 0) << i;
        EXPECT_EQ(record->delayTime, 0) << i;
    }
}

TEST(RegionalRecords, AFleetAndItsLeadingShipShareOneCell) {
    const GridCell cell = MakeCell(3, 4);
    const auto fleet = ActionDataFactory::MakeCreateFleetData(0, CampType::Attack, FriendType::Self, 7, cell);
    // The ship is given the same cell handle as the fleet, not a copy. The write of 9 through the
    // fleet's grid must therefore show in the ship's grid, which began at x = 3.
    fleet->ships.push_back(ActionDataFactory::MakeCreateShipData(0, 7, 11, 1001, cell));
    fleet->grid->x = 9;
    EXPECT_EQ(fleet->ships[0]->grid->x, 9);

    fleet->listCaptainID = {5};
    fleet->fleetName = "Vanguard";
    // The second call runs on a record that is already empty, so Clear must not depend on there
    // being ships or captains to drop.
    fleet->Clear();
    fleet->Clear();
    EXPECT_TRUE(fleet->ships.empty());
    EXPECT_TRUE(fleet->listCaptainID.empty());
    EXPECT_EQ(fleet->fleetName, "");
}

TEST(RegionalRecords, TheBuildersSetWhatTheirEventGives) {
    // The IDs all differ, so a builder that swapped attacker and target, or unit and fleet, would
    // fail the paired comparisons below.
    const BattleRecordAtk shot{.AttackerID = 3,
                               .AttackerFleetID = 1,
                               .TargetID = 8,
                               .TargetFleetID = 99999999,
                               .ModuleID = 29802,
                               .ModuleQuality = 2,
                               .AtkTime = 2.5f};
    const auto attack = ActionDataFactory::MakeAttackData(8, shot);
    EXPECT_EQ(attack->fps, 8);
    EXPECT_EQ(attack->eAction, ActionType::eAttack);
    EXPECT_EQ(std::tie(attack->fleetId, attack->id), std::tie(shot.AttackerFleetID, shot.AttackerID));
    EXPECT_EQ(std::tie(attack->targetData.fleetId, attack->targetData.id), std::tie(shot.TargetFleetID, shot.TargetID));
    EXPECT_EQ(std::tie(attack->moduleId, attack->quality), std::tie(shot.ModuleID, shot.ModuleQuality));
    EXPECT_EQ(attack->atkTime, 2.5f);
    EXPECT_FLOAT_EQ(attack->time, 0.3f) << "an attack record lasts 0.3 s unless told";

    const BattleRecordMove move{
        .UnitID = 4, .UnitFleetID = 2, .Px = 12, .Py = 13, .Sec = 2, .TargetID = 9, .TargetFleetID = 3};
    // One event feeds both a lock and a move. Px and Py become the target cell, while Sec = 2
    // counts only for the move: the lock made from the same event keeps time 0.
    const auto lock = ActionDataFactory::MakeLockData(5, move);
    EXPECT_EQ(lock->eAction, ActionType::eLock);
    EXPECT_EQ(*lock->targetPos, (Grid_Coordinate{12, 13}));
    EXPECT_EQ(lock->time, 0) << "a lock is done in one tick";
    EXPECT_EQ(ActionDataFactory::MakeMoveData(5, move)->time, 2) << "a move lasts the event's seconds";

    // Even a blank event gives a buff or skill record a time of 1, so the value comes from the
    // builder and not from the event.
    EXPECT_EQ(ActionDataFactory::MakeBuffData(1, BattleRecordBuff{})->time, 1);
    EXPECT_EQ(ActionDataFactory::MakeSkillData(1, BattleRecordSkill{})->time, 1);
    const auto dead = ActionDataFactory::MakeDeadActionData(9, 2, 4, BattleObjectType::eShip, 1, 0);
    EXPECT_EQ(dead->eAction, ActionType::eDead);
    EXPECT_EQ(dead->fps, 9);
}

TEST(RegionalGrid, CellsAreCentredAtShipHeightAndTruncateBack) {
    GridFunction grid;
    // Cells are 10 wide and 20 deep, and positions lie at height 5. Cell (2, 3) is centred at x =
    // 2 * 10 + 5 = 25 and z = 3 * 20 + 10 = 70.
    grid.Init(60, 60, 10, 20, 5);
    EXPECT_EQ(grid.GetCellPosition_3(2, 3), Vec3(25, 5, 70));
    EXPECT_EQ(grid.GetCellPosition_2(2, 3), Vec2(25, 70));
    EXPECT_EQ(grid.ConvertPositionToGrid(Vec3(25, 5, 70)), (Grid_Coordinate{2, 3}));
    // -5 / 10 is -0.5, which truncates to 0 where rounding down would give -1. A position just
    // outside the grid's low edge thus reads as cell 0.
    EXPECT_EQ(grid.ConvertPositionToGrid(Vec3(-5, 0, 10)), (Grid_Coordinate{0, 0})) << "toward zero, not down";

    const Grid_Coordinate a{3, 4};
    // A plain number is added to both coordinates. The operators return new values, so `a` must
    // still be (3, 4) at the end.
    EXPECT_EQ(a + 1, (Grid_Coordinate{4, 5}));
    EXPECT_EQ(a - Grid_Coordinate(1, 1), (Grid_Coordinate{2, 3}));
    EXPECT_EQ(a, (Grid_Coordinate{3, 4}));
}

SplineCurve::Sample Sample(const SplineCurve& curve, float time) {
    SplineCurve::Sample sample;
    // The position starts at a value that no key below produces, so a result of -1s shows that
    // Evaluate wrote nothing.
    sample.position = {-1, -1, -1};
    curve.Evaluate(time, sample);
    return sample;
}

TEST(RegionalSpline, EvaluatesBetweenItsKeysAndClampsBeyondThem) {
    SplineCurve curve;
    EXPECT_EQ(Sample(curve, 1).position, Vec3(-1, -1, -1)) << "an empty curve leaves the outputs alone";
    EXPECT_EQ(curve.GetMaxTime(), 0);

    // The later key goes in first on purpose, to show that the curve sorts by time and not by
    // order of insertion.
    curve.AddKey(2, {10, 0, 0}, {}, 40);
    curve.AddKey(0, {0, 0, 0}, {}, 20);
    EXPECT_THAT(curve.keys(), testing::SizeIs(2));
    EXPECT_EQ(curve.keys().front()->time, 0) << "keys are kept in time order";
    EXPECT_EQ(Sample(curve, -1).position, Vec3(0, 0, 0));
    EXPECT_EQ(Sample(curve, 5).position, Vec3(10, 0, 0));
    // Time 1 is halfway between the keys at 0 and 2, where an easing that is symmetric about the
    // middle still gives half: x = 5 of 10, and a fov of 30 between 20 and 40.
    EXPECT_NEAR(Sample(curve, 1).position.x, 5, 1e-4) << "zero tangents: the straight line, eased";
    EXPECT_FLOAT_EQ(Sample(curve, 1).fov, 30);

    // A key is found by a nearby time: 0.005 away from the key at 2 still matches, 0.02 away does
    // not. With two keys, index 2 is one past the end and gives an empty result.
    EXPECT_TRUE(curve.GetKey(2.005f));
    EXPECT_FALSE(curve.GetKey(2.02f));
    EXPECT_FALSE(curve.GetKeyByIndex(2));

    // Null input replaces the keys with none; it does not leave the two old ones in place.
    curve.AddKeys(nullptr, nullptr);
    EXPECT_TRUE(curve.keys().empty());
}

TEST(RegionalBattleLog, WritesElevenLinesABatchAndOnlyStopsIntoAFileWhenOn) {
    TemporaryDataFolder folder;
    BattleLog::SAVELOG = false;
    // The log is static, so lines may still be waiting from earlier code. Stopping with saving off
    // drops them, and the count of eleven below starts from zero.
    BattleLog::Stop();
    BattleLog::NewLog();
    const std::string path = BattleLog::FilePath();
    for (int i = 0; i < 10; ++i) BattleLog::Save("line " + std::to_string(i));
    EXPECT_FALSE(engine::FileExists(path)) << "ten lines wait";
    BattleLog::Save("line 10");
    const std::string written = engine::ReadFile(path);
    EXPECT_EQ(std::ranges::count(written, '\n'), 12) << "eleven lines and the batch's own break";
    EXPECT_THAT(written, testing::StartsWith("[00:00")) << "the seconds since NewLog";
    EXPECT_THAT(written, testing::HasSubstr("] line 0\n"));

    // Five lines are too few to fill a batch, so only Stop could write them.
    for (int i = 0; i < 5; ++i) BattleLog::Save("dropped");
    BattleLog::Stop();
    EXPECT_EQ(engine::ReadFile(path), written) << "with the log off, Stop drops what waits";

    BattleLog::SAVELOG = true;
    BattleLog::NewLog();
    EXPECT_EQ(BattleLog::FilePath(), path) << "a second log in the same second goes on in the same file";
    for (int i = 0; i < 5; ++i) BattleLog::Save("kept");
    BattleLog::Stop();
    // "kept" holds one 'k' and the lines already in the file hold none, so five means that each
    // new line was written once.
    EXPECT_EQ(std::ranges::count(engine::ReadFile(path), 'k'), 5);
    BattleLog::SAVELOG = false;
}

}  // namespace
