/*
 * Opens the map's action menu on bases, fields, dens, monsters, guild buildings and empty space,
 * and checks the layout, texts and buttons it picks. Each Show call sets a layout type, builds a
 * button list that stays readable in tempShowPopType, and binds the buttons from it. Map data
 * comes from the core, so a test usually queries a cell with LookAt before reading its object and
 * handing that to the menu. Parts of a page arrive later through answers or a refresh each second,
 * which is why many checks follow a wait.
 */
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginMap.h"
#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "client/fleet/formation/FormatInfoMgr.h"
#include "client/galaxy/ActionMenuFixture.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "client/guild/GuildManager.h"
#include "client/hud/MainUIMgr.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/icons/UIItemIcon.h"
#include "driver/Target.h"
#include "platform/base/Format.h"
#include "platform/input/InputFeed.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace {

using Menu = GalaxyUISpacePopUp;

constexpr int kPiratesWithDrops = 19001, kDenWithoutDrops = 19110;

/// The action menu of the HUD, over a map whose view is on the player's own map.
class ActionMenu : public ActionMenuFixture {
protected:
    // Asks the core for the objects around a cell and gives the answer a second to arrive.
    // GetMapPlayerData and GetMapObjectData read what has been received, so they belong after this
    // call.
    void LookAt(UserMapInfo cell) {
        SysPluginGalaxy::ReqQueryObjInfo(cell.map_id, cell.map_x, cell.map_y, 0);
        driver.Wait(1);
    }

    /// How many of the shown layout's universal buttons are shown.
    int ShownButtons() const {
        // The parent's flag is tested because a button is hidden together with the node around it.
        // This reads the parent's own flag, not whether the whole menu is visible.
        int shown = 0;
        for (const Ref<UniversalButton>& button : menu->m_NewListObjBtns) {
            if (button->GetNode()->Parent()->IsActive()) ++shown;
        }
        return shown;
    }

    // Counts the entries of listObjBtn by their own flag. The total can differ from ShownButtons,
    // since that one counts the buttons bound in the layout.
    int ShownBottomButtons() const {
        int shown = 0;
        for (const Menu::GalaxyPopupBtn& button : menu->listObjBtn) shown += button.btn->IsActive() ? 1 : 0;
        return shown;
    }

    // Accepts an empty reference and treats it as not shown.
    static bool Shows(const Ref<ui::Label>& label) { return label && label->GetNode()->IsActive(); }

    /// The figure in thousands, as every window of the game writes it ("30,771").
    static testing::AssertionResult ShowsGrouped(const Ref<ui::Label>& label, int64_t value) {
        // The commas are removed to compare the bare number, and from 1000 on at least one comma
        // must have been there: for 30771 "30,771" passes and "30771" fails, while 999 needs none.
        std::string digits = label->Text();
        std::erase(digits, ',');
        const bool grouped = value < 1000 || label->Text().find(',') != std::string::npos;
        if (digits == std::to_string(value) && grouped) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it reads \"" << label->Text() << "\" for " << value;
    }
};

TEST_F(ActionMenu, AListLongerThanTheLayoutShowsAllBottomButtonsButBindsOnlyThree) {
    MapPlayerData own = *SysPluginGalaxy::GetMapPlayerDataByID(SysPluginPlayer::GetUserID());
    // The target cell and the layout are set by hand, because this part calls the button steps
    // directly and not through a Show method.
    menu->SelCoord = home;
    menu->SetType(Menu::Type1_4);
    // AddShowBtn builds the list and RefreshPopUp applies it. The list for a burning base has four
    // entries but the layout has room for three bound buttons, hence 4 and 3 below.
    menu->RefreshPopUp(menu->AddShowBtn(menu->PopUpType_SameServer_MePlayerOnFire));
    EXPECT_EQ(menu->tempShowPopType, menu->PopUpType_SameServer_MePlayerOnFire);
    EXPECT_EQ(ShownBottomButtons(), 4);
    EXPECT_EQ(ShownButtons(), 3);

    // A null list must clear the four and three buttons that the previous refresh left visible.
    menu->RefreshPopUp(menu->AddShowBtn(nullptr));
    EXPECT_EQ(ShownBottomButtons(), 0);
    EXPECT_EQ(ShownButtons(), 0);

    menu->ShowPlayer(home.map_id, own);
    EXPECT_EQ(menu->m_CurrentPopupType, Menu::Type1_4);
    EXPECT_EQ(menu->tempShowPopType, menu->PopUpType_SameServer_MePlayer);
    EXPECT_EQ(ShownButtons(), 1);
    EXPECT_EQ(menu->m_Type1TitleLabelObj->Text(), std::string(own.player_name));
    // The menu also has to remember the base's place, as its buttons act on that target later.
    EXPECT_EQ(menu->m_SelectObjFreeGoInfo.m_TargetMapInfo.map_x, own.map_x);
}

TEST_F(ActionMenu, BasesOfOthersOfferScoutRallyAndAttack) {
    const UserMapInfo rival = Near(8, 0);
    LookAt(rival);
    // Empty if no player's base stands on the cell, so the test stops at the ASSERT before reading
    // from it.
    const Maybe<MapPlayerData> base = SysPluginGalaxy::GetMapPlayerData(rival.map_x, rival.map_y);
    ASSERT_TRUE(base);
    menu->ShowPlayer(rival.map_id, *base);
    EXPECT_FALSE(menu->isSelfPlayerID);
    EXPECT_TRUE(ShowsGrouped(menu->m_Type1Frame2Info1AmoLabel1, base->combat_point));
    // Which list is right depends on whether the generated neighbour has a guild, so the
    // expectation is worked out from the same data the menu gets.
    const Menu::BtnList expected =
        base->guild_id != 0 ? menu->PopUpType_SameServer_EnemyPlayer : menu->PopUpType_SameServer_NoGuildPlayer;
    // An officer may also invite a player who has no guild.
    Menu::BtnList withInvite = expected;
    if (base->guild_id == 0 && menu->isSelfJob) withInvite.push_back(Menu::Invite);
    EXPECT_EQ(menu->tempShowPopType, withInvite);
    // Stays at three whether or not Invite has made the list longer.
    EXPECT_EQ(ShownButtons(), 3);

    const UserMapInfo ally = Near(-6, -5);
    LookAt(ally);
    const Maybe<MapPlayerData> friendBase = SysPluginGalaxy::GetMapPlayerData(ally.map_x, ally.map_y);
    ASSERT_TRUE(friendBase);
    // Shown right after the rival without closing the menu, so isSameGuild and the button list
    // must be worked out anew for each base.
    menu->ShowPlayer(ally.map_id, *friendBase);
    EXPECT_TRUE(menu->isSameGuild);
    EXPECT_EQ(menu->tempShowPopType, menu->PopUpType_SameServer_AllyPlayer);
}

TEST_F(ActionMenu, AnotherMapShowsTheNoticeAndNoButtons) {
    MapPlayerData own = *SysPluginGalaxy::GetMapPlayerDataByID(SysPluginPlayer::GetUserID());
    // Only the map in view changes, while the base shown stays on the home map. It is this
    // mismatch that takes the buttons away.
    galaxy->currViewPos = UserMapInfo(static_cast<int16_t>(home.map_id + 1), 10, 10);
    menu->ShowPlayer(home.map_id, own);
    EXPECT_TRUE(menu->tempShowPopType.empty());
    EXPECT_EQ(ShownButtons(), 0);
    // The handle is kept for the second half, where the same label must have gone again.
    const auto notice = menu->m_Type1Frame02Obj->Child<ui::Label>("Label");
    EXPECT_TRUE(Shows(notice));
    EXPECT_EQ(notice->Text(), Format::GetTextData(Menu::STR_ID_DIFF_MAP_CANT_USE_BTN));

    galaxy->currViewPos = home;
    menu->ShowPlayer(home.map_id, own);
    EXPECT_FALSE(Shows(notice));
    EXPECT_EQ(ShownButtons(), 1);
}

// SetType can raise m_bTypeChanged but does not lower it: repeating a type leaves the flag as it
// was, false after the first repeat and true after the second. Whoever reacts to the flag has to
// clear it.
TEST_F(ActionMenu, TheTypeChangeIsNotedOnlyWhenTheTypeDiffers) {
    menu->SelCoord = home;
    menu->SetType(Menu::Type1_8);
    // Cleared by hand, since setting Type1_8 may have raised it.
    menu->m_bTypeChanged = false;
    menu->SetType(Menu::Type1_8);
    EXPECT_FALSE(menu->m_bTypeChanged);
    menu->SetType(Menu::Type1_6);
    EXPECT_TRUE(menu->m_bTypeChanged);
    menu->SetType(Menu::Type1_6);
    EXPECT_TRUE(menu->m_bTypeChanged);

    struct Case {
        int type;
        bool bookmark;
        bool share;
    };
    for (const Case& c : {Case{Menu::Type1_12, false, false}, Case{Menu::Type2_5, false, false},
                          Case{Menu::Type1_4, true, true}, Case{Menu::Type2_6, false, true}}) {
        menu->SetType(c.type);
        // Relies on the order of the type constants, with the Type1 values up to Type1_12 and the
        // Type2 values after them. Each layout has its own bookmark and share buttons.
        const bool layout1 = c.type <= Menu::Type1_12;
        EXPECT_EQ((layout1 ? menu->m_Type1BtnMarkObj : menu->m_Type2BtnMarkObj)->IsActive(), c.bookmark) << c.type;
        EXPECT_EQ((layout1 ? menu->m_Type1BtnShareObj : menu->m_Type2BtnShareObj)->IsActive(), c.share) << c.type;
    }
    // For Type2_1 the type alone does not decide about the bookmark; the member m_Type2_1 does. It
    // is read inside SetType, so it has to be set before the call.
    menu->m_Type2_1 = false;
    menu->SetType(Menu::Type2_1);
    EXPECT_FALSE(menu->m_Type2BtnMarkObj->IsActive());
    menu->m_Type2_1 = true;
    menu->SetType(Menu::Type2_1);
    EXPECT_TRUE(menu->m_Type2BtnMarkObj->IsActive());
    EXPECT_FALSE(menu->m_Type1Obj->IsActive());

    // A value past the last type matches no layout, so all five are hidden and none is left over
    // from the type before.
    menu->SetType(Menu::Type5 + 1);
    for (const Ref<Node>& layout :
         {menu->m_Type1Obj, menu->m_Type2Obj, menu->m_Type3Obj, menu->m_Type4Obj, menu->m_Type5Obj}) {
        EXPECT_FALSE(layout->IsActive());
    }
}

TEST_F(ActionMenu, TheCountdownShowsWholeHoursAndStopsAtNothing) {
    menu->SelCoord = home;
    menu->SetType(Menu::Type2_1);
    const engine::DateTime now = SysPlugin::CurServerDateTime();
    // Hours are not wrapped into days, so 26 h 5 min 7 s reads "26:05:07". The half second lets
    // the clock move a little between reading the time and UpdateTime without changing the 07.
    menu->m_LeftTime = now + engine::TimeSpan::FromSeconds(26 * 3600 + 5 * 60 + 7.5);
    menu->UpdateTime();
    EXPECT_EQ(menu->m_Type2Frame01StatusLabelObj->Text(), "26:05:07");
    // An end 65.5 s in the past is held at zero instead of showing a negative time.
    menu->m_LeftTime = now - engine::TimeSpan::FromSeconds(65.5);
    menu->UpdateTime();
    EXPECT_EQ(menu->m_Type2Frame01StatusLabelObj->Text(), "00:00:00");
}

TEST_F(ActionMenu, APirateDenWithoutDropsShowsNeitherThePreviousPrizesNorTheirHeading) {
    // Counts the prize icons whose own node is active, whatever they still hold from an earlier
    // object.
    const auto shownPrizes = [this] {
        return std::ranges::count_if(menu->m_Type2Frame01ObjTableObjAry,
                                     [](const Ref<UIItemIcon>& icon) { return icon->GetNode()->IsActive(); });
    };
    MapObjectData den;
    den.map_x = home.map_x;
    den.map_y = home.map_y;
    den.id = kPiratesWithDrops;
    menu->ShowPirateBuilding(home.map_id, den, "");
    // Without prizes on the first page, finding none on the second would prove nothing.
    ASSERT_GT(shownPrizes(), 0);
    EXPECT_EQ(menu->m_Type2Frame01InfoTitleLabelObj->Text(), "Rewards");

    den.id = kDenWithoutDrops;
    // The same menu is used again without closing, so icons and heading must be cleared even
    // though this den has nothing to put in their place.
    menu->ShowPirateBuilding(home.map_id, den, "");
    EXPECT_EQ(shownPrizes(), 0);
    EXPECT_EQ(menu->m_Type2Frame01InfoTitleLabelObj->Text(), "");
}

TEST_F(ActionMenu, ALordAnswerAfterTheMenuClosedLeavesItClosed) {
    MapPlayerData own = *SysPluginGalaxy::GetMapPlayerDataByID(SysPluginPlayer::GetUserID());
    // Showing a base also asks for its lord, and the answer comes later. The menu is closed before
    // that, and the second of waiting lets the answer arrive at a closed menu.
    menu->ShowPlayer(home.map_id, own);
    MainUIMgr::instance->Galaxy_SetSpacePopUp(false);
    driver.Wait(1);
    EXPECT_FALSE(menu->GetNode()->IsActive());
}

TEST_F(ActionMenu, AMenuOpenedWhileTheMapLayoutIsHiddenClosesAndStopsItsRefresh) {
    MainUIMgr::instance->Galaxy_SetSpacePopUp(false);
    // With the layout hidden, the menu opened next has its own flag on but is not visible. Closing
    // it must go by that flag; otherwise it would count as closed already and appear when the
    // layout returns.
    MainUIMgr::instance->Child("Galaxy")->SetActive(false);
    ASSERT_TRUE(MainUIMgr::instance->Galaxy_SetSpacePopUp(true));
    const UserMapInfo helium = Near(3, 1);
    LookAt(helium);
    const Maybe<MapObjectData> field = SysPluginGalaxy::GetMapObjectData(helium.map_x, helium.map_y);
    ASSERT_TRUE(field);
    menu->ShowRes(helium.map_id, *field, "Helium field", PlayerSet(-1, 0, ""));
    galaxy->ShowPopUpTool(false);
    EXPECT_FALSE(menu->GetNode()->IsActive());
    // The refresh writes the amount of the field here, so a zero that survives 1.1 s, longer than
    // one refresh interval, shows that it has stopped.
    FormatInfoMgr::Instance().g_SelectMiningLord = 0;
    driver.Wait(1.1);
    EXPECT_EQ(FormatInfoMgr::Instance().g_SelectMiningLord, 0) << "the closed menu still refreshes every second";
    MainUIMgr::instance->Child("Galaxy")->SetActive(true);
    // This check needs the parents active as well, so it is made after the layout is back; before
    // that it would pass for a menu left open.
    EXPECT_FALSE(menu->GetNode()->IsActiveInHierarchy()) << "the map layout shows the menu that was closed";
}

TEST_F(ActionMenu, AFreeFieldOffersCollectAndItsAmount) {
    const UserMapInfo helium = Near(3, 1);
    LookAt(helium);
    const Maybe<MapObjectData> field = SysPluginGalaxy::GetMapObjectData(helium.map_x, helium.map_y);
    ASSERT_TRUE(field);
    // A player id of -1 with no guild and no name stands for a field that nobody holds.
    menu->ShowRes(helium.map_id, *field, "Helium field", PlayerSet(-1, 0, ""));
    EXPECT_EQ(menu->m_CurrentPopupType, Menu::Type1_8);
    EXPECT_EQ(menu->tempShowPopType, menu->PopUpType_SameServer_CanCollectRss);
    EXPECT_TRUE(ShowsGrouped(menu->m_Type1Frame02Info01Obj->Child<ui::Label>("Label_Amount01"), field->value));
    // The second amount has no figure while nobody gathers, and shows a dash instead of 0.
    EXPECT_EQ(menu->m_Type1Frame02Info01Obj->Child<ui::Label>("Label_Amount02")->Text(), "-");
    FormatInfoMgr::Instance().g_SelectMiningLord = 0;
    // The value is not set by ShowRes alone in this check: it is cleared after the page is shown,
    // so the next refresh must write it again.
    driver.Wait(1.1);
    EXPECT_EQ(FormatInfoMgr::Instance().g_SelectMiningLord, field->value) << "what a gathering march may plan for";
}

}  // namespace

namespace {

TEST_F(ActionMenu, PagesLookRightOnBothScreens) {
    const UserMapInfo rival = Near(8, 0);
    const UserMapInfo helium = Near(3, 1);
    // Only the rival's cell is queried. The field, five blocks closer to home, must be known by
    // then too, or the ASSERT below ends the test.
    LookAt(rival);
    const Maybe<MapPlayerData> base = SysPluginGalaxy::GetMapPlayerData(rival.map_x, rival.map_y);
    const Maybe<MapObjectData> field = SysPluginGalaxy::GetMapObjectData(helium.map_x, helium.map_y);
    ASSERT_TRUE(base && field);
    for (const auto& [width, height] : {std::pair{1136, 640}, std::pair{2400, 1080}}) {
        // The size is changed before the pages are shown, so each page is laid out for the screen
        // it is pictured on.
        driver.Size(width, height);
        menu->ShowPlayer(rival.map_id, *base);
        // Half a second lets the page settle, so the picture does not catch it halfway. An empty
        // result from Shot means there is nothing to report.
        driver.Wait(0.5);
        EXPECT_THAT(driver.Shot(engine::Concat("menu-base-", width)), testing::IsEmpty());
        menu->ShowRes(helium.map_id, *field, "Helium field", PlayerSet(-1, 0, ""));
        driver.Wait(0.5);
        EXPECT_THAT(driver.Shot(engine::Concat("menu-field-", width)), testing::IsEmpty());
    }
}

}  // namespace

namespace {

TEST_F(ActionMenu, GuildBasesOfferManagementToMembersAndAttackToOthers) {
    struct Case {
        std::string guild;
        int dx;
        // A pointer to a member, because the lists belong to the menu of each test; it is resolved
        // with that menu in the check below.
        const Menu::BtnList Menu::* expected;
    };
    for (const Case& c : {Case{"2", -3, &Menu::PopUpType_SameServer_EnemyOwnBase},
                          Case{"1", 3, &Menu::PopUpType_SameServer_AllyOwnBase_Manage}}) {
        // Has the core put up a building of the given guild at an offset from home. The two cases
        // use different columns, so the second does not land on the first.
        driver.Core("GuildBuilding", {c.guild, "20202", std::to_string(c.dx), "-3"});
        const UserMapInfo cell = Near(c.dx, -3);
        LookAt(cell);
        const Maybe<MapObjectData> building = SysPluginGalaxy::GetMapObjectData(cell.map_x, cell.map_y);
        ASSERT_TRUE(building) << c.guild;
        menu->ShowGuildBuilding(cell.map_id, *building);
        EXPECT_EQ(menu->m_CurrentPopupType, Menu::Type1_9);
        // The button list is checked after a wait, since the page can still change once its
        // answers are in.
        driver.Wait(1.5);
        EXPECT_EQ(menu->tempShowPopType, (*menu).*c.expected) << c.guild;
        EXPECT_FALSE(menu->m_Type1Frame02Info04Obj->Child<ui::Label>("Label_Subtitle01")->Text().empty());
    }
}

}  // namespace

namespace {

// A guild's building shown after a monster is attacked, not hunted: the hunt found no level for the building and the
// Attack button did nothing.
TEST_F(ActionMenu, AGuildBuildingShownAfterAMonsterIsAttackedNotHunted) {
    // Filled by hand and never queried: ShowMonster takes what it needs from its arguments.
    MapObjectData monster;
    monster.map_x = Near(2, 2).map_x;
    monster.map_y = Near(2, 2).map_y;
    menu->ShowMonster(home.map_id, monster, "Void Leviathan", PlayerSet(0, 0, ""));
    ASSERT_FALSE(menu->listMonster.empty());
    // The monster's button must really be showing first, or its absence later would say nothing
    // about clearing it.
    ASSERT_TRUE(menu->listMonster.at(0)->IsActive());
    driver.Core("GuildBuilding", {"2", "20202", "-3", "-3"});
    const UserMapInfo cell = Near(-3, -3);
    LookAt(cell);
    const Maybe<MapObjectData> building = SysPluginGalaxy::GetMapObjectData(cell.map_x, cell.map_y);
    ASSERT_TRUE(building);
    menu->ShowGuildBuilding(cell.map_id, *building);
    driver.Wait(1.5);
    EXPECT_FALSE(menu->listMonster.at(0)->IsActive()) << "the building's Attack is bound to the monster's hunt";
    // The tap goes to the third button's node, so it tests what the button is bound to and not
    // just the list. A closed menu is the sign that the attack went through.
    driver.Play("tap \"Type1/Btns/Btn3/UniversalButton\"");
    EXPECT_FALSE(menu->GetNode()->IsActive()) << "Attack did nothing";
}

TEST_F(ActionMenu, AResourceStarShowsWhoHoldsItItsYieldAndTheBuffOfItsHolders) {
    driver.Core("GuildBuilding", {"1", "20202", "4", "-4"});
    const UserMapInfo cell = Near(4, -4);
    LookAt(cell);
    Maybe<MapObjectData> star = SysPluginGalaxy::GetMapObjectData(cell.map_x, cell.map_y);
    ASSERT_TRUE(star);
    // This changes the test's own copy; the core still has the building there.
    star->id = 20011;  // the iron star's row, standing where the building is
    // The second pass shows the same star again: rows added twice would make the child count 4
    // instead of 2.
    for (int shown = 0; shown < 2; ++shown) {
        menu->ShowGuildResourceStar(cell.map_id, *star);
        driver.Wait(0.2);
        EXPECT_EQ(menu->m_CurrentPopupType, Menu::Type5);
        const Ref<Node> grid = menu->m_Type5Info01Obj->Child("Panel_Res/Grid");
        ASSERT_EQ(grid->ChildCount(), 2) << "the rows are made once";
        EXPECT_EQ(grid->ChildAt(0)->Child<ui::Label>("Label_Amount")->Text(), Format::Text(100002005, 6000));
        EXPECT_EQ(grid->ChildAt(0)->Child<ui::Sprite>("Icon_Res")->SpriteName(), "res_icon_1002");
        // The second row carries the buff's text and no resource, so its icon must be off.
        EXPECT_FALSE(grid->ChildAt(1)->Child("Icon_Res")->IsActive());
        EXPECT_EQ(grid->ChildAt(1)->Child<ui::Label>("Label_Buff")->Text(),
                  "Members of the holding guild: +10% of this resource from their plants");
        EXPECT_FALSE(menu->m_Type5Info01Obj->Child("Panel_Res/Res01")->IsActive());
    }
    driver.Play("expect \"Type5 > Label_Subtitle01\" \"*:\"\n shot actions-resource-star");
}

TEST_F(ActionMenu, EmptySpaceAndMonstersShowTheirOwnPages) {
    // An empty cell has no object to look up, so the position alone is passed and no query is
    // needed.
    menu->ShowSpace(Near(1, 1));
    EXPECT_EQ(menu->m_CurrentPopupType, Menu::Type1_4);
    EXPECT_EQ(menu->currTargetName, Format::GetTextData(201001));
    // Members of a guild get a list with management entries for empty space. The expectation
    // follows the test player's own state.
    const Menu::BtnList expected = GuildManager::IsSelfGuildInfoExist()
                                       ? menu->PopUpType_SameServer_EmptySpace_GuildManage
                                       : menu->PopUpType_SameServer_EmptySpace;
    EXPECT_EQ(menu->tempShowPopType, expected);

    MapObjectData monster;
    monster.map_x = Near(2, 2).map_x;
    monster.map_y = Near(2, 2).map_y;
    // The value counts hundredths, so 8765 is written as 87.65.
    monster.value = 8765;
    menu->ShowMonster(home.map_id, monster, "Void Leviathan", PlayerSet(0, 0, ""));
    EXPECT_EQ(menu->m_CurrentPopupType, Menu::Type2_1);
    EXPECT_EQ(menu->Monster_textValue->Text(), Format::Text(100002002, "87.65"));
    EXPECT_EQ(menu->tempShowPopType, menu->PopUpType_SameServer_Monster);
}

}  // namespace

// The map's zoom closes the menu at every turn, shown or not: the quest's Go, tapped on the HUD as a pinch's view
// settled, did nothing.
TEST_F(ActionMenu, AMenuAlreadyClosedLeavesATapOnTheHudItsClick) {
    // The fixture opens the menu, so this call really closes it; the one further down then meets a
    // menu that is already closed.
    MainUIMgr::instance->Galaxy_SetSpacePopUp(false);
    driver.Wait(0.5);
    // If the quest scene were already loading, the last check would pass without any click.
    ASSERT_FALSE(FlowMgr::instance->IsLoadingOrLoaded(Scene::Quest));
    const Vec2 point = AimAt(driver.Expect("Quest_Done > Sprite_Base")).point;
    // The finger is fed in separate steps because the second close has to fall between press and
    // release, which a single tap would not allow.
    engine::InputFeed::FingerDown(0, point);
    driver.Frames(2);
    // Closing again must change nothing. If it disturbed the input state, the release would no
    // longer count as a click on the quest button.
    MainUIMgr::instance->Galaxy_SetSpacePopUp(false);
    driver.Frames(2);
    engine::InputFeed::FingerUp(0, point);
    driver.Wait(1);
    EXPECT_TRUE(FlowMgr::instance->IsLoadingOrLoaded(Scene::Quest));
}
