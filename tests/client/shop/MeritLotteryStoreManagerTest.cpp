/*
 * Checks how a merit lottery's answers travel from the manager's static callbacks to whoever holds
 * its completion slots. SetUp puts Catch in the draw slot, which records each handover in the
 * global caught, and TearDown empties both slots so that no later answer reaches a finished test.
 * Some tests call the callbacks directly with made-up answers; others send a real request and wait
 * for it.
 */
#include <gmock/gmock.h>

#include "client/shop/MeritLotteryStoreManager.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui_foundation/WindowTest.h"
#include "platform/scene/Scene.h"

namespace {

using testing::ElementsAre;

struct Caught {
    // The call count tells a draw that was not handed on from one handed on with empty lists.
    std::vector<int> ids, values;
    int calls = 0;
};
Caught caught;

void Catch(const std::vector<int>& ids, const std::vector<int>& values) {
    // The right side is built in full before the assignment, so calls + 1 still reads the old
    // count.
    caught = {ids, values, caught.calls + 1};
}

class MeritPools : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        caught = {};
        MeritLotteryStoreManager::OnUseMeritLotteryComplete = &Catch;
    }
    void TearDown() override {
        // The slots are emptied before the base class closes the client, so an answer arriving
        // meanwhile finds no listener.
        MeritLotteryStoreManager::OnUseMeritLotteryComplete = nullptr;
        MeritLotteryStoreManager::OnQueryMeritLotteryStoreComplete = nullptr;
        WindowTest::TearDown();
    }
    static MeritLotteryStoreManager& Pools() { return MeritLotteryStoreManager::Instance(); }
};

// A draw is paid and delivered once its answer comes: without the store to take it, its reveal still opens.
TEST_F(MeritPools, ADrawAnswerSplitsIntoPairsANullOneIsDroppedAndAnUnclaimedOneIsRevealed) {
    // The callback takes the length apart from the array. Length 5 gives the pairs (7403, 1) and
    // (7403, 2) and leaves 11 without a partner; length 4, used further down, gives the same two
    // pairs with nothing over.
    const int answer[] = {7403, 1, 7403, 2, 11};
    MeritLotteryStoreManager::OnUseMeritLotteryCB_(5, answer);
    EXPECT_THAT(caught.ids, ElementsAre(7403, 7403));
    EXPECT_THAT(caught.values, ElementsAre(1, 2)) << "the odd last value is dropped";
    MeritLotteryStoreManager::OnUseMeritLotteryCB_(4, nullptr);
    EXPECT_EQ(caught.calls, 1) << "a refused draw hands nothing on";
    EXPECT_FALSE(engine::Scene::Find("LotteryAnim")) << "a window took the draw";
    MeritLotteryStoreManager::OnUseMeritLotteryComplete = nullptr;
    MeritLotteryStoreManager::OnUseMeritLotteryCB_(4, answer);
    EXPECT_EQ(caught.calls, 1) << "no window holds the slot";
    driver.WaitFor("the reveal", [] { return engine::Scene::Find("LotteryAnim") != nullptr; });
    // The reveal is taken down here, so that it does not stand over whatever runs next.
    FlowMgr::instance->UnLoadScene(Scene::LotteryAnim);
    driver.Wait(1);
}

TEST_F(MeritPools, TheListArrivesBehindTheVeilAndOnlyASuccessRunsTheCallback) {
    // Static, so that the lambda can count without a capture. It is reset separately because a
    // static keeps its value if the test runs again in the same process.
    static int listed = 0;
    listed = 0;
    MeritLotteryStoreManager::OnQueryMeritLotteryStoreComplete = [] { ++listed; };
    Pools().QueryMeritLotteryStore();
    // The veil is up as soon as the query is sent and down once the list's callback has run.
    EXPECT_TRUE(TimeoutManager::Instance().IsTimeoutActing());
    driver.WaitFor("the pool list", [] { return listed == 1; });
    EXPECT_FALSE(TimeoutManager::Instance().IsTimeoutActing());
    const std::vector<int> ids = Pools().GetMeritLotteryStoreIDs();
    EXPECT_EQ(static_cast<int>(ids.size()), Pools().GetMeritLotteryStoreCount());
    ASSERT_FALSE(ids.empty());
    EXPECT_TRUE(Pools().GetMeritLotteryDataByID(ids.front()));
    EXPECT_FALSE(Pools().GetMeritLotteryDataByID(-1)) << "an unknown pool has no row";

    MeritLotteryStoreManager::OnGetMeritLotteryStoreCB_(0);
    EXPECT_EQ(listed, 1) << "a failed list runs nothing";
    EXPECT_FALSE(TimeoutManager::Instance().IsTimeoutActing());
}

TEST_F(MeritPools, AFreeDrawComesBackAsRewardPairs) {
    Pools().UseMeritLottery(1, 1, 1);
    driver.WaitFor("the draw", [] { return caught.calls == 1; });
    EXPECT_FALSE(caught.ids.empty());
    EXPECT_EQ(caught.ids.size(), caught.values.size());
}

}  // namespace
