/*
 * Starts quest 301, waits for the fleet to win it and claims the reward, checking each stage on
 * the way. A failed assertion leaves this function only, so callers wrap it in
 * ASSERT_NO_FATAL_FAILURE.
 */
#pragma once

#include <gtest/gtest.h>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/battle/SysPluginPVE.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "core_api/enums/GameResult.h"
#include "driver/Driver.h"

/// Wins the first adventure with the home fleet and claims it, which opens the race of its zone and group.
inline void WinAndClaimTheFirstAdventure(Driver& driver) {
    driver.Core("SetAmount", {"106", "60"});
    // A lambda passed as a plain function pointer cannot capture, so the result goes through a
    // static, reset below so that a second call does not see the first one's result.
    static int started = -1;
    started = -1;
    ASSERT_TRUE(SysPluginPVE::StartPveQuest(301, +[](int result, int) noexcept { started = result; }));
    driver.WaitFor("the start", [] { return started >= 0; });
    ASSERT_EQ(started, kResultSuccess);
    ASSERT_TRUE(SysPluginPVE::GetActivePveQuest());
    driver.Wait(40);
    ASSERT_TRUE(SysPluginPVE::GetActivePveQuest()) << "the stage is won";
    EXPECT_EQ(SysPluginPVE::GetActivePveQuest()->GetState(), QuestInfo::STATE_REWARD);
    ASSERT_TRUE(SysPlugin::instance->Quest->QuestReward(301, {}));
    driver.WaitFor("the claim", [] { return SysPluginPVE::IsPveQuestCompleteByZoneAndGroup(1, 1); });
}
