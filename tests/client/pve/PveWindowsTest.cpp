/*
 * Checks the PvE stage list, the stage page, the race page and the HUD's battle tip. The plain
 * tests feed tables of values to static rules, which need no window. The fixture tests ask
 * MainUIMgr for a page, wait until its scene holds the component, then act on it and read its
 * state or its labels. The player's state is changed through driver.Core, and a page already open
 * is closed and opened again before the change is checked. The tests share singletons such as
 * FlowMgr, Format_Manager and TimeoutManager, so what one window leaves behind in them is part of
 * what is checked.
 */
#include <string>
#include <vector>

#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/facades/battle/SysPluginPVE.h"
#include "client/fleet/formation/Format_Manager.h"
#include "client/fleet/troop_scene/UI_Format_Mgr.h"
#include "client/fleet/troop_scene/edit/UI_Format_Edit_Page.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/pve/UI_PVEMissionTip.h"
#include "client/pve/UI_PVEList.h"
#include "client/pve/UI_PVERace.h"
#include "client/pve/UI_PVEStage.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/SequenceType.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/ProgressBar.h"

namespace {

// Three slots are filled from the left. With items 1 and 2 the equipment gets one slot, so 7 goes
// in and 8 is dropped; with four items the first three fill the row and 7 finds no place. A slot
// that nothing fills reads 0, as the last two cases show.
TEST(PveStageList, ARowTakesTheItemsThenTheEquipmentWhileThereAreAtMostTwoItems) {
    struct Case {
        std::vector<int> items, equipment;
        std::array<int, 3> slots;
    };
    const std::vector<Case> cases = {
        {{1, 2}, {7, 8}, {1, 2, 7}},
        {{1, 2, 3, 4}, {7}, {1, 2, 3}},
        {{1}, {7}, {1, 7, 0}},
        {{}, {}, {0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(UI_PVEList::RewardSlots(c.items, c.equipment), c.slots);
}

// The result is the length less the seconds left: 30 - 20 = 10. More time left than the length is
// held at 0, but the upper end is not held: -1 gives 30 + 1 = 31, more than the battle's own
// length.
TEST(PveTip, TheBarCountsTheSecondsOfTheBattleThatHavePassed) {
    EXPECT_FLOAT_EQ(UI_PVEMissionTip::Elapsed(30, 20), 10);
    EXPECT_FLOAT_EQ(UI_PVEMissionTip::Elapsed(30, 40), 0);
    EXPECT_FLOAT_EQ(UI_PVEMissionTip::Elapsed(30, -1), 31) << "a missing countdown reads as past its end";
}

// The first row fails all three checks at once, and each of the next two cures one cause, so the
// rows prove the order as well as the answers. A cost of 10 is met by exactly 10 points. A stage
// whose reward is still unclaimed counts as under way; a completed one, or none at all, does not.
TEST(PveStagePage, AStartIsRefusedForActionPointsFirstThenForTheTroopThenForAStageUnderWay) {
    QuestInfo counting, ready, done;
    counting.m_State = QuestInfo::STATE_COUNTING;
    ready.m_State = QuestInfo::STATE_REWARD;
    done.m_State = QuestInfo::STATE_COMPLETE;
    using R = UI_PVEStage::Refusal;
    struct Case {
        int points, troops;
        Maybe<QuestInfo> active;
        R refusal;
    };
    const std::vector<Case> cases = {
        {9, 0, counting, R::ActionPoints}, {10, 0, counting, R::NoTroop}, {10, 1, counting, R::Busy},
        {10, 1, ready, R::Busy},           {10, 1, done, R::None},        {10, 1, {}, R::None},
    };
    for (const Case& c : cases) EXPECT_EQ(UI_PVEStage::CheckStart(c.points, 10, c.troops, c.active), c.refusal);
}

/// The PvE windows opened from the HUD, on a new player: the first adventure is the next stage.
class PveWindows : public WindowTest {
protected:
    template <class T>
    Ref<T> WaitForWindow(int scene) {
        // A scene can be there before its component is, so the wait asks for both. The return
        // below uses the scene without a check of its own and relies on this wait.
        driver.WaitFor("the window", [scene] {
            const Ref<engine::Scene> loaded = FlowMgr::instance->GetScene(scene);
            return loaded && loaded->FindComponent<T>();
        });
        return FlowMgr::instance->GetScene(scene)->FindComponent<T>();
    }
    /// Pictures of the window at both sizes, and no text of it clipped or overlapping.
    void Look(std::string_view name) {
        // The pause lets the window settle before its picture is taken, and again after each
        // change of size. The first size is put back at the end, so the steps that follow a call
        // run at the size they began with.
        driver.Wait(0.5);
        EXPECT_THAT(driver.Shot(name), testing::IsEmpty());
        driver.Size(2400, 1080);
        driver.Wait(0.5);
        EXPECT_THAT(driver.Shot(std::string(name) + "-wide"), testing::IsEmpty());
        driver.Size(1136, 640);
        driver.Wait(0.5);
    }
};

TEST_F(PveWindows, TheListShowsAZoneAndClassWithTheNextStageOpenAndItsRaceMarked) {
    MainUIMgr::instance->BtnClick_PVEList(nullptr);
    const Ref<UI_PVEList> list = WaitForWindow<UI_PVEList>(Scene::PveList);
    ASSERT_EQ(list->CurrentZone(), 1);
    ASSERT_EQ(list->CurrentClass(), 1);
    const std::vector<UI_PVEList::PVEListData>* first = list->Rows(1, 1);
    // Rows gives a pointer, so it is tested before the size is read.
    ASSERT_TRUE(first && first->size() == 1);
    EXPECT_EQ(first->front().textTitle, "Sector 1-1");
    EXPECT_TRUE(first->front().bUnLock);
    EXPECT_TRUE(first->front().bShowAffiliation) << "every adventure here has a race";
    driver.ExpectText("Cell/Label_Title", "Sector 1-1");

    // The argument is a step, not a class number: from class 1 a step of 1 leads to class 2.
    // OnChangeZone below works the same way, so the two calls end at zone 2, class 2.
    list->OnChangeClass(1);
    EXPECT_FALSE(list->Rows(1, 2)->front().bUnLock) << "a stage after the next one";
    list->OnChangeZone(1);
    EXPECT_EQ(list->CurrentClass(), 2) << "the class stays when the zone changes";
    driver.ExpectText("Cell/Label_Title", "Sector 2-2");
}

TEST_F(PveWindows, AStageStartsOnlyWithAPveTroopAndThenRunsAsTheHudTipsBattle) {
    driver.Core("SetAmount", {"106", "60"});
    MainUIMgr::instance->ShowPVEStagePage(1, 1);
    Ref<UI_PVEStage> stage = WaitForWindow<UI_PVEStage>(Scene::PveStage);
    driver.ExpectText("Story/LabelTitle", "Sector 1-1");
    EXPECT_FALSE(stage->StartLooksReady()) << "no PvE troop yet";
    // CheckStart looks at the action points before the troop, so the message about the troop also
    // shows that the points were enough.
    stage->OnClickStart();
    driver.Expect("Set up a PvE troop first.");
    ASSERT_TRUE(UI_PVEStage::Instance) << "a refused start keeps the page";

    driver.Core("Troop", {"10", "5"});
    stage->CloseUI();
    // Without this wait WaitForWindow could find the page that is still closing and hand that one
    // back.
    driver.WaitFor("the page to close", [] { return !UI_PVEStage::Instance; });
    MainUIMgr::instance->ShowPVEStagePage(1, 1);
    stage = WaitForWindow<UI_PVEStage>(Scene::PveStage);
    EXPECT_TRUE(stage->StartLooksReady());
    Look("pve-stage");
    stage->OnClickStart();
    driver.Expect("The battle has begun.", 5);
    EXPECT_TRUE(SysPluginSequence::GetSequenceData(SequenceType::PVE));
    EXPECT_TRUE(SysPluginPVE::GetActivePveQuest());

    // The answer plays the stage's battle through the HUD's adventure tip.
    EXPECT_EQ(MainUIMgr::instance->GetPVEMissionTip()->GetCurrent(), 301);
    driver.WaitFor("the battle", [] { return FlowMgr::GetCurrSceneIdx() == Scene::RegionalBattle; });
}

// The stage's window loads under a veil of its own, whose showing ends that one only: a wait that another part raised
// just before, as an upgrade's sent, keeps its veil until that part ends it.
TEST_F(PveWindows, TheStageLoadsUnderItsOwnVeilAndLeavesAnotherPartsWaitStanding) {
    TimeoutManager::Waits upgrade;
    // Raised before the page is asked for, so that the two waits overlap.
    upgrade.Start(true);
    MainUIMgr::instance->ShowPVEStagePage(1, 1);
    WaitForWindow<UI_PVEStage>(Scene::PveStage);
    driver.Frames(1);
    EXPECT_TRUE(TimeoutManager::Instance().isCountdown) << "the other part's wait is still on its way";
    // This wait has to end before the last check, since IsTimeoutActing would stay true for as
    // long as it stands.
    upgrade.End();
    // The stage's own wait ended as it showed: nothing holds the veil any more.
    driver.WaitFor("the veil to go", [] { return !TimeoutManager::Instance().IsTimeoutActing(); }, 1);
}

// The troop type lives in Format_Manager, which outlasts the troop scene. It is checked twice:
// once the scene has gone, and again in the troop scene opened next from the HUD.
TEST_F(PveWindows, ATroopSceneOfTheStageClosedWithEveryWindowLeavesTheNextOneForMarches) {
    MainUIMgr::instance->ShowPVEStagePage(1, 1);
    WaitForWindow<UI_PVEStage>(Scene::PveStage)->OnClickEditTroop();
    Ref<UI_Format_Mgr> troops = WaitForWindow<UI_Format_Mgr>(Scene::TroopEdit);
    // The scene's component is found before its edit page is active, so the enter type is read
    // only after this wait.
    driver.WaitFor("the edit page", [&] { return troops->EditPage()->GetNode()->IsActive(); });
    ASSERT_TRUE((troops->EditPage()->GetEnterType() == Format_Enter_Type::PVE));

    // As a Get More that leaves for the store does: every window closes, the troop scene's own close is not played.
    FlowMgr::instance->CloseAllUI(true);
    // The instance must be empty before the next troop scene is opened, or the wait for that one
    // could be met by the old one.
    driver.WaitFor("the troop scene to close", [] { return !UI_Format_Mgr::Instance; });
    EXPECT_EQ(Format_Manager::Instance().troopType_, TroopType::ATTACK) << "the galaxy's captain states read it";

    driver.Play("tap Grid/Troops/Btn\nuntil Format_Edit_Page/CaptainPage\nwait 1");
    troops = WaitForWindow<UI_Format_Mgr>(Scene::TroopEdit);
    EXPECT_FALSE((troops->EditPage()->GetEnterType() == Format_Enter_Type::PVE)) << "a troop made here is for marches";
    EXPECT_EQ(Format_Manager::Instance().troopType_, TroopType::ATTACK);
}

TEST_F(PveWindows, TheRaceOfferedIsTheOneOfTheFavourLevelAndItsStoryOpensUpToThatLevel) {
    MainUIMgr::instance->ShowPVERaceStage(1, 1);
    Ref<UI_PVERace> race = WaitForWindow<UI_PVERace>(Scene::PveRace);
    EXPECT_EQ(race->ForceStep(), 0);
    EXPECT_FALSE(race->OfferedQuest()) << "no race at level 0: only the title bar";
    driver.Absent("Right/Raider");

    driver.Core("SetAmount", {"109", "150"});
    // The page is opened anew after the amount has changed, and the new page reads step 1 where
    // the first read 0.
    race->CloseUI();
    driver.Wait(0.5);
    MainUIMgr::instance->ShowPVERaceStage(1, 1);
    race = WaitForWindow<UI_PVERace>(Scene::PveRace);
    EXPECT_EQ(race->ForceStep(), 1);
    ASSERT_TRUE(race->OfferedQuest());
    EXPECT_EQ(race->OfferedQuest()->m_ID, 401);
    // The story is open up to and including the current step: at step 1 the first part opens and
    // the second stays shut.
    EXPECT_TRUE(race->StepOpen(1));
    EXPECT_FALSE(race->StepOpen(2));
    driver.Expect("Raider/01Title/Label");
    Look("pve-race");
}

}  // namespace
