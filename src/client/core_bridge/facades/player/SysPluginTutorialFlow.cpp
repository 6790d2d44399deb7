/*
 * Reads the tutorial's figure and story id lists, and holds the hooks through which other code
 * asks about the running tutorial. The five list getters share ReadIds and differ only in the core
 * entry and count they pass.
 */
#include "client/core_bridge/facades/player/SysPluginTutorialFlow.h"

#include <algorithm>

REGISTER_FACADE(SysPluginTutorialFlow, TutorialFlow);

// The local static is built on first use, so hooks can be filled during library loading whatever
// the order of static initialisation.
SysPluginTutorialFlow::FeatureHooks& SysPluginTutorialFlow::Hooks() {
    static FeatureHooks hooks;
    return hooks;
}

namespace {

// The vector keeps the counted length even if the core writes fewer: with a length of 5 and 3
// written, the last two ids stay 0. Callers should go by the written count, not by size().
std::vector<int> ReadIds(auto& entry, int length, int& written) {
    // A negative count becomes an empty list instead of a huge unsigned size.
    std::vector<int> ids(std::max(length, 0));
    written = 0;
    entry(CountOf(ids), &written, ids.data());
    return ids;
}

}  // namespace

void SysPluginTutorialFlow::GetTutorialSpineSec1(int& out_size, std::vector<int>& OutIdArray) {
    OutIdArray = ReadIds(core_api::GameData_GetTutorialSpineSec1, GetTutorialSpineSec1Count(), out_size);
}

void SysPluginTutorialFlow::GetTutorialSpineSec2(int& out_size, std::vector<int>& OutIdArray) {
    OutIdArray = ReadIds(core_api::GameData_GetTutorialSpineSec2, GetTutorialSpineSec2Count(), out_size);
}

void SysPluginTutorialFlow::GetTutorialStory1(int& out_size, std::vector<int>& OutIdArray) {
    OutIdArray = ReadIds(core_api::GameData_GetTutorialStory1, GetTutorialStory1Count(), out_size);
}

void SysPluginTutorialFlow::GetTutorialStory2(int& out_size, std::vector<int>& OutIdArray) {
    OutIdArray = ReadIds(core_api::GameData_GetTutorialStory2, GetTutorialStory2Count(), out_size);
}

void SysPluginTutorialFlow::GetTutorialStory3(int& out_size, std::vector<int>& OutIdArray) {
    OutIdArray = ReadIds(core_api::GameData_GetTutorialStory3, GetTutorialStory3Count(), out_size);
}
