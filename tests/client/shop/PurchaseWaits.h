#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "client/shop/cash_shop/ShopInfoMgr.h"
#include "client/startup/flow/TimeoutManager.h"

/// An answer to a purchase, by its name.
using PurchaseAnswer = std::pair<std::string_view, std::function<void()>>;

/// Gives each answer while the purchase's wait and another part's, as an upgrade's, stand: the answer ends the
/// purchase's and leaves the other one's. `settle` lets the veil's close pass before the next.
inline void ExpectEachAnswerEndsOnlyThePurchasesWait(std::span<const PurchaseAnswer> answers,
                                                     const std::function<void()>& settle) {
    const TimeoutManager& veil = TimeoutManager::Instance();
    for (const auto& [answer, give] : answers) {
        SCOPED_TRACE(answer);
        TimeoutManager::Waits upgrade;
        upgrade.Start(30, true);
        ShopInfoMgr::PurchaseWait().Start(true);
        give();
        EXPECT_TRUE(veil.isCountdown) << "the purchase's answer ended another part's wait";
        upgrade.End();
        EXPECT_FALSE(veil.isCountdown) << "the purchase's own wait still stands";
        settle();
    }
}
