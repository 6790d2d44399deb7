#pragma once

#include <vector>

#include "core_api/records/ItemRecords.h"
#include "offline_core/economy/Wallet.h"
#include "offline_core/frame/Table.h"

namespace offline {

inline Table<MeritLotteryData> lotteryTable{"MeritLotteryData"};

struct LotteryState {
    Time refills = 0;
    FIELDS(refills);
};

/// Draws supplies and captains for keys. The client reads the free draws, and when the next is due, in the wallet.
class Lottery : public SavedDomain<LotteryState> {
public:
    static std::vector<int> Pools();
    /// A single draw is free while one is due; during the opening tutorial a free draw takes the tutorial's own drop
    /// group. A captain is drawn as `HERO_DROP_TYPE`, with its id as the amount.
    static Result Play(int poolId, int draws, Goods& drawn);

    void StartNewPlayer() override { Tick(); }
    void Tick() override;
};

}  // namespace offline
