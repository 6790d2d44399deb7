/*
 * Checks the window in which a player picks ships and commanders for a battle, first its plain
 * helpers and then a live copy cloned from its asset. Clicks are made by calling the window's
 * handlers with the row or button node, and their effect is read from static tables of
 * BattleAssign keyed by row id, so a test must open the window before it reads them.
 */
#include <gmock/gmock.h>

#include "client/battle/assign/BattleAssign.h"
#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/records/ShipInstancePlugin.h"
#include "harness/Frames.h"
#include "platform/ui/Label.h"
#include "support/CoreTest.h"

namespace {

TEST(ReplayAssign, ASliderCountsOnHundredths) {
    // Half of 3 is 1.5 and counts as 1, while 0.53125 of 3 is about 1.59 and counts as 2: the
    // exact half goes down.
    const std::tuple<float, int, int> cases[] = {{0.5f, 3, 1}, {0.53125f, 3, 2}, {0.25f, 4, 1}, {0, 9, 0}, {1, 7, 7}};
    for (const auto& [value, available, count] : cases)
        EXPECT_EQ(BattleAssign::SliderCount(value, available), count) << value << " of " << available;
    // The id is the number behind the underscore, its leading zeros dropped; a name without one
    // gives 0.
    EXPECT_EQ(BattleAssign::RowID(Node::Create("Unit_00012")), 12);
    EXPECT_EQ(BattleAssign::RowID(Node::Create("Row")), 0);
}

class ReplayAssignWindow : public CoreTest {
protected:
    void Open() {
        window = ResourcesLoader::Instance()
                     ->GetAssetObject<Node>("UI/Battle/BattleAssign")
                     ->Clone()
                     ->GetComponent<BattleAssign>();
        window->GetNode()->SetActive(true);
        // The wait grows with the ships and captains the player owns, so that the lists have time
        // to fill before a test looks for a row.
        RunFrames(SysPluginShip::GetShipInstanceCount() + SysPluginCaptain::GetCaptainInstanceCount() + 4);
        RunSeconds(0.3);
    }
    // Gives the row of the first stack that has one in the table, passing over stacks without a
    // row; null if none has.
    Ref<Node> FirstShipRow() const {
        for (const auto& [id, available] : BattleAssign::Assign_Data_ShipTmp)
            if (const Ref<Node> row = window->GetNode()->Find(fmt::format("List/List_Ship/Table/Unit_{}", id)))
                return row;
        return nullptr;
    }

    Ref<BattleAssign> window;
};

TEST_F(ReplayAssignWindow, ShipsAreAddedUnderTheWeightLimitAndAFilterFillsTheChoice) {
    Open();
    ASSERT_FALSE(BattleAssign::Assign_Data_ShipTmp.empty()) << "a row for each of the player's stacks";
    EXPECT_GE(window->BattleMaxWeight, 500);
    EXPECT_LT(window->BattleMaxWeight, 2000);
    const Ref<Node> row = FirstShipRow();
    ASSERT_TRUE(row);
    const int id = BattleAssign::RowID(row);
    // The limit is overwritten to test each bound alone: 0 refuses any ship, and 100000 leaves the
    // size of the stack as the bound.
    window->BattleMaxWeight = 0;
    window->Click_ShipAdd(row->Find("Quantity/Btn_Plus"));
    EXPECT_EQ(BattleAssign::Assign_Data_Ship[id], 0) << "nothing fits under no weight at all";
    window->BattleMaxWeight = 100000;
    window->Click_ShipAdd(row->Find("Quantity/Btn_Plus"));
    window->Click_ShipAdd(row->Find("Quantity/Btn_Plus"));
    // Two presses choose 2 of a stack of 5 but 1 of a stack of 1, hence the smaller of the two.
    EXPECT_EQ(BattleAssign::Assign_Data_Ship[id], std::min(2, BattleAssign::Assign_Data_ShipTmp[id]));
    window->Click_ShipSub(row->Find("Quantity/Btn_Minus"));
    window->Click_ShipSub(row->Find("Quantity/Btn_Minus"));
    // At most two ships were added, so this third press falls on a count of 0.
    window->Click_ShipSub(row->Find("Quantity/Btn_Minus"));
    EXPECT_EQ(BattleAssign::Assign_Data_Ship[id], 0) << "minus at nothing stays at nothing";
    EXPECT_EQ(row->Find<ui::Label>("Quantity/Label_Number")->Text(),
              fmt::format("0/{}", BattleAssign::Assign_Data_ShipTmp[id]));

    window->OpenFilter();
    // The name of the tapped node is the filter's type, here 76.
    window->Set_FilterType(window->GetNode()->Find("FilterWindow/Grid/76"));
    EXPECT_EQ(window->ShipFilterType, 76);
    window->FilterFunctionActive();
    EXPECT_EQ(window->ShipSelectMode, 2);
    EXPECT_LE(BattleAssign::CurrentWeight(), window->BattleMaxWeight);
    EXPECT_GT(BattleAssign::CurrentWeight(), 0) << "the filter fills the choice greedily";
    window->FilterFunctionClear();
    EXPECT_EQ(BattleAssign::CurrentWeight(), 0);
    EXPECT_EQ(window->ShipSelectMode, 0);
}

TEST_F(ReplayAssignWindow, TapsChooseTwoCommandersAtMost) {
    Open();
    window->ClickSelectCmd();
    EXPECT_EQ(window->ButtonBack_Mode, 1);
    RunFrames(SysPluginCaptain::GetCaptainInstanceCount() + 2);
    RunSeconds(0.3);
    std::vector<Ref<Node>> rows;
    for (const Ref<Node>& row : window->GetNode()->Find("List/List_Cmd/Table")->Children()) {
        // Children of the table with other names are no commanders and must not be tapped.
        if (row->Name().starts_with("Unit_")) rows.push_back(row);
    }
    if (rows.size() < 3) GTEST_SKIP() << "the player has fewer than three captains";
    // Every row is tapped, so with three or more the choice fills at the second and refuses the
    // rest.
    for (const Ref<Node>& row : rows) window->Click_SelectCmd(row);
    EXPECT_EQ(BattleAssign::Assign_Data_Cmd.size(), 2u) << "a third is refused with a message";
    window->Click_SelectCmd(rows.front());
    EXPECT_EQ(BattleAssign::Assign_Data_Cmd.size(), 1u) << "a second tap takes one back";
    window->ButtonBack();
    EXPECT_EQ(window->ButtonBack_Mode, 0) << "back from the commanders goes to the ships";
}

}  // namespace
