/*
 * Checks the building panel: which order buttons it shows or locks, the levels and costs it
 * writes, the root panel it finds, and its test mode. The fixture starts a client, loads the
 * panel's scene over the HUD and keeps the panel's instance. Most tests then set buildings and
 * amounts through core commands and call Show, which makes the panel check and draw again, before
 * they read its nodes by path. The last test stands outside the fixture because it needs a process
 * in which no core bridge is running.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/home/HomePlace.h"
#include "client/home/panels/UI_Home_BuildingInfo.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/records/HomeRecords.h"
#include "driver/Driver.h"
#include "harness/ExpectedError.h"
#include "harness/TemporaryDataFolder.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"

namespace {

using InfoType = UI_Home_BuildingInfo::InfoType;

// A row id is the building's id times 50 plus the level, so this is 5101 and the next level's row
// is 5102; the command centre below, at level 2, is 5052.
constexpr int kDefenceCentreLv1 = 102 * 50 + 1;
constexpr int kCommandCentreLv2 = 101 * 50 + 2;

/// The building panel, opened on the defence centre as the home scene would open it.
class BuildingInfo : public testing::Test {
protected:
    // A failed assertion here also keeps the test's body from running, so the tests use the panel
    // without checking it.
    void SetUp() override {
        driver.Play("until \"MainUI Root\"\n wait 1");
        FlowMgr::instance->LoadScene(Scene::BuildingInfo);
        driver.Play("until \"BuildingInfo > Panel\"");
        panel = UI_Home_BuildingInfo::instance;
        ASSERT_TRUE(panel);
    }

    // The row must exist in the tables, since the lookup is dereferenced unchecked. Area and slot
    // are worked out from the row's own position, so a test needs to name only the row and the
    // mode.
    void Show(int rowId, InfoType type) {
        const BuildData row = *SysPluginHome::GetBuildData(rowId);
        const HomePlace place = HomePlace::OfPosition(row.m_BuildPosition);
        panel->ShowBuildingInfo(row, nullptr, place.area, place.slot, type);
        driver.Wait(0.1f);
    }

    // A node under a hidden parent counts as hidden, even if it is itself switched on. The path
    // must exist, or the call goes through a null reference.
    bool Shows(std::string_view path) const { return panel->Child(path)->IsActiveInHierarchy(); }
    std::string Text(std::string_view path) const { return std::string(panel->Child<ui::Label>(path)->Text()); }

    Driver driver;
    Ref<UI_Home_BuildingInfo> panel;
};

TEST_F(BuildingInfo, APrerequisiteMetSinceTheLastCheckNoLongerLocksTheOrder) {
    // The amounts go in pairs of resource and quantity. They are ample, so that the missing
    // command centre is the one thing that locks the order.
    driver.Core("SetAmount", {"1", "900000", "2", "900000", "3", "900000"});
    Show(kDefenceCentreLv1, InfoType::Upgrade);
    EXPECT_EQ(panel->UnpassBuild(), std::vector<int>{kCommandCentreLv2});
    EXPECT_TRUE(Shows("Panel/Buttons/Research_Lockbtn"));
    EXPECT_FALSE(Shows("Panel/Buttons/Research_btn"));

    // The core reports nothing for a check that passes; the old report must not stand for it.
    driver.Core("SetBuilding", {"101", "2"});
    // Building 101 now stands at level 2, which is the row 5052 reported above. Showing the panel
    // again runs the check anew, and the list must come back empty.
    Show(kDefenceCentreLv1, InfoType::Upgrade);
    EXPECT_TRUE(panel->UnpassBuild().empty());
    EXPECT_TRUE(Shows("Panel/Buttons/Research_btn"));
    EXPECT_TRUE(Shows("Panel/Buttons/Done_btn"));
    EXPECT_FALSE(Shows("Panel/Buttons/Research_Lockbtn"));
    EXPECT_EQ(Text("Panel/Level/Line/CurrentLV"), "1");
    EXPECT_EQ(Text("Panel/Level/Line/NextLV"), "2");
}

TEST_F(BuildingInfo, AShortResourceIsColouredLocksTheOrderAndTheLockSaysWhy) {
    // Meets the prerequisite first, so that the lock can only come from the shortage.
    driver.Core("SetBuilding", {"101", "2"});
    driver.Core("SetAmount", {"1", "900000", "2", "100"});
    Show(kDefenceCentreLv1, InfoType::Upgrade);
    // The cost of an upgrade stands in the row of the level it leads to: for 5101 the panel reads
    // 5102.
    const BuildData next = *SysPluginHome::GetBuildData(kDefenceCentreLv1 + 1);
    EXPECT_EQ(panel->NeedCost().at(1), next.m_UpCostValue[1]);
    bool found = false;
    for (const Ref<Node>& row : panel->Child("Panel/Con_Scroll/Grid")->Children()) {
        const std::string text(row->Child<ui::Label>("Con_Name")->Text());
        // The held amount and the needed one each stand in a colour tag closed by [-]. The rows
        // are searched by their text, so their order in the grid does not matter.
        if (text == "[fe7859]100[-][a1b4b6]/" + Format::ValueFormat(next.m_UpCostValue[1]) + "[-]") found = true;
    }
    EXPECT_TRUE(found);
    EXPECT_TRUE(Shows("Panel/Buttons/Research_Lockbtn"));
    driver.Play("tap Research_Lockbtn\n expect \"Not enough resources.\"");
}

TEST_F(BuildingInfo, BuildModeCountsFromNoughtAndTheTopLevelOffersNothing) {
    // The same row, 5101, reads 0 to 1 when built and 1 to 2 when upgraded, because building
    // starts from no level at all.
    Show(kDefenceCentreLv1, InfoType::Build);
    EXPECT_EQ(Text("Panel/Level/Line/CurrentLV"), "0");
    EXPECT_EQ(Text("Panel/Level/Line/NextLV"), "1");

    const int top = 102 * 50 + 25;
    Show(top, InfoType::Upgrade);
    EXPECT_TRUE(Shows("Panel/Level/MaxObj"));
    EXPECT_EQ(Text("Panel/Level/MaxObj/MaxLabel"), "Highest level");
    for (const char* button : {"Research_btn", "Research_Lockbtn", "Done_btn", "Done_Lockbtn", "Free_btn"}) {
        EXPECT_FALSE(Shows(std::string("Panel/Buttons/") + button)) << button;
    }
}

// The sprite is read without asking whether its button is showing, so both the open and the locked
// button must carry the icon whatever state the order is in.
TEST_F(BuildingInfo, FinishingNowIsPricedInCreditsWithTheCreditsIcon) {
    Show(kDefenceCentreLv1, InfoType::Build);
    for (const char* button : {"Done_btn", "Done_Lockbtn"}) {
        const std::string path = std::string("Panel/Buttons/") + button + "/Price/Credit";
        EXPECT_EQ(panel->Child<ui::Sprite>(path)->SpriteName(), "icon_res_credit") << button;
    }
}

TEST_F(BuildingInfo, TheRootIsTheScenesOutermostPanelWithTheDepthTheSceneWasPlacedAt) {
    EXPECT_FALSE(panel->TestMode);
    Ref<Node> top = panel->GetNode();
    while (top->Parent()) top = top->Parent();
    ASSERT_TRUE(panel->UIRoot);
    EXPECT_EQ(panel->UIRoot, top->GetComponent<ui::Panel>());
    EXPECT_EQ(panel->UIRoot->GetNode()->Name(), "UI Root");
    EXPECT_GT(panel->UIRootDepth, 0);
    EXPECT_EQ(panel->UIRootDepth, panel->UIRoot->Depth());

    const int made = panel->UIRootDepth;
    // The depth is a number taken when the panel was set up, not read from the root each time:
    // moving the root by 7 must leave it alone.
    panel->UIRoot->SetDepth(made + 7);
    EXPECT_EQ(panel->UIRootDepth, made);
}

TEST_F(BuildingInfo, InTestModeThePanelShowsTheSampleRowAndReportsTheFixedMissingBuildings) {
    panel->TestMode = true;
    // The sample row is shown whatever row is asked for; our tables have none, so nothing is filled in.
    ASSERT_FALSE(SysPluginHome::GetBuildData(51));
    // The title keeps the text "Building" because no row was found to replace it. The same call
    // with test mode off fills it in, which shows that the mode made the difference.
    Show(kDefenceCentreLv1, InfoType::Upgrade);
    EXPECT_EQ(Text("Panel/TitleName"), "Building");
    panel->TestMode = false;
    Show(kDefenceCentreLv1, InfoType::Upgrade);
    EXPECT_NE(Text("Panel/TitleName"), "Building");
    panel->TestMode = true;

    // Whatever the core would say, the buildings reported missing are the fixed sample, and they lock the order.
    driver.Core("SetBuilding", {"101", "2"});
    driver.Core("SetAmount", {"1", "900000", "2", "900000", "3", "900000"});
    // The check is called directly with row 5102, since Show in test mode would go to the sample
    // row. With these buildings and amounts the ordinary check reports nothing missing.
    panel->FrontCheck(*SysPluginHome::GetBuildData(kDefenceCentreLv1 + 1), InfoType::Upgrade);
    EXPECT_EQ(panel->UnpassBuild(), (std::vector<int>{52, 103, 105, 1003}));
    EXPECT_FALSE(panel->IsCanBuildByBuild(kDefenceCentreLv1 + 1));
    EXPECT_TRUE(Shows("Panel/Buttons/Research_Lockbtn"));
    EXPECT_FALSE(Shows("Panel/Buttons/Research_btn"));
}

TEST(BuildingInfoAlone, WithoutACoreBridgeThePanelStartsOneOfItsOwnAndRunsInTestMode) {
    // Declared first, so that the folder outlasts the other locals of the test.
    const TemporaryDataFolder folder;
    ASSERT_FALSE(SysPlugin::instance);
    ASSERT_TRUE(engine::Scene::LoadNow("UI/Scenes/Main/Building_Info", engine::LoadMode::Alone));
    const Ref<UI_Home_BuildingInfo> panel = UI_Home_BuildingInfo::instance;
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->TestMode);
    ASSERT_TRUE(SysPlugin::instance);
    // The bridge sits on the panel's own node, so it lives and dies with the panel.
    EXPECT_EQ(SysPlugin::instance->GetNode(), panel->GetNode());
    EXPECT_FALSE(SysPlugin::instance->IsDataComplete());
    // Destroyed at once, so that the next line can see the bridge gone and no later test finds it
    // still standing.
    panel->GetNode()->DestroyNow();
    EXPECT_FALSE(SysPlugin::instance);
}

}  // namespace
