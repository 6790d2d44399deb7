#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Animator;
}

/// Drives the animation states of an event monster's model: idle and attacking by the flag "bIdle", the triggers
/// "start" and "dead" for its appearance and death. Its death clip calls `DeadFinish`, which returns the ship unit
/// above it to its pool.
class GalaxyUSEMonsterController : public engine::Component {
public:
    static constexpr const char* STR_TRIGGER_START = "start";
    static constexpr const char* STR_TRIGGER_IDLE = "idle";
    static constexpr const char* STR_TRIGGER_ATK = "atk";
    static constexpr const char* STR_TRIGGER_SKILL = "skill";
    static constexpr const char* STR_TRIGGER_DEAD = "dead";
    static constexpr const char* STR_BOOL_BIDLE = "bIdle";

    void PlayStartAnim();
    void Attack();
    void Idle();
    void Die();
    void ResetAllTrigger();
    void DeadFinish();

private:
    void OnStarted() override;
    /// Looks the animator up again; false when there is none.
    bool FindAnimator();

    Ref<engine::Animator> m_Animator;
};
