#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Line;
}

/// A captain-skill ring on the battle floor below its caster, with a line up to the caster and, when the skill has a
/// target, an arrow, a ring below the target and lines towards it; an energy effect may rise with it for a while.
class BattleRing : public engine::Component {
public:
    /// How far below the field the floor lies.
    static constexpr float kFloor = -3000;
    static constexpr float kEnergySeconds = 2;

    void SetEnergy(const Ref<Node>& Energy);

    Ref<Node> m_Target;
    Ref<Node> m_LookTarget;

protected:
    void OnStarted() override;

private:
    void OnFrame() override;

    Ref<engine::Line> m_renderer;
    Ref<engine::Line> m_AtkLine;
    Ref<engine::Line> m_EndLine;
    Ref<Node> m_Arrow;
    Ref<Node> m_TargetRing;
    Ref<Node> m_Energy;
};
