#pragma once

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
    FIELDS(finishedGroups);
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
};

}  // namespace offline
