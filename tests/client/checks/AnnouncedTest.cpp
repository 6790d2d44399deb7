#include <gmock/gmock.h>

#include "client/hud/MainUIMgr.h"
#include "client/lord/levelup/UI_LevelUpInfoItem.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/Player.h"
#include "core_api/Ship.h"
#include "core_api/enums/FreeGoState.h"
#include "driver/Journey.h"
#include "platform/base/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Announced : public WindowTest {
protected:
    /// A level-up window's row of combat power over the HUD, reading "+amount".
    void Announce(std::int64_t amount) {
        const Ref<Node> row = Node::Create("CombatPower", MainUIMgr::instance->GetNode()->Child("Main"));
        row->AddComponent<ui::Widget>()->SetSize({200, 40});
        row->AddComponent<UI_CombatPowerLevelUpInfoItem>();
        Node::Create("Value", row)->AddComponent<ui::Label>()->SetText(fmt::format("+{}", amount));
        driver.Frames(1);
    }

    static std::int64_t Power() { return core_api::GamePlayer_GetCombatPoint(); }

    /// Sets the command centre's level, and what the power rose by.
    std::int64_t SetCommandCentre(int level) {
        const std::int64_t before = Power();
        driver.Core("SetBuilding", {"111", std::to_string(level)});
        driver.Frames(2);
        return Power() - before;
    }
    void ExpectHeld() {
        for (int look = 0; look < 4; ++look) {
            EXPECT_NO_THROW(driver.ExpectAnnouncedTrue()) << look;
            driver.Frames(2);
        }
    }
    void ExpectFailsTelling(std::int64_t told) {
        EXPECT_THAT(
            [&] {
                for (int look = 0; look < 4; ++look) driver.ExpectAnnouncedTrue();
            },
            ThrowsMessage<JourneyFailure>(HasSubstr(fmt::format("a gain of {} combat power", told))));
    }
};

// A window that announces as much power as the core's rose by, the rise shortly before it showed included, holds; one
// that announces more than came fails within a couple of looks, naming both figures.
TEST_F(Announced, CombatPowerThatAWindowListsIsWhatThePowerRose) {
    driver.ExpectAnnouncedTrue();
    const std::int64_t rise = SetCommandCentre(5);
    ASSERT_GT(rise, 0);
    driver.Wait(1);
    Announce(rise);
    ExpectHeld();
    Announce(300);
    ExpectFailsTelling(rise + 300);
}

// A level announced and then taken away again, as a scene set for a test lowers the command centre, and reached once
// more: the second window's gain is held to the rise since the power fell, without the first's, whose rise went.
TEST_F(Announced, ALevelReachedAgainAfterItWentIsHeldToItsOwnRise) {
    driver.ExpectAnnouncedTrue();
    const std::int64_t rise = SetCommandCentre(5);
    ASSERT_GT(rise, 0);
    Announce(rise);
    ExpectHeld();
    ASSERT_LT(SetCommandCentre(1), 0);
    driver.Wait(1);
    EXPECT_NO_THROW(driver.ExpectAnnouncedTrue());
    const std::int64_t again = SetCommandCentre(5);
    ASSERT_GT(again, rise / 2);
    Announce(again);
    ExpectHeld();
    // Once more is more than came since it fell.
    Announce(again);
    ExpectFailsTelling(2 * again);
}

// A fight that damages the fleet's ships while a level comes lowers the player's power by what they stood for, which
// the announcement never spoke of: the level's gain is held to the power besides the ships'.
TEST_F(Announced, ShipsDamagedInAFightAsALevelComesHideNothingOfItsGain) {
    driver.Core("NeighbourLife", {"0"});
    driver.ExpectAnnouncedTrue();
    const std::int64_t looked = Power();
    const std::int64_t ships = core_api::GamePlayer_GetAllShipsCombatPoint();
    driver.Core("March", {std::to_string(FreeGoState::GO_BARBARIAN), "2", "-3", "3"});
    driver.WaitFor("ships damaged in the fight", [&] { return core_api::GamePlayer_GetAllShipsCombatPoint() < ships; });
    const std::int64_t before = Power();
    driver.Core("SetBuilding", {"111", "5"});
    const std::int64_t rise = Power() - before;
    ASSERT_GT(rise, 0);
    ASSERT_LT(Power() - looked, rise) << "the fight has cost power since the last look";
    Announce(rise);
    ExpectHeld();
}

// A level reached early in the opening tutorial shows its window only when the tutorial ends, however much longer than
// the look-back it is played: the window is held to the rise since the tutorial began, and one more is still too much.
TEST_F(Announced, ALevelReachedInTheOpeningTutorialIsHeldToTheRiseSinceItBegan) {
    constexpr double kLookBack = 1;
    driver.SetAnnouncedLookBack(kLookBack);
    TutorialFlowMgr& tutorial = TutorialFlowMgr::Instance();
    const TutorialFlowEnums::Section played = tutorial.currTutorialSection;
    tutorial.currTutorialSection = TutorialFlowEnums::Section::FIRST;
    driver.ExpectAnnouncedTrue();
    const std::int64_t rise = SetCommandCentre(5);
    ASSERT_GT(rise, 0);
    for (int look = 0; look < 6; ++look) {
        driver.ExpectAnnouncedTrue();
        driver.Wait(kLookBack / 2);
    }
    tutorial.currTutorialSection = played;
    driver.ExpectAnnouncedTrue();
    Announce(rise);
    ExpectHeld();
    Announce(300);
    ExpectFailsTelling(rise + 300);
}

// The command centre's upgrade that raises the lord a level: both windows list their combat power, and the power rises
// by both together.
TEST_F(Announced, TheCommandCentreAndTheLordLevelUpTogether) {
    driver.ExpectAnnouncedTrue();
    driver.Play(R"(tap Admin_Touch1
                   tap "BuildingMenu > MenuBtn(Clone)#2"
                   tap UpgradeBtn
                   tap Admin_Touch1
                   tap "BuildingMenu > MenuBtn(Clone)#2"
                   tap "Speed-up (1 min) ~ Confirm")");
    for (int look = 0; look < 40 && !driver.Sees("Lord Level Up"); ++look) {
        driver.ExpectAnnouncedTrue();
        driver.Wait(0.5);
    }
    ASSERT_TRUE(driver.Sees("Lord Level Up"));
    for (int look = 0; look < 6; ++look) {
        EXPECT_NO_THROW(driver.ExpectAnnouncedTrue()) << look;
        driver.Wait(0.3);
    }
}

}  // namespace
