/*
 * Checks the list of buildings offered for a plot, against a running client steered through
 * Driver. The fixture's Open loads the list's scene for an area and slot, and the tests then read
 * the offers' labels and nodes straight from the UI tree. One test goes the other way and touches
 * a plot itself while another scene is loading, to see that the list stays shut.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/core_bridge/SysPluginSequence.h"
#include "client/home/MyHome.h"
#include "client/home/panels/UI_Home_BuildingSelect.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/ResourceType.h"
#include "driver/Driver.h"
#include "driver/Target.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

namespace {

constexpr int kPlants = 7;
constexpr int kFreePlot = 2;      // no type is kept for it
constexpr int kIronMinePlot = 5;  // kept for the iron mine

/// The list of buildings for a plot, loaded as the home scene loads it.
class BuildingSelect : public testing::Test {
protected:
    Ref<UI_Home_BuildingSelect> Open(int area, int slot) {
        FlowMgr::instance->LoadScene(Scene::BuildingSelect, nullptr,
                                     SceneCallback::Ownerless([area, slot](Ref<engine::Scene> scene) {
                                         // The load may finish after this statement, so the plot
                                         // is captured by value; SceneFinish then tells the list
                                         // which plot it is for.
                                         UI_Home_BuildingSelect::instance->SceneFinish(scene, false, area, slot);
                                     }));
        // Returning once the Build button has appeared lets callers read Offers and the side page
        // at once.
        driver.Play("until \"Side > BuildBtn\"\n wait 0.5");
        return UI_Home_BuildingSelect::instance;
    }

    // A missing label and a hidden one both give an empty string, so a match with real text also
    // proves that the label is switched on.
    static std::string Text(const Ref<Node>& offer, std::string_view path) {
        const Ref<ui::Label> label = offer->Find<ui::Label>(path);
        return label && label->IsActive() ? std::string(label->Text()) : "";
    }

    Driver driver;
};

TEST_F(BuildingSelect, AFreePlotListsEveryTypeWithItsCountAndWhatALockedOneNeeds) {
    driver.Play("until \"MainUI Root\"\n wait 2");
    const Ref<UI_Home_BuildingSelect> list = Open(kPlants, kFreePlot);
    ASSERT_EQ(list->Offers().size(), 4u);
    const Ref<Node> helium = list->Offers()[0];
    EXPECT_EQ(Text(helium, "Btn/Active/Name"), "Helium-3 Plant");
    EXPECT_EQ(Text(helium, "Btn/Active/Count"), "1/4");
    const Ref<Node> gold = list->Offers()[2];
    EXPECT_FALSE(gold->Child("Btn/Active")->IsActive());
    EXPECT_EQ(Text(gold, "Btn/Disabled/Count"), "0/4");
    EXPECT_EQ(Text(gold, "Btn/Disabled/Need"), "Command Centre Lv.3  ");

    // A locked choice stands on the plot, but Build orders nothing.
    driver.Play("tap \"Side > Gold Refinery\"\n tap BuildBtn\n wait 1");
    EXPECT_TRUE(list->Preview());
    int queue = 0;
    EXPECT_FALSE(SysPluginSequence::GetBuildSequenceData(kPlants, kFreePlot, queue));
}

TEST_F(BuildingSelect, ATapOnAPlotOnceTheMapBeginsToLoadOpensNoListOverTheMap) {
    driver.Play("until \"MainUI Root\"\n wait 2");
    const std::vector<Ref<Node>> plots = FindTargets("Workstation_Touch2");
    ASSERT_FALSE(plots.empty());
    FlowMgr::instance->LoadScene(Scene::Galaxy);
    // The touch goes straight to MyHome with no driver step after LoadScene, so it lands before a
    // wait can let the map finish loading.
    MyHome::instance->OnTouchBegin({.node = plots.front()});
    MyHome::instance->OnTouchUp();
    driver.Play("until Galaxy_Camera\n wait 2");
    const FlowMgr::SceneNameHolder* list = FlowMgr::instance->GetSceneData(Scene::BuildingSelect);
    EXPECT_FALSE(list->scene) << "the list of buildings stayed open over the map";
}

TEST_F(BuildingSelect, WithTheBuildingsMetOnlyTheShortResourcesAreNamed) {
    driver.Play("until \"MainUI Root\"\n wait 2");
    // SetAmount takes pairs of resource and amount, so this one call empties both stocks. It has
    // to come before Open, since the offers are read as soon as the list is up.
    driver.Core("SetAmount", {std::to_string(ResourceType::HE3), "0", std::to_string(ResourceType::IRON), "0"});
    driver.Wait(1);
    const Ref<UI_Home_BuildingSelect> list = Open(kPlants, kFreePlot);
    const Ref<Node> helium = list->Offers()[0];
    EXPECT_FALSE(helium->Child("Btn/Active")->IsActive());
    // The whole label is compared, so a building requirement or a second resource beside this text
    // would fail.
    EXPECT_EQ(Text(helium, "Btn/Disabled/Need"), Format::GetTextData(102001001));
}

TEST_F(BuildingSelect, APlotKeptForOneTypeOffersOnlyThatAndShowsItAtOnce) {
    driver.Play("until \"MainUI Root\"\n wait 2");
    const Ref<UI_Home_BuildingSelect> list = Open(kPlants, kIronMinePlot);
    EXPECT_TRUE(list->Child("Side/Normal")->IsActive());
    EXPECT_FALSE(list->Child("Side/Resource")->IsActive());
    EXPECT_EQ(Text(list->Child("Side/Normal/Item"), "Btn/Name"), "Iron Mine");
    EXPECT_TRUE(list->Preview());
    // The page is no higher than its one card and the button; the card stays at its top, over the button.
    const Ref<ui::Widget> page = list->Child<ui::Widget>("Side");
    EXPECT_LT(page->Height(), 300);
    const Rect card = ui::BoundsOf(list->Child("Side/Normal/Item"), page->GetNode());
    const Rect button = ui::BoundsOf(list->Child("Side/BuildBtn"), page->GetNode());
    const Rect whole = ui::BoundsOf(page->GetNode(), page->GetNode());
    // Heights grow upwards here: y is a rectangle's lower edge and YMax its upper one, so the
    // card's bottom has to clear the button's top.
    EXPECT_GT(card.y, button.YMax()) << "the card is above the button";
    EXPECT_LE(card.YMax(), whole.YMax() + 1) << "and inside the page";
}

}  // namespace
