/*
 * Puts troops into the fake galaxy manager's two static lists, opens the simulation page on them
 * and checks the count each area's labels show. The page is a component found in the shown prefab,
 * and the fixture keeps a reference to it for the test. The lists are static and would carry over
 * into the next test, so they are emptied after each one.
 */
#include "client/galaxy/sandbox/FakeGalaxyManager.h"
#include "client/galaxy/tools/GalaxyUIMilitarySimulation.h"
#include "client/ui_foundation/WindowTest.h"
#include "platform/ui/Label.h"

namespace {

class MilitarySimulation : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        driver.Show("UI/Galaxy/MilitarySimulation");
        page = Node::FindInWorld("MilitarySimulation")->GetComponent<GalaxyUIMilitarySimulation>();
    }
    void TearDown() override {
        FakeGalaxyManager::listInBattleUnit.clear();
        FakeGalaxyManager::listBattleReadyUnit.clear();
    }

    Ref<GalaxyUIMilitarySimulation> page;
};

TEST_F(MilitarySimulation, EachAreaCountsItsEnemyAndAlliedGroups) {
    using Area = PlayerBattleArea;
    FakeGalaxyManager::listInBattleUnit = {{true, Area::AreaB}, {false, Area::AreaA}};
    FakeGalaxyManager::listBattleReadyUnit = {{true, Area::AreaB}};
    page->ShowPage(true, 3, 4, 10, 10, -1);
    EXPECT_TRUE(page->GetNode()->IsActive());
    EXPECT_EQ(page->_tempfromX, 3);
    EXPECT_EQ(page->_tempremainTime, -1);
    for (int i = 0; i < 3; ++i) {
        // Area B has one true entry in each list, so its attack label adds them up to 2.
        EXPECT_EQ(page->labelAtk.at(i)->Text(), std::to_string(i == 1 ? 2 : 0)) << i;
        EXPECT_EQ(page->labelDef.at(i)->Text(), std::to_string(i == 0 ? 1 : 0)) << i;
    }
    driver.Wait(0.3);
    EXPECT_THAT(driver.Shot("military-simulation"), testing::IsEmpty());

    // Without the sandbox an entry only closes the page.
    page->OnClickAttackB();
    EXPECT_FALSE(page->GetNode()->IsActive());
    page->ShowPage(false, 1, 1, 10, 10, -1);
    EXPECT_TRUE(page->bInit);
}

}  // namespace
