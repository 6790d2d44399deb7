#pragma once

#include "client/home/HomePlace.h"
#include "platform/base/Event.h"

/// The state of the timed daily reward, as of the last refresh.
class DailyRewardMgr {
public:
    /// Where it is claimed.
    static constexpr HomePlace kPlace{1, 14};

    static DailyRewardMgr& Instance();

    static bool isOpen();
    /// Today's rewards are used up.
    bool isEndOfReward() const { return mIsEndOfReward; }
    bool IsRunning() const { return isOpen() && !mIsEndOfReward; }
    bool IsReady() const { return IsRunning() && seconds <= 0 && status == 0; }

    void RefreshDailyReward();
    /// Claims the reward that is due.
    void RewardDaily();
    static void OnGetDailyRewardBack(int result, int actionType, int giftId);

    /// After every refresh.
    Event<> onDailyRewardChanged;
    /// Until the next claim. The countdown over the building lowers it between refreshes.
    int seconds = 0;
    int order = 0;
    /// 0 while the order's reward has not been taken.
    int status = 0;

private:
    bool mIsEndOfReward = false;
};
