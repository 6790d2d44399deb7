#pragma once

#include "client/captains/HeroInfoEnums.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
}

/// Brings a captain's model to life: its two idle animations, its size, and a turn by dragging, which is off unless a
/// developer switches it on. It works on the model's child of its own name; without one it does nothing.
class HeroInfoHeroModelCtrl : public engine::Component {
public:
    static inline bool ALLOW_ROTATION = false;
    /// Degrees a pixel of drag, per second of frame time.
    static inline float HERO_ROTATE_SPEED = 20;

    void SetUp();
    void PlayHeroAnim(HeroInfoEnums::HeroModelAnimType type);
    void Reset() {}
    float Scale() const;
    void SetScale(float value);

    int m_HeroID = 0;

private:
    void OnFrame() override;

    Ref<engine::Animator> m_HeroAnimator;
    Ref<Node> m_RotateTransform;
    Vec3 m_LastMousePos{};
    bool m_bTouch = false;
};
