#pragma once

#include <array>

#include "platform/scene/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/WorldText.h"

namespace ui {
class Label;
class WorldText;
}  // namespace ui

/// The hologram hostess, whose pose tells whether the daily reward is ready.
class GoldenManMgr : public engine::Component {
public:
    static inline Ref<GoldenManMgr> instance;

    void SetUp();
    /// Has the reward's state read again; the pose follows.
    void CheckState();
    void UpdateDailyReward();
    /// Shows the gift highlight unless all three rewards are taken, and tells whether it does.
    bool CheckGiftEff(bool direct, bool vip, bool force);
    /// Counts down on the two labels, then checks the state.
    Task RefreshTime(int seconds);

private:
    enum Pose { kIdle, kResource, kItem, kBuff, kPoseCount };

    void OnCreated() override;
    void OnDestroyed() override;

    std::array<Ref<Node>, kPoseCount> objs;
    Ref<Node> TimeLabel;
    Ref<Node> GiftEffectObj;
    Ref<ui::WorldText> TimeMH;
    Ref<ui::Label> label;
    FIELDS(TimeLabel, TimeMH);
};
