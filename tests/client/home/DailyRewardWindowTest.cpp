/*
 * Walks the daily reward window through its states with taps and a core clock that can be skipped
 * forward. A claim leads from DRT_Resource to DRT_TimeDown or, when it unlocks a pack, through
 * BRT_SpeceilGoods_waitting to BRT_SpeceilGoods, and on to the countdown once the pack is closed
 * or bought. To reach the second order a test claims the first, calls SkipToNextOrder and then
 * ReflashDailyReward, so that the window takes up the new order.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/home/SysPluginDailyReward.h"
#include "client/home/services/daily/UI_DailyRewardMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "driver/Driver.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace {

using Window = UI_DailyRewardMgr;

/// The daily reward window, opened as the HUD opens it.
class DailyRewardWindow : public testing::Test {
protected:
    void SetUp() override { driver.Play("until HeliumPlant\n wait 2"); }

    Ref<Window> Open() {
        FlowMgr::instance->LoadScene(Scene::DailyReward);
        // The window need not exist yet when LoadScene returns, and the refresh below is called on
        // it, so its instance is awaited first.
        driver.WaitFor("the window", [] { return !!Window::Instance(); });
        Window::Instance()->ReflashDailyReward();
        driver.Wait(0.2f);
        return Window::Instance();
    }

    /// Claims the direct reward of the order due now, as the core counts, outside the window.
    void SkipToNextOrder() {
        bool ended = false;
        // One second past the countdown makes sure that the order is due: with 299 seconds left,
        // 300 are skipped.
        driver.Core("Skip", {std::to_string(SysPluginDailyReward::GetDailyRewardCountdownsec(ended) + 1)});
        driver.Wait(0.5f);
    }

    std::string Text(const Ref<Window>& window, std::string_view path) const {
        return std::string(window->Child<ui::Label>(path)->Text());
    }
    // A node counts as shown only if its parents are active too, so an item in a hidden panel is
    // not shown. Text makes no such check.
    bool Shows(const Ref<Window>& window, std::string_view path) const {
        return window->Child(path)->IsActiveInHierarchy();
    }

    Driver driver;
};

TEST_F(DailyRewardWindow, ClaimingTheLastRewardOfAnOrderTurnsToTheCountdownASecondLater) {
    const Ref<Window> window = Open();
    ASSERT_EQ(window->State(), Window::DRT_Resource);
    EXPECT_EQ(window->ClaimableCount(), 1);
    EXPECT_TRUE(Shows(window, "Panel_Resource/Item_Mid/Condition"));
    EXPECT_EQ(Text(window, "Panel_Resource/Item_Mid/Condition/Describe"), "Needs VIP 1");

    driver.Play("tap \"Item_Left > SingleLineButton\"\n wait 0.3");
    EXPECT_TRUE(Shows(window, "Panel_Resource/Item_Left/GetClew"));
    // The state changes ahead of the panel, so for about a second the two disagree.
    EXPECT_EQ(window->State(), Window::DRT_TimeDown);
    EXPECT_TRUE(Shows(window, "Panel_Resource"));  // the short wait keeps the claim panel in view
    // With the 0.3 seconds already spent this makes 1.5, past the one-second delay.
    driver.Wait(1.2f);
    EXPECT_TRUE(Shows(window, "Panel_TimeDown"));
    EXPECT_EQ(Text(window, "Panel_TimeDown/Time"), "04:59");
    // The next order is not multiplied.
    EXPECT_FALSE(Shows(window, "Panel_TimeDown/Item_Left/Multiple"));
}

TEST_F(DailyRewardWindow, TheCaptainsLineIsInThePlayersLanguage) {
    SysPlugin::Sys_SetLanguage("DE");
    const std::string line = Text(Open(), "Dialog/Label");
    // The line has been copied into a string, so the language can be put back before the
    // comparison.
    SysPlugin::Sys_SetLanguage("EN");
    EXPECT_EQ(line, "Der Morgenfrachter hat angedockt.");
}

TEST_F(DailyRewardWindow, AClaimThatUnlocksAPackShowsItAndClosingItGoesBackToTheCountdown) {
    const Ref<Window> window = Open();
    driver.Play("tap \"Item_Left > SingleLineButton\"\n wait 1.5");
    SkipToNextOrder();
    window->ReflashDailyReward();
    ASSERT_EQ(window->State(), Window::DRT_Resource);
    driver.Play("tap \"Item_Left > SingleLineButton\"\n wait 0.3");
    EXPECT_EQ(window->State(), Window::BRT_SpeceilGoods_waitting);
    EXPECT_EQ(window->GiftId(), 8002);
    driver.Wait(1.5f);
    ASSERT_EQ(window->State(), Window::BRT_SpeceilGoods);
    EXPECT_EQ(Text(window, "Panel_SpecailGoods/InfoWindow/Tip_Info/Name"), "Daily Speed-ups");
    EXPECT_EQ(Text(window, "Panel_SpecailGoods/InfoWindow/Buy/Money"), "100 credits");
    driver.Play("shot daily-reward-gift");

    // The third order, which the countdown previews, is multiplied.
    driver.Play("tap \"InfoWindow > Btn_Close\"\n wait 0.3");
    EXPECT_EQ(window->State(), Window::DRT_TimeDown);
    EXPECT_TRUE(Shows(window, "Panel_TimeDown/Item_Left/Multiple"));
    EXPECT_EQ(window->Child<ui::Sprite>("Panel_TimeDown/Item_Left/Multiple")->SpriteName(), "reward_mag2x_s");
}

TEST_F(DailyRewardWindow, BuyingThePackThanksThePlayerAndGoesBack) {
    const Ref<Window> window = Open();
    driver.Play("tap \"Item_Left > SingleLineButton\"\n wait 1.5");
    SkipToNextOrder();
    window->ReflashDailyReward();
    // Two seconds cover the waiting state as well, so the pack is already open at the next check.
    driver.Play("tap \"Item_Left > SingleLineButton\"\n wait 2");
    ASSERT_EQ(window->State(), Window::BRT_SpeceilGoods);
    driver.Play("tap \"InfoWindow > Buy\"\n expect \"Bought Daily Speed-ups.\"");
    EXPECT_EQ(window->State(), Window::DRT_TimeDown);
}

TEST_F(DailyRewardWindow, WithoutAGuildAClaimIsRefusedBeforeItIsSent) {
    const Ref<Window> window = Open();
    driver.Core("LeaveGuild", {"-1"});
    driver.Wait(0.5f);
    // The extra second after the message leaves time for a claim sent by mistake to show up in the
    // state or in GetClew below.
    driver.Play("tap \"Item_Left > SingleLineButton\"\n expect \"Join a guild to receive the deliveries.\"\n wait 1");
    EXPECT_EQ(window->State(), Window::DRT_Resource);
    EXPECT_FALSE(Shows(window, "Panel_Resource/Item_Left/GetClew"));
}

}  // namespace
