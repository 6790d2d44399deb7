#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/tweeners/Tweeners.h"

/// The mark that flashes on a chat tab for a new message, and fades by its alpha tweener.
class UI_ChatTip : public engine::Component {
public:
    static constexpr float MAX_TIME_CNT = 1.5f;

    void InitObjs() { animActive = Child<ui::TweenAlpha>("."); }
    /// Shows it at full strength, also when it is already fading.
    void Play();

private:
    void OnCreated() override { Play(); }
    void OnFrame() override;

    Ref<ui::TweenAlpha> animActive;
    float _timeCnt = 0;
    float _timeCntFadeout = 0;
};
