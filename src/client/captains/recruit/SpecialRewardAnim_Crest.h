#pragma once

#include <set>

#include "platform/scene/Component.h"

namespace ui {
class Label;
}

/// The stage of one drawn captain: its name and portrait, and a line when the player already had it, until a tap.
class SpecialRewardAnim_Crest : public engine::Component {
public:
    void SetUp();
    /// The captains that the shown draw brought new; any other staged is told as one already in service.
    void SetNewCaptains(std::set<int> captains) { newCaptains_ = std::move(captains); }
    void PlayHero(int captainID);
    void SetEndPlay(Action<> callback) { OnComplete = std::move(callback); }
    void PlayEnd();
    /// The stage is there to play whenever it exists, shown or not.
    bool isPlayingSpecial() const { return true; }

private:
    /// Any press ends the stage.
    void OnFrame() override;

    Ref<ui::Label> labelName_;
    Ref<ui::Label> labelTitle_;
    Ref<ui::Label> labelAlreadyOwn_;
    Ref<ui::Label> labelContinue_;
    Ref<Node> portrait_;
    Action<> OnComplete;
    std::set<int> newCaptains_;
};
