/*
 * Checks the sums behind sending resources to a guild mate, then the window that uses them. The
 * first two tests call the static tax functions directly, without a game. The others open the
 * window on a chosen guild mate, type amounts or tap buttons by row, and read the resulting
 * amounts, mode and stock back. The target lives in GuildManager::data, outside the window, and it
 * is set before the window opens and changed later to try out refusals.
 */
#include <gtest/gtest.h>

#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/galaxy/freight/UI_Fun_Freight.h"
#include "client/guild/GuildManager.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "core_api/enums/FreeGoState.h"
#include "core_api/enums/ResourceType.h"
#include "driver/Driver.h"

namespace {

// The limit is the amount whose net after tax still fills the capacity, cut to a whole number.
// Tariff 5 is passed as 0.005 and takes a twentieth, so 1000 / 0.95 = 1052.6 gives 1052, and
// tariff 10 turns 30000 into 30000 / 0.9 = 33333. Tariff 100 would make the divisor zero, and 150
// would make it negative, which is why both fall back to the bare capacity.
TEST(FreightSums, TheLimitGrossesTheCapacityUpForTheTax) {
    struct Case {
        int capacity, tariff, limit;
    };
    const Case cases[] = {{1000, 5, 1052},
                          {1000, 0, 1000},
                          {0, 5, 0},
                          {30000, 10, 33333},
                          // At a tax of 10 % or more nothing would be kept back: the limit is the capacity.
                          {1000, 100, 1000},
                          {1000, 150, 1000}};
    for (const Case& c : cases) {
        EXPECT_EQ(UI_Fun_Freight::LimitWithTax(c.capacity, static_cast<float>(c.tariff) / 1000.0f), c.limit)
            << c.capacity << " at " << c.tariff;
    }
}

TEST(FreightSums, EachRowsTaxRoundsHalvesToTheEvenNeighbourInSinglePrecision) {
    struct Case {
        int chosen, tariff, tax;
    };
    // 50 and 150 at 5 % are 2.5 and 7.5; 30 comes out just below 1.5 in single precision.
    const Case cases[] = {{50, 5, 2}, {150, 5, 8}, {30, 5, 1}, {1052, 5, 53}, {0, 5, 0}, {1000, 0, 0}, {10, 25, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(UI_Fun_Freight::RowTax(c.chosen, static_cast<float>(c.tariff) / 1000.0f), c.tax)
            << c.chosen << " at " << c.tariff;
    }
}

/// The window opened for the leader of the player's guild, with a transport port so that there is a capacity.
class FreightWindow : public testing::Test {
protected:
    void SetUp() override {
        driver.Play("until \"MainUI Root\"\n wait 1");
        driver.Core("SetBuilding", {"111", "5"});
        // The values are pairs of resource and amount. The fourth resource gets only 300 so that
        // its row is held back by stock, while the others have far more than the tests send.
        driver.Core("Give", {"1", "500000", "2", "500000", "3", "500000", "4", "300"});
        // The loop runs to the end, so the last member who is not the user becomes the mate.
        // Without such a member the assertion below stops the test before a window is opened.
        for (int i = 0; i < SysPluginGuild::GetGuildMemberCount(); ++i) {
            const Maybe<GuildMemberInfo> member = SysPluginGuild::GetGuildMemberDataByIndex(i);
            if (member && member->player_id != SysPluginPlayer::GetUserID()) mate = *member;
        }
        ASSERT_NE(mate.player_id, 0);
        GuildManager::data.selected_player_id = mate.player_id;
        FlowMgr::instance->LoadScene(Scene::Transport);
        driver.WaitFor("the window", [] { return UI_Fun_Freight::instance && UI_Fun_Freight::instance->IsRunning(); });
        driver.Wait(0.5);
    }

    // Dereferences the instance, so it may be used only while the window is open. SetUp waits for
    // that, and the sending test asserts it again before going on.
    static UI_Fun_Freight& Window() { return *UI_Fun_Freight::instance; }
    // Empties the field before typing, so the amount replaces the old text instead of being added
    // to it. Enter commits the entry, and the short wait lets the window work out the other rows
    // before they are read.
    void TypeInto(int row, std::string_view amount) {
        driver.Tap("Row" + std::to_string(row) + "/Number02");
        driver.Play("key ctrl+a\n key backspace");
        driver.Type(amount);
        driver.Play("key enter\n wait 0.2");
    }

    Driver driver;
    GuildMemberInfo mate;
};

TEST_F(FreightWindow, RowsAreCappedByStockAndLimitAndTheExcessComesFromTheOthers) {
    const int limit = Window().GetLimit();
    // The steps below subtract up to 300 from the limit, so a small capacity would make the
    // expected amounts meaningless.
    ASSERT_GT(limit, 400);
    EXPECT_EQ(Window().GetMax(1), limit);
    EXPECT_EQ(Window().GetMax(4), std::min(300, limit));

    TypeInto(1, std::to_string(limit - 100));
    // The sum would be limit - 100 + 300, which is 200 too much. The row just typed keeps its
    // amount and row 1 gives up the 200, ending at limit - 300.
    TypeInto(4, "300");
    // The dark matter pushes the sum past the limit, so the helium gives way.
    EXPECT_EQ(Window().GetChosen(4), 300);
    EXPECT_EQ(Window().GetChosen(1), limit - 300);

    // A typed amount past the row's maximum, or past what an int holds, is the maximum; text is ignored.
    TypeInto(2, "99999999999999999999");
    EXPECT_EQ(Window().GetChosen(2), limit);
    EXPECT_EQ(Window().GetChosen(1) + Window().GetChosen(4), 0);
    // An empty entry does not count as zero: the row keeps the limit it had.
    TypeInto(2, "");
    EXPECT_EQ(Window().GetChosen(2), limit);
}

// Rows 1 and 3 fill the limit exactly with limit - 1 and 1. Adding one to row 2 therefore has to
// take one from elsewhere, and row 1 pays while row 3 keeps its 1. Row 4 starts at zero, so its
// minus button has nothing to take.
TEST_F(FreightWindow, PlusAtTheLimitTakesOneFromTheFirstOtherRowAndMinusStopsAtNothing) {
    const int limit = Window().GetLimit();
    TypeInto(1, std::to_string(limit - 1));
    TypeInto(3, "1");
    driver.Tap("Row2/Add/Btn");
    driver.Wait(0.2);
    EXPECT_EQ(Window().GetChosen(2), 1);
    EXPECT_EQ(Window().GetChosen(1), limit - 2);
    EXPECT_EQ(Window().GetChosen(3), 1);
    driver.Tap("Row4/Sub/Btn");
    driver.Wait(0.2);
    EXPECT_EQ(Window().GetChosen(4), 0);
}

TEST_F(FreightWindow, SendingShowsTaxAndNetAndSendsATransportToTheMate) {
    const int before = SysPluginResource::Instance()->GetResourceValue(ResourceType::IRON);
    TypeInto(2, "150");
    EXPECT_EQ(Window().GetTax(),
              UI_Fun_Freight::RowTax(150, static_cast<float>(SysPluginGuild::GetTransportTariffPro()) / 1000.0f));
    EXPECT_EQ(Window().GetNet(), 150 - Window().GetTax());
    // Holds back the core's next answer, which keeps the window in its sending state long enough
    // to be examined.
    driver.Core("DelayNext", {"1"});
    driver.Tap("TransportButton/UniversalButton");
    // Until the core answers, a second send and closing are not taken.
    ASSERT_TRUE(UI_Fun_Freight::instance);
    EXPECT_EQ(Window().GetMode(), UI_Fun_Freight::UI_Mode::MODE_SEND_REQUEST);
    // The methods are called directly, so it is the window's own state that has to turn them down
    // and not a button that cannot be tapped.
    Window().SendRequest();
    Window().ClickClose();
    driver.Frames(2);
    ASSERT_TRUE(UI_Fun_Freight::instance);
    driver.WaitFor("the transport", [&] {
        for (const Maybe<MarchObjectData>& march : SysPluginGalaxy::GetMarchObjectDataList()) {
            if (march && march->owner_id == SysPluginPlayer::GetUserID() &&
                march->free_go_state == FreeGoState::GO_TRANSPORT) {
                return true;
            }
        }
        return false;
    });
    // The window closes by itself once the transport is under way. The stock falls by the full
    // 150, tax included, and a second send taken during the wait would have lowered it further.
    EXPECT_FALSE(UI_Fun_Freight::instance);
    EXPECT_EQ(SysPluginResource::Instance()->GetResourceValue(ResourceType::IRON), before - 150);
}

// The target's whole id is the one sent to: an id that agrees with the mate's in its lower 32 bits is no mate, and is
// refused before anything is sent.
TEST_F(FreightWindow, ATargetThatIsNoGuildMateIsRefusedAndNothingLeaves) {
    const int before = SysPluginResource::Instance()->GetResourceValue(ResourceType::IRON);
    TypeInto(2, "150");
    // The shift is done in 64 bits, so the first target differs from the mate only above the lower
    // 32 bits. The second target is the user, who is in the guild but cannot be the receiver. The
    // target is changed with the window already open, so it has to be looked at when the button is
    // tapped.
    for (const int64_t target : {mate.player_id + (int64_t{1} << 32), SysPluginPlayer::GetUserID()}) {
        GuildManager::data.selected_player_id = target;
        driver.Tap("TransportButton/UniversalButton");
        driver.Play("expect \"That is only possible within your guild.\"\n wait 1");
        // Staying in the prepare mode is also what lets the next target be tried in the same
        // window.
        EXPECT_EQ(Window().GetMode(), UI_Fun_Freight::UI_Mode::MODE_PREPARE) << target;
    }
    EXPECT_EQ(SysPluginResource::Instance()->GetResourceValue(ResourceType::IRON), before);
    for (const Maybe<MarchObjectData>& march : SysPluginGalaxy::GetMarchObjectDataList())
        EXPECT_FALSE(march && march->free_go_state == FreeGoState::GO_TRANSPORT);
}

TEST_F(FreightWindow, NothingChosenIsRefusedAndTheWindowStays) {
    driver.Tap("TransportButton/UniversalButton");
    driver.Play("expect \"Choose an amount to send first.\"");
    EXPECT_EQ(Window().GetMode(), UI_Fun_Freight::UI_Mode::MODE_PREPARE);
}

}  // namespace
