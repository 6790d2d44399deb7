#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Component.h"

/// The controller of a boss, and of the defender's base, which the battle replay asks to idle, to shoot and to die.
class MonsterControl : public engine::Component {
public:
    using AtkShot = Action<std::vector<Ref<Node>>>;

    virtual void ForceIdle();
    virtual void StartAtttackA();
    virtual void Dead();

    /// The module effects of its weapons, in the order that names them.
    std::vector<int> m_EffectID;
    /// Where a shot leaves from, told to the weapon that fires it.
    AtkShot m_CBAtkShot;
    /// The middle of a side's ships, asked for by the bosses' aim.
    static inline std::function<Vec3(bool)> m_GetMidPosFunc;

    FIELDS(m_EffectID);
};
