#pragma once

#include <span>
#include <vector>

#include "core_api/records/TechRecords.h"
#include "offline_core/player/Queues.h"

namespace offline {

struct Blueprint {
    int row = 0;  ///< The `DrawingData` of the level reached.
    int quality = 1;
    FIELDS(row, quality);
};

struct BlueprintsState {
    std::vector<Blueprint> held;
    FIELDS(held);
};

/// The player's ship and module blueprints. One whose first level costs nothing is granted as soon as its
/// prerequisites hold. A module's quality rises in place; raising a ship's gives the design of the next quality.
class Blueprints : public SavedDomain<BlueprintsState> {
public:
    const std::vector<Blueprint>& Held() const { return m_State.held; }
    /// The player's blueprint of the group that a row belongs to, at whatever level.
    const Blueprint* OfGroup(int drawingId) const;
    bool Has(int drawingId) const;
    std::vector<int> Missing(std::span<const int> required) const;
    /// Pairs of row and `DrawingState` for every group of a type. The row is the next to research, if there is one.
    std::vector<int> List(int type) const;
    /// The quality of the player's blueprint of a module; 1 without one.
    int ModuleQuality(int moduleId) const;

    Quote ResearchStep(int drawingId) const;
    Result CheckResearch(int drawingId, bool withCredits) const;
    Result StartResearch(int drawingId, bool withCredits);
    Result CancelResearch(int drawingId);

    bool IsQualityTop(int drawingId) const;
    /// Empty at the top quality.
    Quote QualityStep(int drawingId) const;
    Result RaiseQuality(int drawingId, bool withCredits);
    Result CancelRaise(int drawingId);

    void Learn(const DrawingData& row);
    void GrantFreeBlueprints();

    void Connect() override;
    void StartNewPlayer() override { GrantFreeBlueprints(); }

private:
    bool MeetsPrerequisites(const DrawingData& row) const;
    void FinishRaise(int drawingId);
};

}  // namespace offline
