#pragma once

#include <cstdint>
#include <vector>

#include "core_api/records/TutorialRecords.h"
#include "offline_core/frame/Domain.h"
#include "offline_core/frame/Pump.h"
#include "offline_core/frame/Table.h"

namespace offline {

/// The figures of a tutorial section, or the pieces of a story.
struct TutorialCast {
    enum { kSpineSection1 = 1, kSpineSection2, kStory1, kStory2, kStory3 };

    int m_ID = 0;
    std::vector<int> m_Pieces;
    FIELDS(m_ID, m_Pieces);
};

inline Table<TutorialData> tutorialStepTable{"TutorialFlow"};
inline Table<TutorialTextData> tutorialTextTable{"TutorialText"};
inline Table<TutorialShip> tutorialShipTable{"TutorialShip"};
inline Table<TutorialCast> tutorialCastTable{"TutorialCast"};
inline Table<TutorData> guideTable{"TutorData"};

struct TutorialState {
    std::vector<int> finishedGroups;
    std::vector<std::int64_t> beatenFoes;  ///< The scripted pirates whose fights the player has won.
    FIELDS(finishedGroups, beatenFoes);
};

/// The player's progress through the tutorial, kept by step group. A step that has no row leaves nothing to play, so
/// it reads as finished.
class Tutorial : public SavedDomain<TutorialState> {
public:
    /// The first unfinished group of the opening tutorial, or 0.
    int CurrentGroup() const;
    bool IsFinished(int stepId) const;
    /// Finishes the step's whole group.
    Result Finish(int stepId);
    /// Whether a new player starts without the building at this position, because the opening tutorial has them
    /// build it (its steps name the position as `m_MoveToBuilding`).
    static bool LeavesEmpty(int position);
    /// Whether the march is one of the pirates that the opening tutorial scripts on the galaxy map, while it runs.
    /// The client plays their fights out with the tutorial's own reports, so the core has no march of that id.
    bool IsScriptedFoe(std::int64_t marchId) const;
    /// The row of `ObjectData` that a scripted pirate stands for: its fleet, its level and its spoils.
    static int ScriptedFoeRow(std::int64_t marchId);
    /// Notes the fight against a scripted pirate as won; false when it was already, so that it counts once.
    bool Beat(std::int64_t marchId);

    /// For the tests of other screens: every player of this process counts as having played every tutorial, so
    /// that no overlay stands in their way. Nothing of it is saved.
    static inline bool s_AllPlayed = false;
};

}  // namespace offline
