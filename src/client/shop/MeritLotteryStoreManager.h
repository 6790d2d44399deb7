#pragma once

#include "platform/base/Delegate.h"

/// Keeps the pools of the merit lottery.
class MeritLotteryStoreManager {
public:
    static MeritLotteryStoreManager& Instance();
    void SetUp();
};
