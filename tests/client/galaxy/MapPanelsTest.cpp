/*
 * Opens the galaxy's information window and the star map without going through the map itself, and
 * checks what their pages show and when they close. Most tests load the window's scene with
 * OpenInfo, hand GalaxyUIInfo_Mgr a hand-made MapObjectData and read the page through driver
 * scripts. The manager's Instance() turns false once the window has closed, so the tests use it
 * both to reach the window and to see it go. The tests of plain calculations call static functions
 * directly.
 */
#include <gtest/gtest.h>

#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/info/GalaxyUIInfo_Hunt.h"
#include "client/galaxy/info/GalaxyUIInfo_Mgr.h"
#include "client/galaxy/info/GalaxyUIInfo_Res01.h"
#include "client/galaxy/starmap/GalaxyUIStarMap.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/widgets/icons/UI_ItemIcon_Old.h"
#include "core_api/enums/ObjectType.h"
#include "driver/Driver.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Grid.h"

namespace {

/// A helium field of level 1.
constexpr int kHeliumField = 1001;

// GoogleTest builds a new fixture for each test, so each one has a driver of its own and starts
// from the main screen.
class MapPanels : public testing::Test {
protected:
    void SetUp() override { driver.Play("until \"MainUI Root\"\n wait 1"); }

    void OpenInfo() {
        FlowMgr::instance->LoadScene(Scene::GalaxyInfo);
        // The scene isn't there as soon as LoadScene returns. Calls on the manager have to wait
        // until its instance exists, so tests use Instance() only after this helper.
        driver.WaitFor("the info window", [] { return static_cast<bool>(GalaxyUIInfo_Mgr::Instance()); });
        driver.Wait(0.2);
    }

    Driver driver;
};

// Fractions of the picture are multiplied by the map's size and cut to whole cells: 0.5 of 11999
// is 5999.5 and gives 5999. Both 0 and 1 still count as inside, so the last cell equals the size
// itself, while 1.01 or -0.01 gives no cell.
TEST(StarMapPoints, APointOfThePictureIsAMapCellAndTheEdgesAreInside) {
    MapSettingData setting;
    setting.m_MapSizeX = 12000;
    setting.m_MapSizeY = 11999;
    struct Case {
        float u, v;
        Maybe<std::pair<int, int>> cell;
    };
    const Case cases[] = {{0.5f, 0.5f, std::pair{6000, 5999}},
                          {0, 0, std::pair{0, 0}},
                          {1, 1, std::pair{12000, 11999}},
                          {1.01f, 0.5f, {}},
                          {0.5f, -0.01f, {}}};
    for (const Case& c : cases) EXPECT_EQ(GalaxyUIStarMap::MapPointAt(c.u, c.v, setting), c.cell) << c.u << "," << c.v;
}

TEST_F(MapPanels, AFieldThatAMateGathersShowsItsAmountAndTheMateLeavesOutNoFindsAndStaysThroughOtherMarches) {
    const Maybe<ObjectData> field = SysPluginGalaxy::GetObjectData(kHeliumField);
    // The data below is given this type by hand, so the table row has to be of the same type for
    // the page to fit it.
    ASSERT_TRUE(field && field->m_Type == ObjectType::RESOURCE_POINT);
    OpenInfo();
    MapObjectData data;
    data.id = field->m_ID;
    data.type = ObjectType::RESOURCE_POINT;
    data.value = 12345;
    GalaxyUIInfo_Mgr::Instance()->OpenResource02UI(data, {77, 3, "Vega"});
    driver.Play(
        "expect \"Resource > 02Remainder/Number/Label\" 12,345\n"
        "expect \"Resource > 03Owner/Number/Label\" *Vega*\n"
        "absent \"Resource > 05Collected\"\n"
        "absent \"Resource > 08Reward\"");
    // Name and number are the very ones the page was opened with, and still a page from
    // OpenResource02UI must stay. The wait gives a wrong closing time to happen before the check.
    GalaxyUIInfo_Mgr::Instance()->OnArmySequenceChange("Vega", 3);
    driver.Wait(0.3);
    EXPECT_TRUE(GalaxyUIInfo_Mgr::Instance());
}

TEST_F(MapPanels, TheOwnGatheringClosesWhenItsMarchChangesAndNobodyShowsForNoGatherer) {
    const Maybe<ObjectData> field = SysPluginGalaxy::GetObjectData(kHeliumField);
    ASSERT_TRUE(field && field->m_Type == ObjectType::RESOURCE_POINT);
    OpenInfo();
    MapObjectData data;
    data.id = field->m_ID;
    data.type = ObjectType::RESOURCE_POINT;
    // An empty gatherer, with zeros and no name, makes the owner row read None.
    GalaxyUIInfo_Mgr::Instance()->OpenResource02UI(data, {0, 0, ""});
    driver.Play("expect \"Resource > 03Owner/Number/Label\" None");
    // Opens the player's own page in the same window, without closing the other one first.
    GalaxyUIInfo_Mgr::Instance()->OpenResource01UI(data, {SysPluginPlayer::GetUserID(), 5, "Me"});
    driver.Play("expect \"Resource > 05Collected\"");
    // The page was opened for march 5, so news of march 4 must leave it open. The removal of march
    // 5 below is what closes it.
    GalaxyUIInfo_Mgr::Instance()->OnArmySequenceChange("Me", 4);
    driver.Wait(0.2);
    ASSERT_TRUE(GalaxyUIInfo_Mgr::Instance());
    GalaxyUIInfo_Mgr::Instance()->OnArmySequenceRemove("Me", 5);
    driver.WaitFor("the window to close", [] { return !GalaxyUIInfo_Mgr::Instance(); });
}

// The window is as tall as its rows: a mate's field, with three rows, leaves no empty half below them, and the
// player's own, with more, grows again; the title stays in the frame's top band either way.
TEST_F(MapPanels, AFieldsDetailsWindowWrapsItsRowsWithoutAnEmptyLowerHalf) {
    OpenInfo();
    MapObjectData data;
    data.id = kHeliumField;
    data.type = ObjectType::RESOURCE_POINT;
    const Ref<Node> page = GalaxyUIInfo_Mgr::Instance()->GetNode()->Find("Resource");
    ASSERT_TRUE(page);
    // Measures everything in the page's own space, where y grows upwards and a rectangle's y is
    // its lower edge. The gap between the frame's bottom and the rows must be at least 16 and less
    // than 48: with the frame's bottom at -300, the rows may end from -284 to just under -252. The
    // frame's height is returned so that two pages can be compared.
    const auto measure = [&page](const char* when) {
        const Rect frame = page->Child<ui::Widget>("Frame")->RectIn(page);
        const Rect rows = ui::BoundsOf(page->Child("Scrollview/Table"), page);
        const Rect title = page->Child<ui::Widget>("Title/LabelTitle")->RectIn(page);
        EXPECT_LE(frame.y + 16, rows.y) << when << ": the rows reach the frame's edge";
        EXPECT_LT(rows.y - frame.y, 48) << when << ": the frame runs on below the rows";
        EXPECT_LE(title.YMax(), frame.YMax()) << when;
        EXPECT_GT(title.y, rows.YMax()) << when << ": the title lies on the rows";
        return frame.height;
    };
    GalaxyUIInfo_Mgr::Instance()->OpenResource02UI(data, {77, 3, "Vega"});
    driver.Play("expect \"Resource > 03Owner/Number/Label\" *Vega*");
    // Taken before the other page opens, because both pages use the same frame and its height
    // changes with the rows.
    const float mates = measure("a mate's field");
    GalaxyUIInfo_Mgr::Instance()->OpenResource01UI(data, {SysPluginPlayer::GetUserID(), 5, "Me"});
    driver.Play("expect \"Resource > 05Collected\"");
    EXPECT_GT(measure("the own field"), mates);
}

TEST_F(MapPanels, TheBackKeyClosesAFieldsDetailsAsTheirCloseButtonDoes) {
    OpenInfo();
    MapObjectData data;
    data.id = kHeliumField;
    data.type = ObjectType::RESOURCE_POINT;
    GalaxyUIInfo_Mgr::Instance()->OpenResource02UI(data, {0, 0, ""});
    driver.Play("expect \"Resource > 03Owner/Number/Label\" None");
    // The open page counts as one window with the UIManager. Either way of closing has to bring
    // the count back to 0, not just make the page vanish.
    EXPECT_EQ(UIManager::Instance().Count(), 1);
    driver.Back();
    driver.WaitFor("the details to close", [] { return !GalaxyUIInfo_Mgr::Instance(); });
    EXPECT_EQ(UIManager::Instance().Count(), 0);

    // The window is gone after the back key, so the scene is loaded anew to try the close button.
    OpenInfo();
    GalaxyUIInfo_Mgr::Instance()->OpenResource02UI(data, {0, 0, ""});
    driver.Play("tap \"Resource > Close/Btn\"");
    driver.WaitFor("the details to close", [] { return !GalaxyUIInfo_Mgr::Instance(); });
    EXPECT_EQ(UIManager::Instance().Count(), 0);
}

// The hunt page opens on a hunting point with its rows filled and its bar as full as the hit points left, where it
// looked its bar up where the window has none and left only the dimmed backdrop. A name that holds its level reads it
// once, where it read "Lv.{0} Pirates Lv.1".
TEST_F(MapPanels, AHuntingPointsPageOpensWithItsHitPointsBar) {
    constexpr int kPirates = 19001;  // Any row whose first value names a level row with a fleet.
    OpenInfo();
    MapObjectData data;
    data.id = kPirates;
    data.type = ObjectType::HUNTING_POINT;
    data.value = 2500;  // A quarter of the hit points left.
    GalaxyUIInfo_Mgr::Instance()->OpenHuntUI(data, -1);
    // The value counts in ten-thousandths, so 2500 / 10000 makes the bar read 25%. The figures
    // themselves are matched by wildcards, which keeps the test free of the row's full hit points.
    driver.Play(
        "expect \"Hunt > 01Name/Number/Label\" \"Lv.1 Pirates\"\n"
        "expect \"Hunt > 02HP/Number/Label\" \"* / *\"\n"
        "expect \"Hunt > 02HP/Progress\" 25%\n"
        "expect \"Hunt > 05Story/Number/Label\"\n"
        // These pirates drop nothing: no Rewards heading stands over an empty strip.
        "absent \"Hunt > 03Reward\"");
    driver.Play("tap \"Hunt > Close/Btn\"");
    driver.WaitFor("the page to close", [] { return !GalaxyUIInfo_Mgr::Instance(); });
}

TEST_F(MapPanels, AShorterDropListCountsTheIconsItShowsNotThoseThePoolKeepsHidden) {
    constexpr int kEightSupplies = 2021, kFourSupplies = 2061;
    OpenInfo();
    const Ref<Node> row = GalaxyUIInfo_Mgr::Instance()->GetNode()->Child("Hunt/Scrollview/Table/03Reward/Item_Menu");
    const Ref<ui::Grid> grid = row->Child<ui::Grid>("Grid");
    // The caller owns the pool and passes the same one to each call, so icons made for a longer
    // list are there to be used again for a shorter one.
    std::vector<Ref<UI_ItemIcon_Old>> pool;
    EXPECT_EQ(GalaxyUIInfo_Mgr::ShowDrops(kEightSupplies, row->Child("res/ItemIcon"), grid,
                                          HintWindowDirection::VERTICAL, pool),
              8);
    EXPECT_EQ(GalaxyUIInfo_Mgr::ShowDrops(kFourSupplies, row->Child("res/ItemIcon"), grid,
                                          HintWindowDirection::VERTICAL, pool),
              4);
    // Four drops after eight leave eight icons in the pool, of which indices 0 to 3 are in use.
    // The checks look at the border: index 3 is the last one shown and index 4 the first one
    // hidden.
    ASSERT_EQ(pool.size(), 8u);
    EXPECT_TRUE(pool[3]->IsActive());
    EXPECT_FALSE(pool[4]->IsActive());
    // A drop ID of 0 counts no icons, even though the pool is still full.
    EXPECT_EQ(GalaxyUIInfo_Mgr::ShowDrops(0, row->Child("res/ItemIcon"), grid, HintWindowDirection::VERTICAL, pool), 0);
}

// The first argument is the part left in ten-thousandths. 5000 of 12345 is 6172.5, which is cut to
// 6,172 rather than rounded up; 10000 gives the full value and 0 gives none.
TEST_F(MapPanels, HitPointsAreTheLeftPartOfTheFullValue) {
    EXPECT_EQ(GalaxyUIInfo_Hunt::HitPointsText(5000, 12345), "6,172 / 12,345");
    EXPECT_EQ(GalaxyUIInfo_Hunt::HitPointsText(10000, 800), "800 / 800");
    EXPECT_EQ(GalaxyUIInfo_Hunt::HitPointsText(0, 800), "0 / 800");
}

TEST_F(MapPanels, TheStarMapWithoutTheGalaxyShowsMapOneWithoutBaseOrView) {
    FlowMgr::instance->LoadScene(Scene::StarMap);
    // Waits for the scene alone, since the star map has no instance to ask for here; the page is
    // then looked up among the scene's roots.
    driver.WaitFor("the star map", [] { return engine::Scene::Find("starmap") != nullptr; });
    driver.Wait(0.3);
    Ref<GalaxyUIStarMap> map;
    for (const Ref<Node>& root : engine::Scene::Find("starmap")->Roots()) {
        // Keeps the first star map found and skips the search in the roots after it.
        if (!map) map = root->FindInChildren<GalaxyUIStarMap>(true);
    }
    ASSERT_TRUE(map);
    map->ShowPage();
    driver.Wait(0.2);
    // No galaxy is loaded that could name a current map, so the page falls back to map 1.
    EXPECT_EQ(map->ShownMapID(), 1);
    driver.Play("absent \"Area/View\"\n expect \"Main/Top03\"");
}

}  // namespace
