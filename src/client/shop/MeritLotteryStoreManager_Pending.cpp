/*
 * Hands out one shared manager, built on the first call, whose set-up does nothing but call
 * NotBuilt.
 */
#include "client/shop/MeritLotteryStoreManager.h"
#include "platform/base/NotBuilt.h"

MeritLotteryStoreManager& MeritLotteryStoreManager::Instance() {
    static MeritLotteryStoreManager inert;
    return inert;
}

void MeritLotteryStoreManager::SetUp() {
    NotBuilt("MeritLotteryStoreManager::SetUp");
}
