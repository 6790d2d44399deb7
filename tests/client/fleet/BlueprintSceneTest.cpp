/*
 * Plays the blueprint scene in the running game, from the build menu's entry to the class raise,
 * at two screen sizes. A test opens the scene for one kind of blueprint, lets the driver run its
 * steps, and then reads the live page objects for what the steps cannot express. The pages are
 * reached through static instances, so they are looked up only after the steps have waited for the
 * scene to appear. A separate test covers a kind that has no blueprints.
 */
#include <gmock/gmock.h>

#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/fleet/SysPluginDrawingTech.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/fleet/factory/Factory_Upgrade_Main.h"
#include "client/fleet/factory/Factory_Upgrade_Page1.h"
#include "client/fleet/factory/Factory_Upgrade_Page2.h"
#include "client/home/MyHome.h"
#include "client/home/slots/BuildingData.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/DrawingType.h"
#include "core_api/enums/ResourceType.h"
#include "core_api/records/TechRecords.h"
#include "driver/Driver.h"
#include "platform/base/Format.h"
#include "platform/ui/Label.h"

namespace {

// Compared with the BuildType of the building that the home scene has selected.
constexpr int kResearchCentre = 104;

/// The blueprint scene's journey. The build menu that opens it lives on the testers' menu, which the HUD shows only
/// when the game starts in its debug mode, so the test presses that menu entry itself and plays the rest.
class BlueprintScene : public testing::TestWithParam<std::pair<int, int>> {
protected:
    // The screen size comes from the test's parameter. Any width but the default sends its
    // pictures to a folder of its own, such as build/shots/2400x1080, so that shots of the same
    // name do not overwrite each other.
    BlueprintScene() : driver(GameOptions{.width = GetParam().first, .height = GetParam().second}) {
        if (GetParam().first != engine::Screen::kDefaultWidth)
            driver.ShootInto(engine::Concat("build/shots/", GetParam().first, "x", GetParam().second));
    }

    void OpenFromBuildMenu(int kind) {
        // The home scene must be up before the menu entry is pressed, because the next line goes
        // through MainUIMgr::instance. The building is set beforehand and given a second to take
        // effect.
        driver.Play("until HeliumPlant\n core SetBuilding 202 2\n wait 1");
        MainUIMgr::instance->BtnClick_Factory_Upgrade_New(nullptr, kind);
    }

    Driver driver;
};

TEST_P(BlueprintScene, ResearchesAShipBlueprint) {
    OpenFromBuildMenu(DrawingType::DRAWING_SHIP);
    driver.Play("include blueprints.steps");
}

TEST_P(BlueprintScene, ATechnologyThatABlueprintNeedsLeadsToTheResearchCentre) {
    OpenFromBuildMenu(DrawingType::DRAWING_SHIP);
    driver.Play(
        "until UI_Choose/ModuleType\n wait 2\n tap \"Phoenix Frigate\"\n"
        "until \"Frigate Hulls Lv*\"\n tap \"Frigate Hulls Lv* ~ Go\"\n wait 2");
    // Go leaves the blueprint scene for the home scene, so the proof is which building is selected
    // there. The pointers are asserted first because the last check reads through both.
    const Ref<MyHome> home = MyHome::instance;
    ASSERT_TRUE(home);
    ASSERT_TRUE(home->SelBuildingData);
    EXPECT_EQ(home->SelBuildingData->BuildType, kResearchCentre);
}

TEST_P(BlueprintScene, ListsModuleBlueprintsBySevenShowTypes) {
    OpenFromBuildMenu(DrawingType::DRAWING_MODULE);
    driver.Play("until UI_Choose/ModuleType\n wait 2\n expect \"Type (7)/Btn/ScrollView/Label\" \"Base defences\"");
    const Ref<Factory_Upgrade_Page1> page = Factory_Upgrade_Page1::_instance;
    ASSERT_TRUE(page);
    // Checked before the loop, which would pass without a single comparison on an empty list.
    EXPECT_FALSE(page->OrderedList().empty());
    for (const SortClass& entry : page->OrderedList()) {
        EXPECT_EQ(SysPluginData::GetDrawingData(entry.ID)->m_Type, DrawingType::DRAWING_MODULE) << entry.ID;
    }
    driver.Play(
        "shot blueprints-modules\n tap \"Base defences\"\n absent Railgun\n wait 0.5\n shot blueprints-home-defences");
}

TEST_P(BlueprintScene, TabCaptionsAndTheClassRaiseReadOnOneLineEach) {
    // Modules come first and ships last, because the scene is left only after the modules. The
    // steps below the loop go on in the ship scene that stays open.
    for (const int kind : {DrawingType::DRAWING_MODULE, DrawingType::DRAWING_SHIP}) {
        OpenFromBuildMenu(kind);
        driver.Play("until UI_Choose/ModuleType\n wait 2");
        const Ref<Factory_Upgrade_Page1> page = Factory_Upgrade_Page1::_instance;
        ASSERT_TRUE(page);
        for (int tab = 1; tab <= 7; ++tab) {
            const Ref<ui::Label> caption = page->GetNode()->Find<ui::Label>(
                engine::Concat("UI_Choose/ModuleType/Grid/Type (", tab, ")/Btn/ScrollView/Label"));
            // A kind may use fewer than seven tabs, and those that are absent or hidden have no
            // caption to judge.
            if (!caption || !caption->GetNode()->IsActiveInHierarchy()) continue;
            EXPECT_EQ(caption->LineCount(), 1) << caption->Text();
            // Goes with the line count: a long caption could be made to fit on one line by
            // shrinking it until nobody can read it.
            EXPECT_GE(caption->ShownFontSize(), 13) << caption->Text() << " is shrunk out of reach";
        }
        if (kind == DrawingType::DRAWING_MODULE) driver.Play("leave\n absent UI_Choose/ModuleType");
    }
    // The class list's first frigate: its class heading is "1 > 2", and the button names the raise on one line.
    driver.Play(
        "tap \"TabRight > Btn#2\"\n wait 1\n tap \"Swift Frigate\"\n"
        "until Upgrade_window/Tech_Mod/Labels/Title \"Raise class\"\n"
        "expect Class_UP/Class/Now\n expect Class_UP/Class/Next\n absent Class_UP/Class/Base\n absent Tech_Mod/Arrow\n"
        "expect \"Btn_Resource/SingleLineButton\" \"*Raise class*\"\n wait 1\n shot blueprints-class-raise");
    const Ref<Node> button = Factory_Upgrade_Page2::_instance->GetNode()->FindDescendant("Btn_Resource");
    ASSERT_TRUE(button);
    const Ref<ui::Label> raise = button->Find<ui::Label>("SingleLineButton/TextMode/LeftLabel");
    ASSERT_TRUE(raise);
    EXPECT_EQ(raise->LineCount(), 1) << raise->Text();

    // The raise still lacks its schematics, but the credits cover Instant: its price does not read as short.
    ASSERT_GE(SysPluginResource::Instance()->GetResourceValue(ResourceType::CREDIT),
              SysPluginDrawingTech::GetDrawingTechUpQualitySpeedDoneCost(Factory_Upgrade_Page1::Selection().m_tableID));
    const Ref<Node> instant = Factory_Upgrade_Page2::_instance->GetNode()->FindDescendant("Btn_Credit");
    ASSERT_TRUE(instant);
    // The button has two layouts for its price, with and without a centred icon. Exactly one must
    // be visible; without this count the colour check would pass unnoticed if both were hidden.
    int shown = 0;
    for (const char* path : {"SingleLineButton/IconMode/Number", "SingleLineButton/CenterIconMode/Table/Number"}) {
        const Ref<ui::Label> price = instant->Find<ui::Label>(path);
        if (!price || !price->GetNode()->IsActiveInHierarchy()) continue;
        ++shown;
        EXPECT_NE(price->GetColor(), Format::GetResRedColor()) << price->Text() << " reads red";
    }
    EXPECT_EQ(shown, 1);
}

// Needs no second screen size, so it stands outside the fixture and makes its own driver.
TEST(BlueprintSceneEmpty, AnEmptyListTakesAwayTheOpeningVeilAtOnce) {
    Driver driver;
    driver.Play("until HeliumPlant\n core SetBuilding 202 2\n wait 1");
    // A kind that no blueprint is of: the list comes back empty.
    constexpr int kNoBlueprints = 3;
    MainUIMgr::instance->BtnClick_Factory_Upgrade_New(nullptr, kNoBlueprints);
    // The half second is kept short on purpose of the check below: the veil must be gone because
    // the list has arrived, not because its time ran out.
    driver.Play("until UI_Choose/ModuleType\n wait 0.5");
    const Ref<Factory_Upgrade_Page1> page = Factory_Upgrade_Page1::_instance;
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->OrderedList().empty());
    // Back in the normal mode with the countdown stopped, the scene takes input again, and the
    // leave step at the end shows it.
    EXPECT_EQ(Factory_Upgrade_Main::Mode(), Factory_Upgrade_Main::UI_Mode::MODE_NORMAL);
    EXPECT_FALSE(TimeoutManager::Instance().isCountdown) << "the veil stands until it runs out";
    driver.Play("leave\n absent UI_Choose/ModuleType");
}

// Runs the fixture's tests once for each size and names them by width alone. Test names must be
// unique, so a further size with a width already listed would need the height in its name too.
INSTANTIATE_TEST_SUITE_P(Sizes, BlueprintScene,
                         testing::Values(std::pair{engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight},
                                         std::pair{2400, 1080}),
                         [](const auto& info) { return std::to_string(info.param.first); });

}  // namespace
