#include <gmock/gmock.h>

#include <sstream>

#include "client/ui_foundation/WindowTest.h"
#include "driver/Journey.h"
#include "driver/Target.h"
#include "platform/ui/Label.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Plays the steps one by one, looking after each. A count given is what the card's first reward reads at each look,
/// in place of its own.
void PlayLooking(Driver& driver, std::string_view steps, const std::string& raisedCount = "") {
    std::istringstream lines{std::string(steps)};
    for (std::string step; std::getline(lines, step);) {
        driver.Play(step);
        driver.Frames(3);
        if (!raisedCount.empty()) {
            for (const Ref<Node>& count : FindTargets("Panel_Item/Grid/0 > CountLabel"))
                count->GetComponent<ui::Label>()->SetText(raisedCount);
        }
        driver.ExpectTrueTexts();
    }
}

class SpoilsPromised : public WindowTest {};

// The pirates next door, their card open: Lv.1 Pirates, who yield 600 helium, 600 iron and 120 gold.
constexpr std::string_view kPiratesCard = R"(until HeliumPlant
    wait 3
    core NeighbourLife 0
    core SetBuilding 111 5
    core GiveShips 1001 1000
    tap Bottom/Galaxy/Btn
    until Galaxy_Camera
    wait 3
    tap "OthersMarchObjectParent > GalaxyCollider"
    expect "Type2 > Label_Title" "Lv.1 Pirates")";

constexpr std::string_view kPiratesAttacked = R"(tap Attack
    tap IconEmpty(Clone)
    tap "Fleet Formation"
    tap March
    wait 3m
    wait 2
    wait 2
    wait 2)";

// A fleet sent against the pirates whose card it read wins, and is paid what the card listed: the rule holds.
TEST_F(SpoilsPromised, APirateFleetBeatenPaysWhatItsCardListed) {
    ASSERT_NO_THROW(PlayLooking(driver, kPiratesCard));
    driver.Play(R"(expect "Panel_Item/Grid/0 > CountLabel" "600")");
    ASSERT_NO_THROW(PlayLooking(driver, kPiratesAttacked));
    driver.Play("tap Mail\n until Main/TabTop\n tap Tab1\n expect \"Cell > Title\" Victory");
}

// A card that lists more than its win pays fails within a couple of looks of the win, naming the card, its target,
// what it listed and what came.
TEST_F(SpoilsPromised, AWinThatPaysLessThanTheCardListedFails) {
    ASSERT_NO_THROW(PlayLooking(driver, kPiratesCard, "900"));
    EXPECT_THAT([&] { PlayLooking(driver, kPiratesAttacked, "900"); },
                ThrowsMessage<JourneyFailure>(AllOf(HasSubstr("the card of Lv.1 Pirates (target "),
                                                    HasSubstr("promised Helium-3 x900, Iron x600, Gold x120"),
                                                    HasSubstr("paid Helium-3 x600, Iron x600, Gold x120"))));
}

// A campaign stage's outpost lists its rewards, which come with the stage's quest once it is claimed, not with the win:
// its card promises nothing that the win is held to.
TEST_F(SpoilsPromised, ACampaignOutpostsRewardsAreNotHeldToItsWin) {
    ASSERT_NO_THROW(PlayLooking(driver, R"(until HeliumPlant
        tap Bottom/Galaxy/Btn
        until Galaxy_Camera
        wait 3
        tap "QuickTools > PVE > Btn"
        until "Cell > Label_Title" "Sector 1-1"
        tap "Sector 1-1 ~ Go"
        wait 3
        tap "Cell 262,312 > GalaxyCollider"
        until "Sector 1-1 Outpost"
        expect "Panel_Item/Grid/0 > CountLabel" "*"
        tap Adventure
        until "Story/LabelTitle" "Sector 1-1"
        tap Troop
        wait 2
        tap Auto
        wait 1
        tap Done
        wait 2
        back
        until "Story/LabelTitle" "Sector 1-1"
        tap BtnStart
        until "Victory"
        wait 30
        wait 2
        wait 2
        wait 2)"));
}

class SpoilsPromisedInTheOpening : public testing::Test {
protected:
    /// Set before the game starts.
    bool playsTutorials = (Driver::playsTutorials = true);
    Driver driver;

public:
    ~SpoilsPromisedInTheOpening() override { Driver::playsTutorials = false; }
};

// The opening tutorial's two pirate fleets, each card read as its step shows it, are beaten in fights that the
// tutorial scripts, and each pays what its card listed.
TEST_F(SpoilsPromisedInTheOpening, TheScriptedPiratesPayWhatTheirCardsListed) {
    ASSERT_NO_THROW(PlayLooking(driver, R"(include tutorial/to_galaxy.steps
        until TipLabel "Tap the galaxy button*"
        wait 0.5
        tap MaskTrigger
        until Lbl_Content "The frigates are launched*"
        tap NextBtn
        tap NextBtn
        until TipLabel "Tap Search*"
        wait 0.5
        tap MaskTrigger
        until TipLabel "Tap Search."
        wait 1.5
        tap MaskTrigger
        until TipLabel "Tap the pirate fleet."
        wait 0.5
        tap MaskTrigger
        until TipLabel "Tap Attack."
        wait 1.5
        expect "Panel_Item/Grid/0 > CountLabel" "600"
        tap MaskTrigger
        until TipLabel "Tap Fleet Formation to form a troop."
        wait 1
        tap MaskTrigger
        until TipLabel "Tap March."
        wait 1
        tap MaskTrigger
        until TipLabel "Tap the pirate fleet."
        wait 0.5
        tap MaskTrigger
        until TipLabel "Tap Attack."
        wait 1.5
        expect "Panel_Item/Grid/0 > CountLabel" "1,400"
        tap MaskTrigger
        until "TroopInfoTroopItem(Clone)_1"
        wait 1.5
        tap MaskTrigger
        until Lbl_Content "Both pirate fleets are broken*"
        wait 1
        wait 1
        wait 1)"));
}

}  // namespace
