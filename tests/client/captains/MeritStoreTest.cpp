#include <gmock/gmock.h>

#include "client/captains/recruit/UI_MeritLotteryStoreMgr.h"
#include "client/captains/recruit/UI_SV_CrestLottery.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/rewards/UI_GetReward.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui_foundation/RestingFinger.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/ResourceType.h"
#include "platform/scene/Scene.h"

namespace {

TEST(MeritStoreMulti, OffersWhatTheMeritPaysBetweenOneAndTheCap) {
    struct Case {
        int merit, cost, cap, draws;
    };
    for (const Case& c : {Case{950, 100, 5, 5}, Case{950, 100, 20, 9}, Case{50, 100, 10, 1}, Case{500, 0, 10, 1}}) {
        EXPECT_EQ(UI_Merit_LotteryArea::MultiCount(c.merit, c.cost, c.cap), c.draws)
            << c.merit << " merit at " << c.cost << ", cap " << c.cap;
    }
}

/// The merit store as the recruitment window's merit button opens it.
class MeritStore : public WindowTest {
protected:
    Ref<UI_MeritLotteryStoreMgr> Open() {
        FlowMgr::instance->LoadScene(Scene::Lottery);
        driver.WaitFor("the recruitment window", [] { return static_cast<bool>(UI_SV_CrestLottery::Instance()); });
        driver.Wait(0.5);
        driver.Tap("MainPage > MeritStoreButton");
        driver.WaitFor("the store", [] { return static_cast<bool>(Store()); });
        driver.ExpectText("LotteryArea > CurrentMerit/Label", "950");
        return Store();
    }
    static Ref<UI_MeritLotteryStoreMgr> Store() {
        const Ref<engine::Scene> scene = engine::Scene::Find("MeritLotteryStore");
        if (!scene) return nullptr;
        for (const Ref<Node>& root : scene->Roots())
            if (const auto store = root->GetComponent<UI_MeritLotteryStoreMgr>()) return store;
        return nullptr;
    }
    static int Merit() { return SysPluginResource::Instance()->GetResourceValue(ResourceType::WAR_ACHIEVEMENT); }
};

TEST_F(MeritStore, TheScheduleLineIsEmptyWithoutAScheduleAndAGonePoolKeepsItsLast) {
    using State = EventTimeStateType;
    using Store = UI_MeritLotteryStoreMgr;
    EXPECT_EQ(Store::TimeText(false, State::END, "1d", "old"), "");
    EXPECT_EQ(Store::TimeText(true, State::ANNOUNCE, "2h", "old"), "Opens in: 2h");
    EXPECT_EQ(Store::TimeText(true, State::ONGOING, "2h", "old"), "Time left: 2h");
    EXPECT_EQ(Store::TimeText(true, State::END, "2h", "old"), "This pool has closed.");
    EXPECT_EQ(Store::TimeText(true, State::TERMINATE, "2h", "old"), "old");
}

TEST_F(MeritStore, ShowsAPoolBrowsesAroundAndDrawsForMerit) {
    const Ref<UI_MeritLotteryStoreMgr> store = Open();
    driver.ExpectText("MeritPoolInfo > InfoMsgLabel", "Supplies, medals and a chance of a rare captain*");
    driver.ExpectText("MeritPoolInfo > TimeLabel", "");
    driver.ExpectText("LotteryArea > MultiLotteryButton/SingleLineButton/IconMode/Number", "900");
    driver.Tap("Page > PrevStoreButton");
    EXPECT_EQ(store->CurrentIndex(), 1) << "from the first pool back to the last";
    driver.ExpectText("MeritPoolInfo > TimeLabel", "Time left: *");
    driver.ExpectText("LotteryArea > MultiLotteryButton/SingleLineButton/IconMode/Number", "900");
    driver.Tap("Page > NextStoreButton");
    EXPECT_EQ(store->CurrentIndex(), 0);

    driver.Tap("MeritPoolInfo > DetailButton");
    driver.WaitFor("the pool's drops", [] { return Host().ui_GetReward->GetNode()->IsActive(); });
    driver.ExpectText("GetReward > Content/LabelTitle", "Possible rewards");
    Host().ui_GetReward->OnClose();

    driver.Tap("LotteryArea > MultiLotteryButton/SingleLineButton");
    driver.WaitFor("the reveal", [] { return static_cast<bool>(engine::Scene::Find("LotteryAnim")); });
    EXPECT_EQ(Merit(), 50) << "nine draws of 100";
}

// A touch on a draw that lands while a draw waits, grey, draws nothing when a refusal lights the draws under the
// finger before it lifts: neither the single draw nor the multi draw.
TEST_F(MeritStore, ADrawPressedGreyDrawsNothingThoughARefusalLightsItUnderTheFinger) {
    Open();
    for (const char* draw :
         {"LotteryArea > SingleLotteryButton/SingleLineButton", "LotteryArea > MultiLotteryButton/SingleLineButton"}) {
        const Ref<SingleLineButton> button = driver.Expect(draw)->GetComponent<SingleLineButton>();
        EXPECT_EQ(OrdersAsARefusalLightsIt(
                      driver, button->GetNode(), [&] { driver.Tap(draw); },
                      [&] { return button->GetStatus() == ButtonEnum::GRAY; }),
                  0)
            << draw;
        EXPECT_FALSE(engine::Scene::Find("LotteryAnim")) << draw;
        EXPECT_EQ(Merit(), 950) << draw;
    }
}

TEST_F(MeritStore, TheFreeDrawCostsNoMeritAndTooLittleMeritDrawsNothing) {
    Open();
    driver.Core("SetAmount", {std::to_string(ResourceType::WAR_ACHIEVEMENT), "0"});
    driver.Tap("Page > NextStoreButton");
    driver.Tap("Page > PrevStoreButton");
    driver.Tap("LotteryArea > MultiLotteryButton/SingleLineButton");
    driver.Wait(0.5);
    EXPECT_FALSE(engine::Scene::Find("LotteryAnim")) << "no merit, no multi draw";
    driver.Tap("LotteryArea > SingleLotteryButton/SingleLineButton");
    driver.WaitFor("the reveal", [] { return static_cast<bool>(engine::Scene::Find("LotteryAnim")); });
    EXPECT_EQ(SysPluginResource::Instance()->GetResourceValue(ResourceType::MERITLOTTERY_FREE), 2);
    EXPECT_EQ(Merit(), 0);
}

// The reveal of a draw plays over the store, and stands on top of the window stack too, so that the back key skips
// the reveal that the player reads, also once many pages have opened and the store stands above the depths that the
// reveal asks for. The reveal was stacked while it stood at those, under the store, and raised over the store only
// after, so it lay under the store's title bar on the stack.
TEST_F(MeritStore, TheRevealOfADrawIsOnTopOfTheWindowStack) {
    FlowMgr::instance->SetCurrMaxDepth(FlowMgr::instance->GetCurrMaxDepth() + 120);
    Open();
    driver.Tap("LotteryArea > SingleLotteryButton/SingleLineButton");
    driver.WaitFor("the reveal", [] { return static_cast<bool>(engine::Scene::Find("LotteryAnim")); });
    driver.Wait(1);
    UIManager& stack = UIManager::Instance();
    ASSERT_GE(stack.Count(), 2);
    const Ref<Node> top = stack.GetUI(stack.Count() - 1);
    EXPECT_EQ(top->GetScene()->Name(), "LotteryAnim") << top->Path() << " is on top of the window stack";
}

TEST_F(MeritStore, TheDailyFreeDrawsCountTheRecruitmentBuildingsShare) {
    driver.Core("SetBuilding", {"112", "1"});
    Open();
    // The constant's two a day, and one more from the building's first level.
    driver.ExpectText("FreeLotteryInfo > LotteryAmountLabel", "Silver Recruitment free draws: */3");
}

}  // namespace
