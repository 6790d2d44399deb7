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
    /// A single draw is free while one is due. During the opening tutorial a single draw of the silver pool is the
    /// tutorial's own: free, from its own drop group, and spending no free draw. A captain is drawn as
    /// `HERO_DROP_TYPE`, with its id as the amount.
    static Result Play(int poolId, int draws, Goods& drawn);

    void StartNewPlayer() override { Tick(); }
    void Tick() override;
};

}  // namespace offline
