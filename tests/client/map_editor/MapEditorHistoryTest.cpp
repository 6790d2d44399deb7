/*
 * Checks the editor's undo history and the layouts that spread new objects over an area. The
 * history keeps steps of records with the kind of change, and its Back passes a step's records to
 * a handler registered for the opposite or repeated change; here those handlers edit a plain map.
 * The layout tests call static functions that turn a count and two corners into positions.
 */
#include <gmock/gmock.h>

#include <map>

#include "client/tools/map_editor/edit/ReturnEditSystem.h"
#include "client/tools/map_editor/edit/SortObjectSystem.h"
#include "platform/base/Random.h"

using namespace SV_MapEditor;

namespace {

/// A map of scenery that the history's handlers change, as the editor's do.
struct Scenery {
    ReturnEditSystem history;
    std::map<int, MapArtObjectData> placed;

    // One handler serves CREATE and EDIT, because writing a record under its id both adds and
    // overwrites. The handlers capture this, so a Scenery must stay where it was built.
    Scenery() {
        history.SetUp();
        const auto create =
            Action<std::vector<MapArtObjectData>>::Ownerless([this](std::vector<MapArtObjectData> rows) {
                for (const MapArtObjectData& row : rows) placed[row.ID] = row;
            });
        history.RegisterArtObjectFunction(ReturnEditDoType::CREATE, create);
        history.RegisterArtObjectFunction(ReturnEditDoType::EDIT, create);
        history.RegisterArtObjectFunction(ReturnEditDoType::DELETE, Action<std::vector<MapArtObjectData>>::Ownerless(
                                                                        [this](std::vector<MapArtObjectData> rows) {
                                                                            for (const MapArtObjectData& row : rows)
                                                                                placed.erase(row.ID);
                                                                        }));
    }

    // Records the same position twice, as a creation and as an edit. Undoing an edit applies the
    // values held in that step, so without the EDIT here, walking back from a later move would go
    // straight to removal and never show x again.
    void Place(float x) {
        placed[1] = {.ID = 1, .ObjectPos = {x, 0, 0}};
        history.SaveStep({placed[1]}, ReturnEditDoType::CREATE);
        history.SaveStep({placed[1]}, ReturnEditDoType::EDIT);
    }
    void Move(float x) {
        placed[1].ObjectPos.x = x;
        history.SaveStep({placed[1]}, ReturnEditDoType::EDIT);
    }
    /// Where the object is, or -1 when it is gone.
    float At() const { return placed.contains(1) ? placed.at(1).ObjectPos.x : -1; }
};

// The steps are CREATE at 1, EDIT at 1 and EDIT at 2. The first press applies 2 again, the second
// applies 1, the third undoes the creation and removes the object, and the fourth finds nothing
// left to undo.
TEST(UndoHistory, UndoWalksBackThroughTheValuesAfterEachStep) {
    Scenery map;
    map.Place(1);
    map.Move(2);
    EXPECT_EQ(map.history.CurrentStep(), 3);
    std::vector<float> seen;
    for (int press = 0; press < 4; ++press) {
        map.history.Back();
        seen.push_back(map.At());
    }
    EXPECT_THAT(seen, testing::ElementsAre(2, 1, -1, -1));
    EXPECT_EQ(map.history.CurrentStep(), 0);
}

TEST(UndoHistory, ASaveAfterTwoUndosDropsTheUndoneSteps) {
    Scenery map;
    map.Place(1);
    map.Move(2);
    map.history.Back();
    map.history.Back();
    // Two undos leave only the CREATE in force, so the new EDIT at 3 takes the place of both
    // undone edits and two steps remain.
    map.Move(3);
    ASSERT_EQ(map.history.Steps().size(), 2u);
    map.history.Back();
    EXPECT_EQ(map.At(), 3);
    map.history.Back();
    EXPECT_EQ(map.At(), -1);
}

TEST(UndoHistory, KeepsFiftyStepsAndRecordsNoEmptyOnes) {
    Scenery map;
    map.history.SaveStep(std::vector<MapArtObjectData>{}, ReturnEditDoType::DELETE);
    EXPECT_TRUE(map.history.Steps().empty());
    // Positions 0 to 50 make 51 steps. The oldest, at 0, falls out, so the first one kept is at 1
    // and the current step stays at 50.
    for (int step = 0; step < 51; ++step) map.Move(static_cast<float>(step));
    EXPECT_EQ(map.history.Steps().size(), 50u);
    EXPECT_EQ(map.history.CurrentStep(), 50);
    EXPECT_EQ(map.history.Steps().front().ArtObjDataList.at(0).ObjectPos.x, 1);
}

TEST(UndoHistory, UndoingADeletionBringsTheRecordsBack) {
    Scenery map;
    map.placed[4] = {.ID = 4};
    map.placed[5] = {.ID = 5};
    // The step has to be saved while the records still exist, since it carries the rows that undo
    // passes to the CREATE handler.
    map.history.SaveStep({map.placed[4], map.placed[5]}, ReturnEditDoType::DELETE);
    map.placed.clear();
    map.history.Back();
    EXPECT_EQ(map.placed.size(), 2u);
}

TEST(UndoHistory, AStepUndoesOnlyOnTheMapItWasMadeOn) {
    Scenery map;
    map.history.SetCurrentMap(1);
    map.Place(1);
    map.history.SetCurrentMap(2);
    // Both steps belong to map 1, so on map 2 each press uses one up without calling a handler.
    map.history.Back();
    map.history.Back();
    EXPECT_EQ(map.At(), 1) << "both steps used up, nothing changed";
    EXPECT_EQ(map.history.CurrentStep(), 0);
}

struct SortCase {
    Vec3 start, end;
    std::vector<Vec3> firstRow;
    size_t count;
};

TEST(PositionLayouts, RowsRunAlongTheLongerSideWithEachPositionInItsCell) {
    // In the first case the row runs along x: 100 / 4 gives cells of 25, with centres at 12.5,
    // 37.5 and so on, and z is 5, half of 30 / 3. In the second the longer side is z, so the axes
    // change places. The third starts from the far corner and counts down from it.
    const SortCase cases[] = {
        {{0, 0, 0}, {100, 0, 30}, {{12.5f, 0, 5}, {37.5f, 0, 5}, {62.5f, 0, 5}, {87.5f, 0, 5}}, 10},
        {{0, 0, 0}, {30, 0, 100}, {{5, 0, 12.5f}, {5, 0, 37.5f}, {5, 0, 62.5f}, {5, 0, 87.5f}}, 10},
        {{100, 0, 30}, {0, 0, 0}, {{87.5f, 0, 25}, {62.5f, 0, 25}, {37.5f, 0, 25}, {12.5f, 0, 25}}, 10},
    };
    for (const SortCase& sorted : cases) {
        const std::vector<Vec3> positions = SortObjectSystem::GetSortPosArray(10, 3, sorted.start, sorted.end, 0);
        ASSERT_EQ(positions.size(), sorted.count);
        EXPECT_THAT(std::vector<Vec3>(positions.begin(), positions.begin() + 4),
                    testing::ElementsAreArray(sorted.firstRow));
    }
    EXPECT_EQ(SortObjectSystem::GetSortPosArray(9, 4, {}, {40, 0, 40}, 0).size(), 12u) << "every row is filled";
    EXPECT_TRUE(SortObjectSystem::GetSortPosArray(9, 0, {}, {40, 0, 40}, 0).empty());
    EXPECT_TRUE(SortObjectSystem::GetSortPosArray(0, 3, {}, {40, 0, 40}, 0).empty());
}

TEST(PositionLayouts, JitterAndScatterStayWithinTheirBounds) {
    // A fixed seed makes the run repeatable.
    engine::Random::Global() = engine::Random(5);
    // Both corners are the origin, so each coordinate is the jitter alone and can be held against
    // its limit of 2.
    for (const Vec3& position : SortObjectSystem::GetSortPosArray(20, 4, {}, {}, 2)) {
        EXPECT_LE(std::abs(position.x), 2);
        EXPECT_LE(std::abs(position.z), 2);
    }
    // The end lies above the start in x but below it in z, so the scatter has to cope with corners
    // in either order.
    const std::vector<Vec3> scattered = SortObjectSystem::GetRandomPosArray(30, {10, 0, 0}, {0, 0, -10});
    ASSERT_EQ(scattered.size(), 30u);
    for (const Vec3& position : scattered) {
        EXPECT_TRUE(position.x >= 0 && position.x <= 10 && position.z >= -10 && position.z <= 0);
    }
}

}  // namespace
