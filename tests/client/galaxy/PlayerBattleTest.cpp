/*
 * Drives the attack deployment panel in the running game, from a scripted start to troops under
 * way. The fixture builds up the player's base, finds a rival and opens the panel against it; the
 * tests then tap, drag or call the panel directly and read the result from its drop statuses, its
 * labels or the core. The panel is a single instance that goes away on confirming, so a test that
 * reopens it must fetch it again. Areas count from 0 in the statuses but from 1 in the node names,
 * so index 1 is Area2.
 */
#include <gtest/gtest.h>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/records/TroopInfo.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/tools/GalaxyUIPlayerBattleChart.h"
#include "client/galaxy/tools/GalaxyUIPlayerBattleMain.h"
#include "client/galaxy/tools/GalaxyUIPlayerBattleShip.h"
#include "driver/Driver.h"
#include "platform/base/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"

namespace {

using Panel = GalaxyUIPlayerBattleMain;

/// The map with three troops of the player's at home and the panel open against the rival's base.
class PlayerBattle : public testing::Test {
protected:
    void SetUp() override {
        driver.Play(
            "until HeliumPlant\n wait 2\n core NeighbourLife 0\n core SetBuilding 101 5\n core GiveShips 1001 5000\n "
            "core GiveCaptain 2\n core GiveCaptain 3\n core GiveCaptain 4\n core Troop 30\n core Troop 30\n core Troop "
            "30\n"
            // Level 5 sets off a chest offer whose page pops up by itself.
            "until \"TriggeredBoxPage > CloseBtn\"\n tap \"TriggeredBoxPage > CloseBtn\"\n"
            "tap Bottom/Galaxy/Btn\n until Galaxy_Camera\n wait 2");
        home = *SysPluginGalaxy::GetUserMapInfo();
        // BaseAt gives an empty record if no base stands there, and the check below stops the test
        // before the panel is opened against nobody.
        rival = BaseAt(8, 0);
        ASSERT_GT(rival.player_id, 0);
        GalaxyMain::instance->PopAttackPlayer(rival.player_id, rival.player_name.str(), home.map_id, rival.map_x,
                                              rival.map_y, {});
        driver.WaitFor("the panel", [] { return static_cast<bool>(Panel::Instance()); });
        driver.Wait(0.5);
        panel = Panel::Instance();
    }

    // Counts in steps of ten map units, so (8, 0) looks 80 units along x from home. The object is
    // requested first and read a second later, since the reading call takes only the coordinates
    // and returns what is known by then.
    MapPlayerData BaseAt(int dx, int dy) {
        const int x = home.map_x + dx * 10, y = home.map_y + dy * 10;
        SysPluginGalaxy::ReqQueryObjInfo(home.map_id, x, y, 0);
        driver.Wait(1);
        const Maybe<MapPlayerData> base = SysPluginGalaxy::GetMapPlayerData(x, y);
        return base ? *base : MapPlayerData{};
    }

    // The area index is 0 to 2, or -1 for a troop without one.
    int AreaOf(int troopIndex) const { return panel->GetDropStatus().at(troopIndex).dropIndex; }
    std::vector<int> Areas() const {
        std::vector<int> areas;
        for (const Panel::TroopDropStatus& status : panel->GetDropStatus()) areas.push_back(status.dropIndex);
        return areas;
    }
    /// A row by its troop number on screen, from 1.
    std::string Row(int number) const {
        // Rows are numbered from 1 but children from 0. The node's own name is looked up, so
        // callers need not know how the rows are named.
        const Ref<Node> row = panel->Child("UI Root/UI/Left/ShipList")->ChildAt(number - 1);
        return "ShipList/" + row->Name();
    }
    /// A point of the screenshot at that many pixels from the chart's centre, y up.
    std::string Beside(Vec2 offset) const {
        // The chart measures y upwards and the screenshot downwards, so y is taken from the
        // screen's height in pixels: on a screen 640 high, 400 becomes 240.
        const Vec2 centre = panel->GetComponent<GalaxyUIPlayerBattleChart>()->DragCentre() + offset;
        return engine::Compose("@{0},{1}", static_cast<int>(centre.x),
                               static_cast<int>(ui::Root::ScreenSize().y * ui::Root::PixelsPerUnit() - centre.y));
    }

    Driver driver;
    UserMapInfo home;
    MapPlayerData rival;
    Ref<Panel> panel;
};

TEST_F(PlayerBattle, TapsFillTheEmptiestAreaFirstAndAMarkTapTakesItsTroopOut) {
    ASSERT_EQ(Areas(), (std::vector<int>{-1, -1, -1}));
    driver.Play("expect \"" + Row(3) + "\"\n expect \"Troop 3\"\n wait 1\n expect \"Battle Deployment\"");
    driver.Play("tap \"" + Row(2) + "\"");
    // With all areas empty the first tap takes area 0. The next two taps find areas 1 and 2 tied,
    // then only 2 empty, so row 1 gets 1 and row 3 gets 2.
    EXPECT_EQ(Areas(), (std::vector<int>{-1, 0, -1}));
    driver.Play("tap \"" + Row(1) + "\"\n tap \"" + Row(3) + "\"");
    EXPECT_EQ(Areas(), (std::vector<int>{1, 0, 2}));
    driver.Tap(Row(1));
    EXPECT_EQ(AreaOf(0), 1) << "a troop that has an area keeps it";
    panel->RefreshPage();
    EXPECT_EQ(Areas(), (std::vector<int>{1, 0, 2})) << "a march elsewhere on the map leaves the troops at home placed";
    driver.Play(
        "expect \"Icon_Drop/Label#3\" III\n shot battle-deploy\n size 2400 1080\n wait 0.5\n"
        "shot battle-deploy-wide\n size 1136 640\n wait 0.5");

    // Area2 is index 1, which holds the troop of row 1, so tapping its mark sets only that troop
    // back to -1.
    driver.Play("tap \"Area2 > 0,1,*\"");
    EXPECT_EQ(Areas(), (std::vector<int>{-1, 0, 2}));
    driver.Play("absent \"Area2 > 0,1,*\"");
    driver.Tap(Row(1));
    EXPECT_EQ(AreaOf(0), 1) << "the emptied area is the emptiest again";
}

TEST_F(PlayerBattle, ADragFromARowPlacesTheTroopInTheAreaOfTheLastAngle) {
    struct Case {
        Vec2 offset;
        int area;
    };
    // Only the direction from the centre matters here: left is area 0, right is 1 and down is 2.
    // The last point is almost straight up but slightly to the right, and still belongs to area 1.
    const Case cases[] = {{{-150, 60}, 0}, {{150, 40}, 1}, {{0, -160}, 2}, {{10, 170}, 1}};
    // The same troop is dragged each time without being taken out, so a drag moves a placed troop,
    // whereas a tap leaves it where it is.
    for (const Case& c : cases) {
        driver.DragTo(Row(1), Beside(c.offset));
        driver.Frames(2);
        EXPECT_EQ(AreaOf(0), c.area) << c.offset.x << "," << c.offset.y;
    }
    driver.Play("absent \"UI/Mark(Clone)\"");
}

TEST_F(PlayerBattle, ConfirmingNeedsATroopAndThenSendsThemAndTheCoreKnowsTheirAreas) {
    driver.Play("tap BtnConfirm\n expect \"Place at least one troop in a section first.\"");
    // Places the first and third troops directly and leaves the second out, so that one
    // confirmation covers both kinds.
    panel->UpdateTroopDropStatus(0, 2);
    panel->UpdateTroopDropStatus(2, 0);
    // Copied before confirming, because the troop ids are still needed once the panel has closed.
    const std::vector<Panel::TroopDropStatus> drops = panel->GetDropStatus();
    driver.Play("tap BtnConfirm\n tap-if Yes");
    driver.WaitFor("the panel to close", [] { return !Panel::Instance(); });
    EXPECT_EQ(SysPlugin::GetTroopSectionInfo(drops[0].troopID, home.map_id, rival.map_x, rival.map_y), 2);
    EXPECT_EQ(SysPlugin::GetTroopSectionInfo(drops[2].troopID, home.map_id, rival.map_x, rival.map_y), 0);
    // For the troop that was not sent the core answers 3, one past the last area, and the reopened
    // panel shows that troop as -1.
    EXPECT_EQ(SysPlugin::GetTroopSectionInfo(drops[1].troopID, home.map_id, rival.map_x, rival.map_y), 3);

    // Opened again while they fly, the panel reads their areas from the core.
    GalaxyMain::instance->PopAttackPlayer(rival.player_id, "", home.map_id, rival.map_x, rival.map_y, {});
    driver.WaitFor("the panel", [] { return static_cast<bool>(Panel::Instance()); });
    panel = Panel::Instance();
    EXPECT_EQ(Areas(), (std::vector<int>{2, -1, 0}));
}

TEST_F(PlayerBattle, WarInfoShowsPowersAndWaitingTroopsOnlyForThisTarget) {
    // Each area takes six values, at offsets 0, 6 and 12; the last three of the 21 stay zero.
    std::vector<int> values(21);
    const int area1[] = {0, 0, 0, 0, 5, 6};
    const int area2[] = {700, 700, 1, 0, 0, 0};
    const int area3[] = {900, 30, 0, 0, 0, 0};
    std::copy(std::begin(area1), std::end(area1), values.begin());
    std::copy(std::begin(area2), std::end(area2), values.begin() + 6);
    std::copy(std::begin(area3), std::end(area3), values.begin() + 12);
    // Neither call may change anything: the first names another player, and the second has the
    // right one but is a value short of 21.
    panel->RefreshPlayerWarInfo(rival.player_id + 1, values);
    panel->RefreshPlayerWarInfo(rival.player_id, std::span(values).first(20));
    const Ref<Node> area = panel->Child("UI Root/UI/Right/Area");
    EXPECT_EQ(area->Child<ui::Label>("Area2/BattleInfo/AtkInfo/Label")->Text(), "None") << "other war info is ignored";

    panel->RefreshPlayerWarInfo(rival.player_id, values);
    panel->GetComponent<GalaxyUIPlayerBattleChart>()->ShowBattleInfo();
    // A power of zero reads as None, as in Area1, and other powers appear as numbers.
    driver.Play(
        "expect \"Area1 > AtkInfo/Label\" None\n expect \"Area2 > DefInfo/Label\" 700\n"
        "expect \"Area3 > AtkInfo/Label\" 900\n expect Area2/TroopNum/Path01\n absent Area2/TroopNum/Path02\n"
        "absent Area1/TroopNum/attack\n expect \"Area1/TroopNum/defence/Lable\" 1\n shot battle-war");
    const auto scale = [&](std::string_view path) { return area->Child(path)->LocalScale().x; };
    EXPECT_FLOAT_EQ(scale("Area2/BattleInfo/AtkInfo/Label"), 1) << "equal powers";
    // The stronger side's label grows: 900 against 30 gives 1.3, while 700 against 700 leaves it
    // at 1.
    EXPECT_FLOAT_EQ(scale("Area3/BattleInfo/AtkInfo/Label"), 1.3f);
    EXPECT_FLOAT_EQ(scale("Area3/BattleInfo/DefInfo/Icon_"), 1);
    EXPECT_TRUE(panel->Find("UI_tactic_zone/conflict_ponit/Particle System")->IsActive());
    // The time left is still within a second of the full refresh interval after the war info has
    // come in.
    EXPECT_GT(panel->GetComponent<GalaxyUIPlayerBattleChart>()->TimeLeft(), Panel::REFRESH_DATA_TIME - 1);
}

TEST_F(PlayerBattle, TheRowsSwitchBetweenPowerAndCargoEveryThreeSeconds) {
    // SetUp waits half a second after the panel appears, so the readings fall at about 0.5, 3.5
    // and 6.5 seconds, well away from the moments when the text switches.
    const Ref<ui::Label> value = panel->Child("UI Root/UI/Left/ShipList")->ChildAt(0)->Child<ui::Label>("Label_Value");
    EXPECT_TRUE(value->Text().starts_with("Power ")) << value->Text();
    driver.Wait(3);
    EXPECT_TRUE(value->Text().starts_with("Cargo ")) << value->Text();
    driver.Wait(3);
    EXPECT_TRUE(value->Text().starts_with("Power ")) << value->Text();
}

}  // namespace
