#pragma once

#include "client/battle/regional/camera/PlayerBattleTouch.h"
#include "platform/input/Input.h"
#include "platform/ui/tweeners/Tweeners.h"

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
    /// A tween the scene may hand over for the camera; nothing here plays it.
    Ref<ui::TweenPosition> camTween;

    // The last two-finger frame: the touches, where they were a frame before, the vector from touch one to touch
    // zero then and now with their lengths, how much closer the fingers came, and the angle the vector turned by.
    engine::Touch touchZero, touchOne;
    Vec2 touchZeroPrevPos, touchOnePrevPos;
    Vec2 prevTouchDelta, touchDelta;
    float prevTouchDeltaMag = 0, touchDeltaMag = 0;
    float deltaMagnitudeDiff = 0;
    float angle = 0;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    bool m_TouchOverUi = false;
    bool m_OneDown = false;
    bool m_MultiDown = false;
    Vec2 m_DownPos;

    FIELDS(camTween);
};
