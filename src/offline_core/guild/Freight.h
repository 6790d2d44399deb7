#pragma once

#include "offline_core/economy/Wallet.h"
#include "offline_core/frame/Domain.h"

namespace offline {

struct March;

/// Shipments of resources between members of a guild. The sender pays for the whole load, and the tariff is lost.
class Freight : public Domain {
public:
    /// The most that one shipment of the player's delivers.
    static int Capacity();
    /// A percentage.
    static int Tariff();
    /// What a march will bring to the base it is bound for: a shipment to the player loses the tariff on the way,
    /// and the player is told on its way what will come, as the report tells what came.
    static Goods Arriving(const March& march);

    void Connect() override;
};

}  // namespace offline
