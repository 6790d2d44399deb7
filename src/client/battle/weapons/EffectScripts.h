#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

/// On a projectile: what it hides when it lands, and how long it stays before it goes back to the pool.
class BulletHide : public engine::Component {
public:
    void Reset();
    void OnHit();
    void RecycleSelf();

    std::vector<Ref<Node>> m_HideObjOnHit;
    float m_RecycleTime = 0;
    Action<Ref<Node>> m_OnHide;

protected:
    void OnDisabled() override;

private:
    engine::Tween HideSeq;
    bool m_IsWork = false;

    FIELDS(m_HideObjOnHit, m_RecycleTime);
};

/// Keeps an effect on its target, and hides it once the target is hidden.
class FollowTarget : public engine::Component {
public:
    Ref<Node> Target() const { return m_Target; }
    void SetTarget(Ref<Node> target) { m_Target = std::move(target); }

private:
    void OnFrame() override;

    Ref<Node> m_Target;
};

/// An impact with a variant for each size of ship; it plays its tweens whenever it shows.
class BuffEffect : public engine::Component {
public:
    /// Shows the variant that suits the ship under `target`, and scales the big one up.
    void SetSize(const Ref<Node>& target);

    std::vector<Ref<Node>> m_Objects;

protected:
    void OnEnabled() override;

private:
    FIELDS(m_Objects);
};
