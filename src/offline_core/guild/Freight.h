#pragma once

#include "offline_core/frame/Domain.h"

namespace offline {

/// Shipments of resources between members of a guild. The sender pays for the whole load, and the tariff is lost.
class Freight : public Domain {
public:
    /// The most that one shipment of the player's delivers.
    static int Capacity();
    /// A percentage.
    static int Tariff();

    void Connect() override;
};

}  // namespace offline
