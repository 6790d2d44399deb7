#include "client/core_bridge/facades/economy/SysPluginStore.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "core_api/Resource.h"
#include "core_api/enums/FreeGoState.h"
#include "core_api/enums/ResourceType.h"
#include "support/CoreTest.h"

using testing::Contains;
using testing::IsEmpty;

namespace {

constexpr int kSilverPool = 1, kPromisedCaptain = 6, kHeroDrop = 180;

/// What the offline core does differently for a player in the opening tutorial.
class TutorialCoreRules : public CoreTest {
protected:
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

    static inline std::vector<int> drawn;
    static void KeepDrawn(int count, const int* values) { drawn.assign(values, values + count); }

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
    EXPECT_THAT(toasts, IsEmpty());
    EXPECT_FALSE(HasOwnMarch()) << "the tutorial's reports tell the fight; the troop stays at home";

    Offline("TutorialsPlayed", 1);
    SendAgainstTheSecondPirate();
    EXPECT_THAT(toasts, Contains("The target is no longer there."));
}

TEST_F(TutorialCoreRules, TheTutorialsFreeDrawFindsTheCaptainItsStoryPromisesAndIsStillFreeWhenTheStepComesAgain) {
    const auto freeDrawsLeft = [] { return core_api::GamePlayer_GetResourceValue(ResourceType::MERITLOTTERY_FREE); };
    const int left = freeDrawsLeft();
    ASSERT_GT(left, 0);
    ASSERT_FALSE(SysPluginCaptain::GetCaptainInstance(kPromisedCaptain));
    for (int time = 0; time < 2; ++time) {
        drawn.clear();
        EXPECT_TRUE(SysPluginStore::UseMeritLottery(kSilverPool, 1, 1, CoreCallback<&KeepDrawn>));
        StepUntil([] { return !drawn.empty(); });
        EXPECT_THAT(drawn, testing::ElementsAre(kHeroDrop, kPromisedCaptain));
        EXPECT_EQ(freeDrawsLeft(), left) << "a login resumes the tutorial at its recruitment, which draws again";
    }
    EXPECT_TRUE(SysPluginCaptain::GetCaptainInstance(kPromisedCaptain));
}

}  // namespace
