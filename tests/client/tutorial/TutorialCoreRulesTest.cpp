/*
 * Runs the offline core as a player in the opening tutorial and checks two scripted events, the
 * fight with the second pirate and the free captain draw. Orders go in through the SysPlugin
 * facades, the core is stepped on, and the outcome is read from toasts, resource values, mail
 * counts and the draw's callback. Both events are repeated, because a tutorial step may come
 * again.
 */
#include "client/core_bridge/facades/economy/SysPluginStore.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/mail/SysPluginMail.h"
#include "core_api/Resource.h"
#include "core_api/enums/FreeGoState.h"
#include "core_api/enums/ResourceType.h"
#include "support/CoreTest.h"

using testing::Contains;

namespace {

constexpr int kSilverPool = 1, kPromisedCaptain = 6, kHeroDrop = 180;

/// What the offline core does differently for a player in the opening tutorial.
class TutorialCoreRules : public CoreTest {
protected:
    // gtest constructs the fixture before it calls SetUp, so the flag already stands by then.
    TutorialCoreRules() { playsTutorials = true; }

    static constexpr int64_t kSecondScriptedPirate = 3;

    static bool HasOwnMarch() {
        for (const Maybe<MarchObjectData>& march : SysPluginGalaxy::GetMarchObjectDataList()) {
            // A saved troop at home is listed too, standing at the base; only one that left counts.
            if (march->obj_type == ObjectType::TROOP && march->owner_id == kUserId &&
                march->free_go_state != FreeGoState::IN_HOME)
                return true;
        }
        return false;
    }

    // Static because the callback is a plain function with no fixture to reach; it outlives a
    // single test, so it is cleared before each draw.
    static inline std::vector<int> drawn;
    static void KeepDrawn(int count, const int* values) { drawn.assign(values, values + count); }

    // Clears the toasts first, so that those found afterwards belong to this order alone. The
    // order is expected to be accepted even once the tutorial is over: the refusal then comes
    // later, as a toast.
    void SendAgainstTheSecondPirate() {
        toasts.clear();
        EXPECT_TRUE(SysPluginGalaxy::FreeGoMoving(1, FreeGoState::GO_BARBARIAN,
                                                  SysPluginGalaxy::GetUserMapInfo()->map_id, kSecondScriptedPirate));
        Step(5);
    }
};

TEST_F(TutorialCoreRules, AnOrderAgainstAScriptedPirateIsTheTutorialsOwnFightUntilTheTutorialIsOver) {
    Offline("Troop", 30);
    SendAgainstTheSecondPirate();
    EXPECT_THAT(toasts, testing::ElementsAre("You have new mail.")) << "the fight's report, and no refusal";
    EXPECT_FALSE(HasOwnMarch()) << "the tutorial's reports tell the fight; the troop stays at home";

    // The same order is now an ordinary one, and its target does not exist outside the tutorial.
    Offline("TutorialsPlayed", 1);
    SendAgainstTheSecondPirate();
    EXPECT_THAT(toasts, Contains("The target is no longer there."));
}

TEST_F(TutorialCoreRules, AScriptedPirateBeatenPaysTheSpoilsOfItsLevelOnceAndLeavesAReportOfTheFightWon) {
    Offline("Troop", 30);
    const auto amount = [](int resource) { return core_api::GamePlayer_GetResourceValue(resource); };
    const auto reports = [] { return SysPluginMail::GetMailCount(core_api::MailType::BATTLE_REPORT); };
    const int64_t helium = amount(ResourceType::HE3), gold = amount(ResourceType::GOLD);
    const int filed = reports();
    // The second pirate is of the second level of pirates: 1,400 helium-3 and iron, 280 gold.
    for (int time = 0; time < 2; ++time) {
        SendAgainstTheSecondPirate();
        // Both passes compare with the amounts from before the first order. A second payment would
        // show as 2,800 helium-3 and 560 gold above them.
        EXPECT_EQ(amount(ResourceType::HE3), helium + 1400) << "order " << time + 1;
        EXPECT_EQ(amount(ResourceType::GOLD), gold + 280) << "order " << time + 1;
        EXPECT_EQ(reports(), filed + 1) << "order " << time + 1;
    }
}

TEST_F(TutorialCoreRules, TheTutorialsFreeDrawFindsTheCaptainItsStoryPromisesAndIsStillFreeWhenTheStepComesAgain) {
    const auto freeDrawsLeft = [] { return core_api::GamePlayer_GetResourceValue(ResourceType::MERITLOTTERY_FREE); };
    const int left = freeDrawsLeft();
    // With no free draw left at the start, an unchanged count would prove nothing.
    ASSERT_GT(left, 0);
    ASSERT_FALSE(SysPluginCaptain::GetCaptainInstance(kPromisedCaptain));
    for (int time = 0; time < 2; ++time) {
        drawn.clear();
        EXPECT_TRUE(SysPluginStore::UseMeritLottery(kSilverPool, 1, 1, CoreCallback<&KeepDrawn>));
        // The answer comes through the callback while the core steps. Without the clear above, the
        // second pass would stop at once on the first draw's values.
        StepUntil([] { return !drawn.empty(); });
        EXPECT_THAT(drawn, testing::ElementsAre(kHeroDrop, kPromisedCaptain));
        EXPECT_EQ(freeDrawsLeft(), left) << "a login resumes the tutorial at its recruitment, which draws again";
    }
    EXPECT_TRUE(SysPluginCaptain::GetCaptainInstance(kPromisedCaptain));
}

}  // namespace
