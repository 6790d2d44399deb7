/*
 * Plays the list reveal of a draw and checks the order in which it unfolds. The manager makes one
 * cell for each drawn item, and the cells open one after another. A captain halts the opening and
 * takes the stage until a tap after its lock closes it; then the remaining cells open and the
 * closing label appears. The tests wait on conditions and not on fixed times, because these steps
 * run over many frames.
 */
#include <gmock/gmock.h>

#include "client/captains/recruit/UI_LotteryItem.h"
#include "client/captains/recruit/list_reveal/UI_LotteryAnimMgr.h"
#include "client/captains/recruit/list_reveal/UI_LotteryCaptainRender.h"
#include "client/captains/recruit/list_reveal/UI_LotteryItemListAnimCtrl.h"
#include "client/captains/recruit/list_reveal/UI_LotteryModuleRender.h"
#include "client/captains/recruit/list_reveal/UI_LotteryShipRender.h"
#include "client/captains/recruit/list_reveal/UI_SpecialRewardAnimCtrl.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/ResourceType.h"
#include "platform/ui/Picture.h"
#include "platform/ui/tweeners/Tweeners.h"

namespace {

constexpr int kMedals = 7403;
constexpr int kCaptainDrop = ResourceType::HERO_DROP_TYPE;
constexpr int kCaptain = 6;

// The captain's ID names the folder and the item's ID the file, both padded to four digits: 6
// becomes 0006 and 180 becomes 0180, while 7403 stays as it is.
TEST(ListReveal, ACaptainsFigureIsFoundByTheCaptainAndTheItem) {
    EXPECT_EQ(UI_LotteryCaptainRender::FigurePath(6, 180), "Spine/0006/Spine_0180_Lottery");
    EXPECT_EQ(UI_LotteryCaptainRender::FigurePath(12, 7403), "Spine/0012/Spine_7403_Lottery");
}

/// The list reveal shown on its own, with the whole game signed in behind it.
class ListRevealPlay : public WindowTest {
protected:
    // The manager may take some frames to appear in the active scene, so it is waited for. SetUp()
    // then runs before a test gets it, ahead of the first PlayLotteryAnim().
    UI_LotteryAnimMgr& Open() {
        driver.Show("UI/LotteryAnim/LotteryListReveal");
        Ref<UI_LotteryAnimMgr> manager;
        driver.WaitFor("the reveal", [&] {
            manager = engine::Scene::Active()->FindComponent<UI_LotteryAnimMgr>();
            return static_cast<bool>(manager);
        });
        manager->SetUp();
        return *manager;
    }
    static Ref<UI_LotteryItemListAnimCtrl> List(UI_LotteryAnimMgr& manager) {
        return manager.GetNode()->Child<UI_LotteryItemListAnimCtrl>("LotteryItemListAnim");
    }
    static Ref<UI_SpecialRewardAnimCtrl> Stage(UI_LotteryAnimMgr& manager) {
        return manager.GetNode()->Child<UI_SpecialRewardAnimCtrl>("SpecialRewardAnim");
    }
};

TEST_F(ListRevealPlay, CellsFlyInOpenOneByOneAndACaptainHasTheStageUntilATapAfterItsLock) {
    UI_LotteryAnimMgr& manager = Open();
    // The two lists pair up by index. For a captain drop the second value is the captain's ID,
    // here 6, where the medals have their amount.
    manager.PlayLotteryAnim({kMedals, kCaptainDrop, kMedals}, {1, kCaptain, 2});
    EXPECT_TRUE(manager.IsPlaying());
    const Ref<UI_LotteryItemListAnimCtrl> list = List(manager);
    ASSERT_EQ(list->Cells().size(), 3u);
    // Each cell steps its burst through frames of its own.
    const auto frameOf = [&](int cell) { return list->Cells().at(cell)->FrameEffect(); };
    ASSERT_TRUE(frameOf(0) && frameOf(1));
    EXPECT_NE(frameOf(0), frameOf(1));

    driver.WaitFor("the captain's stage", [&] { return Stage(manager)->GetNode()->IsActive(); });
    EXPECT_EQ(list->OpenedCount(), 2) << "the medal, then the captain";
    EXPECT_TRUE(manager.IsSpecialPlaying());
    const ui::Picture& opened = *frameOf(0)->GetComponent<ui::Picture>();
    const ui::Picture& shut = *frameOf(2)->GetComponent<ui::Picture>();
    EXPECT_NE(opened.Uv().x, shut.Uv().x) << "the first cell's burst has stepped on, the last cell's has not";
    EXPECT_TRUE(Stage(manager)->IsLocked());
    // This tap must be lost, not kept for later: the stage is still up when the lock ends, and it
    // takes a second tap to close it.
    Stage(manager)->OnBgClick_();
    EXPECT_TRUE(Stage(manager)->GetNode()->IsActive()) << "the stage ignores taps while it is locked";
    driver.WaitFor("the lock to end", [&] { return !Stage(manager)->IsLocked(); });
    Stage(manager)->OnBgClick_();
    EXPECT_FALSE(Stage(manager)->GetNode()->IsActive());
    EXPECT_EQ(list->OpenedCount(), 2) << "the opening waits its interval before the next cell";
    driver.WaitFor("every cell open", [&] { return list->IsOpenEffectComplete(); });
    EXPECT_FALSE(manager.IsPlaying());
    driver.Expect("EndLotteryAnim > LabelContinue");
}

TEST_F(ListRevealPlay, AnUnknownItemKeepsAnEmptyCellAndTheRevealStillEnds) {
    UI_LotteryAnimMgr& manager = Open();
    // The unknown item comes first, so a reveal that stopped at it would never open the medals
    // behind it. It still gets a cell, which keeps the cells in step with the drawn items.
    manager.PlayLotteryAnim({999999, kMedals}, {1, 3});
    EXPECT_EQ(List(manager)->Cells().size(), 2u);
    driver.WaitFor("every cell open", [&] { return List(manager)->IsOpenEffectComplete(); });
    EXPECT_FALSE(Stage(manager)->GetNode()->IsActive());
    driver.Expect("EndLotteryAnim > LabelContinue");
}

}  // namespace
