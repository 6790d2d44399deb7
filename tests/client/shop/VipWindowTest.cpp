/*
 * Checks the VIP window from its pure ordering of boosts up to the signed-in game. The fixture
 * opens the window through the flow manager, and its tests then mix direct calls on the window
 * with scripted steps that look at what the player would see. Calls that change the screen are
 * followed by a wait before the next check.
 */
#include <gmock/gmock.h>

#include "client/core_bridge/SysPlugin.h"
#include "client/shop/PurchaseWaits.h"
#include "client/shop/vip/UI_VIPInfo.h"
#include "client/shop/vip/UI_VIP_Page.h"
#include "client/shop/vip/UI_VIP_Progress.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/GameResult.h"

namespace {

using Listed = std::vector<std::pair<int, bool>>;

// Positions in the sign text count from 1 and are split by semicolons: "2;5" over a, b, c, d, e
// puts b and e first, then a, c and d. A position marks a slot, not a value, so "3" over a, b, a,
// c lifts the second a and keeps the first as not new. Entries that are no number or lie past the
// end, as x and 9, are passed over.
TEST(VipPages, NewBoostsComeFirstByTheirPositionsAndTheRestStopAtTheFirstZero) {
    constexpr int a = 11, b = 12, c = 13, d = 14, e = 15;
    const struct {
        std::vector<int> buffs;
        const char* newSign;
        Listed listed;
    } cases[] = {
        {{a, b, c, d, e, 0, 0}, "2;5", {{b, true}, {e, true}, {a, false}, {c, false}, {d, false}}},
        {{a, b, 0, 0, c}, "", {{a, false}, {b, false}}},
        {{a, b, a, c}, "3", {{a, true}, {b, false}, {a, false}, {c, false}}},
        {{a, b, c}, "1;x;9", {{a, true}, {b, false}, {c, false}}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(UI_VIP_Page::BuffOrder(test.buffs, test.newSign), test.listed) << test.newSign;
    }
}

/// The game signed in, with the VIP window open.
class VipWindow : public WindowTest {
protected:
    Ref<UI_VIPInfo> Open() {
        FlowMgr::instance->ShowScene<UI_VIP>(Scene::Vip, Action<Ref<UI_VIP>>::Ownerless([](Ref<UI_VIP>) {}));
        // The instance alone is not enough, since tests read the pages straight after this
        // returns.
        driver.WaitFor("the VIP window", [] { return UI_VIPInfo::instance && !UI_VIPInfo::instance->Pages().empty(); });
        driver.Wait(0.5);
        return UI_VIPInfo::instance;
    }
};

// The answers to a level's pack bought, a refused order, a cancelled payment or a refused delivery, end the purchase's
// wait and leave another part's standing, as an upgrade's.
TEST_F(VipWindow, ThePacksAnswersEndNoWaitButItsOwn) {
    // The handlers are called directly, so no order or payment has to be made to get these
    // answers.
    const PurchaseAnswer answers[] = {
        {"refused order", [] { UI_VIPInfo::OnCallBackOrderItem(GameResult::BASIC_FAIL, 0); }},
        {"cancelled payment", [] { UI_VIPInfo::OnGooglePaymentFinish("false"); }},
        {"refused delivery", [] { UI_VIPInfo::OnCallBackMallBuy(GameResult::BASIC_FAIL, 0, 0); }},
    };
    ExpectEachAnswerEndsOnlyThePurchasesWait(answers, [this] { driver.Wait(0.5); });
}

TEST_F(VipWindow, TheNodesSpreadOverTheRowAndTheArrowsStopAtTheEnds) {
    const Ref<UI_VIPInfo> window = Open();
    const Ref<UI_VIP_Progress> row = window->GetNode()->Child<UI_VIP_Progress>("Progress");
    // Fifteen nodes leave 14 gaps over the 896 units from -448 to 448, which is 64 each when
    // evenly spread.
    ASSERT_EQ(row->Nodes().size(), 15u);
    EXPECT_FLOAT_EQ(row->Nodes().front()->LocalPosition().x, -448);
    EXPECT_FLOAT_EQ(row->Nodes().back()->LocalPosition().x, 448);
    EXPECT_EQ(static_cast<int>(window->Pages().size()), window->GetMaxLv());
    EXPECT_EQ(window->CurrentPage(), 1);
    // At either end the arrow that would turn past it is not shown.
    driver.Play("absent \"Pages > Left\"\n expect \"Pages > Right\"");
    window->UpdateLvDescription(window->GetMaxLv());
    driver.Play("wait 1\n absent \"Pages > Right\"\n expect \"Pages > Left\"");
    EXPECT_EQ(window->CurrentPage(), window->GetMaxLv());
    // Pages count from 1 and the row's nodes from 0, hence the one less.
    EXPECT_EQ(row->SelectedIndex(), window->GetMaxLv() - 1);
}

TEST_F(VipWindow, ADailyRewardTakenAlreadyIsRefusedInThePlayersLanguage) {
    const Ref<UI_VIPInfo> window = Open();
    // This first claim uses up level 1's reward, so that the second one below is refused.
    window->GetVipDailyReward(1);
    driver.Play("wait 1\n tap-if \"GetReward > Btn\"");
    SysPlugin::Sys_SetLanguage("DE");
    window->GetVipDailyReward(1);
    // The refusal took its words when the claim was made, so it still reads in German after the
    // language is put back.
    SysPlugin::Sys_SetLanguage("EN");
    driver.Play("expect \"Nicht abholbar\"");
}

TEST_F(VipWindow, TheTopLevelShowsItsMaximumAndNoWayToAddPoints) {
    // The points go in before the window opens, and the level-up notice, if shown, is tapped away
    // first.
    driver.Core("AddVipPoints", {"100000000"});
    driver.Play("wait 1\n tap-if \"VIPLevelUpInfo > TitleLabel\"");
    Open();
    driver.Play("expect \"Info > Exp\" \"Max\"\n absent \"Info > Btn_AddPoint\"");
}

}  // namespace
