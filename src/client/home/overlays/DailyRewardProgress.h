#pragma once

#include "client/home/overlays/BuildingOverlay.h"
#include "platform/ui/Label.h"

namespace ui {
class Label;
}

/// The time to the next daily reward, over the reward port. It takes over a copy of the progress bar.
class DailyRewardProgress : public BuildingOverlay {
public:
    DailyRewardProgress();

    void SetUp();

private:
    void OnFrame() override;
    void OnLateFrame() override;
    /// False once there is nothing left to count.
    bool CountDown();

    Ref<ui::Label> m_TimeLabel;
    double m_LastUpdateTime = 0;
};
