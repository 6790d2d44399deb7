#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

/// The controller of a boss, and of the defender's base: the battle replay asks it to enter, to idle, to attack and to
/// die, and it plays the model's animations for that. An attack's shot leaves at a moment of its animation, from fire
/// points of the model's own, which it hands to the shot callback that the boss's weapon has bound.
class MonsterControl : public engine::Component {
public:
    using AtkShot = Action<std::vector<Ref<Node>>>;
    using OnGetMidPos = std::function<Vec3(bool isOur)>;
    using OnGetCurrCamera = std::function<Ref<engine::Camera>()>;

    MonsterControl();

    virtual void Enter();
    virtual void EnterEnd() {}
    /// Back to rest at once: effects cleared, timers stopped, the shot callback unbound.
    virtual void ForceIdle();
    virtual void StartAtttackA();
    virtual void EndAtttackA();
    virtual void StartAtttackB();
    virtual void EndAtttackB();
    virtual void StartAtttackC();
    virtual void EndAtttackC();
    virtual void Dead();
    /// A live copy of the intro camera, which the opening plays; none without one.
    Ref<Node> GetCamObjInstance();
    void Pause();
    void Resume();

    /// The middle of a side's ships; the bosses aim at ours.
    static inline OnGetMidPos m_GetMidPosFunc;
    static inline OnGetCurrCamera m_GetCurrCamera;

    Ref<Node> m_IntroCamObj;
    AtkShot m_CBAtkShot;
    /// The module effects of its weapons, in the order that names them.
    std::vector<int> m_EffectID;
    Ref<Node> m_TempCamTrans;
    Ref<engine::Animator> m_Animator;

protected:
    void OnStarted() override;
    void SetTrigger(const std::string& trigger);
    /// Hands the fire points to the weapon, when one is bound.
    void Shot(std::vector<Ref<Node>> firePoints);
    /// The middle of our fleet, or none before the battle has set the question up.
    static Maybe<Vec3> OurMiddle();
    /// A copy of an effect template under `parent`, at `at` facing `forward`, destroyed after `life` seconds (none
    /// for ever); none without a template.
    static Ref<Node> MakeEffect(const Ref<Node>& prefab, const Ref<Node>& parent, Vec3 at, Vec3 forward, float life);
    /// Destroys an effect made by MakeEffect at once, and forgets it.
    static void DestroyEffect(Ref<Node>& effect);

    FIELDS(m_IntroCamObj, m_EffectID);
};
