#include "offline_core/tutorial/Tutorial.h"

#include <algorithm>

namespace offline {

namespace {

constexpr int kOpeningSection = 1;

}  // namespace

OFFLINE_DOMAIN(Tutorial, Stage::Progress);

int Tutorial::CurrentGroup() const {
    const TutorialData* next = tutorialStepTable.FindIf(
        [this](const TutorialData& step) { return step.m_Section == kOpeningSection && !IsFinished(step.m_ID); });
    return next ? next->m_EventGroupID : 0;
}

bool Tutorial::IsFinished(int stepId) const {
    const TutorialData* step = tutorialStepTable.Find(stepId);
    return !step || std::ranges::count(m_State.finishedGroups, step->m_EventGroupID) > 0;
}

Result Tutorial::Finish(int stepId) {
    const TutorialData* step = tutorialStepTable.Find(stepId);
    if (!step) return kInvalid;
    if (!IsFinished(stepId)) m_State.finishedGroups.push_back(step->m_EventGroupID);
    return kSuccess;
}

}  // namespace offline
