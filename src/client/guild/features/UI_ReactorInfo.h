#pragma once

#include <array>
#include <vector>

#include "core_api/records/GuildRecords.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace ui {
class Label;
class Sprite;
class Tweener;
class Widget;
}  // namespace ui

/// The three lights of the reactor that blink as it is charged. Their timings are the scene's.
class ReactorUpgradeLED : public engine::Component {
public:
    void SetUp();
    void PlayCharge();
    void PlayMultiCharge();

    std::array<Ref<ui::Widget>, 3> ledSprites;
    float duration = .2f, interval = .15f;
    float phase_1_duration = .2f, phase_1_interval = .1f, phase_2_delay = .6f, phase_2_duration = .3f;

private:
    engine::Tween Fade(int light, float from, float to, float seconds) const;

    FIELDS(ledSprites, duration, interval, phase_1_duration, phase_1_interval, phase_2_delay, phase_2_duration);
};

/// The reactor's level, the experience and energy it still needs with their bars, and its gift's preview. A charge
/// runs the bars to their new fill, through one full bar for each time the energy bar was filled on the way.
class UI_ReactorInfo : public engine::Component {
public:
    void SetUp();
    /// With whether the player's own charge caused it.
    void RegisterOnFillBarComplete(Action<bool> action) { OnFillBarComplete_ = std::move(action); }
    /// The figures, and both bars at once.
    void SetRecatorInfo(const ReactorInfo& info);
    /// The figures only; a level-up plays the level-up label.
    void RefreshRecatorInfo(const ReactorInfo& info, bool isLvUp);
    const ReactorInfo& GetCurrentReactorInfo() const { return reactorInfo_; }
    void PlayFillExpBar(const ReactorInfo& oldInfo, const ReactorInfo& newInfo, bool isLvUp, Ref<Node> effect);
    void PlayFillEnergyBar(const ReactorInfo& oldInfo, const ReactorInfo& newInfo, int bounsTimes,
                           bool isSelfFillEnergy, Ref<Node> effect);
    void PlayCharge();
    void PlayMultiCharge();
    float ExpBar() const { return currentExpBar_; }
    float EnergyBar() const { return currentEenrgyBar_; }

private:
    void ShowFigures(const ReactorInfo& info);
    void SetExpBar(float value);
    void SetEnergyBar(float value);
    void OnClickReward();

    Ref<ReactorUpgradeLED> reactorUpgradeLED_;
    Ref<ui::Label> lvLabel_, lvUpLabel_, expLabel_, energyLabel_;
    std::vector<Ref<ui::Tweener>> lvUpTweeners_;
    Ref<ui::Sprite> expProgressBar_, energyProgressBar_;
    ReactorInfo reactorInfo_;
    float currentExpBar_ = 0, currentEenrgyBar_ = 0;
    Action<bool> OnFillBarComplete_;
};
