#pragma once

#include "offline_core/fleet/Hangar.h"
#include "offline_core/player/Queues.h"

namespace offline {

/// The four factories and the repair docks. A factory job's id is the ship instance that it delivers to.
class Shipyard : public Domain {
public:
    /// The designer constant that caps the ships of one design a player may own.
    static constexpr int kDesignCapConstant = 55;
    static constexpr int kRepairJobId = 0;

    /// The most ships of a class in one order.
    int BatchLimit(int shipClass) const;
    Quote QuoteBuild(int shipId, int count) const;
    Result Build(int shipId, int count, bool withCredits);
    /// Upgrading turns idle ships into the best design of their class, for the difference in price.
    Quote QuoteUpgrade(int shipId, int count) const;
    Result Upgrade(int shipId, int count, bool withCredits);
    Result CancelOrder(int instanceId);

    /// The tonnage of broken ships, and ships under repair, that the docks hold.
    int DockCapacity() const;
    /// The ships that one of a stack's counts stands for: `&ShipStack::broken` or `&ShipStack::fixing`.
    std::vector<ShipCount> InDock(int ShipStack::* count) const;
    Quote QuoteRepair(const std::vector<ShipCount>& ships) const;
    Result Repair(const std::vector<ShipCount>& ships, bool withCredits);
    Result Scrap(const std::vector<ShipCount>& ships);
    /// Returns every broken ship to service at no cost.
    void RepairEverything();

    void Connect() override;

    /// Job id and the number of ships.
    Notification<void (*)(int, int)> repaired;

private:
    const ShipStack* BestOfClass(const ShipStack& stack) const;
    Result CheckOrder(const ShipStack& target, int count) const;
    Result CheckBroken(const std::vector<ShipCount>& ships) const;
    void FinishRepair(const Job& job);
};

}  // namespace offline
