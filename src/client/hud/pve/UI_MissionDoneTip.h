#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

/// The HUD's tip of the quests that wait for their reward.
class UI_MissionDoneTip : public engine::Component {
public:
    /// Listens to the core's quest changes and shows itself.
    void SetUp();
    /// Counts again, and shows or hides itself.
    void RefreshCurrTip();
    /// Where its base sprite is; zero without one.
    Vec3 GetQuestBasePos() const;
    int CompleteDQ_Nums() const;
    int CompleteQuestNums() const;
};
