#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/galaxy/GalaxySceneFixture.h"
#include "driver/ScreenReport.h"

namespace {

using BattleNumbers = GalaxyScene;

/// Whether a problem of the screen is a fight's number covering a plate or another number of the map; the HUD and
/// its toasts lie over the map.
bool IsCoveringNumber(const std::string& problem) {
    const std::size_t split = problem.find(" and ");
    if (!problem.starts_with("overlaps:") || split == std::string::npos) return false;
    const std::string first = problem.substr(0, split), second = problem.substr(split);
    const auto onMap = [](const std::string& side) { return side.find("GalaxyMain/UI/") != std::string::npos; };
    const auto isNumber = [](const std::string& side) { return side.find("/BattleInfoPanel/") != std::string::npos; };
    return onMap(first) && onMap(second) && (isNumber(first) || isNumber(second));
}

// The numbers that rise over a fight keep off the fleets' plates and off one another, where the damage rose through
// our fleet's name and a skill's blow as strong as the round's shots stood on their number.
TEST_F(BattleNumbers, TheNumbersOfAFightCoverNoPlateAndNoOtherNumber) {
    driver.Play(R"(core NeighbourLife 0
core SetBuilding 111 5
core GiveShips 2001 200
core GiveShips 1001 1000
wait 1
drag @568,400 -250 0
tap "Cell 268,300 > GalaxyCollider"
tap Attack
tap IconEmpty(Clone)
tap "Fleet Formation"
tap March
wait 14
pinch 300
wait 1
pinch 300
wait 5)");
    std::vector<std::string> covering;
    for (int frame = 0; frame < 300; ++frame) {
        driver.Wait(0.05);
        for (const std::string& problem : FindTextProblems()) {
            if (IsCoveringNumber(problem)) covering.push_back(problem);
        }
    }
    EXPECT_TRUE(covering.empty()) << covering.size() << " times, first " << covering.front();
}

}  // namespace
