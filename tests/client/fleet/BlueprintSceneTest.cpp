#include <gmock/gmock.h>

#include "client/core_bridge/SysPluginData.h"
#include "client/fleet/factory/Factory_Upgrade_Main.h"
#include "client/fleet/factory/Factory_Upgrade_Page1.h"
#include "client/fleet/factory/Factory_Upgrade_Page2.h"
#include "client/home/MyHome.h"
#include "client/home/slots/BuildingData.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "core_api/enums/DrawingType.h"
#include "core_api/records/TechRecords.h"
#include "driver/Driver.h"
#include "platform/base/Format.h"

namespace {

constexpr int kResearchCentre = 104;

/// The blueprint scene's journey. The build menu that opens it lives on the testers' menu, which the HUD shows only
/// when the game starts in its debug mode, so the test presses that menu entry itself and plays the rest.
class BlueprintScene : public testing::TestWithParam<std::pair<int, int>> {
protected:
    BlueprintScene() : driver(GameOptions{.width = GetParam().first, .height = GetParam().second}) {
        if (GetParam().first != engine::Screen::kDefaultWidth)
            driver.ShootInto(engine::Concat("build/shots/", GetParam().first, "x", GetParam().second));
    }

    void OpenFromBuildMenu(int kind) {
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
    EXPECT_FALSE(page->OrderedList().empty());
    for (const SortClass& entry : page->OrderedList()) {
        EXPECT_EQ(SysPluginData::GetDrawingData(entry.ID)->m_Type, DrawingType::DRAWING_MODULE) << entry.ID;
    }
    driver.Play(
        "shot blueprints-modules\n tap \"Base defences\"\n absent Railgun\n wait 0.5\n shot blueprints-home-defences");
}

INSTANTIATE_TEST_SUITE_P(Sizes, BlueprintScene,
                         testing::Values(std::pair{engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight},
                                         std::pair{2400, 1080}),
                         [](const auto& info) { return std::to_string(info.param.first); });

}  // namespace
