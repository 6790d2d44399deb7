#include <gmock/gmock.h>

#include "client/captains/recruit/LotteryAnimManager.h"
#include "client/captains/recruit/SpecialRewardAnim_Crest.h"
#include "client/captains/recruit/UI_SV_CrestLottery.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/shop/StoreAndInventory.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/rewards/UI_GetReward.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/ResourceType.h"
#include "driver/Journey.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr TextId kItemsUsed{199000033}, kQueuePrize{200071009};
constexpr int kCrate = 2021;

// What a message or the reward window says arrived is held to the changes that the core's ledger noted around it.
class ArrivalsTold : public WindowTest {
protected:
    void Look() {
        driver.Frames(2);
        driver.ExpectTrueTexts();
    }
    void Hold(int crates) {
        driver.Core("SetAmount", {std::to_string(kCrate), std::to_string(crates)});
        driver.Frames(1);
    }
    /// Looks until a claim that nothing answered has had its few looks, and gives the failure.
    void ExpectUnmet(std::string_view failure) {
        EXPECT_THAT(
            [&] {
                for (int i = 0; i < 4; ++i) Look();
            },
            ThrowsMessage<JourneyFailure>(HasSubstr(failure)));
    }
};

TEST_F(ArrivalsTold, AMessageThatNamesMoreThanTheLedgerGaveOrTookFails) {
    Hold(10);
    Look();
    // Three used, as the message says, and two received: both sound.
    Hold(7);
    Msg::Show(Format::Text(kItemsUsed, "Supply Crate", 3));
    Hold(9);
    Msg::Show(Format::Text(kQueuePrize, 2, "Supply Crate"));
    for (int i = 0; i < 4; ++i) EXPECT_NO_THROW(Look());
    driver.Wait(5);
    Look();

    // Told of four used, the bag gave one up.
    Hold(8);
    Msg::Show(Format::Text(kItemsUsed, "Supply Crate", 4));
    ExpectUnmet("\"Used Supply Crate (\u00d74).\" was told, and the ledger took 1 of it");
    driver.Wait(5);
    Look();
    // Told of five received, two came.
    Hold(10);
    Msg::Show(Format::Text(kQueuePrize, 5, "Supply Crate"));
    ExpectUnmet("You receive 5 x Supply Crate instead.\" was told, and the ledger gave 2 of it");
}

TEST_F(ArrivalsTold, AnItemsDescriptionThatReadsAsAUseIsNoUseButAUseOfTheLastOneIs) {
    constexpr TextId kItemUsed{199000018};
    Hold(1);
    Look();
    Msg::Show("Used to raise the quality of a module.");
    for (int i = 0; i < 4; ++i) EXPECT_NO_THROW(Look());
    driver.Wait(5);
    Look();
    Hold(0);
    Msg::Show(Format::Text(kItemUsed, "Supply Crate"));
    for (int i = 0; i < 4; ++i) EXPECT_NO_THROW(Look());
    driver.Wait(5);
    Look();
    // Told of a crate used, none went.
    Hold(2);
    Look();
    Msg::Show(Format::Text(kItemUsed, "Supply Crate"));
    ExpectUnmet("\"Used Supply Crate.\" was told, and the ledger took 0 of it");
}

// A new captain's showcase says what a second copy of it would bring; a copy drawn again says what it brought.
TEST_F(ArrivalsTold, WhatASecondCopyOfACaptainWouldBringIsOwedNothingAndWhatItBroughtIs) {
    constexpr TextId kWouldBring{203110019}, kBrought{203110015};
    Hold(1);
    Look();
    Msg::Show(Format::Text(kWouldBring, 10, "Unit Seven Medal"));
    for (int i = 0; i < 4; ++i) EXPECT_NO_THROW(Look());
    driver.Wait(5);
    Look();
    Msg::Show(Format::Text(kBrought, 10, "Unit Seven Medal"));
    ExpectUnmet("you receive 10 Unit Seven Medal instead.\" was told, and the ledger gave 0 of it");
}

// A contract for the second build queue used while the queue is open brings speed-ups, which the message names by
// their kind, the name of the item's row, where the item's full name tells its size too.
TEST_F(ArrivalsTold, SpeedUpsThatAContractBringsInsteadAreNamedByTheirKind) {
    constexpr int kContract = 210, kSpeedUp = 3202;
    driver.Core("SetAmount", {std::to_string(kContract), "2"});
    const int speedUps = core_api::GamePlayer_GetResourceValue(kSpeedUp);
    Look();
    for (int use = 0; use < 2; ++use) {
        EXPECT_TRUE(SysPluginResource::Instance()->UseItem(kContract, 1, {}));
        driver.Wait(1);
        Look();
    }
    driver.Expect("The second build queue is already open. You receive 24 x Building Speed-up instead.");
    EXPECT_EQ(core_api::GamePlayer_GetResourceValue(kSpeedUp), speedUps + 24);
    for (int i = 0; i < 4; ++i) EXPECT_NO_THROW(Look());
    driver.Wait(5);
    Look();
    // Told of speed-ups of that kind, none came.
    Msg::Show(Format::Text(kQueuePrize, 24, "Building Speed-up"));
    ExpectUnmet("You receive 24 x Building Speed-up instead.\" was told, and the ledger gave 0 of it");
}

// A single draw's reveal plays its rows in before it stages a captain, and the owned line that the stage reads then
// tells what the draw's answer gave seconds and looks before, when the reveal opened; a second captain is staged
// once the player has left the first, however long that stood.
TEST_F(ArrivalsTold, TheMedalsThatARevealSaysAnOwnedCaptainBroughtAreTheOnesItsDrawGave) {
    // Two captains that a new player has, and an item that a draw brings beside them.
    constexpr int kFirst = 1, kSecond = 2, kServiceMedals = 7403;
    FlowMgr::instance->LoadScene(Scene::Lottery);
    driver.WaitFor("the recruitment window", [] { return static_cast<bool>(UI_SV_CrestLottery::Instance()); });
    ASSERT_FALSE(UI_SV_CrestLottery::Instance()->GetGainHero(kFirst) ||
                 UI_SV_CrestLottery::Instance()->GetGainHero(kSecond));
    const auto staged = [&](int captain) {
        driver.WaitFor("the captain's stage", [] {
            const Ref<engine::Scene> scene = engine::Scene::Find("LotteryAnim");
            const Ref<SpecialRewardAnim_Crest> stage =
                scene ? scene->FindComponent<SpecialRewardAnim_Crest>() : nullptr;
            return stage && stage->GetNode()->IsActive();
        });
        driver.ExpectText("SpecialRewardAnim_Crest > ItemName/LabelName",
                          SysPlugin::Sys_GetTextData(TextId{SysPluginData::GetCaptainTypeData(captain)->m_NameID}));
        driver.ExpectText("SpecialRewardAnim_Crest > ItemName/LabelAlreadyOwn", "Already in your service*");
    };
    // The draw's answer: the medals for each copy drawn again, then its reveal, whose rows play in over some looks.
    const auto reveal = [&](const std::vector<int>& captains, bool given) {
        Look();
        std::vector<int> ids{kServiceMedals}, values{1};
        for (const int captain : captains) {
            const int medal = SysPluginData::GetCaptainTypeData(captain)->m_MedalItem;
            if (given) driver.Core("Give", {std::to_string(medal), "10"});
            ids.push_back(ResourceType::HERO_DROP_TYPE);
            values.push_back(captain);
        }
        UI_SV_CrestLottery::Instance()->GetNode()->SetActive(false);
        LotteryAnimManager::Instance().ShowLotteryAnim(ids, values, 10, {true, {}});
        Look();
        Look();
        driver.Wait(3);
    };
    reveal({kFirst, kSecond}, true);
    staged(kFirst);
    for (int second = 0; second < 40; ++second) {
        EXPECT_NO_THROW(Look());
        driver.Wait(1);
    }
    driver.Tap("SpecialRewardAnim_Crest > LabelContinue");
    driver.Wait(1);
    staged(kSecond);
    for (int i = 0; i < 4; ++i) EXPECT_NO_THROW(Look());
    driver.Tap("SpecialRewardAnim_Crest > LabelContinue");
    driver.Expect("EndLotteryAnim_Crest > LabelContinue", 3);
    driver.Back();
    driver.WaitFor("the reveal to go", [] { return !engine::Scene::Find("LotteryAnim"); });
    driver.Wait(5);
    Look();
    // Told again, and the draw gave none.
    reveal({kFirst}, false);
    staged(kFirst);
    ExpectUnmet("you receive 10 Mara Voss Medal instead.\" was told, and the ledger gave 0 of it");
}

TEST_F(ArrivalsTold, ARewardThatTheRewardWindowSaysWasWonLandsInTheBag) {
    Hold(1);
    Look();
    Hold(3);
    Host().ui_GetReward->GetReWard({kCrate}, {2});
    for (int i = 0; i < 4; ++i) EXPECT_NO_THROW(Look());
    driver.Wait(5);
    Look();
    // The window tells of two crates won, and nothing comes: not to the bag, nor with a mail.
    Host().ui_GetReward->GetReWard({kCrate}, {2});
    ExpectUnmet("the reward window showed Supply Crate x2, and the ledger gave 0 of it");
}

// The reward window's list shows what a box gave, which must have come, or a preview of what may come, which is no
// claim.
TEST_F(ArrivalsTold, WhatTheRewardWindowListsAsWonLandsAndWhatItPreviewsIsOwedNothing) {
    // A box opened in the bag lists what it gave.
    Hold(1);
    FlowMgr::instance->QuestGotoFunc(FlowMgr::GotoUIPage, 5);
    driver.Play("until \"Panel_Main > Top03\"\n wait 1");
    Look();
    StoreAndInventory::instance->UseItem({0, kCrate}, 1);
    driver.Expect("Used Supply Crate.");
    ASSERT_TRUE(Host().ui_GetReward->LastListed().won);
    ASSERT_FALSE(Host().ui_GetReward->LastListed().items.empty());
    for (int i = 0; i < 4; ++i) EXPECT_NO_THROW(Look());
    driver.Wait(5);
    Look();
    // A preview of what may come brings nothing, and is owed nothing.
    Host().ui_GetReward->ShowPage({kCrate}, {5}, "Rewards", false, "", 0);
    for (int i = 0; i < 4; ++i) EXPECT_NO_THROW(Look());
    driver.Wait(5);
    Look();
    // Listed as won, and never come.
    Host().ui_GetReward->ShowWon({kCrate}, {4}, "Supply Crate", 0);
    ExpectUnmet("the reward window listed Supply Crate x4 as won, and the ledger gave 0 of it");
}

}  // namespace

namespace {

/// A fleet in a match of the hunting ground, whose board counts no gems yet, with its first pirate two minutes off.
class HuntingGroundArrivals : public ArrivalsTold {
protected:
    void SetUp() override {
        ArrivalsTold::SetUp();
        driver.Play(R"(
            core NeighbourLife 0
            core SetBuilding 111 5
            core GiveShips 2001 200
            core GiveShips 1001 1000
            tap Bottom/Galaxy/Btn
            until Galaxy_Camera
            wait 3
            tap HunterInfo
            wait 2
            tap "MatchBtn > UniversalButton"
            expect HunterBtn
            wait 0.5
            tap HunterBtn/UniversalButton
            until TopBoard
            expect "Gem > GemLabel" "0"
            wait 100
        )");
    }
};

TEST_F(HuntingGroundArrivals, TheGemsThatTheHuntingGroundsBoardCountsAsWonReachThePurse) {
    // The board counts the first pirate's gems a second after it falls at most.
    for (int second = 0; second < 30; ++second) {
        driver.Wait(1);
        driver.ExpectTrueTexts();
    }
    driver.ExpectText("Gem > GemLabel", "3");
}

// The board counts the gems at its next second, and the look that sees it may come seconds after the one that read
// them in the purse, and after quick moves whose looks still read the board's old count.
TEST_F(HuntingGroundArrivals, GemsThatTheBoardCountsALookAfterTheyCameAreTheOnesThatCame) {
    Look();
    const auto credits = [] { return core_api::GamePlayer_GetResourceValue(ResourceType::CREDIT); };
    const int before = credits();
    for (int frame = 0; frame < 60 * 60 && credits() == before; ++frame) driver.Frames(1);
    ASSERT_GT(credits(), before);
    driver.ExpectTrueTexts();
    driver.ExpectText("Gem > GemLabel", "0");
    for (int i = 0; i < 3; ++i) driver.ExpectTrueTexts();
    driver.ExpectText("Gem > GemLabel", "0");
    driver.Wait(3.5);
    for (int i = 0; i < 4; ++i) EXPECT_NO_THROW(Look());
    driver.ExpectText("Gem > GemLabel", "3");
}

}  // namespace
