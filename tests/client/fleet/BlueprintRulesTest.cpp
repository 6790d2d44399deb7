/*
 * Checks the rules behind the blueprint upgrade pages. The first tests call static functions of
 * the two pages with plain numbers. The rest load a small layout holding both pages, set their
 * lists directly and read back the verdict of a check or the text of a row.
 */
#include "client/fleet/factory/Factory_Upgrade_Page1.h"
#include "client/fleet/factory/Factory_Upgrade_Page2.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/DrawingType.h"
#include "platform/ui/Label.h"

namespace {

TEST(BlueprintRules, TheCurrentRowIsTheOneBeforeWhileTheBlueprintCanRise) {
    // UNLOCK and UPGRADE_READY give the row before, 1002 to 1001, while the locked states and
    // LV_MAX keep their own. State 7 is not one of the named states here and is treated like the
    // first two, 1005 to 1004.
    const struct {
        int id, state, tableId;
    } cases[] = {
        {1002, DrawingState::UNLOCK, 1001}, {1002, DrawingState::UPGRADE_READY, 1001},
        {1001, DrawingState::LOCKED, 1001}, {1001, DrawingState::UNLOCK_READY, 1001},
        {1010, DrawingState::LV_MAX, 1010}, {1005, 7, 1004},
    };
    for (const auto& [id, state, tableId] : cases) {
        EXPECT_EQ(Factory_Upgrade_Page1::TableIdOf(id, state), tableId) << id << " in state " << state;
    }
}

// The answer is a position: type 3 stands at 1 in the list. A 0 does not prove a match, since the
// missing type 2 and an empty list give it too, and type 9, above them all, gives 3, one past the
// last position.
TEST(BlueprintRules, CostTypesAreFoundInTheirList) {
    const std::vector<int> types{1, 3, 4};
    EXPECT_EQ(Factory_Upgrade_Page2::CheckResTypeMatchToLvUpTypeInDrawingData({}, 7), 0) << "no list";
    EXPECT_EQ(Factory_Upgrade_Page2::CheckResTypeMatchToLvUpTypeInDrawingData(types, 3), 1);
    EXPECT_EQ(Factory_Upgrade_Page2::CheckResTypeMatchToLvUpTypeInDrawingData(types, 2), 0);
    EXPECT_EQ(Factory_Upgrade_Page2::CheckResTypeMatchToLvUpTypeInDrawingData(types, 1), 0);
    EXPECT_EQ(Factory_Upgrade_Page2::CheckResTypeMatchToLvUpTypeInDrawingData(types, 9), 3);
}

class BlueprintPages : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        driver.Show("tests/client/fleet/BlueprintParts.xml");
        choice = driver.Expect("Choice", 0)->GetComponent<Factory_Upgrade_Page1>();
        upgrade = driver.Expect("Upgrade", 0)->GetComponent<Factory_Upgrade_Page2>();
    }

    // Returns the change as the row shows it, or "hidden" when the row is switched off.
    std::string ValueAfter(auto next, auto current, int decimals = 0) {
        const Ref<Node> row = upgrade->GetNode()->Child("Row");
        // Only the float form takes decimals, so the choice is made at compile time by the
        // argument's type. Pass 1.0f and not 1.0: a double would take the other branch.
        if constexpr (std::is_same_v<decltype(next), float>) {
            upgrade->_SetUnit(row, next, current, decimals);
        } else {
            upgrade->_SetUnit(row, next, current);
        }
        return row->IsActive() ? row->Child<ui::Label>("Value_1")->Text() : "hidden";
    }

    Ref<Factory_Upgrade_Page1> choice;
    Ref<Factory_Upgrade_Page2> upgrade;
};

TEST_F(BlueprintPages, RequirementsHoldWithinTheirBlockOfLevels) {
    upgrade->_BuildingList = {10150};
    EXPECT_TRUE(upgrade->BuildingCheck(10100)) << "a multiple of 50 takes the 50 above it";
    EXPECT_TRUE(upgrade->BuildingCheck(10149)) << "the remainder 49 takes itself and the next";
    upgrade->_BuildingList = {10151};
    EXPECT_FALSE(upgrade->BuildingCheck(10149));
    upgrade->_TechList = {10425};
    // The held 10425 meets 10421 from the same block but not the higher 10431.
    EXPECT_TRUE(upgrade->TechCheck(10421));
    EXPECT_FALSE(upgrade->TechCheck(10431));

    // Both number and state count: 2012 at LV_MAX meets 2010, while 2014 at UPGRADE_READY does
    // not, though its number is higher.
    const struct {
        std::map<int, int> held;
        int id;
        bool met;
    } drawings[] = {
        {{{2005, DrawingState::UPGRADE_READY}}, 2003, true}, {{{2003, DrawingState::LV_MAX}}, 2003, true},
        {{{2003, DrawingState::UNLOCK}}, 2003, false},       {{{2015, DrawingState::UPGRADE_READY}}, 2010, false},
        {{{2012, DrawingState::LV_MAX}}, 2010, true},        {{{2014, DrawingState::UPGRADE_READY}}, 2010, false},
    };
    for (const auto& [held, id, met] : drawings) {
        // The list belongs to the first page, and the second page's check reads it from there.
        choice->_DrawingTechList = held;
        EXPECT_EQ(upgrade->DrawingTechCheck(id), met) << id << " against " << held.begin()->first;
    }
}

TEST_F(BlueprintPages, AnAttributeRowShowsTheChangeAfterRounding) {
    // At one decimal 1.04 becomes 1.0, which leaves no change to show. Taking the difference first
    // would have left 0.04.
    EXPECT_EQ(ValueAfter(1.04f, 1.0f, 1), "hidden") << "rounded first, the values are equal";
    EXPECT_EQ(ValueAfter(2.5f, 1.0f, 1), "+1.5");
    EXPECT_EQ(ValueAfter(5, 7), "-2");
    EXPECT_EQ(ValueAfter(1500, 0), "+1,500");
    EXPECT_EQ(ValueAfter(3, 3), "hidden");
}

}  // namespace
