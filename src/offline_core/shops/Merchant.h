#pragma once

#include <vector>

#include "offline_core/frame/Domain.h"
#include "offline_core/frame/Pump.h"

namespace offline {

struct MerchantOffer {
    int row = 0;  ///< Of `StoreData`.
    int currency = 0;
    int discount = 0;  ///< In percent.
    int count = 0;
    bool bought = false;
    FIELDS(row, currency, discount, count, bought);
};

struct MerchantState {
    bool open = false;
    Time leaves = 0;
    int refreshes = 0;
    std::vector<MerchantOffer> offers;  ///< Empty while he is away.
    FIELDS(open, leaves, refreshes, offers);
};

/// The trader who calls at the base by a schedule, with discounted offers that can each be taken once.
class Merchant : public SavedDomain<MerchantState> {
public:
    bool IsOpen() const { return m_State.open; }
    bool IsHere() const { return !m_State.offers.empty(); }
    bool IsBought(int row) const;
    /// A value of the numbered record by which the client reads him.
    int RecordValue(int id) const;

    Result Buy(int row);
    Result Refresh();

    void Tick() override;

    Notification<void (*)(int operation, int row)> changed;

private:
    void Unpack();
};

}  // namespace offline
