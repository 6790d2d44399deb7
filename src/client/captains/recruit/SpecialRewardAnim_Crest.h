#pragma once

#include "platform/scene/Component.h"

namespace ui {
class Label;
}

/// The stage of one drawn captain: its name and portrait, and a line when the player already had it, until a tap.
class SpecialRewardAnim_Crest : public engine::Component {
public:
    void SetUp();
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
};
