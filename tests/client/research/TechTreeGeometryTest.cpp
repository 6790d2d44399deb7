/*
 * Checks the geometry of the technology tree: the column of a cell, the outermost of several
 * prerequisites, and the direction of the line between two cells. The functions are static and
 * need no window, only the technology tables that come with the core fixture.
 */
#include <vector>

#include "client/research/TechnologyManager.h"
#include "client/research/tree/Tech_Module.h"
#include "support/CoreTest.h"

namespace {

using Tree = CoreTest;

// The result is used without a check, so the group must exist in the tables.
int FirstOf(int group) {
    return TechnologyManager::GetTechFirstLvDataByGroup(group)->m_ID;
}

TEST_F(Tree, ColumnsCountFromOneToFive) {
    // The column is (position - 1) % 5 + 1: position 5 stays in column 5, 6 starts the next row at
    // 1, and 24 gives 23 % 5 + 1 = 4.
    const std::pair<int, int> cases[] = {{1, 1}, {5, 5}, {6, 1}, {7, 2}, {10, 5}, {24, 4}};
    for (const auto& [position, column] : cases) EXPECT_EQ(Tech_Module::ColumnOf(position), column) << position;
}

// Groups 2 (position 7, column 2), 1 (3, column 3) and 3 (9, column 4) of the economy tree.
TEST_F(Tree, TheMostPrerequisitesAndTheLinesGoByPositionAndColumn) {
    const int two = FirstOf(2), one = FirstOf(1), three = FirstOf(3);
    // Mode 1 picks the prerequisite with the lowest position and mode 2 the highest, here 7 and 9.
    // An id of 0 means no prerequisite and is passed over, and only a list of zeros gives 0.
    EXPECT_EQ(Tech_Module::GetMostTechID(1, {three, 0, two}), two);
    EXPECT_EQ(Tech_Module::GetMostTechID(2, {three, 0, two}), three);
    EXPECT_EQ(Tech_Module::GetMostTechID(1, {two, two}), two);
    EXPECT_EQ(Tech_Module::GetMostTechID(2, {0, 0}), 0);

    // The direction is seen from the first group towards the second: from column 2 to column 3 is
    // RIGHT, from 4 to 3 LEFT, and the same column CENTER.
    EXPECT_EQ(Tech_Module::GetGroupPosLineType(two, one), TechModuleLineType::RIGHT);
    EXPECT_EQ(Tech_Module::GetGroupPosLineType(three, one), TechModuleLineType::LEFT);
    EXPECT_EQ(Tech_Module::GetGroupPosLineType(one, one), TechModuleLineType::CENTER);
    EXPECT_EQ(Tech_Module::GetGroupPosSideType(two, one), TechModuleSideType::ON_THE_RIGHT);
}

}  // namespace
