#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Element.h"
#include "platform/ui/tweeners/Tweeners.h"

/// The mark that flashes on a chat tab for a new message, and fades by its alpha tweener.
class UI_ChatTip : public engine::Component {
public:
    static constexpr float MAX_TIME_CNT = 1.5f;

    /// Finds the tweener once; the fade lasts as long as the tweener runs.
    void InitObjs();
    /// Shows it at full strength, also when it is already fading.
    void Play();

private:
    void OnCreated() override { Play(); }
    void OnFrame() override;

    Ref<ui::TweenAlpha> animActive;
    Ref<ui::Element> objAnimActive;
    float _timeCnt = 0;
    float _timeCntFadeout = 0;
    float MAX_TIME_CNT_FADEOUT = 0;
};
