/*
 * Checks the galaxy map's action menu, first through its pure functions with tables of inputs,
 * then through the orders it gives in a running game. The fixture tests share one path: a record
 * of a base or a march is read from the map, handed to the menu, and a click handler is called
 * directly. The outcome is then read from the dialog on the screen, from the player's marches or
 * from the menu's own fields. Refusals are provoked by editing the test's local copy of a record
 * before it is shown.
 */
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginMap.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/galaxy/ActionMenuFixture.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/freight/UI_Fun_Freight.h"
#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "client/guild/GuildManager.h"
#include "client/hud/MainUIMgr.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "core_api/enums/FreeGoState.h"
#include "core_api/enums/ObjectType.h"
#include "core_api/enums/ResourceType.h"
#include "platform/ui/Label.h"

namespace {

using Menu = GalaxyUISpacePopUp;

TEST(MenuPlacement, TheFirstSideThatFitsTakesTheMenu) {
    const Vec2 screen{1136, 640}, menu{200, 100};
    struct Case {
        Vec2 pos;
        // Empty when the point is off the screen, so that no side is chosen.
        Maybe<Vec2> place;
    };
    // Positions count from the screen's centre, so this screen reaches 568 to either side and 320
    // up and down. The menu's centre moves by half of the 10 by 50 passed in plus half its own
    // size: 25 + 50 = 75 vertically and 5 + 100 = 105 sideways. At y = -250 a menu below would
    // reach down to -375, past -320, so it goes above; at x = -500 it would also stick out on the
    // left, so it shifts to -395.
    const Case cases[] = {
        {{0, 0}, Vec2{0, -75}},            // below
        {{0, -250}, Vec2{0, -175}},        // too low for below: above
        {{-400, -250}, Vec2{-400, -175}},  // near the bottom-left corner: above
        {{-500, -250}, Vec2{-395, -175}},  // in the corner itself: above and to the right
        {{568, 0}, Vec2{463, 0}},          // on the right edge itself: left
        {{569, 0}, {}},                    // off the screen: where it was
        {{0, 400}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Menu::PlaceBeside(c.pos, 10, 50, screen, menu), c.place) << c.pos.x << "," << c.pos.y;
    }
}

TEST(ScoutWarnings, WarFeverSilencesTheWarningAndTheShieldBuffChoosesItsText) {
    struct Case {
        bool fever, shieldBuff, feverLevel;
        // 0 means that there is no warning to show.
        TextId text;
    };
    // The first row sets all three flags, so war fever has to win over the other two. Without it
    // the fever level picks between the two shield texts, and still gives a warning of its own
    // when there is no shield buff.
    const Case cases[] = {{true, true, true, 0},
                          {false, true, false, 201000011},
                          {false, true, true, 201000010},
                          {false, false, false, 0},
                          {false, false, true, 201000012}};
    for (const Case& c : cases) {
        EXPECT_EQ(Menu::ScoutWarning(c.fever, c.shieldBuff, c.feverLevel), c.text)
            << c.fever << c.shieldBuff << c.feverLevel;
    }
}

TEST(Survival, TheCountdownShowsWholeHoursAndEndsAtZero) {
    // Starts as true so that the first check proves the call writes false and does not merely
    // leave the flag alone.
    bool ended = true;
    // 26 * 3600 + 61 seconds is 26 hours, 1 minute and 1 second; the hours run past 24 and do not
    // turn into days.
    EXPECT_EQ(Menu::SurvivalText(1000, 1000 + 26 * 3600 + 61, ended), "26:01:01");
    EXPECT_FALSE(ended);
    // An end one second in the past is held at zero instead of going negative, and sets the flag.
    EXPECT_EQ(Menu::SurvivalText(1000, 999, ended), "00:00:00");
    EXPECT_TRUE(ended);
}

/// The HUD's action menu, with a stand-in for the map scene whose view is on the player's own map.
class ActionOrders : public ActionMenuFixture {
protected:
    // Asks for the cell's object, gives the answer a second to arrive and then reads the stored
    // record. If no base is there the expectation fails and an empty record is returned, so the
    // caller never dereferences a missing value. EXPECT is used because ASSERT cannot stand in a
    // function that returns a value.
    MapPlayerData BaseAt(int dx, int dy) {
        const UserMapInfo cell = Near(dx, dy);
        SysPluginGalaxy::ReqQueryObjInfo(cell.map_id, cell.map_x, cell.map_y, 0);
        driver.Wait(1);
        const Maybe<MapPlayerData> base = SysPluginGalaxy::GetMapPlayerData(cell.map_x, cell.map_y);
        EXPECT_TRUE(base);
        return base ? *base : MapPlayerData{};
    }

    static int Helium() { return SysPluginResource::Instance()->GetResourceValue(ResourceType::HE3); }
    // The level is the low byte of the returned value; the bits above it are dropped.
    static int OwnLevel() { return SysPluginHome::GetBuildingLV(101) & 0xFF; }

    /// The player's own marches in a state.
    static int MarchesIn(int state) {
        int count = 0;
        for (const Maybe<MarchObjectData>& march : SysPluginGalaxy::GetMarchObjectDataList()) {
            // The chain yields 0 or 1 and stops at an empty entry before its fields are touched.
            count += march && march->owner_id == SysPluginPlayer::GetUserID() && march->free_go_state == state;
        }
        return count;
    }
};

TEST_F(ActionOrders, ScoutingARivalAsksWithTheCostThenChargesAndSendsAScout) {
    const MapPlayerData rival = BaseAt(8, 0);
    menu->ShowPlayer(home.map_id, rival);
    // The cost depends on the player's level minus the rival's, and the same sum must appear in
    // the dialog and leave the stock.
    const int cost = menu->CalCostValue(ObjectType::PLAYER_BASE, OwnLevel() - rival.space_base_lv);
    // A cost of zero would let the helium check below pass without any charge.
    ASSERT_GT(cost, 0);
    const int helium = Helium();
    menu->OnClickScout();
    driver.Play("expect \"Please Confirm\"\n expect \"*" + Format::ValueFormat(cost) + "*\"\n tap OK");
    // The march shows that the order went through, so the stock is compared after this wait.
    driver.WaitFor("the scout", [] { return MarchesIn(FreeGoState::GO_SCOUT) == 1; });
    EXPECT_EQ(Helium(), helium - cost);
    // A sent order clears the selected player.
    EXPECT_FALSE(menu->SelPlayerMapData);
}

TEST_F(ActionOrders, AShieldedBaseOrOneTenLevelsAboveIsNotScouted) {
    MapPlayerData rival = BaseAt(8, 0);
    // The flag is set on the test's copy alone; the menu judges by the record it was shown.
    rival.home_flag = 1;
    menu->ShowPlayer(home.map_id, rival);
    menu->OnClickScout();
    driver.Play("expect \"" + Format::GetTextData(TextId{201010036}) + "\"");

    rival.home_flag = 0;
    // The limit lies between 9 and 10 levels: a player at level 5 is refused a base at level 15
    // but is asked to confirm for one at level 14.
    rival.space_base_lv = static_cast<uint8_t>(OwnLevel() + 10);
    menu->ShowPlayer(home.map_id, rival);
    menu->OnClickScout();
    driver.Play("expect \"" + Format::GetTextData(TextId{201010037}) + "\"\n absent \"Please Confirm\"");

    rival.space_base_lv = static_cast<uint8_t>(OwnLevel() + 9);
    menu->ShowPlayer(home.map_id, rival);
    menu->OnClickScout();
    driver.Play("expect \"Please Confirm\"");
}

TEST_F(ActionOrders, ScoutingAMovingTroopTargetsTheTroopAndNotAnObjectLeftSelected) {
    driver.Core("NeighbourMarch", {"1", "16", "0", "0"});
    driver.Wait(2);
    Maybe<MarchObjectData> raid;
    for (const Maybe<MarchObjectData>& march : SysPluginGalaxy::GetMarchObjectDataList()) {
        // A march that belongs to someone else is taken; if there were several, the last one would
        // win.
        if (march && march->owner_id != SysPluginPlayer::GetUserID()) raid = march;
    }
    ASSERT_TRUE(raid);
    // An earlier opening of the menu left a field selected.
    MapObjectData field;
    field.type = ObjectType::RESOURCE_POINT;
    field.map_x = Near(3, 1).map_x;
    field.map_y = Near(3, 1).map_y;
    // A menu that preferred this leftover would send the scout to the field.
    menu->SelObjMapData = field;
    FreeGoInfo order;
    order.m_TargetObjectType = ObjectType::TROOP;
    order.m_TargetMarchObjData = *raid;
    // The record's own type is set as well, so that the order and the march it carries agree on a
    // troop.
    order.m_TargetMarchObjData.obj_type = ObjectType::TROOP;
    order.m_FreeGoState = FreeGoState::GO_SCOUT;
    menu->CallSpacePopUpScout(order);
    driver.Play("expect \"Please Confirm\"\n tap OK");
    driver.WaitFor("the scout", [] { return MarchesIn(FreeGoState::GO_SCOUT) == 1; });
    // One scouting march would appear for a wrong target too, so the target is read from the order
    // the menu kept.
    EXPECT_EQ(menu->m_SelectObjFreeGoInfo.m_TargetObjectType, ObjectType::TROOP);
    EXPECT_EQ(menu->m_SelectObjFreeGoInfo.m_TargetID, raid->ID);
}

TEST_F(ActionOrders, UnsettledButtonsShowTheDefaultLookAndDoNothing) {
    const Ref<UniversalButton> button = menu->m_Type1ListObjBtns.at(0);
    for (const Menu::GalaxyPopUpBtnType type : {Menu::Teleport, Menu::ChangeServer}) {
        // Cleared before the call, so a handler found afterwards could only come from SetNewBtn.
        button->OnClickBtn = nullptr;
        menu->SetNewBtn(button, type);
        EXPECT_FALSE(button->OnClickBtn) << type;
        EXPECT_EQ(button->GetStatus(), ButtonEnum::GREEN);
    }
}

TEST_F(ActionOrders, AGreyTeleportButtonStillAnswersATapWithItsReason) {
    // Both fields are set before SetNewBtn, which has to show the button as grey.
    menu->m_BtnEnable = false;
    menu->m_ErrorCode = 201010036;
    const Ref<UniversalButton> button = menu->m_Type1ListObjBtns.at(0);
    menu->SetNewBtn(button, Menu::FixedPointTeleport);
    EXPECT_EQ(button->GetStatus(), ButtonEnum::GRAY);
    // The handler is called directly, so this covers the message and not whether a grey button
    // lets a touch through.
    button->OnClickBtn();
    driver.Play("expect \"" + Format::GetTextData(TextId{201010036}) + "\"");
}

TEST_F(ActionOrders, FreightToAGuildMateOpensTheTransportWindowForThatMate) {
    driver.Core("SetBuilding", {"111", "5"});
    const MapPlayerData ally = BaseAt(-6, -5);
    menu->ShowPlayer(home.map_id, ally);
    // Stops here if ShowPlayer took no player, as the order below would have nobody to name.
    ASSERT_TRUE(menu->currPlayer);
    menu->OnClickfreight();
    driver.WaitFor("the transport window",
                   [] { return UI_Fun_Freight::instance && UI_Fun_Freight::instance->IsRunning(); });
    // The choice travels through the guild manager's shared data, and the window then shows the
    // name that belongs to it.
    EXPECT_EQ(GuildManager::data.selected_player_id, ally.player_id);
    driver.Play("expect \"Info/Right/Content/Main/Player/Name/Label\" \"" + std::string(ally.player_name) + "\"");
}

}  // namespace
