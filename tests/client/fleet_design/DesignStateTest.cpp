/*
 * Checks the design screens' helpers first (row names, figure texts, the slider's ship count) and
 * then the shared design record with the pages and sums built on it. CreateShipStepData keeps one
 * current design: a hull id in Step1_Data, a commander in Step2_Data and module counts by id in
 * the map behind Step3_Data. ValueCal, CostCount and AddModuleRows get no design as an argument
 * but read that record, so a test fills it before calling them. An id without a table row is mixed
 * into several designs to show that it is skipped.
 */
#include <gmock/gmock.h>

#include "client/core_bridge/LoadData.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/fleet/design/common/CommonPopUpBG.h"
#include "client/fleet/design/common/DesignParts.h"
#include "client/fleet/design/common/InfoData.h"
#include "client/fleet/design/common/ShipQuantity.h"
#include "client/fleet/design/common/SpeedUpPage.h"
#include "client/fleet/design/common/UnitInfo.h"
#include "client/fleet/design/state/CreateShipStepData.h"
#include "client/fleet/design/state/FactoryListData.h"
#include "client/fleet/design/state/ValueCal.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/Session.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"

namespace {

// Modules of the tables: two cannons (damage kind 1), a laser (kind 2) and a plating module (no damage).
constexpr int kCannon = 6021, kCannonTwo = 6022, kLaser = 6041, kPlating = 6601;
// Multiplied by 100 this gives 730100, which the defence test uses as an id that has no hull row.
constexpr int kGoldTwiceHull = 7301;

// The id is read from the digits right after "Unit_" and ends at the first other character, so
// "Unit_12_extra" gives 12. Without the prefix or without a digit directly behind it the result is
// empty, not 0.
TEST(DesignParts, ARowsIdIsTheNumberAfterUnit) {
    const struct {
        const char* name;
        Maybe<int> id;
    } cases[] = {{"Unit_007", 7}, {"Unit_1234", 1234}, {"Unit_00005", 5}, {"Unit_12_extra", 12},
                 {"Unit", {}},    {"Unit_", {}},       {"Parts_007", {}}, {"Unit_x1", {}}};
    for (const auto& [name, id] : cases) {
        EXPECT_EQ(design::UnitId(Node::Create(name)), id) << name;
    }
    // The number is padded to three digits unless a second argument gives another width. Padding
    // never cuts, so 1234 keeps its four digits.
    EXPECT_EQ(design::UnitName(7), "Unit_007");
    EXPECT_EQ(design::UnitName(1234), "Unit_1234");
    EXPECT_EQ(design::UnitName(12, 5), "Unit_00012");
}

// Values are rounded to two decimals (12.346 becomes 12.35) and lose the zero before the point
// when below one. Zero and negative values both read as a plain "0", without decimals.
TEST(DesignParts, FiguresShowTwoDecimalsWithoutALeadingZero) {
    const struct {
        float value;
        const char* damage;
        const char* defence;
    } cases[] = {{0.75f, ".75", ".75%"},       {0.5f, ".50", ".50%"}, {12.5f, "12.50", "12.50%"},
                 {12.346f, "12.35", "12.35%"}, {0, "0", "0%"},        {-3, "0", "0%"}};
    for (const auto& [value, damage, defence] : cases) {
        EXPECT_EQ(ValueCal::DamageText(value), damage) << value;
        EXPECT_EQ(ValueCal::DefenceText(value), defence) << value;
    }
}

// Three kinds go in and each of the two lists ends up with one entry, so one of the kinds is
// dropped.
TEST(FactoryListData, KeepsShipsBeingMadeAndMendedAndNothingElse) {
    FactoryListData::Instance().AddUnit(1, {11, 5});
    FactoryListData::Instance().AddUnit(2, {12, 6});
    FactoryListData::Instance().AddUnit(3, {13, 7});
    EXPECT_EQ(FactoryListData::Instance().m_MakingList.size(), 1);
    EXPECT_EQ(FactoryListData::Instance().m_FixingList.size(), 1);
    // The lists live in a singleton, so ending it here also keeps these units out of later tests.
    FactoryListData::Terminate();
    EXPECT_TRUE(FactoryListData::Instance().m_MakingList.empty());
}

// ShipCnt is in tenths of a ship, so a maximum of 3 spans 0 to 30 and a place of 23/30 gives 23.
// The text shows whole ships: 23 reads "2/3", 26 snaps up to 30 and reads "3/3", while exactly 25
// stays as it is. Anything below one ship is lifted to 10.
TEST(ShipQuantity, TheSliderCountsTenthsOfAShipAndRoundsOnlyPastHalfAShip) {
    ShipQuantity quantity;
    quantity.ShipCntMax = 3;
    const struct {
        float tenths;
        int count;
        const char* text;
    } cases[] = {{23, 23, "2/3"}, {26, 30, "3/3"}, {25, 25, "2/3"}, {4, 10, "1/3"}, {30, 30, "3/3"}};
    for (const auto& [tenths, count, text] : cases) {
        quantity.SetFromPlace(tenths / 30);
        EXPECT_EQ(quantity.ShipCnt, count) << tenths;
        EXPECT_EQ(quantity.Text(), text) << tenths;
    }
    // The last case left the count at 30, which is the maximum, so the click has nothing to add.
    quantity.ClickAdd();
    EXPECT_EQ(quantity.ShipCnt, 30) << "no ship past the maximum";
    // Each click takes one whole ship, 30 to 20 to 10, and the third one stops at the lower bound.
    quantity.ClickSub();
    quantity.ClickSub();
    quantity.ClickSub();
    EXPECT_EQ(quantity.ShipCnt, 10) << "at least one ship";
    quantity.ShipCntMax = 0;
    // A count of 10 has no ratio to a maximum of 0, so the place is fixed at 1. The minimum of one
    // ship gives way too: the text becomes "0/0".
    EXPECT_EQ(quantity.SliderPlace(10), 1) << "no maximum puts the slider at its end";
    quantity.SetFromPlace(1);
    EXPECT_EQ(quantity.Text(), "0/0");
}

// Fixture for tests that write to the shared design. State() asks for the instance on each call,
// so after a Terminate the same expression reaches the new record and not the old one.
class DesignState : public WindowTest {
protected:
    // The record outlives a single test, so without this the hull, commander and modules picked in
    // one test would be the starting design of the next.
    void TearDown() override { CreateShipStepData::Terminate(); }
    static CreateShipStepData& State() { return CreateShipStepData::Instance(); }
};

TEST_F(DesignState, TerminateEmptiesTheHeldMapAndTheNextRecordIsFresh) {
    State().Step1_Data = 7101;
    State().Step2_Data = 3;
    (*State().Step3_Data)[kCannon] = 2;
    // This copies the handle and not the entries: both refer to one map, which is how a step keeps
    // hold of it.
    const CreateShipStepData::ModuleMap kept = State().Step3_Data;
    // Set away from its initial value, so that finding it true below proves a reset.
    State().DefaultData = false;
    CreateShipStepData::Terminate();
    EXPECT_TRUE(kept->empty()) << "a step that still holds the old map sees it emptied";
    EXPECT_EQ(State().Step1_Data, 0);
    EXPECT_EQ(State().Step2_Data, 0);
    EXPECT_TRUE(State().Step3_Data->empty());
    EXPECT_TRUE(State().DefaultData);
    // Both maps are empty by now, so this compares which map is held, not what is in it.
    EXPECT_NE(State().Step3_Data, kept);
}

// MakeDefault replaces the hull even if one is picked, but fills the commander only when it is 0
// and leaves the module map alone.
TEST_F(DesignState, TheDefaultHullIsTheHighestFrigateAndKeepsACommanderAndTheModules) {
    State().Step1_Data = 7101;
    State().Step2_Data = 3;
    (*State().Step3_Data)[kCannon] = 2;
    State().MakeDefault();
    const Maybe<ShipData> hull = SysPluginData::GetShipData(State().Step1_Data);
    ASSERT_TRUE(hull);
    EXPECT_EQ(hull->m_ShipType, 1);
    EXPECT_FALSE(hull->m_ShowFlag) << "the default is a hull that the design lists";
    // The whole hull table is walked to prove that no listed frigate has a higher level. Equal
    // levels pass, and rows that cannot be read are skipped.
    const int rows = LoadData::FuncGameData_GetTableDataSize(core_api::kShipTable);
    for (int index = 0; index < rows; ++index) {
        const Maybe<ShipData> row = SysPluginData::GetShipDataByIndex(index);
        if (row && row->m_ShipType == 1 && !row->m_ShowFlag) EXPECT_LE(row->m_LV, hull->m_LV) << row->m_ID;
    }
    EXPECT_EQ(State().Step2_Data, 3);
    EXPECT_EQ(State().Step3_Data->at(kCannon), 2);
    // Zero stands for no commander yet, and the default for that is 1.
    State().Step2_Data = 0;
    State().MakeDefault();
    EXPECT_EQ(State().Step2_Data, 1);
}

// Unlike MakeDefault, MakeLaterDefault treats hull and commander alike: each is filled only when
// it is 0. The two halves leave out one and then the other.
TEST_F(DesignState, TheStepsAfterTheHullStepKeepThePickedHull) {
    State().Step1_Data = 7101;
    State().MakeLaterDefault();
    EXPECT_EQ(State().Step1_Data, 7101) << "the commander and module steps leave the hull the player picked";
    EXPECT_EQ(State().Step2_Data, 1);
    State().Step1_Data = 0;
    State().Step2_Data = 5;
    State().MakeLaterDefault();
    EXPECT_EQ(State().Step1_Data, CreateShipStepData::MakeDefault_byLV()) << "a design without a hull gets the default";
    EXPECT_EQ(State().Step2_Data, 5);
}

TEST_F(DesignState, ANewHullDropsTheModulesAndTheSameHullKeepsThem) {
    State().ChooseHull(7101);
    (*State().Step3_Data)[kCannon] = 1;
    State().ChooseHull(7101);
    EXPECT_EQ(State().Step3_Data->size(), 1);
    // Held across the change of hull to show that ChooseHull clears the map in place, so other
    // holders see the modules go as well.
    const CreateShipStepData::ModuleMap shared = State().Step3_Data;
    State().ChooseHull(7102);
    EXPECT_TRUE(shared->empty());
    EXPECT_EQ(State().Step1_Data, 7102);
}

// The map goes from module id to count, but the count does not enter the damage: three kCannon and
// one kCannonTwo give the sum of two m_DPS values, not four. ValueCal_DPS adds up kind 1 and
// ValueCal_DPS2 kind 2, while plating and the unknown 999999 add nothing.
TEST_F(DesignState, DamageCountsEachModuleKindOnceAndDefenceIsTheHulls) {
    EXPECT_EQ(ValueCal::ValueCal_DPS(), 0);
    EXPECT_EQ(ValueCal::ValueCal_DPS2(), 0);
    State().Step1_Data = 7101;
    *State().Step3_Data = {{kCannon, 3}, {kCannonTwo, 1}, {kLaser, 2}, {kPlating, 4}, {999999, 1}};
    const Maybe<ModuleData> cannon = SysPluginData::GetModuleData(kCannon);
    const Maybe<ModuleData> cannonTwo = SysPluginData::GetModuleData(kCannonTwo);
    const Maybe<ModuleData> laser = SysPluginData::GetModuleData(kLaser);
    ASSERT_TRUE(cannon && cannonTwo && laser);
    // The sums below rest on these kinds, so a changed table stops the test here instead of giving
    // a puzzling total.
    ASSERT_EQ(cannon->m_Attributes, 1);
    ASSERT_EQ(laser->m_Attributes, 2);
    EXPECT_FLOAT_EQ(ValueCal::ValueCal_DPS(), cannon->m_DPS + cannonTwo->m_DPS);
    EXPECT_FLOAT_EQ(ValueCal::ValueCal_DPS2(), laser->m_DPS);
    // Both defence figures come from the row of hull 7101, whatever modules are fitted.
    EXPECT_FLOAT_EQ(ValueCal::ValueCal_DPS_DEF(), 12.5f);
    EXPECT_FLOAT_EQ(ValueCal::ValueCal_DPS2_DEF(), 8.25f);
    State().Step1_Data = kGoldTwiceHull * 100;
    EXPECT_EQ(ValueCal::ValueCal_DPS_DEF(), 0) << "no hull row";
}

TEST_F(DesignState, AModuleTheTablesDoNotKnowIsLeftOutOfTheDesignsRows) {
    *State().Step3_Data = {{kCannon, 2}, {999999, 1}};
    const Ref<Node> list = Node::Create("List");
    const Ref<Node> row = Node::Create("Module");
    row->SetParent(list, engine::Keep::Local);
    Node::Create("Btn")->SetParent(row, engine::Keep::Local);
    // The rows are added next to the template in the same list, which is why two children are
    // expected. No row is tapped, so the action may do nothing.
    design::AddModuleRows(list, row, Action<Ref<Node>>::Ownerless([](Ref<Node>) {}));
    EXPECT_EQ(std::ssize(list->Children()), 2) << "the template and one row";
    EXPECT_TRUE(list->Find(design::UnitName(kCannon)));
}

// Runs the four pairings of two hulls with and without blueprint. CostCount takes the costs by
// reference, so the test must show that amounts already in the map come back unchanged and that no
// key is added.
TEST_F(DesignState, TheDoneStepsCostWalkReadsTheRowsAndKeepsTheGivenCostsAndTheDesign) {
    for (const int hull : {kGoldTwiceHull, 987654}) {
        State().Step1_Data = hull;
        *State().Step3_Data = {{kCannon, 2}, {kPlating, 1}, {999999, 4}};
        for (const bool withBlueprint : {false, true}) {
            // Made anew in each pass, so a change made in one cannot carry over into the next.
            std::map<int, int> cost{{3, 120}, {2, 40}};
            design::CostCount(cost, withBlueprint);
            EXPECT_EQ(cost, (std::map<int, int>{{3, 120}, {2, 40}})) << hull << " " << withBlueprint;
            std::map<int, int> none;
            design::CostCount(none, withBlueprint);
            EXPECT_TRUE(none.empty()) << "nothing is computed into an empty map";
        }
        EXPECT_EQ(State().Step1_Data, hull);
        EXPECT_EQ(*State().Step3_Data, (std::map<int, int>{{kCannon, 2}, {kPlating, 1}, {999999, 4}}));
    }
}

TEST_F(DesignState, TheInfoFrameHoldsOnePageAndTheUnitInfoFillsItByTheButtonsKind) {
    const Ref<Node> step = Node::Create("Step");
    step->AddComponent<ui::Root>();
    // The returned component sits on the page, and the frame around it is the page's parent.
    const Ref<engine::Component> page = CommonPopUpBG::ShowPopPage(CommonPopUpBG::ShipInfo, step);
    ASSERT_TRUE(page);
    const Ref<Node> frame = page->GetNode()->Parent();
    EXPECT_EQ(frame->Name(), "Info_Window02");
    EXPECT_EQ(page->GetNode()->Name(), "Info_Ship");
    const Ref<Node> button = Node::Create("Btn_Info");
    // The button carries what to show as kind, id and a third value; OnClickUnit reads it from
    // there.
    button->AddComponent<InfoData>()->Set(UnitInfo::BASE_SHIP, 7101, 0);
    // The info must be told its frame before the click, since it looks for the labels to fill
    // inside it.
    UnitInfo::Instance()->Info_Window = frame;
    UnitInfo::Instance()->OnClickUnit(button);
    const Ref<Node> shown = frame->Find("Info_Ship/ScrollView/Collider");
    EXPECT_EQ(shown->Child<ui::Label>("Ship/Label_Name")->Text(), "Kestrel Frame");
    EXPECT_EQ(shown->Child<ui::Label>("Ship_Recovery/Label_Number")->Text(), "23/s") << "the value before the slash";
    // Kind 9 has no page of its own here, yet the new id 7102 still reaches the ship labels.
    button->GetComponent<InfoData>()->Set(9, 7102, 0);
    UnitInfo::Instance()->OnClickUnit(button);
    EXPECT_EQ(shown->Child<ui::Label>("Ship/Label_Name")->Text(), "Sparrow Frame") << "another kind repeats the fill";
    driver.Tap("Info_Window02 > Window > Btn");
    // Removal is given two frames to finish; the reference then tests false because its node is
    // gone.
    driver.Frames(2);
    EXPECT_FALSE(frame) << "the close button takes frame and page away";
}

// The empty result does not mean that nothing was opened: the frame and its page are in place
// under the step, so a caller must not take it for a failure.
TEST_F(DesignState, TheSpeedUpKindFramesItsPageAndGivesNoPopUpUntilOneIsShown) {
    const Ref<Node> step = Node::Create("Step");
    step->AddComponent<ui::Root>();
    EXPECT_FALSE(CommonPopUpBG::ShowPopPage(CommonPopUpBG::SpeenUp, step));
    const Ref<Node> page = step->Find("Info_Window02/SpeedUp");
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->GetComponent<SpeedUpPage>());
    EXPECT_EQ(step->Child("Info_Window02")->GetComponent<CommonPopUpBG>()->AnchorTarget(), page);
}

}  // namespace
