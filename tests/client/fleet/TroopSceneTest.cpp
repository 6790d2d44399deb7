#include <gmock/gmock.h>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/facades/SysPluginCaptain.h"
#include "client/core_bridge/facades/SysPluginFormat.h"
#include "client/core_bridge/facades/SysPluginShip.h"
#include "client/fleet/formation/Format_Manager.h"
#include "client/fleet/troop_scene/UI_Format_Mgr.h"
#include "client/fleet/troop_scene/edit/Format_CaptainContainer.h"
#include "client/fleet/troop_scene/edit/UI_Format_Edit_Page.h"
#include "client/fleet/troop_scene/list/Format_List_Module.h"
#include "client/fleet/troop_scene/list/ShipSelected.h"
#include "client/fleet/troop_scene/list/UI_Format_List_Page.h"
#include "client/fleet/troop_scene/stage/Format_3D_Mgr.h"
#include "client/fleet/troop_scene/stage/Format_3D_Ship_Group.h"
#include "client/fleet/troop_scene/stage/Format_3D_Ship_Slot.h"
#include "core_api/enums/GameResult.h"
#include "driver/Driver.h"
#include "platform/ui/Label.h"

using testing::Each;
using testing::ElementsAre;

namespace {

constexpr int kFrigate = 1001, kCruiser = 2001;
constexpr int kMara = 1, kTobin = 2, kAdrian = 5;

/// The ship instance of the new player's stack of that design.
int StackOf(int design) {
    for (int index = 0; index < SysPluginShip::GetShipInstanceCount(); ++index) {
        ShipInstancePlugin stack;
        SysPluginShip::GetShipInstanceByIndex(index, stack);
        if (stack.m_DataID == design) return stack.m_ID;
    }
    return 0;
}

int TonnageOf(int captain) {
    return Format_Manager::GetCaptainDataByInsID(captain)->m_Tonnage;
}

TroopInfo OnlyTroop() {
    Format_Manager::Instance().RefreshTroopData();
    const std::vector<TroopInfo>& troops = Format_Manager::Instance().attack_list;
    return troops.empty() ? TroopInfo{} : troops.front();
}

int g_Result = 0;
void Answer(int, int result) {
    g_Result = result;
}

class TroopScene : public testing::Test {
protected:
    void SetUp() override {
        driver.Play("until HeliumPlant\nwait 3\ntap Grid/Troops/Btn\nuntil Format_Edit_Page/CaptainPage\nwait 1");
    }
    static Ref<UI_Format_Edit_Page> Edit() { return UI_Format_Mgr::Instance->EditPage(); }
    static Ref<UI_Format_List_Page> List() { return UI_Format_Mgr::Instance->ListPage(); }
    static std::vector<int> CaptainsInPlace() {
        std::vector<int> ids;
        for (const auto& slot : Edit()->CaptainSlots()) ids.push_back(slot->GetInsID());
        return ids;
    }
    /// A troop of one captain and these ships, made on the edit page.
    void MakeTroop(int captain, std::vector<int> stacks) {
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
    Edit()->SetCaptainToSlot(kTobin, 2);
    EXPECT_THAT(CaptainsInPlace(), ElementsAre(kMara, kTobin, 0, 0)) << "a drop goes to the first free place";
    EXPECT_EQ(Edit()->DominanceLimit(), TonnageOf(kMara) + TonnageOf(kTobin));

    Edit()->SlotCaptainClick(Edit()->CaptainSlots().at(0)->GetNode());
    EXPECT_THAT(CaptainsInPlace(), ElementsAre(kTobin, 0, 0, 0)) << "the others move up";
    EXPECT_EQ(Edit()->DominanceLimit(), TonnageOf(kTobin));

    // With the limit raised, a ship with tonnage can be placed and the troop made.
    Edit()->SetShipToSlot(StackOf(kCruiser));
    EXPECT_EQ(Edit()->CurrentDominance(), 2);
    Edit()->ClickDoneBtn();
    driver.Play("until Format_List_Page/Btn_Edit_Name");
    driver.Play(fmt::format("expect Weight_Limit/Label \"2/{}\"", TonnageOf(kTobin)));

    // A loaded troop keeps the limit of its captains, and Done with nothing changed sends nothing.
    List()->EditClick();
    driver.Play("until Format_Edit_Page/CaptainPage");
    EXPECT_EQ(Edit()->DominanceLimit(), TonnageOf(kTobin));
    EXPECT_EQ(Edit()->CurrentDominance(), 2);
    EXPECT_FALSE(Edit()->CheckTroopHasChange());
    Edit()->ClickDoneBtn();
    EXPECT_TRUE(List()->IsActiveInHierarchy()) << "the page closes at once, with no request to wait for";

    // Only the policy changed is still a change.
    driver.Play("wait 1");
    List()->EditClick();
    driver.Play("until Format_Edit_Page/CaptainPage");
    Edit()->DoneEditPolicy(2);
    EXPECT_TRUE(Edit()->CheckTroopHasChange());
    Edit()->ClickDoneBtn();
    driver.Play("until Format_List_Page/Btn_Edit_Name\nwait 0.5");
    EXPECT_EQ(OnlyTroop().troopinfo_plugin->policy, 2);
}

TEST_F(TroopScene, AutoFillPlacesCaptainsFirstAndMakesATroopOfOneShipAPlace) {
    Edit()->ClickAutoBtn();
    EXPECT_EQ(Edit()->GetSelectCaptainCount(), SysPluginFormat::GetMaxTroopCaptain());
    EXPECT_EQ(Edit()->GetCurrentShipEmptyCount(), 0);
    EXPECT_LE(Edit()->CurrentDominance(), Edit()->DominanceLimit());
    // Both designs are of level 1, so the first stack fills every place.
    for (const auto& slot : Edit()->ShipSlots()) EXPECT_EQ(slot->GetInsID(), StackOf(kFrigate));
    EXPECT_EQ(SysPluginShip::GetIdleShipCount(StackOf(kFrigate)), 300) << "nothing is taken before Done";

    Edit()->ClickDoneBtn();
    driver.Play("until Format_List_Page/Btn_Edit_Name\nwait 0.5");
    const TroopInfo troop = OnlyTroop();
    ASSERT_TRUE(troop.troopinfo_plugin);
    EXPECT_THAT(troop.troopinfo_plugin->ShipByPosArray(), Each(StackOf(kFrigate)));
    EXPECT_EQ(troop.m_ShipInsIDArray.size(), 9u) << "a saved troop lists each ship it holds";
    EXPECT_EQ(SysPluginShip::GetIdleShipCount(StackOf(kFrigate)), 300 - 9);
    EXPECT_EQ(Format_Manager::GetCaptainCountInTroop(troop), 2);
}

TEST_F(TroopScene, TheTransferCheckAsksTheCoreWithoutTouchingTheRecords) {
    Edit()->SetCaptainToSlot(kMara, -1);
    Edit()->SetCaptainToSlot(kTobin, -1);
    MakeTroop(0, {StackOf(kFrigate)});
    const int other = OnlyTroop().troopinfo_plugin->troop_id;

    List()->PlusClick(nullptr);
    driver.Play("until Format_Edit_Page/CaptainPage");
    EXPECT_TRUE(Edit()->CheckTransferDataByInsID(kMara)) << "Tobin alone still leads the frigate";
    EXPECT_TRUE(Edit()->Transfers().empty());

    Edit()->SetCaptainToSlot(kMara, -1);
    driver.Play("until DoubleCheckWindow/Panel/Content\nexpect \"Mara Voss leads Troop#1*\"\ntap YESButton\nwait 0.5");
    EXPECT_THAT(CaptainsInPlace(), ElementsAre(kMara, 0, 0, 0));
    ASSERT_EQ(Edit()->Transfers().size(), 1u);
    EXPECT_EQ(Edit()->Transfers().front().troopid, other);

    // Taking Tobin too is checked together with Mara, and would leave the troop with no captain.
    EXPECT_FALSE(Edit()->CheckTransferDataByInsID(kTobin));
    EXPECT_THAT(Edit()->Transfers().front().CaptainInsID_list, ElementsAre(kMara)) << "the check records nothing";

    // The core moves the captain when the new troop is made.
    Edit()->SetShipToSlot(StackOf(kFrigate));
    Edit()->ClickDoneBtn();
    driver.Play("until Format_List_Page/Btn_Edit_Name\nwait 0.5");
    EXPECT_NE(Format_Manager::GetNormalTroopIDByCaptainInsID(kMara), other);
    EXPECT_EQ(Format_Manager::GetNormalTroopIDByCaptainInsID(kTobin), other);
}

TEST_F(TroopScene, AModelThatArrivesForAPlaceClearedSinceIsDropped) {
    const Ref<Format_3D_Mgr> stage = Format_3D_Mgr::Instance;
    const Ref<Format_3D_Ship_Slot> first = stage->ShipGroup()->Slots().at(0);
    stage->AddShip(StackOf(kFrigate));
    stage->RemoveShip(0);
    driver.Play("wait 0.5");
    EXPECT_FALSE(first->ShipModel()) << "the place was cleared before the model came";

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
    for (const Case& test : {Case{{2, 5}, {7}, 2}, Case{{4}, {1}, 1}, Case{{4}, {}, 4}}) {
        const auto& slots = Edit()->ShipSlots();
        for (int index = 0; index < std::ssize(slots); ++index) {
            slots[index]->Release();
            if (std::ranges::count(test.empty, index) > 0) continue;
            slots[index]->SetLayoutByInsID(frigates);
            if (std::ranges::count(test.damaged, index) > 0) slots[index]->SetDamaged();
        }
        Edit()->SetShipToSlot(frigates);
        EXPECT_FALSE(slots.at(test.chosen)->isDamage()) << "place " << test.chosen;
        EXPECT_EQ(slots.at(test.chosen)->GetInsID(), frigates);
        const bool wasDamaged = std::ranges::count(test.damaged, test.chosen) > 0;
        EXPECT_EQ(Edit()->GetNowDamageShipCount(), std::ssize(test.damaged) - (wasDamaged ? 1 : 0));
    }
}

TEST_F(TroopScene, TheAutoReloadSwitchIsFreedByEveryAnswer) {
    MakeTroop(kMara, {StackOf(kFrigate)});
    driver.Play("tap Auto_Charge/BG\nwait 1\nexpect Auto_Charge/charge_on");
    EXPECT_TRUE(Format_Manager::GetAutoReloadByID(OnlyTroop().troopinfo_plugin->troop_id));

    driver.Core("RefuseNext", {});
    driver.Play("tap Auto_Charge/BG\nexpect \"AutoReload Server Fail:*\"\nwait 1");
    EXPECT_FALSE(List()->IsAutoTweening()) << "a refusal frees the switch";
    driver.Play("tap Auto_Charge/BG\nwait 1\nabsent Auto_Charge/charge_on");
    EXPECT_FALSE(Format_Manager::GetAutoReloadByID(OnlyTroop().troopinfo_plugin->troop_id));
}

TEST_F(TroopScene, ARenameAnswerRenamesTheTroopThatWasAskedFor) {
    MakeTroop(kMara, {StackOf(kFrigate)});
    List()->PlusClick(nullptr);
    driver.Play("until Format_Edit_Page/CaptainPage");
    MakeTroop(kTobin, {StackOf(kFrigate)});
    ASSERT_EQ(List()->Rows().size(), 2u);

    driver.Play("tap \"Format_List_Module(Clone)#1\"\ntap Btn_Edit_Name\nuntil Input_Field\ntap Input_Field");
    driver.Play("key ctrl+a\ntype Alpha");
    driver.Core("DelayNext", {"1"});
    driver.Play("tap Content/Btn_Done\ntap \"Format_List_Module(Clone)#2\"\nwait 2");
    EXPECT_EQ(List()->SelectedIndex(), 1);
    driver.Play("expect \"Format_List_Module(Clone)#1 > Format_Name\" Alpha");
    driver.Play("expect Troop_Name \"Troop#2\"");
}

TEST(SavedTroops, HoldOneShipAtEachPlaceAndNeedShipsAndCaptains) {
    Driver driver;
    driver.Play("until HeliumPlant\nwait 2");
    const int frigates = StackOf(kFrigate), cruisers = StackOf(kCruiser);
    struct Case {
        std::vector<int> positions, captains;
        int result;
    };
    for (const Case& test : {Case{{0, 0, 0}, {kMara}, GameResult::SHIP_TROOP_EMPTY},
                             Case{{frigates}, {}, GameResult::SHIP_TROOP_OVER_CAPACITY},
                             Case{{frigates, 0, frigates, cruisers}, {kAdrian}, kResultSuccess}}) {
        g_Result = 0;
        ASSERT_TRUE(SysPluginFormat::CreateTroop(0, test.positions, test.captains, 1, CoreCallback<&Answer>));
        driver.WaitFor("the answer", [] { return g_Result != 0; });
        EXPECT_EQ(g_Result, test.result);
    }
    const TroopInfo troop = OnlyTroop();
    EXPECT_THAT(troop.m_ShipInsIDArray, ElementsAre(frigates, frigates, cruisers));
    EXPECT_THAT(troop.troopinfo_plugin->ShipByPosArray(), ElementsAre(frigates, 0, frigates, cruisers));
}

}  // namespace
