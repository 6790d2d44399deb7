/*
 * Draws weighted picks from the seeded generator and gives access to the one set of dice that
 * `Core` saves with the player.
 */
#include "offline_core/frame/Dice.h"

#include "offline_core/frame/Core.h"

#include <algorithm>

namespace offline {

// Weights 2, 0, 3 total 5, so the draw is 0 to 4: 0 and 1 give index 0, 2 to 4 give index 2.
// Negative weights count as 0. With a total of 0, `left` stays 0 and the loop finds nothing.
std::size_t Dice::Weighted(std::span<const int> weights) {
    int total = 0;
    for (int weight : weights) total += std::max(weight, 0);
    int left = Between(0, total - 1);
    for (std::size_t index = 0; index < weights.size(); ++index) {
        left -= std::max(weights[index], 0);
        if (left < 0) return index;
    }
    return 0;
}

Dice& Roll() {
    return Core::Instance().GetDice();
}

}  // namespace offline
