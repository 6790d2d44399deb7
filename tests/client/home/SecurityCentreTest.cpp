/*
 * Checks how troops are assigned to the three sections of the base's defence, how that choice is
 * saved, and how war reports are polled and shown. The fixture opens the security centre with two
 * troops and keeps the page, the zone and the poller, which the tests drive directly by writing
 * their fields or passing them reports built by Report. Two tests do without the fixture: one
 * checks the direction of a drag, the other the report that the core itself gives.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/tools/GalaxyUIPlayerBattleMain.h"
#include "client/home/defence/Def_BattleMgr.h"
#include "client/home/defence/Def_Setting_Zone.h"
#include "client/home/defence/Def_Troop_List.h"
#include "client/home/defence/Panel_Page_Def_Set.h"
#include "client/home/defence/Panel_Page_Policy.h"
#include "client/home/defence/Security_Center_Main.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "driver/Driver.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"

namespace {

/// The security centre, open over the home base with two troops.
class SecurityCentre : public ::testing::Test {
protected:
    void SetUp() override {
        driver.Play("until \"MainUI Root\"\n core NeighbourLife 0\n core Troop 20\n core Troop 20\n wait 1");
        FlowMgr::instance->LoadScene(Scene::SecurityCenter);
        driver.Play("until Panel_Page_Def_Set\n wait 1");
        // These instances are read only after the page has appeared; the assertion below keeps a
        // test body from running with an empty one.
        page = Panel_Page_Def_Set::_Instance;
        zone = Def_Setting_Zone::_Instance;
        poller = Def_BattleMgr::_instance;
        ASSERT_TRUE(page && zone && poller);
    }

    // Builds a full report of 21 values, zero except at the given indices: {{4, 8}} puts 8 at
    // index 4. An index above 20 throws from at().
    static std::vector<int> Report(std::initializer_list<std::pair<int, int>> entries) {
        std::vector<int> values(21);
        for (const auto& [index, value] : entries) values.at(index) = value;
        return values;
    }
    std::string Text(std::string_view path) const { return zone->Child<ui::Label>(path)->Text(); }

    Driver driver;
    Ref<Panel_Page_Def_Set> page;
    Ref<Def_Setting_Zone> zone;
    Ref<Def_BattleMgr> poller;
};

TEST(DefenceDrag, TheDragsDirectionFromTheBaseChoosesTheSection) {
    const Vec2 centre{500, 300};
    // Y grows upwards here, so 500 lies above the centre's 300. Up and left both give section 0,
    // right gives 1 and down gives 2.
    EXPECT_EQ(GalaxyUIPlayerBattleMain::AreaTowards(centre, {500, 500}), 0) << "straight up";
    EXPECT_EQ(GalaxyUIPlayerBattleMain::AreaTowards(centre, {500, 100}), 2) << "straight down";
    EXPECT_EQ(GalaxyUIPlayerBattleMain::AreaTowards(centre, {700, 300}), 1) << "to the right";
    EXPECT_EQ(GalaxyUIPlayerBattleMain::AreaTowards(centre, {300, 300}), 0) << "to the left";
}

TEST_F(SecurityCentre, ATapGoesToTheSectionWithFewestOtherTroops) {
    // Each case places troops 0 and 1, with -1 for a troop in no section, and troop 2 is the one
    // tapped. {0, -1} leaves sections 1 and 2 empty and the lower wins; {1, 0} leaves only section
    // 2.
    const struct {
        std::vector<int> areas;
        int chosen;
    } cases[] = {{{0, -1}, 1}, {{-1, -1}, 0}, {{1, 0}, 2}};
    for (const auto& [areas, chosen] : cases) {
        page->_Edit_Area = areas;
        page->_Edit_Area.push_back(-1);
        page->currSelectedTroop = 2;
        EXPECT_EQ(page->_Click_To_Set(), chosen);
    }
    // Leaves no troop selected on the page.
    page->currSelectedTroop = -1;
}

TEST_F(SecurityCentre, AMarkMovesBetweenSectionsAndTheSaveButtonFollowsTheDifference) {
    page->SetTroopDropStatus(0, 0, true);
    EXPECT_EQ(std::ranges::count(zone->TroopList()[0], 0), 1) << "troop 0 in one slot of section I";
    EXPECT_EQ(zone->Child("Area/Area1/DropMark")->FindAllInChildren<ui::Label>().size(), 1u);
    page->RefreshConfirmButton();
    EXPECT_TRUE(page->_Modify);

    page->SetTroopDropStatus(0, 2, true);
    EXPECT_EQ(std::ranges::count(zone->TroopList()[0], 0), 0) << "gone from section I";
    EXPECT_EQ(std::ranges::count(zone->TroopList()[2], 0), 1);
    EXPECT_EQ(zone->Child("Area/Area1/DropMark")->FindAllInChildren<ui::Label>().size(), 0u);

    page->SetTroopDropStatus(0, 2, false);
    EXPECT_EQ(std::ranges::count(zone->TroopList()[2], 0), 0);
    // _Modify compares the edit with what is saved and does not record that something was touched,
    // so placing a troop and removing it again ends as unchanged.
    EXPECT_FALSE(page->_Modify) << "back as saved";
}

TEST_F(SecurityCentre, TheWarReportScalesTheStrongerSideAndShowsArrivalsWithoutTheirBias) {
    // Each section takes six values, so index 7 is the second value of section II. Arrivals are
    // sent with 5 added: the 8 at index 4 shows as 3, and the 5 at index 5 means none. Index 20
    // carries the battle state.
    poller->_Refresh(Report({{0, 900}, {1, 30}, {2, 1}, {4, 8}, {5, 5}, {7, 700}, {20, 2}}));
    EXPECT_TRUE(poller->bAttacking);
    EXPECT_EQ(poller->currBattleState, 2);
    EXPECT_FLOAT_EQ(zone->Child("Area/Area1/BattleInfo/AtkInfo/Label")->LocalScale().x, 1.3f);
    EXPECT_FLOAT_EQ(zone->Child("Area/Area1/BattleInfo/DefInfo/Label")->LocalScale().x, 1);
    EXPECT_EQ(Text("Area/Area2/BattleInfo/AtkInfo/Label"), "None");
    EXPECT_EQ(Text("Area/Area1/TroopNum/attack/Lable"), "3");
    EXPECT_FALSE(zone->Child("Area/Area1/TroopNum/defence")->IsActive()) << "5 is no arrival";
    EXPECT_TRUE(zone->Child("Area/Area1/TroopNum/Path01")->IsActive());
    EXPECT_TRUE(zone->_3D_Root->Child("3D_zone/conflict_ponit/area1")->IsActive());
    // Section II has 700 in defence but no attack, so no conflict is shown there.
    EXPECT_FALSE(zone->_3D_Root->Child("3D_zone/conflict_ponit/area2")->IsActive());

    // A report of zeros ends the attack and must also put out the conflict point lit by the one
    // before.
    poller->_Refresh(Report({}));
    EXPECT_FALSE(poller->bAttacking);
    EXPECT_FALSE(zone->_3D_Root->Child("3D_zone/conflict_ponit/area1")->IsActive());
}

TEST_F(SecurityCentre, AnAnswerThatIsNotAppliedDoesNotEndThePolling) {
    // No answer reaches the poller, as when the page is hidden while it comes.
    SysPlugin::instance->Galaxy->RemovePlayerBaseWarInfo({poller.Get(), &Def_BattleMgr::OnRespQueryMyWarInfo});
    // Makes the next query due almost at once. With the answer's callback removed, only the
    // sending itself can set the countdown back above 4.
    poller->_timeCnt = 0.01f;
    driver.Wait(0.5);
    EXPECT_GT(poller->_timeCnt, 4) << "the next query is counted down as soon as one is sent";
    // The first report is full but carries another player's id; the second has 17 values instead
    // of 21. Either one, if applied, could change the state of the attack.
    poller->OnRespQueryMyWarInfo(SysPluginPlayer::GetUserID() + 1, Report({{0, 5}}));
    poller->_Refresh(std::vector<int>(17));
    EXPECT_FALSE(poller->bAttacking) << "another player's report and a short one are not applied";
    driver.Wait(6);
    EXPECT_GT(poller->_timeCnt, 0) << "still polling";
}

TEST_F(SecurityCentre, DuringAnAttackASavedTroopCannotBeTakenOut) {
    page->SetTroopDropStatus(0, 1, true);
    // Marks the placement as saved without sending it, since the lock protects only troops that
    // were saved before the attack.
    page->listAttackTroop.at(0).dropIndex = 1;  // as saved
    poller->bAttacking = true;
    page->SetTroopDropStatus(0, 1, false);
    EXPECT_EQ(page->_Edit_Area.at(0), 1) << "kept";
    Def_Troop_List::_Instance->_LockByWorking();
    // Rows in the table stand one place after the troop's index: child 1 is the saved troop 0,
    // child 2 is troop 1, which has no section and stays free.
    EXPECT_TRUE(Def_Troop_List::_Instance->Child("Scrollview/Table")->ChildAt(1)->Child("Lock")->IsActive());
    EXPECT_FALSE(Def_Troop_List::_Instance->Child("Scrollview/Table")->ChildAt(2)->Child("Lock")->IsActive());
}

TEST_F(SecurityCentre, SavingStoresTheHomeDefenceAndTheCurrentPolicySendsNothing) {
    page->SetTroopDropStatus(1, 2, true);
    page->Set_HOME_DEF();
    driver.Wait(1);
    // dropIndex holds the saved section, so it changes once the core has answered, not when the
    // troop is placed.
    EXPECT_EQ(page->listAttackTroop.at(1).dropIndex, 2) << "read back from the core";
    EXPECT_FALSE(page->_Modify);
    EXPECT_EQ(Security_Center_Main::_Instance->_UIMode._Mode, UI_Mode::MODE_NORMAL);

    Security_Center_Main::_Instance->SwitchPage(Security_Center_Main::Panel_Page_Policy);
    driver.Wait(0.2);
    // This first choice changes the policy and leads back to the defence page; the same choice
    // below is then the current one.
    Panel_Page_Policy::_Instance->_Click_Policy(Panel_Page_Policy::TROOP_POLICY_2);
    driver.Wait(1);
    EXPECT_EQ(Security_Center_Main::_Instance->CurrentPage(), Security_Center_Main::Panel_Page_Def_Set);
    Security_Center_Main::_Instance->SwitchPage(Security_Center_Main::Panel_Page_Policy);
    Panel_Page_Policy::_Instance->_Click_Policy(Panel_Page_Policy::TROOP_POLICY_2);
    // Read with no wait after the click, as a request on its way would still hold the mode away
    // from normal.
    EXPECT_EQ(Security_Center_Main::_Instance->_UIMode._Mode, UI_Mode::MODE_NORMAL) << "nothing was sent";
}

TEST(BaseWarReport, TheCoreBiasesArrivalsAndGivesTheBattleState) {
    Driver driver;
    driver.Play("until \"MainUI Root\"\n core NeighbourLife 0\n wait 1");
    // Static, so that the lambda can fill it without a capture and it outlives the test body,
    // where the callback is never removed. It is cleared first because a repeated run would find
    // the old values.
    static std::vector<int> values;
    values.clear();
    // Registered before the query so that the answer is not missed. The values are copied out
    // because a span does not own them.
    SysPlugin::instance->Galaxy->PlayerBaseWarInfoCallback(Action<int64_t, std::span<const int>>::Ownerless(
        [](int64_t, std::span<const int> got) { values.assign(got.begin(), got.end()); }));
    SysPluginGalaxy::QueryPlayerBaseWarInfo(SysPluginPlayer::GetUserID());
    driver.WaitFor("the report", [] { return !values.empty(); });
    ASSERT_EQ(values.size(), 21u);
    // The bias alone: 0 arrivals + 5.
    EXPECT_EQ(values[4], 5) << "no attacker has arrived";
    EXPECT_EQ(values[20], 0);

    driver.Core("NeighbourMarch", {"1", "16", "0", "0"});
    driver.Wait(1);
    // Without this the wait below would end at once on the first report.
    values.clear();
    SysPluginGalaxy::QueryPlayerBaseWarInfo(SysPluginPlayer::GetUserID());
    driver.WaitFor("the report", [] { return !values.empty(); });
    // Indices 2, 8 and 14 are the same value in the three sections, six apart; the sum holds
    // whichever section the attacker heads for.
    EXPECT_EQ(values[2] + values[8] + values[14], 1) << "one attacker on its way";
    EXPECT_EQ(values[20], 1);
}

}  // namespace
