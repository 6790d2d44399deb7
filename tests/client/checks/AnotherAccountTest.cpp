#include <gmock/gmock.h>

#include "client/core_bridge/SysPluginPlayer.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/ResourceType.h"

namespace {

using AnotherAccount = WindowTest;

// A player who makes a new account plays its purse from then on: its 500 credits against the 5,000 of the account
// before are no spend.
TEST_F(AnotherAccount, ANewAccountStartsTheChecksAfresh) {
    driver.Core("SetAmount", {std::to_string(ResourceType::CREDIT), "5000"});
    driver.Play("wait 1");
    const int64_t before = SysPluginPlayer::GetUserID();
    driver.ExpectTrueTexts();
    driver.Play(R"(tap "Right > System"
                   tap "Btn_Account > Icon_Account"
                   tap "Btn_ChangeAc > UniversalButton"
                   tap "SwitchAc > VyxPassport > BG"
                   expect "No account belongs to this platform yet*"
                   tap "DoubleCheckWindow > YESButton")");
    for (int look = 0; look < 40 && !driver.Sees("HeliumPlant"); ++look) {
        driver.Wait(0.5);
        EXPECT_NO_THROW(driver.ExpectTrueTexts());
    }
    driver.Play("until HeliumPlant\n wait 2");
    EXPECT_NE(SysPluginPlayer::GetUserID(), before);
    EXPECT_NO_THROW(driver.ExpectTrueTexts());
}

}  // namespace
