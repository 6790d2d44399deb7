/*
 * Plays the troop editor, its list, its 3D stage and its windows against the running core, and
 * also the page that picks ships for a rally. The editor collects captains, ships and a policy,
 * Done sends them to the core, and the list shows the troop that comes back. Tests call the pages
 * directly for the steps and use driver scripts for taps, waits and texts on screen. Results are
 * read from the core's records, so a troop counts as made once the answer is in. RefuseNext and
 * DelayNext change how the core answers the next request, which the tests of slow and refused
 * answers build on.
 */
#include <gmock/gmock.h>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/fleet/SysPluginFormat.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/fleet/formation/Format_Manager.h"
#include "client/fleet/troop_scene/UI_Format_Mgr.h"
#include "client/fleet/troop_scene/edit/Format_CaptainContainer.h"
#include "client/fleet/troop_scene/edit/UI_Format_Edit_Page.h"
#include "client/fleet/troop_scene/list/Format_List_Module.h"
#include "client/fleet/troop_scene/list/ShipSelected.h"
#include "client/fleet/troop_scene/list/UI_Format_List_Page.h"
#include "client/fleet/troop_scene/popups/UI_Format_Edit_TroopInfo.h"
#include "client/fleet/troop_scene/popups/UI_Format_Edit_TroopPolicy.h"
#include "client/fleet/troop_scene/stage/Format_3D_Mgr.h"
#include "client/fleet/troop_scene/stage/Format_3D_Ship_Group.h"
#include "client/fleet/troop_scene/stage/Format_3D_Ship_Slot.h"
#include "client/fleet/troop_select/Selected_Module.h"
#include "client/fleet/troop_select/UI_Format_Select_Page.h"
#include "core_api/enums/GameResult.h"
#include "core_api/records/BuffRecords.h"
#include "driver/Driver.h"
#include "platform/ui/Label.h"
#include "platform/ui/layout/Table.h"

using testing::Each;
using testing::ElementsAre;

namespace {

// These are design numbers, while slots and requests take the ID of the player's own stack, which
// StackOf looks up.
constexpr int kFrigate = 1001, kCruiser = 2001;
constexpr int kMara = 1, kTobin = 2, kAdrian = 5;

/// The ship instance of the new player's stack of that design.
int StackOf(int design) {
    // Walks the stacks and returns the first of the design, or 0 when the player has none. 0 is
    // also what an empty slot reports, so a test needs a design the player owns.
    for (int index = 0; index < SysPluginShip::GetShipInstanceCount(); ++index) {
        ShipInstancePlugin stack;
        SysPluginShip::GetShipInstanceByIndex(index, stack);
        if (stack.m_DataID == design) return stack.m_ID;
    }
    return 0;
}

int TonnageOf(int captain) {
    // The captain must be known to the manager, as the record is used without a check.
    return Format_Manager::GetCaptainDataByInsID(captain)->m_Tonnage;
}

TroopInfo OnlyTroop() {
    // The list is the manager's own copy, so it is refreshed before it is read. With no troop the
    // result is a default record, and with several it is the first.
    Format_Manager::Instance().RefreshTroopData();
    const std::vector<TroopInfo>& troops = Format_Manager::Instance().attack_list;
    return troops.empty() ? TroopInfo{} : troops.front();
}

// Holds the last answer of the core; 0 stands for none yet. It is a global because the callback is
// a plain function with nowhere else to put the result.
int g_Result = 0;
void Answer(int, int result) {
    g_Result = result;
}

// Starts the game at the base and opens the troop editor through the grid, so each test begins in
// the editor with no troop made yet.
class TroopScene : public testing::Test {
protected:
    void SetUp() override {
        driver.Play("until HeliumPlant\nwait 3\ntap Grid/Troops/Btn\nuntil Format_Edit_Page/CaptainPage\nwait 1");
    }
    static Ref<UI_Format_Edit_Page> Edit() { return UI_Format_Mgr::Instance->EditPage(); }
    static Ref<UI_Format_List_Page> List() { return UI_Format_Mgr::Instance->ListPage(); }
    // Lists a captain for each place in order, with 0 for an empty one, so gaps and moves show in
    // the result.
    static std::vector<int> CaptainsInPlace() {
        std::vector<int> ids;
        for (const auto& slot : Edit()->CaptainSlots()) ids.push_back(slot->GetInsID());
        return ids;
    }
    /// A troop of one captain and these ships, made on the edit page.
    void MakeTroop(int captain, std::vector<int> stacks) {
        // The captain goes in before the ships, since the command limit is 0 until one is placed.
        // -1 leaves the choice of the place to the page. A captain of 0 adds nobody, for a test
        // that has placed its captains already. The wait for the list page shows that the core has
        // answered.
        Edit()->SetCaptainToSlot(captain, -1);
        for (const int stack : stacks) Edit()->SetShipToSlot(stack);
        Edit()->ClickDoneBtn();
        driver.Play("until Format_List_Page/Btn_Edit_Name\nwait 0.5");
    }

    Driver driver;
};

TEST_F(TroopScene, TheCommandLimitIsWhatThePlacedCaptainsLead) {
    EXPECT_EQ(Edit()->DominanceLimit(), 0);
    Edit()->SetCaptainToSlot(kMara, -1);
    // The drop asks for place 2, counted from 0, but place 1 is still free and comes first.
    Edit()->SetCaptainToSlot(kTobin, 2);
    EXPECT_THAT(CaptainsInPlace(), ElementsAre(kMara, kTobin, 0, 0)) << "a drop goes to the first free place";
    EXPECT_EQ(Edit()->DominanceLimit(), TonnageOf(kMara) + TonnageOf(kTobin));

    // A click on a filled place takes the captain out, and the limit must fall by that captain's
    // share.
    Edit()->SlotCaptainClick(Edit()->CaptainSlots().at(0)->GetNode());
    EXPECT_THAT(CaptainsInPlace(), ElementsAre(kTobin, 0, 0, 0)) << "the others move up";
    EXPECT_EQ(Edit()->DominanceLimit(), TonnageOf(kTobin));

    // With the limit raised, a ship with tonnage can be placed and the troop made.
    Edit()->SetShipToSlot(StackOf(kCruiser));
    EXPECT_EQ(Edit()->CurrentDominance(), 2);
    Edit()->ClickDoneBtn();
    driver.Play("until Format_List_Page/Btn_Edit_Name");
    // The list works out its own label from the saved troop, so this also checks that the weight
    // of 2 and the limit came through the core.
    driver.Play(fmt::format("expect Weight_Limit/Label \"2/{}\"", TonnageOf(kTobin)));

    // A loaded troop keeps the limit of its captains, and Done with nothing changed sends nothing.
    List()->EditClick();
    driver.Play("until Format_Edit_Page/CaptainPage");
    EXPECT_EQ(Edit()->DominanceLimit(), TonnageOf(kTobin));
    EXPECT_EQ(Edit()->CurrentDominance(), 2);
    EXPECT_FALSE(Edit()->CheckTroopHasChange());
    Edit()->ClickDoneBtn();
    // No script runs between Done and this line, so a page that waited for an answer would still
    // be open here.
    EXPECT_TRUE(List()->IsActiveInHierarchy()) << "the page closes at once, with no request to wait for";

    // Only the policy changed is still a change.
    driver.Play("wait 1");
    List()->EditClick();
    driver.Play("until Format_Edit_Page/CaptainPage");
    // Policy 2 differs from the default of 1, and it is the one thing changed since the troop was
    // loaded.
    Edit()->DoneEditPolicy(2);
    EXPECT_TRUE(Edit()->CheckTroopHasChange());
    Edit()->ClickDoneBtn();
    driver.Play("until Format_List_Page/Btn_Edit_Name\nwait 0.5");
    EXPECT_EQ(OnlyTroop().troopinfo_plugin->policy, 2);
}

// A tapped card rises a little where the list put it, and settles back there when another is tapped.
TEST(TroopCards, ATappedShipCardRisesInItsPlaceAndSettlesBackThere) {
    // This test has a driver of its own because the ships must be given before the editor opens.
    // Two designs of the third class make exactly two cards, whose places are then compared.
    Driver driver;
    driver.Play(R"(until HeliumPlant
                   core GiveShips 3001 3
                   core GiveShips 3081 3
                   tap Grid/Troops/Btn
                   until Format_Edit_Page/CaptainPage
                   tap LeftTab/ship_tab
                   tap "ShipType > Type3 > Base"
                   wait 1)");
    const Ref<Node> table = driver.Expect("ShipPage/Ship_list/ScrollViewPanel/Table");
    const std::vector<Ref<Node>> cards = table->Children();
    ASSERT_EQ(cards.size(), 2u);
    // The resting places are stored before the first tap, as everything below is measured against
    // them.
    const Vec3 first = cards[0]->LocalPosition(), second = cards[1]->LocalPosition();
    ASSERT_GT(second.x - first.x, 232) << "the cards stand side by side";
    const Vec3 lift{0, 14, 0};

    driver.Tap(fmt::format("Table/{}/Btn", cards[0]->Name()));
    driver.Wait(0.5);
    EXPECT_EQ(cards[0]->LocalPosition(), first + lift);
    driver.Tap(fmt::format("Table/{}/Btn", cards[1]->Name()));
    driver.Wait(0.5);
    EXPECT_EQ(cards[0]->LocalPosition(), first);
    EXPECT_EQ(cards[1]->LocalPosition(), second + lift);

    // Laid out again while it is up, the card stays up, and settles where the list now puts it.
    table->GetComponent<ui::Table>()->Reposition();
    // Laying out writes every card's place anew, so the raised card has to get its lift added
    // again on top of it.
    EXPECT_EQ(cards[1]->LocalPosition(), second + lift);
    driver.Tap(fmt::format("Table/{}/Btn", cards[0]->Name()));
    driver.Wait(0.5);
    EXPECT_EQ(cards[1]->LocalPosition(), second);
}

TEST_F(TroopScene, ATroopThatCannotBeDisbandedIsToldInThePlayersLanguage) {
    SysPlugin::Sys_SetLanguage("DE");
    // No troop has this ID, so the request fails and the message appears.
    Format_Manager::Instance().RemoveTroop(9999);
    driver.Play("expect \"Trupp konnte nicht aufgelöst werden\"");
    // The language belongs to the whole process and would carry over into the next tests.
    SysPlugin::Sys_SetLanguage("EN");
}

TEST_F(TroopScene, ACaptainBeyondTheOpenPlacesIsRefusedInWords) {
    // Two of the four places are open to this player. The third captain is therefore one too many
    // although the row still shows empty places.
    ASSERT_EQ(SysPluginFormat::GetMaxTroopCaptain(), 2);
    Edit()->CaptainClick(kMara);
    Edit()->CaptainClick(kTobin);
    Edit()->CaptainClick(kAdrian);
    EXPECT_THAT(CaptainsInPlace(), ElementsAre(kMara, kTobin, 0, 0));
    driver.Play("expect \"This troop has as many captains as it can take.\"");
}

TEST_F(TroopScene, AutoFillPlacesCaptainsFirstAndMakesATroopOfOneShipAPlace) {
    // Kept for two comparisons: filling the editor must leave this number alone, and Done must
    // lower it by the nine ships placed.
    const int idle = SysPluginShip::GetIdleShipCount(StackOf(kCruiser));
    Edit()->ClickAutoBtn();
    EXPECT_EQ(Edit()->GetSelectCaptainCount(), SysPluginFormat::GetMaxTroopCaptain());
    EXPECT_EQ(Edit()->GetCurrentShipEmptyCount(), 0);
    EXPECT_LE(Edit()->CurrentDominance(), Edit()->DominanceLimit());
    // Both designs are of level 1, so the stronger, the cruiser, fills every place.
    ASSERT_GT(Format_Manager::GetShipCombatPointByInsID(StackOf(kCruiser)),
              Format_Manager::GetShipCombatPointByInsID(StackOf(kFrigate)));
    for (const auto& slot : Edit()->ShipSlots()) EXPECT_EQ(slot->GetInsID(), StackOf(kCruiser));
    EXPECT_EQ(SysPluginShip::GetIdleShipCount(StackOf(kCruiser)), idle) << "nothing is taken before Done";

    Edit()->ClickDoneBtn();
    driver.Play("until Format_List_Page/Btn_Edit_Name\nwait 0.5");
    const TroopInfo troop = OnlyTroop();
    ASSERT_TRUE(troop.troopinfo_plugin);
    // The record by place and the flat ship list are checked separately, as they differ for a
    // troop with gaps.
    EXPECT_THAT(troop.troopinfo_plugin->ShipByPosArray(), Each(StackOf(kCruiser)));
    EXPECT_EQ(troop.m_ShipInsIDArray.size(), 9u) << "a saved troop lists each ship it holds";
    EXPECT_EQ(SysPluginShip::GetIdleShipCount(StackOf(kCruiser)), idle - 9);
    EXPECT_EQ(Format_Manager::GetCaptainCountInTroop(troop), 2);
}

TEST_F(TroopScene, TheTransferCheckAsksTheCoreWithoutTouchingTheRecords) {
    // The first troop gets two captains so that one of them can leave it later.
    Edit()->SetCaptainToSlot(kMara, -1);
    Edit()->SetCaptainToSlot(kTobin, -1);
    MakeTroop(0, {StackOf(kFrigate)});
    // Taken while this is the one troop there is, because OnlyTroop reads whichever comes first.
    const int other = OnlyTroop().troopinfo_plugin->troop_id;

    // Opens the editor empty for a second troop; the first keeps its captains until the core is
    // told otherwise.
    List()->PlusClick(nullptr);
    driver.Play("until Format_Edit_Page/CaptainPage");
    EXPECT_TRUE(Edit()->CheckTransferDataByInsID(kMara)) << "Tobin alone still leads the frigate";
    EXPECT_TRUE(Edit()->Transfers().empty());

    // Mara belongs to another troop, so the page asks first and places her after the yes. Her move
    // is then noted as a transfer from that troop.
    Edit()->SetCaptainToSlot(kMara, -1);
    driver.Play("until DoubleCheckWindow/Panel/Content\nexpect \"Mara Voss leads Troop#1*\"\ntap YESButton\nwait 0.5");
    EXPECT_THAT(CaptainsInPlace(), ElementsAre(kMara, 0, 0, 0));
    ASSERT_EQ(Edit()->Transfers().size(), 1u);
    EXPECT_EQ(Edit()->Transfers().front().troopid, other);

    // Taking Tobin too is checked together with Mara, and would leave the troop with no captain.
    EXPECT_FALSE(Edit()->CheckTransferDataByInsID(kTobin));
    // The refused check on Tobin has to weigh him together with Mara, yet it must leave the noted
    // transfer as it was.
    EXPECT_THAT(Edit()->Transfers().front().CaptainInsID_list, ElementsAre(kMara)) << "the check records nothing";

    // The core moves the captain when the new troop is made.
    Edit()->SetShipToSlot(StackOf(kFrigate));
    Edit()->ClickDoneBtn();
    driver.Play("until Format_List_Page/Btn_Edit_Name\nwait 0.5");
    // Mara now belongs to the new troop, while Tobin, whose move was refused, still leads the old
    // one.
    EXPECT_NE(Format_Manager::GetNormalTroopIDByCaptainInsID(kMara), other);
    EXPECT_EQ(Format_Manager::GetNormalTroopIDByCaptainInsID(kTobin), other);
}

TEST_F(TroopScene, AModelThatArrivesForAPlaceClearedSinceIsDropped) {
    const Ref<Format_3D_Mgr> stage = Format_3D_Mgr::Instance;
    const Ref<Format_3D_Ship_Slot> first = stage->ShipGroup()->Slots().at(0);
    // Models load in the background. Adding and removing without a frame in between makes sure
    // that the place is empty again when the model is ready.
    stage->AddShip(StackOf(kFrigate));
    stage->RemoveShip(0);
    driver.Play("wait 0.5");
    EXPECT_FALSE(first->ShipModel()) << "the place was cleared before the model came";

    // Now two models are on their way to place 0, the frigate's from before the clearing and the
    // cruiser's after it. The late frigate must not replace the cruiser, and the second frigate
    // belongs in place 1, so the next empty place is 2.
    stage->AddShip(StackOf(kFrigate));
    stage->RemoveShip(0);
    stage->AddShip(StackOf(kCruiser));
    stage->AddShip(StackOf(kFrigate));
    EXPECT_EQ(stage->ShipGroup()->GetEmptyShipSlotIndex(), 2) << "a place counts as filled before its model comes";
    driver.Play("wait 0.5");
    ASSERT_TRUE(first->ShipModel());
    EXPECT_TRUE(first->ShipModel()->Find("LOD_201")) << "the place shows the ship it was given last";
    EXPECT_FALSE(first->ShipModel()->Find("LOD_101"));
    EXPECT_TRUE(first->IsFilledMarkShown());
}

TEST_F(TroopScene, AShipGoesToTheFirstLostPlaceUnlessAnEmptyOneComesFirst) {
    struct Case {
        std::vector<int> damaged, empty;
        int chosen;
    };
    const int frigates = StackOf(kFrigate);
    // In the first case places 0 and 1 are whole, so the lost ship at 2 is replaced before the
    // empty place 7 is reached. In the second, empty place 1 comes before the lost ship at 4. In
    // the third there is no empty place, so 4 is taken.
    for (const Case& test : {Case{{2, 5}, {7}, 2}, Case{{4}, {1}, 1}, Case{{4}, {}, 4}}) {
        const auto& slots = Edit()->ShipSlots();
        for (int index = 0; index < std::ssize(slots); ++index) {
            // The cases share one editor, so each place is cleared of the case before it and then
            // filled, lost or left empty as this case says.
            slots[index]->Release();
            if (std::ranges::count(test.empty, index) > 0) continue;
            slots[index]->SetLayoutByInsID(frigates);
            if (std::ranges::count(test.damaged, index) > 0) slots[index]->SetDamaged();
        }
        Edit()->SetShipToSlot(frigates);
        EXPECT_FALSE(slots.at(test.chosen)->isDamage()) << "place " << test.chosen;
        EXPECT_EQ(slots.at(test.chosen)->GetInsID(), frigates);
        const bool wasDamaged = std::ranges::count(test.damaged, test.chosen) > 0;
        // Filling a lost place mends it: with 2 and 5 lost, choosing 2 leaves one. Choosing an
        // empty place leaves the count as it was.
        EXPECT_EQ(Edit()->GetNowDamageShipCount(), std::ssize(test.damaged) - (wasDamaged ? 1 : 0));
    }
}

TEST_F(TroopScene, TheAutoReloadSwitchIsFreedByEveryAnswer) {
    MakeTroop(kMara, {StackOf(kFrigate)});
    driver.Play("tap Auto_Charge/BG\nwait 1\nexpect Auto_Charge/charge_on");
    EXPECT_TRUE(Format_Manager::GetAutoReloadByID(OnlyTroop().troopinfo_plugin->troop_id));

    // The next request is refused, so the switch must come to rest and stay on. The tap after it
    // then succeeds and turns it off.
    driver.Core("RefuseNext", {});
    // A refusal is told in its own words, not as a code.
    driver.Play("tap Auto_Charge/BG\nexpect \"That is not possible right now.\"\nwait 1");
    EXPECT_FALSE(List()->IsAutoTweening()) << "a refusal frees the switch";
    driver.Play("tap Auto_Charge/BG\nwait 1\nabsent Auto_Charge/charge_on");
    EXPECT_FALSE(Format_Manager::GetAutoReloadByID(OnlyTroop().troopinfo_plugin->troop_id));

    driver.Play("tap Auto_Charge/BG\nwait 1\nexpect Auto_Charge/charge_on");
    // The answer takes 3 seconds and the second tap comes after half a second, while the first is
    // still open. If that tap counted too, the switch would end up on again; it ends off, so one
    // request went out.
    driver.Core("DelayNext", {"3"});
    driver.Play("tap Auto_Charge/BG\nwait 0.5\ntap Auto_Charge/BG\nwait 0.5");
    EXPECT_TRUE(List()->IsAutoTweening()) << "a second tap waits for the first answer";
    driver.Play("wait 4\nabsent Auto_Charge/charge_on");
    EXPECT_FALSE(List()->IsAutoTweening());
    EXPECT_FALSE(Format_Manager::GetAutoReloadByID(OnlyTroop().troopinfo_plugin->troop_id));
}

TEST_F(TroopScene, TheAutoReloadSwitchIsFreeAgainWhenItsAnswerCameWhileTheEditorWasOpen) {
    MakeTroop(kMara, {StackOf(kFrigate)});
    driver.Play("tap Auto_Charge/BG\nwait 1\nexpect Auto_Charge/charge_on");
    // The answer is due after 2 seconds, and the editor stays open for 3, so it reaches a hidden
    // list. The list must take it in when it shows again, or the switch would stay locked.
    driver.Core("DelayNext", {"2"});
    driver.Play("tap Auto_Charge/BG\nwait 0.2");
    List()->EditClick();
    driver.Play("until Format_Edit_Page/CaptainPage\nwait 3");
    Edit()->ClickDoneBtn();
    driver.Play("until Format_List_Page/Btn_Edit_Name\nwait 0.5\nabsent Auto_Charge/charge_on");
    EXPECT_FALSE(List()->IsAutoTweening()) << "the answer came while the list was hidden";
    // One more tap proves that the switch works again, and the core's record confirms it.
    driver.Play("tap Auto_Charge/BG\nwait 1\nexpect Auto_Charge/charge_on");
    EXPECT_TRUE(Format_Manager::GetAutoReloadByID(OnlyTroop().troopinfo_plugin->troop_id));
}

TEST_F(TroopScene, ARenameAnswerRenamesTheTroopThatWasAskedFor) {
    MakeTroop(kMara, {StackOf(kFrigate)});
    List()->PlusClick(nullptr);
    driver.Play("until Format_Edit_Page/CaptainPage");
    // The second troop is needed as something else to select while the first one's new name is on
    // its way.
    MakeTroop(kTobin, {StackOf(kFrigate)});
    ASSERT_EQ(List()->Rows().size(), 2u);

    driver.Play("tap \"Format_List_Module(Clone)#1\"\ntap Btn_Edit_Name\nuntil Input_Field\ntap Input_Field");
    driver.Play("key ctrl+a\ntype Alpha");
    // With the answer held back for a second, the other row is selected before the rename is done.
    // The name must go to row #1, which asked for it, and the title must go on showing Troop#2.
    // Rows in scripts count from 1, while SelectedIndex counts from 0.
    driver.Core("DelayNext", {"1"});
    driver.Play("tap Content/Btn_Done\ntap \"Format_List_Module(Clone)#2\"\nwait 2");
    EXPECT_EQ(List()->SelectedIndex(), 1);
    driver.Play("expect \"Format_List_Module(Clone)#1 > Format_Name\" Alpha");
    driver.Play("expect Troop_Name \"Troop#2\"");
}

TEST_F(TroopScene, TheOfferedNameIsKeptWhileATypedSignIsRefused) {
    MakeTroop(kMara, {StackOf(kFrigate)});
    // The offered name holds a # itself, a sign that is refused when typed. Done without typing
    // must let it through, so the check looks at whether the name was changed.
    driver.Play("tap Btn_Edit_Name\nuntil Input_Field\nexpect Input_Field/Label \"Troop#1\"\ntap Content/Btn_Done");
    driver.Play("absent Edit_Name_Window/Content/Input_Field\nabsent \"Names may not hold*\" 1");
    driver.Play("expect Troop_Name \"Troop#1\"");

    driver.Play("tap Btn_Edit_Name\nuntil Input_Field\ntap Input_Field\nkey ctrl+a\nkey backspace\ntype Troop#9");
    driver.Play("tap Content/Btn_Done\nexpect \"Names may not hold spaces or punctuation.\"");

    // A rename that the game refuses says so in words, not as a code, and the troop keeps its name.
    driver.Play("tap Input_Field\nkey ctrl+a\nkey backspace\ntype Nine");
    // This name passes the page's own check, so the refusal comes from the core and the old name
    // must still stand in the title.
    driver.Core("RefuseNext", {});
    driver.Play("tap Content/Btn_Done\nexpect \"That is not possible right now.\"\nexpect Troop_Name \"Troop#1\"");
}

TEST(SavedTroops, HoldOneShipAtEachPlaceAndNeedShipsAndCaptains) {
    // Works without the editor, asking the core directly, so that cases the page would not send
    // can be tried as well.
    Driver driver;
    driver.Play("until HeliumPlant\nwait 2");
    const int frigates = StackOf(kFrigate), cruisers = StackOf(kCruiser);
    struct Case {
        std::vector<int> positions, captains;
        int result;
    };
    // Places that all hold 0 make an empty troop, and ships without a captain have no command
    // limit to fit under. The last case has a gap at place 1, which is allowed.
    for (const Case& test : {Case{{0, 0, 0}, {kMara}, GameResult::SHIP_TROOP_EMPTY},
                             Case{{frigates}, {}, GameResult::SHIP_TROOP_OVER_CAPACITY},
                             Case{{frigates, 0, frigates, cruisers}, {kAdrian}, kResultSuccess}}) {
        // Reset before each request, or the wait would end at once on the answer of the case
        // before.
        g_Result = 0;
        ASSERT_TRUE(SysPluginFormat::CreateTroop(0, test.positions, test.captains, 1, CoreCallback<&Answer>));
        driver.WaitFor("the answer", [] { return g_Result != 0; });
        EXPECT_EQ(g_Result, test.result);
    }
    const TroopInfo troop = OnlyTroop();
    // Four places with one gap give three ships: the flat list closes up, while the record by
    // place keeps the 0 so that each ship stays where it was put.
    EXPECT_THAT(troop.m_ShipInsIDArray, ElementsAre(frigates, frigates, cruisers));
    EXPECT_THAT(troop.troopinfo_plugin->ShipByPosArray(), ElementsAre(frigates, 0, frigates, cruisers));
}

}  // namespace

namespace {

// Shows the page that picks ships for a rally by itself, without the rally around it. The ships
// are given before the page is shown, and what Done hands over lands in chosen.
class TroopPicker : public testing::Test {
protected:
    void SetUp() override {
        driver.Play("until HeliumPlant\nwait 2");
        driver.Core("GiveShips", {std::to_string(kAnnihilator), "3"});
        driver.Show("UI/Fleet/FormatSelectPage");
        page = Node::FindInWorld("Format_Select_Page")->GetComponent<UI_Format_Select_Page>();
        page->RegisterDone_CB({page, [this](const TroopInfo& troop) { chosen = troop; }});
    }
    // Looks through all three classes for the first stack of the design and returns what the page
    // still has to give. 0 means that the stack is used up, -1 that no class holds it.
    int Free(int design) const {
        for (const auto type : {UI_Format_Select_Page::ListType::Type1, UI_Format_Select_Page::ListType::Type2,
                                UI_Format_Select_Page::ListType::Type3}) {
            for (const ShipInstancePlugin& stack : page->Stacks(type)) {
                if (stack.m_DataID == design) return stack.m_CurrNum;
            }
        }
        return -1;
    }

    static constexpr int kAnnihilator = 3001;
    Driver driver;
    Ref<UI_Format_Select_Page> page;
    // Stays empty until Done succeeds, which lets a test tell a refused Done from a troop handed
    // over.
    Maybe<TroopInfo> chosen;
};

TEST_F(TroopPicker, AShipsLevelIsMarkedInThePlayersLanguage) {
    page->OpenSelectPageFromRally(12);
    driver.Play("expect \"All_Label/Level\" \"LV *\"");
    SysPlugin::Sys_SetLanguage("RUS");
    // Opened again because the text is made as the page opens. The language can be set back before
    // the check for the same reason: the label keeps its Russian text.
    page->OpenSelectPageFromRally(12);
    SysPlugin::Sys_SetLanguage("EN");
    driver.Play("expect \"All_Label/Level\" \"Ур. *\"");
}

TEST_F(TroopPicker, ASlotTakesOneShipOfAStackAndGivesItBack) {
    page->OpenSelectPageFromRally(3);
    // The tabs count from 0, so 2 is the third class, where the given design is the sole entry.
    page->TypeClick(2);
    ASSERT_EQ(page->ShipEntries().size(), 1u);
    const int stack = StackOf(kAnnihilator);
    // Three slots and three ships, so the fourth call must do nothing. Each ship weighs 3, which
    // makes the 9 below, and taking one out leaves 6.
    for (int ship = 0; ship < 4; ++ship) page->ChooseShip(stack);
    EXPECT_EQ(Free(kAnnihilator), 0) << "the fourth tap finds no free slot and takes nothing";
    EXPECT_TRUE(page->ShipEntries().empty()) << "a stack with no ship left leaves the list";
    EXPECT_EQ(page->WeightPower(), 9);

    page->ChooseCaptain(kMara);
    EXPECT_EQ(page->CaptainCount(), 1);
    // The captain sits in the first slot, with the first ship. Clicking that ship empties the
    // slot, captain included, and puts one ship back into the stack.
    page->SlotShipClick(page->Slots().at(0)->GetNode()->Child("Btn_Ship"));
    EXPECT_EQ(page->CaptainCount(), 0) << "the ship takes its captain with it";
    EXPECT_EQ(page->Slots().at(0)->CaptainInsID, 0);
    ASSERT_EQ(page->ShipEntries().size(), 1u) << "the stack is back, at the end of the list";
    EXPECT_EQ(Free(kAnnihilator), 1);
    EXPECT_EQ(page->WeightPower(), 6);

    page->DoneClick(nullptr);
    ASSERT_TRUE(chosen);
    // The emptied slot is left out of the result: two ships remain, each with a 0 where its
    // captain would be.
    EXPECT_THAT(chosen->m_ShipInsIDArray, ElementsAre(stack, stack));
    EXPECT_THAT(chosen->m_CaptainInsIDArray, ElementsAre(0, 0));
    EXPECT_EQ(chosen->m_ArraySize, 2);
}

TEST_F(TroopPicker, AutoFillTakesTheTroopsMostAndDoneNeedsAShip) {
    page->OpenSelectPageFromRally(12);
    // Done with no ship shows the notice and does not call back, so chosen is still empty after
    // both tries.
    page->DoneClick(nullptr);
    driver.Play("expect \"Please Select At Least One Ship\"");
    SysPlugin::Sys_SetLanguage("JP");
    page->DoneClick(nullptr);
    driver.Play("expect \"艦船を1隻以上選んでください\"");
    SysPlugin::Sys_SetLanguage("EN");
    EXPECT_FALSE(chosen);
    page->AutoClick(nullptr);
    // Room was asked for 12 ships, but a troop holds fewer, so the fill stops at the troop's own
    // limit. Slots that hold no ship report 0.
    const auto filled = std::ranges::count_if(page->Slots(), [](const auto& slot) { return slot->ShipInsID != 0; });
    EXPECT_EQ(filled, Format_Manager::Instance().format_slot_max);
    EXPECT_EQ(Free(kFrigate), 300 - 10) << "the first stack of the first class comes first";
}

TEST_F(TroopScene, ThePolicyWindowChoosesAndTheInfoWindowAddsBonusesByGroup) {
    const Ref<UI_Format_Edit_TroopPolicy> policies = Edit()->PolicyWindow();
    // Opening with an ID decides what is selected, and closing throws that selection away. The
    // editor's policy changes on a confirm.
    policies->PopUp(99);
    EXPECT_EQ(policies->Selected().langIndex, 0) << "an unknown policy chooses the first";
    policies->ClosePolicyWindow_();
    EXPECT_EQ(Edit()->PolicyID(), 1) << "closing keeps the troop's policy";
    policies->PopUp(Edit()->PolicyID());
    EXPECT_EQ(policies->Selected().langIndex, 1);
    policies->OnClickConfirm_();
    EXPECT_EQ(Edit()->PolicyID(), 1) << "confirming without a tap keeps it too";
    Edit()->TroopPolicyClick(nullptr);
    // The same window through real taps: another row is chosen and confirmed, and the editor takes
    // over policy 2.
    driver.Play("until TroopPolicyPage/Content/WindowFrame\ntap \"Toughest first*\"\ntap ConfirmButton");
    EXPECT_EQ(Edit()->PolicyID(), 2);

    const Ref<UI_Format_Edit_TroopInfo> info = Edit()->TroopInfoWindow();
    info->ShowTroopInfo(TroopInfo{});
    EXPECT_EQ(info->LevelSupportText(), "The captains give no level bonus.");
    EXPECT_EQ(info->RankSupportText(), "The captains give no rank bonus.");
    // Empties the rows so that those added by hand below are the whole content.
    info->ClearBuffList();
    // Fills in just the fields that the window needs to group, filter and add up a bonus.
    const auto buff = [](int id, int group, int effect, float value) {
        BuffData row;
        row.m_ID = id;
        row.m_GroupID = group;
        row.m_ResultTypeID1 = effect;
        row.m_ResultTypeValue1 = value;
        return row;
    };
    // The first two share group 101 and add up to 3 + 4 = 7 in one row, though they come from
    // different sources. 354 is left out, and 352 and 353 each start a row, which makes three.
    info->AddTroopInfoSlotData(buff(1, 101, 101, 3), CaptainData::MODULE);
    info->AddTroopInfoSlotData(buff(2, 101, 101, 4), CaptainData::SUPPORT);
    info->AddTroopInfoSlotData(buff(3, 354, 354, 9), CaptainData::MODULE);
    info->AddTroopInfoSlotData(buff(4, 352, 352, 5), CaptainData::MASTERY2);
    info->AddTroopInfoSlotData(buff(5, 353, 353, 5), CaptainData::SKILL3);
    ASSERT_EQ(info->Rows().size(), 3u) << "effect 354 is not shown";
    EXPECT_EQ(info->Rows().front().ResultTypeValue1, 7) << "one group, one line";
    // The sections sort by where a bonus comes from, so a bonus can have a row in the full list
    // and still be in neither of the two.
    EXPECT_EQ(info->GetTroopInfoSlotDataList(UI_Format_Edit_TroopInfo::TroopInfoType::CAPTAIN_LV_SUP).size(), 1u);
    EXPECT_EQ(info->GetTroopInfoSlotDataList(UI_Format_Edit_TroopInfo::TroopInfoType::CAPTAIN_RANK_SUP).size(), 1u)
        << "a third skill is in neither section";
}

}  // namespace
