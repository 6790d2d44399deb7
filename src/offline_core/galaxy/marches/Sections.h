#pragma once

#include <utility>
#include <vector>

#include "offline_core/galaxy/marches/March.h"

namespace offline {

/// One of the player's troops that was sent to fight in a section of a target.
struct SectionPost {
    int troop = 0;
    ObjectId target = 0;
    int section = 0;
    FIELDS(troop, target, section);
};

struct SectionsState {
    std::vector<SectionPost> posts;
    FIELDS(posts);
};

/// The three sections of a base or a hunting point, over which the player spreads the troops of one attack. A post
/// lasts while its troop is out against that target.
class Sections : public SavedDomain<SectionsState> {
public:
    static constexpr int kCount = 3;
    /// What `Of` says of a troop that holds no section there.
    static constexpr int kNone = 3;

    /// Sends each troop, a pair of troop id and section, against what stands at the cell. When one of them cannot
    /// go, none is sent.
    Result Enter(Cell cell, const std::vector<std::pair<int, int>>& troops);
    /// The section that the troop holds at what stands at the cell.
    int Of(int troop, Cell cell) const;
    /// The section of a march; 0 for one that was sent without.
    int OfMarch(const March& march) const;

    void Connect() override;

private:
    const SectionPost* PostOf(const March& march) const;
};

}  // namespace offline
