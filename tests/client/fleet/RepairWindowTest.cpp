/*
 * Tests the repair of damaged ships, first its arithmetic and then its window. The progress and
 * cost tests call static functions with hand-made rows and lists and need no window. The window
 * tests give the core any ships they need before Open loads the scene, then drive the buttons by
 * script and check both the screen and what the window or the core holds.
 */
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/fleet/repair/Factory_Repair.h"
#include "client/fleet/repair/Factory_Repair_DestroyShip.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/SequenceType.h"

namespace {

using Row = Factory_Repair::Row;

Row Stack(int ships, int secondsEach) {
    Row row = MakeShared<Factory_Repair::RepairContentData>(1, ships);
    row->m_FixingCostTime = secondsEach;
    return row;
}

TEST(RepairProgress, StacksAreRepairedOneAfterAnother) {
    // The stacks take 100, 50 and 30 s, so after 175.55 s the first two are done and the third has
    // had 25.55 s, cut to 255 tenths.
    const std::vector<Row> rows{Stack(2, 50), Stack(1, 50), Stack(3, 10)};
    const struct {
        double elapsed;
        std::vector<int> tenths;
    } cases[] = {
        {0, {0, 0, 0}}, {90, {900, 0, 0}}, {120, {1000, 200, 0}}, {175.55, {1000, 500, 255}}, {1000, {1000, 500, 300}},
    };
    for (const auto& [elapsed, tenths] : cases) {
        EXPECT_EQ(Factory_Repair::SpentTenths(rows, elapsed), tenths) << elapsed;
    }
}

TEST(RepairCost, FoldsByTypeAndReadsOnlyWhatFits) {
    const std::vector<int> types{2, 1, 2, 12, 0, 4, 3};
    const std::vector<int> amounts{10, 5, 7, 99, 1, 3, 8};
    // A count of 6 reads as far as the 3 of type 4, so type 2 gets 10 + 7 = 17 and the last pair,
    // 8 of type 3, is left out.
    const auto need = Factory_Repair::FoldCost(types, amounts, 6);
    EXPECT_EQ(need[1], 5);
    EXPECT_EQ(need[2], 17) << "two entries of one type add up";
    EXPECT_EQ(need[4], 3);
    EXPECT_EQ(need[3], 0) << "the seventh entry is past the count";
    EXPECT_EQ(need[0], 0) << "type 0 is no resource";
    EXPECT_EQ(Factory_Repair::FoldCost(types, amounts, 500)[3], 8) << "a count past the lists reads the lists only";
    EXPECT_EQ(Factory_Repair::FoldCost(types, amounts, -3), (std::array<int, Factory_Repair::kResourceTypes>{}));
}

class RepairWindow : public WindowTest {
protected:
    void Open() {
        FlowMgr::instance->LoadScene(Scene::FactoryRepair);
        driver.Play("until List_To_Repair/Ton/Label_Ton\n wait 0.5");
    }
};

TEST_F(RepairWindow, WithNothingBrokenShowsTheEmptyStateOnly) {
    Open();
    driver.Play("expect \"No ship needs repairs.\"\n absent Btn_Res/UniversalButton\n absent Max/UniversalButton");
}

TEST_F(RepairWindow, RefusesToSendNoShipsAndShowsACoreRefusal) {
    driver.Core("GiveShips", {"1001", "0", "4"});
    Open();
    const Ref<Factory_Repair> window = Factory_Repair::Instance;
    ASSERT_EQ(window->ToRepair().size(), 1U);
    window->ToRepair().front()->currSelectedCnt = 0;
    // The selection was written straight into the row, so the totals have to be worked out again
    // by hand.
    window->CalResCount();
    driver.Play("tap Btn_Res/UniversalButton\n expect \"Ships to repair\"");
    driver.Play("tap Btn_Ruby/UniversalButton\n expect \"Ships to repair\"");
    // Called directly as well, so that the check does not rest on the buttons alone.
    window->OnClickRepair();
    driver.Play("wait 0.5");
    EXPECT_FALSE(SysPluginSequence::GetSequenceData(SequenceType::SHIP_FIX)) << "nothing was sent";

    // The refusal is told in words, as every answer of the core is, and never as its bare code.
    driver.Play("tap Max/UniversalButton\n core RefuseNext\n tap Btn_Res/UniversalButton");
    // Max has selected ships again, so this tap does reach the core, which was told just before to
    // refuse the next order.
    driver.Play("expect \"That is not possible right now.\"");
    driver.Play("expect List_To_Repair/Ton/Label_Ton");
}

TEST_F(RepairWindow, ScrapsPartOfAStack) {
    driver.Core("GiveShips", {"1001", "0", "7"});
    Open();
    const Ref<Factory_Repair_DestroyShip> scrap =
        Factory_Repair::Instance->Child<Factory_Repair_DestroyShip>("DestroyShip");
    scrap->SetUp(Factory_Repair::Instance->ToRepair().front());
    driver.Play("expect Pop/Ship_Ton/Label_ShipCnt 0/7");
    driver.Play("drag Pop/Ship_Num/Slider/Thumb 170 0");
    EXPECT_EQ(scrap->Selected(), 4) << "half of seven rounds away from zero";
    // Replaces the 4 from the drag, so one ship is scrapped and 7 - 1 = 6 remain.
    scrap->SetAmount(1);
    driver.Play("tap Delete_Confirm/SingleLineButton\n wait 0.5");
    EXPECT_EQ(Factory_Repair::Instance->ToRepair().front()->totalCnt, 6);
}

}  // namespace
