/*
 * Scales a troop's reported losses down to the few ships shown, turns them into bar percentages,
 * and counts simulated deaths against that number.
 */
#include "client/battle/ReportedLosses.h"

#include <algorithm>
#include <cmath>

namespace ReportedLosses {

int ShownDead(int before, int lost, int shown) {
    if (before < 1 || shown < 1) return 0;
    lost = std::clamp(lost, 0, before);
    if (lost == 0) return 0;
    if (lost == before) return shown;
    // Adding half of before rounds to the nearest: 30 lost of 100 with 5 shown gives (150 + 50) /
    // 100 = 2, while 1 lost gives 0 and is raised to 1.
    const int share = std::clamp((lost * shown + before / 2) / before, 1, shown);
    return shown > 1 ? std::min(share, shown - 1) : share;
}

float ShareLeft(int before, int lost) {
    if (before < 1) return 100;
    lost = std::clamp(lost, 0, before);
    return static_cast<float>(((before - lost) * 100 + before / 2) / before);
}

float Reading(int fallen, int dead, float share) {
    if (dead < 1) return share;
    const float part = std::min(static_cast<float>(std::max(fallen, 0)) / static_cast<float>(dead), 1.f);
    // With a share of 40 and 1 of 4 fallen, 100 - 60 * 0.25 reads 85.
    return std::round(100 - (100 - share) * part);
}

bool Quota::Admit(int unit) {
    if (static_cast<int>(fallen_.size()) >= dead_ || fallen_.contains(unit)) return false;
    fallen_.insert(unit);
    return true;
}

std::vector<int> Quota::Short(const std::vector<int>& units) {
    std::vector<int> falling;
    for (const int unit : units) {
        if (static_cast<int>(fallen_.size()) >= dead_) break;
        if (fallen_.insert(unit).second) falling.push_back(unit);
    }
    return falling;
}

}  // namespace ReportedLosses
