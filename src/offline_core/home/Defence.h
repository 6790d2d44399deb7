#pragma once

#include <vector>

#include "offline_core/fleet/ShipValues.h"
#include "offline_core/frame/Domain.h"
#include "offline_core/frame/Pump.h"

namespace offline {

/// The damage to one of the base's two defences.
struct Rampart {
    int damage = 0;
    Time burnsUntil = 0;
    Time repairReady = 0;
    int fires = 0;  ///< How often it has been set alight since it was last whole.
    FIELDS(damage, burnsUntil, repairReady, fires);
};

struct DefenceState {
    Rampart centre;
    Rampart field;
    std::vector<int> captains;
    Time counted = 0;
    Time mended = 0;  ///< When the centre last mended itself.
    FIELDS(centre, field, captains, counted, mended);
};

/// The defence centre and the force field. A fire wears them down until it ends or is put out.
class Defence : public SavedDomain<DefenceState> {
public:
    enum Part { kCentre, kField };

    const Rampart& Of(Part part) const { return part == kCentre ? m_State.centre : m_State.field; }
    int MaxPoints(Part part) const;
    int Points(Part part) const;
    /// The design row that the base fights as.
    int Design() const;
    /// The base's fighting values, with its modules and the player's bonuses.
    ShipValues Values() const;

    /// A lost defence: takes points and sets the part alight for that long.
    void Hit(Part part, int damage, int burnSeconds);
    /// The free repair, which then has to cool down: the field's window names its points, the centre mends a tenth.
    Result Repair(Part part);
    /// The complete repair, for credits.
    Result RepairFully(Part part);
    /// For the price of putting out a fire; `baseBurns` when the base on the map burns, whose fire goes out as well.
    Result PutOutFire(Part part, bool baseBurns = false);

    const std::vector<int>& Captains() const { return m_State.captains; }
    Time LastMended() const { return m_State.mended; }
    Result Assign(std::vector<int> captains);

    void Tick() override;

    /// Both carry the player's id.
    Notification<void (*)(std::int64_t)> centreChanged;
    Notification<void (*)(std::int64_t)> fieldChanged;

private:
    Rampart& Mutable(Part part) { return part == kCentre ? m_State.centre : m_State.field; }
    void Changed(Part part) const;
    void Recover(Rampart& rampart, Time since);
};

}  // namespace offline
