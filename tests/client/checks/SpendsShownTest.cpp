#include <gmock/gmock.h>

#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/shop/PopSpeedup.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/ResourceType.h"
#include "driver/Journey.h"
#include "platform/ui/Label.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Credits go only after the player saw that amount on the window that spent them; "Spend 0 Credits?" that takes 500
// is the fault.
class SpendsShown : public WindowTest {
protected:
    void Spend(int credits, int id = ResourceType::CREDIT) {
        const int held = SysPlugin::instance->Resource->GetResourceValue(id);
        driver.Core("SetAmount", {std::to_string(id), std::to_string(held - credits)});
        driver.Wait(1);
    }
    void Ask(std::string_view question) {
        Node::FindInWorld("Said")->GetComponent<ui::Label>()->SetText(question);
        driver.Frames(1);
        driver.ExpectTrueTexts();
    }
};

TEST_F(SpendsShown, ASpendOfAnAmountThatNoWindowShowedFails) {
    driver.Core("SetAmount", {std::to_string(ResourceType::CREDIT), "5000"});
    driver.Wait(1);
    driver.Show("tests/client/checks/Texts.xml");
    Ask("Spend 0 Credits?");
    Spend(500);
    // The failure names what the ledger took and why: here a tester's command.
    EXPECT_THAT([&] { driver.ExpectTrueTexts(); },
                ThrowsMessage<JourneyFailure>(
                    HasSubstr("500 credits were spent, an amount that no window showed before (of the "
                              "credits the ledger took 500 as a tester)")));
    // Asked for what it takes, a spend is sound, also in thousands as a button rounds them.
    Ask("Spend 500 Credits?");
    Spend(500);
    EXPECT_NO_THROW(driver.ExpectTrueTexts());
    Ask("Finish now: 1.2K");
    Spend(1210);
    EXPECT_NO_THROW(driver.ExpectTrueTexts());
    // Two buys at shown prices may end within one look; a sum that no two prices make fails.
    Ask("Buy and Use: 12");
    Ask("Buy and Use: 420");
    Spend(432);
    EXPECT_NO_THROW(driver.ExpectTrueTexts());
    Spend(433);
    EXPECT_THAT([&] { driver.ExpectTrueTexts(); }, ThrowsMessage<JourneyFailure>(HasSubstr("433 credits were spent")));
}

// A price whose label lies cut off below its list's edge, as a row's Buy and Use at the foot of a window's list, names
// no price: what it takes, once the player has asked not to be asked, was spent unseen. Brought into the list, it was.
TEST_F(SpendsShown, APriceCutOffAtItsListsEdgeIsNoPriceShown) {
    driver.Core("SetAmount", {std::to_string(ResourceType::CREDIT), "5000"});
    driver.Wait(1);
    driver.Show("tests/client/checks/Texts.xml");
    const Ref<Node> listing = Node::FindInWorld("UI Root")->Child("Listing");
    listing->SetActive(true);
    const Ref<Node> row = listing->Child("List/Row");
    const Vec3 inside = row->LocalPosition();
    row->SetLocalPosition(inside + Vec3{0, -24, 0});
    Ask("Buy and Use");
    row->GetComponent<ui::Label>()->SetText("3,600");
    driver.Frames(1);
    driver.ExpectTrueTexts();
    Spend(3600);
    EXPECT_THAT([&] { driver.ExpectTrueTexts(); }, ThrowsMessage<JourneyFailure>(HasSubstr("3600 credits were spent")));
    row->SetLocalPosition(inside + Vec3{0, 90, 0});
    driver.Frames(1);
    driver.ExpectTrueTexts();
    Spend(3600);
    EXPECT_NO_THROW(driver.ExpectTrueTexts());
}

// Random play delays an answer by up to 8 s, and a buy that waits for it spends many fast moves after its price was
// shown; a price shown longer ago than that pays for nothing.
TEST_F(SpendsShown, ASpendAnsweredLateIsHeldToThePricesShownWhileItWaited) {
    driver.Core("SetAmount", {std::to_string(ResourceType::CREDIT), "5000"});
    driver.Wait(1);
    driver.Show("tests/client/checks/Texts.xml");
    const auto looksOver = [&](double seconds) {
        constexpr int kLooks = 60;
        for (int look = 0; look < kLooks; ++look) {
            driver.Wait(seconds / kLooks);
            driver.ExpectTrueTexts();
        }
    };
    Ask("Buy and Use: 625");
    Ask("Boosts");
    looksOver(7);
    Spend(625);
    EXPECT_NO_THROW(driver.ExpectTrueTexts());
    Ask("Buy and Use: 625");
    Ask("Boosts");
    looksOver(20);
    Spend(625);
    EXPECT_THAT([&] { driver.ExpectTrueTexts(); }, ThrowsMessage<JourneyFailure>(HasSubstr("625 credits were spent")));
}

// A page may come up under the finger after the last look, and the player who asked not to be asked again pays the
// price on the button touched at once: that price was on screen as it was tapped.
TEST_F(SpendsShown, APriceOnTheButtonTouchedAsItsPageCameUpIsShown) {
    driver.Core("SetAmount", {std::to_string(ResourceType::CREDIT), "5000"});
    driver.Play(R"(
        wait 1
        tap BufManager
        until "Panel > Top04"
        wait 1
        tap @1016,576
        until "Buy and Use"
        tap @892,306
        until "CreditConfirmWindow > YesButton"
        tap Obj_TNS_CheckBox
        tap "CreditConfirmWindow > YesButton"
        absent CreditConfirmWindow
        back
        until "Signal Jammer"
        wait 1
    )");
    driver.ExpectTrueTexts();
    // The attack boost's Go, as random play taps it; the page comes up a frame after the look.
    driver.TapAt({1016, 64});
    driver.ExpectTrueTexts();
    EXPECT_FALSE(driver.Sees("Buy and Use")) << "the page came up before the look";
    // Where the 24 h boost's Buy and Use comes up, with no look between, but late enough to be a tap of its own rather
    // than the second of a double tap, which a page that came meanwhile does not take.
    driver.Frames(12);
    driver.TapAt({892, 212});
    driver.Frames(3);
    // The boost of that kind that runs is replaced once the player agrees, and then the price is paid unasked.
    driver.Play(R"(
        expect "*will replace the running*"
        tap OK
        wait 1
    )");
    EXPECT_EQ(core_api::GamePlayer_GetResourceValue(ResourceType::CREDIT), 5000 - 250 - 625);
    EXPECT_NO_THROW(driver.ExpectTrueTexts());
}

// A claim and a buy that both waited are answered in one look: the quest's reward of credits comes as the price of the
// buy goes, and what was spent is the price, not what the purse lost in all.
TEST_F(SpendsShown, ARewardOfCreditsAnsweredBesideABuyLeavesThePriceSpent) {
    driver.Core("SetAmount", {std::to_string(ResourceType::CREDIT), "5000"});
    // The main quest, to raise the Command Centre, is done: its reward holds 5 credits.
    driver.Core("SetBuilding", {"101", "2"});
    driver.Core("Deed", {"1", "101", "2"});
    driver.Play("until \"Quest_Done > Btn_ReceivingGifts\"\n wait 1");
    driver.ExpectTrueTexts();
    driver.Core("DelayNext", {"2"});
    driver.Play("tap \"Quest_Done > Btn_ReceivingGifts\"");
    FlowMgr::instance->ShowScene<PopSpeedup>(Scene::UseSpeedUP,
                                             Action<Ref<PopSpeedup>>::Ownerless([](Ref<PopSpeedup> popUp) {
                                                 popUp->ShowResourceUsePage(ResourceType::DARMATTER, 1000, true);
                                             }));
    driver.Play("until \"1,000 Dark Matter\"\n wait 0.5");
    driver.ExpectTrueTexts();
    driver.Play("tap \"1,000 Dark Matter ~ Buy and Use\"\n until \"CreditConfirmWindow > YesButton\"");
    driver.ExpectTrueTexts();
    driver.Core("DelayNext", {"1"});
    driver.Play("tap \"CreditConfirmWindow > YesButton\"");
    driver.ExpectTrueTexts();
    ASSERT_EQ(core_api::GamePlayer_GetResourceValue(ResourceType::CREDIT), 5000) << "an answer came before the look";
    driver.Wait(2);
    EXPECT_EQ(core_api::GamePlayer_GetResourceValue(ResourceType::CREDIT), 5000 - 90 + 5);
    EXPECT_NO_THROW(driver.ExpectTrueTexts());
}

// Nor does what came in hide a spend above the price: 97 taken where 90 was shown, with 7 given in the same look.
TEST_F(SpendsShown, AnArrivalInTheSameLookHidesNoSpendAboveThePrice) {
    driver.Core("SetAmount", {std::to_string(ResourceType::CREDIT), "5000"});
    driver.Wait(1);
    driver.Show("tests/client/checks/Texts.xml");
    Ask("Buy and Use: 90");
    driver.Core("SetAmount", {std::to_string(ResourceType::CREDIT), "4903"});
    driver.Core("SetAmount", {std::to_string(ResourceType::CREDIT), "4910"});
    driver.Wait(1);
    EXPECT_THAT([&] { driver.ExpectTrueTexts(); },
                ThrowsMessage<JourneyFailure>(HasSubstr("97 credits were spent, an amount that no window showed before "
                                                        "(of the credits the ledger took 97 as a tester and gave 7 as "
                                                        "a tester)")));
}

TEST_F(SpendsShown, TheOtherCurrenciesToo) {
    const struct {
        int id;
        std::string_view name;
    } kCurrencies[] = {
        {ResourceType::GUILD_CREDITS, "guild credits"}, {ResourceType::STAR, "stars"}, {7404, "Epic Service Medals"}};
    driver.Show("tests/client/checks/Texts.xml");
    for (const auto& [id, name] : kCurrencies) {
        driver.Core("SetAmount", {std::to_string(id), "900"});
        driver.Wait(1);
        Ask("Donate: 20");
        Spend(30, id);
        EXPECT_THAT([&] { driver.ExpectTrueTexts(); },
                    ThrowsMessage<JourneyFailure>(HasSubstr(fmt::format("30 {} were spent", name))))
            << name;
        Ask("Donate: 20");
        Spend(20, id);
        EXPECT_NO_THROW(driver.ExpectTrueTexts()) << name;
    }
}

}  // namespace
