#pragma once

#include <cstdint>

#include "platform/base/Delegate.h"

struct BuildData;
struct MyLordDetailInfo;

/// Raises the full-screen announcement of a level-up: the command centre, the lord, VIP, and a captain's stars,
/// skill or awakening skill. Every request opens the announcement scene afresh; one raised while another is loading,
/// showing or closing shows once that one is closed, so that the lord's level that comes with the command centre's is
/// told too. During the opening tutorial, whose overlay stays on top, the last one raised is held
/// until the tutorial ends, and what follows the tutorial's end waits until it is closed.
class LevelUpAnimManager {
public:
    /// Above every window.
    static constexpr int kDepth = 50000;

    static LevelUpAnimManager& Instance();

    /// `buildData` is the building's row at its new level.
    void ShowCenterAdminLevelUpAnim(const BuildData& buildData, int depth);
    void ShowLordLevelUpAnim(const MyLordDetailInfo& myLordDetailInfo, int depth);
    /// Announces VIP level `vipLv`, with the new privileges of every level from `firstLv` to it.
    void ShowVIPLevelUpAnim(uint16_t firstLv, uint16_t vipLv, int depth);
    void ShowHeroStarUpgradeAnim(int heroID, int currStarCount, int goalStarCount, int depth);
    /// `indexOfSkillIDArr` is the captain's skill slot that rose, from `currSkillLv` to `goalSkillLv`.
    void ShowHeroSkillUpgradeAnim(int heroID, int indexOfSkillIDArr, int currSkillLv, int goalSkillLv, int depth);
    void ShowHeroAwakeningSkillUpgradeAnim(int heroID, int depth);
    /// Raises the announcement held back during the opening tutorial, if any, and runs `then` once it is closed; with
    /// none held, runs `then` at once.
    void ShowHeld(Action<> then = {});
    /// The announcement was closed.
    void Closed();
};
