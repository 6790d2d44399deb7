#pragma once

#include "offline_core/guild/Guilds.h"

namespace offline {

struct GuildStoreState {
    Goods bought;  ///< By row of `TradeData`, since the daily reset.
    Time resets = 0;
    FIELDS(bought, resets);
};

/// Sells members a daily ration of goods for their guild credits.
class GuildStore : public SavedDomain<GuildStoreState> {
public:
    /// Pairs of goods and times bought.
    std::vector<int> List() const;
    Result Buy(int goods, int count);

    void Tick() override;

private:
    int Bought(int goods) const;
};

}  // namespace offline
