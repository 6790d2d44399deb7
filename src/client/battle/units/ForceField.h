#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace engine {
class Drawable;
}

/// The shield bubble of a unit: hidden until the shield breaks in view, when it shows and dissolves.
class ForceField : public engine::Component {
public:
    void SetUp();
    void Hide();
    void RegisterOnBreakComplete_(Action<> onBreakComplete) { OnBreakComplete_ = std::move(onBreakComplete); }
    /// Shows the bubble and dissolves it over `duration`, then calls what was registered.
    void BreakShield();

    float duration = 1;

private:
    void Dissolve(float amount);
    void Broken();

    Ref<engine::Drawable> meshRenderer_;
    Color baseColor_;
    float dissolveAmount_ = -1;
    engine::Tween tweener_;
    Action<> OnBreakComplete_;

    FIELDS(duration);
};
