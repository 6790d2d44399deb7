#pragma once

#include "client/battle/regional/camera/PlayerBattleTouch.h"

/// The other camera control a stellar-war scene may carry: it reads the raw touches itself. Two fingers twist the
/// camera when one of them moves across the line between them by more than an eighth of the screen's width, and else
/// pinch its pitch, a pinch holding twists off for 0.3 s; one finger pans, and the camera never glides. A touch that
/// begins over the UI leaves everything alone until every finger has lifted. It has no tap.
class StellarWarTouch : public PlayerBattleTouch {
public:
    static inline Ref<StellarWarTouch> Instance;
    static constexpr float kRotateLength = 3000;

    /// Turns the camera by `degree` about the vertical line through the point 3000 ahead of it, or round the orbit
    /// target when there is one.
    void TurnCamera(float degree);
    void OnFingerTap(Vec2) override {}
    void OnGesture(int, Vec2, float, float) override {}

    float elevationTimeCnt = 0;
    float rotateTimeCnt = 0;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    bool m_TouchOverUi = false;
    bool m_OneDown = false;
    bool m_MultiDown = false;
    Vec2 m_DownPos;
};
