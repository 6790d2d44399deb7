#include "offline_core/tutorial/Tutorial.h"

#include <algorithm>

#include "offline_core/frame/TestEntry.h"

namespace offline {

namespace {

constexpr int kOpeningSection = 1;
/// The ids of the scripted pirates: the hero's march is 1, and ids below a thousand are never a real march's.
constexpr std::int64_t kScriptedPirates[] = {2, 3};
/// Their rows of `ObjectData`, in the same order.
constexpr int kScriptedPirateRows[] = {19499, 19500};

}  // namespace

OFFLINE_DOMAIN(Tutorial, Stage::Progress);

int Tutorial::CurrentGroup() const {
    if (s_AllPlayed) return 0;
    const TutorialData* next = tutorialStepTable.FindIf(
        [this](const TutorialData& step) { return step.m_Section == kOpeningSection && !IsFinished(step.m_ID); });
    return next ? next->m_EventGroupID : 0;
}

bool Tutorial::IsFinished(int stepId) const {
    const TutorialData* step = tutorialStepTable.Find(stepId);
    return s_AllPlayed || !step || std::ranges::count(m_State.finishedGroups, step->m_EventGroupID) > 0;
}

bool Tutorial::LeavesEmpty(int position) {
    if (s_AllPlayed || position <= 0) return false;
    return tutorialStepTable.FindIf([=](const TutorialData& step) {
        return step.m_Section == kOpeningSection && step.m_MoveToBuilding == position;
    }) != nullptr;
}

bool Tutorial::IsScriptedFoe(std::int64_t marchId) const {
    return CurrentGroup() != 0 && std::ranges::count(kScriptedPirates, marchId) > 0;
}

int Tutorial::ScriptedFoeRow(std::int64_t marchId) {
    const auto found = std::ranges::find(kScriptedPirates, marchId);
    return found == std::end(kScriptedPirates) ? 0 : kScriptedPirateRows[found - std::begin(kScriptedPirates)];
}

bool Tutorial::Beat(std::int64_t marchId) {
    if (std::ranges::count(m_State.beatenFoes, marchId) > 0) return false;
    m_State.beatenFoes.push_back(marchId);
    return true;
}

Result Tutorial::Finish(int stepId) {
    const TutorialData* step = tutorialStepTable.Find(stepId);
    if (!step) return kInvalid;
    if (!IsFinished(stepId)) m_State.finishedGroups.push_back(step->m_EventGroupID);
    return kSuccess;
}

}  // namespace offline

/// TutorialsPlayed [0|1]: whether every player counts as having played every tutorial (1 when left out).
OFFLINE_TEST_ENTRY(TutorialsPlayed) {
    offline::Tutorial::s_AllPlayed = arguments.IntOr(0, 1) != 0;
}
