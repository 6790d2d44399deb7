/*
 * Counts down the seconds to the daily reward on a progress bar stripped of its icon and fill. The
 * seconds are held by the shared reward service, and CountDown subtracts from them there. OnFrame
 * hides the bar when the count ends, and OnLateFrame keeps it over its building.
 */
#include "client/home/overlays/DailyRewardProgress.h"

#include "client/home/HomePlace.h"
#include "client/home/MyHome.h"
#include "client/home/overlays/BuildingProgress.h"
#include "client/home/overlays/DailyRewardProgress.h"
#include "client/home/services/DailyRewardMgr.h"
#include "client/home/slots/BuildingData.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/base/Checked.h"

DailyRewardProgress::DailyRewardProgress()
    : BuildingOverlay(BuildingProgress::kScaleMin, BuildingProgress::kScaleMax, UnderTheHud::MoveOut) {}

void DailyRewardProgress::SetUp() {
    m_TimeLabel = Child<ui::Label>("ProgressBar/TimeLabel");
    for (const char* part : {"IconType", "BgType", "FgProgress", "BgProgress"}) {
        Child("ProgressBar")->Child(part)->SetActive(false);
    }
}

void DailyRewardProgress::OnFrame() {
    if (FollowZoom() && !CountDown()) SetActive(false);
}

void DailyRewardProgress::OnLateFrame() {
    if (!MyHome::instance) return;
    // The base is put together over several frames, so the place may not have been there at set-up.
    constexpr HomePlace kPlace = DailyRewardMgr::kPlace;
    if (!m_BuildingData) m_BuildingData = MyHome::instance->BuildingAt(kPlace.area, kPlace.slot);
    if (m_BuildingData) SetAnchor(m_BuildingData->GetBuildingProgressPointObj());
}

bool DailyRewardProgress::CountDown() {
    DailyRewardMgr& reward = DailyRewardMgr::Instance();
    if (!reward.IsRunning()) return false;
    // Every whole second since the last tick counts, also those that passed while the game was away.
    const double now = Time::UnscaledNow();
    // Zero means no tick yet: the first call only sets the starting point.
    if (m_LastUpdateTime <= 0) m_LastUpdateTime = now;
    const int passed = engine::ToInt(now - m_LastUpdateTime);
    if (passed < 1) return true;
    // Moves on by whole seconds, not to now, so fractions are not lost: from 10.0 to 12.3 it
    // counts 2 and carries 0.3 over.
    m_LastUpdateTime += passed;
    reward.seconds -= passed;
    if (reward.seconds >= 0) {
        m_TimeLabel->SetText(Format::ConvertToTimeFormat(reward.seconds));
        return true;
    }
    // Reached only below zero; exactly 0 is still shown. With 1 second left and 3 passed, the
    // count is -2, and the bar stays only if the refresh leaves a positive time.
    reward.RefreshDailyReward();
    return reward.seconds > 0;
}
