#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

#include "client/home/panels/Building_Info.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "driver/Driver.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/scrolling/ScrollView.h"

namespace {

constexpr int kCommandCentreRows = 5050;  // type 101 x 50; its rows go up to level 25

/// The level table and the shield's, opened as their openers open them.
class LevelTable : public testing::Test {
protected:
    /// As the building menu's Info opens it, after fading the HUD out.
    Ref<Building_Info> OpenLevels(int rowId) {
        MainUIMgr::instance->ShowMainUI(false, true);
        return Show(
            Action<Ref<Building_Info>>::Ownerless([rowId](Ref<Building_Info> window) { window->ShowLevels(rowId); }));
    }

    /// As a shield's boost row opens it.
    Ref<Building_Info> OpenShieldLevels() {
        return Show(Action<Ref<Building_Info>>::Ownerless(
            [](Ref<Building_Info> window) { window->ShowShieldLevels(nullptr); }));
    }

    Ref<Building_Info> Show(Action<Ref<Building_Info>> fill) {
        FlowMgr::instance->ShowScene<Building_Info>(Scene::BuildingInfoWindow, std::move(fill));
        driver.Play("until Table_Info\n wait 0.5");
        return engine::FindComponentInWorld<Building_Info>();
    }

    bool HudShown() const { return MainUIMgr::instance->GetNode()->IsActiveInHierarchy(); }

    Ref<Node> Row(const Ref<Building_Info>& window, int name) const {
        return window->Child("Window/Table_Info/Widget_ScrollView/ScrollView/Table")->Find(std::to_string(name));
    }

    Driver driver;
};

TEST_F(LevelTable, EveryLevelHasARowTheMilestonesTheirBonusAndTheShownLevelIsMarkedAndScrolledTo) {
    driver.Play("until \"MainUI Root\"");
    const Ref<Building_Info> window = OpenLevels(kCommandCentreRows + 12);
    EXPECT_EQ(window->RowCount(), 25);
    EXPECT_EQ(window->Selected()->Name(), "Selected_A");
    EXPECT_EQ(window->Selected()->LocalPosition(), Row(window, kCommandCentreRows + 12)->LocalPosition());
    // Three buffs and the combat power: five columns in all.
    EXPECT_TRUE(window->Child("Window/Table_Info/Widget_Head/5Columns_Widget_Head")->IsActive());
    EXPECT_FALSE(window->Child("Window/Table_Info/Widget_Head/4Columns_Widget_Head")->IsActive());
    // A milestone brings what it names: the troops (the second column) rise at its level, and only there is one.
    const auto troops = [&](int level) {
        return Row(window, kCommandCentreRows + level)->Child<ui::Label>("Label_Column2")->Text();
    };
    for (int level = 2; level <= 25; ++level) {
        const bool milestone = Row(window, kCommandCentreRows + level)->Find("Label_Bonus") != nullptr;
        EXPECT_EQ(milestone, troops(level) != troops(level - 1)) << level;
    }
    const Vec2 scrolled = window->Child<ui::ScrollView>("Window/Table_Info/Widget_ScrollView/ScrollView")->Fraction();
    EXPECT_NEAR(scrolled.y, 12.0f / 25, 0.02f);
}

TEST_F(LevelTable, EveryLevelOfAPlantAddsToItsOutputAndItsStorage) {
    driver.Play("until \"MainUI Root\"");
    const auto amount = [](const Ref<Node>& row, int column) {
        std::string digits = row->Child<ui::Label>(fmt::format("Label_Column{}", column))->Text();
        std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
        return std::stoll(digits);
    };
    for (const int plant : {301, 302, 303, 304}) {
        const Ref<Building_Info> window = OpenLevels(plant * 50 + 1);
        for (int level = 2; level <= 25; ++level) {
            const Ref<Node> below = Row(window, plant * 50 + level - 1);
            const Ref<Node> row = Row(window, plant * 50 + level);
            EXPECT_GT(amount(row, 1), amount(below, 1)) << plant << " output at " << level;
            EXPECT_GT(amount(row, 2), amount(below, 2)) << plant << " storage at " << level;
        }
        window->OnClickCloseBtn();
        driver.Play("absent Table_Info");
    }
}

TEST_F(LevelTable, AMilestoneLevelIsMarkedAsABonusRowAndALowLevelStaysAtTheTop) {
    driver.Play("until \"MainUI Root\"");
    Ref<Building_Info> window = OpenLevels(kCommandCentreRows + 5);
    EXPECT_EQ(window->Selected()->Name(), "Selected_B");
    // The bonus names what it raises, as its value alone would not say which column it adds to.
    EXPECT_EQ(Row(window, kCommandCentreRows + 5)->Find<ui::Label>("Label_Bonus_Info")->Text(), "Troops +3");
    const Vec2 start = window->Child<ui::ScrollView>("Window/Table_Info/Widget_ScrollView/ScrollView")->Fraction();
    EXPECT_NEAR(start.y, 0, 0.01f);
}

TEST_F(LevelTable, TheShieldPageListsLevelsTenToTwentyFiveAndMarksOnlyALevelAmongThem) {
    driver.Play("until \"MainUI Root\"");
    driver.Core("SetBuilding", {"101", "12"});
    driver.Wait(1);
    Ref<Building_Info> window = OpenShieldLevels();
    for (int level = 10; level <= 25; ++level) ASSERT_TRUE(Row(window, level)) << level;
    EXPECT_FALSE(Row(window, 9));
    EXPECT_EQ(Row(window, 10)->Child<ui::Label>("Label_Column2")->Text(), "+5%");
    ASSERT_TRUE(window->Selected());
    EXPECT_EQ(window->Selected()->LocalPosition(), Row(window, 12)->LocalPosition());

    window->OnClickCloseBtn();
    driver.Play("absent Table_Info");

    driver.Core("SetBuilding", {"101", "9"});
    driver.Wait(1);
    window = OpenShieldLevels();
    EXPECT_FALSE(window->Selected());
}

// The shield's table goes with the other pages when one of them jumps away (the credit store for a shield short of
// credits): the next Info still tables its building, and gives the HUD back as it closes.
TEST_F(LevelTable, InfoAfterAShieldTableClosedWithTheOtherPagesTablesItsBuildingAndGivesTheHudBack) {
    driver.Play("until \"MainUI Root\"");
    OpenShieldLevels();
    FlowMgr::instance->CloseAllUI(false);
    driver.Play("absent Table_Info");
    MainUIMgr::instance->ShowMainUI(true, false);

    const Ref<Building_Info> window = OpenLevels(kCommandCentreRows + 12);
    driver.Play("until \"Window > TitleLabel\" \"Command Centre: Level 12\"");
    EXPECT_EQ(window->RowCount(), 25);
    EXPECT_FALSE(HudShown());
    window->OnClickCloseBtn();
    driver.Play("absent Table_Info\n wait 1");
    EXPECT_TRUE(HudShown());
}

// The shield's table open over nothing else, as when the page it came from has gone, gives the HUD back too.
TEST_F(LevelTable, TheShieldTableOverNoOtherPageGivesTheHudBackAsItCloses) {
    driver.Play("until \"MainUI Root\"");
    MainUIMgr::instance->ShowMainUI(false, true);
    const Ref<Building_Info> window = OpenShieldLevels();
    driver.Play("until \"Window > TitleLabel\" War");
    window->OnClickCloseBtn();
    driver.Play("absent Table_Info\n wait 1");
    EXPECT_TRUE(HudShown());
}

}  // namespace
