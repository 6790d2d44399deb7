/*
 * Checks the window that confirms a move to another galaxy: its sums and texts as plain functions,
 * then the window itself in its own scene. Open loads that scene and finds the window, and Entries
 * supplies the payment choices, whose handlers write to a shared log. From the log a test can tell
 * which choice ran, if any.
 */
#include "client/galaxy/move/GalaxyUIChangeServerConfirm.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/ResourceType.h"
#include "platform/scene/Scene.h"

namespace {

using Confirm = GalaxyUIChangeServerConfirm;

/// The item that moves a base to another galaxy.
constexpr int kGalaxyJump = 215;

TEST(ChangeServerSums, OnlyCompletePairsAreTestedAndTheOrderIsThePairs) {
    using Kinds = std::vector<int>;
    // The first list holds kinds and limits in turn, the second the amounts in the same order.
    // Reaching the limit already counts: 1000 of 1000 reports kind 2, while 500 of 2000 leaves
    // kind 3 out.
    EXPECT_EQ(Confirm::KindsOverLimit({2, 1000, 3, 2000}, {1000, 500}), Kinds{2});
    EXPECT_EQ(Confirm::KindsOverLimit({1, 10, 2, 10, 3, 10, 4, 10}, {10, 20, 30, 40}), (Kinds{1, 2, 3, 4}));
    EXPECT_EQ(Confirm::KindsOverLimit({}, {}), Kinds{});
    // A kind without its limit is skipped, not reported.
    EXPECT_EQ(Confirm::KindsOverLimit({2}, {5}), Kinds{});
    // One item is needed, so a count of 0 is wrapped in a colour tag and 3 is left plain.
    EXPECT_EQ(Confirm::ItemCountText(0), "[FF806F]0[-]/1");
    EXPECT_EQ(Confirm::ItemCountText(3), "3/1");
}

class ChangeServer : public WindowTest {
protected:
    Ref<Confirm> Open() {
        FlowMgr::instance->LoadScene(Scene::ChangeServer);
        driver.WaitFor("the window", [] { return engine::Scene::Find("ChangeServer") != nullptr; });
        driver.Wait(0.3);
        // The search also covers inactive nodes. Without a window the result is null, which the
        // callers check before they go on.
        for (const Ref<Node>& root : engine::Scene::Find("ChangeServer")->Roots()) {
            if (const Ref<Confirm> window = root->FindInChildren<Confirm>(true)) return window;
        }
        return nullptr;
    }
    // The handlers keep a pointer to the fixture's log, so they must not be called after the test
    // has ended.
    std::vector<Confirm::EventObject> Entries(int starPrice) {
        return {
            {Action<int>::Ownerless([log = &ran](int) { log->push_back("star"); }), 0, ResourceType::STAR, starPrice},
            {Action<int>::Ownerless([log = &ran](int) { log->push_back("credit"); }), 0, ResourceType::CREDIT, 1}};
    }
};

TEST_F(ChangeServer, WithoutTheItemAStarPriceBeyondTheStarsIsRefusedAndTheWindowStays) {
    // 40 stars are fewer than the price of 50, and with no item in stock the window has to offer
    // payment.
    driver.Core("SetAmount", {std::to_string(ResourceType::STAR), "40", std::to_string(kGalaxyJump), "0"});
    const Ref<Confirm> window = Open();
    ASSERT_TRUE(window);
    window->ShowMovePlayer(kGalaxyJump, 2, 100, 200, Entries(50));
    driver.Play(
        "expect Button_Star\n expect Button_Credit\n absent Button_Confirm\n expect \"* 0/1\"\n"
        "tap Button_Star\n expect \"Not enough stars.\"");
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(engine::Scene::Find("ChangeServer"));
}

TEST_F(ChangeServer, WithTheItemConfirmCallsTheFirstEntryAndCloses) {
    driver.Core("SetAmount", {std::to_string(kGalaxyJump), "1"});
    const Ref<Confirm> window = Open();
    ASSERT_TRUE(window);
    window->ShowMovePlayer(kGalaxyJump, 2, 100, 200, Entries(50));
    driver.Play("absent Button_Star\n tap Button_Confirm");
    driver.WaitFor("the window to close", [] { return engine::Scene::Find("ChangeServer") == nullptr; });
    // One entry in the log shows that the first handler ran once and the second did not run.
    EXPECT_EQ(ran, std::vector<std::string>{"star"});
}

}  // namespace
