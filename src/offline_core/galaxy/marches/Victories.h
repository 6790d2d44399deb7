#pragma once

#include <deque>
#include <vector>

#include "offline_core/frame/Domain.h"
#include "offline_core/galaxy/marches/March.h"

namespace offline {

/// One fight that the player won: against whom, by its id on the map (a march's, or a cell's key), and its row of
/// `ObjectData`.
struct Victory {
    ObjectId target = 0;
    int dataId = 0;
};

/// The fights that the player has won, as the rules decide them, for the driver's check that a win pays what the
/// target's card promised: noted apart from what the win paid, which is what the check holds to the card. A fight
/// that another ended at the same target is not the player's win, nor a fight won by a neighbour alone.
class Victories : public Domain {
public:
    void Note(const Target& target);
    /// The wins noted since the last call, the latest few hundred.
    std::vector<Victory> Take();

    void Connect() override;
    void Reset() override { m_Won.clear(); }

private:
    std::deque<Victory> m_Won;
};

}  // namespace offline
