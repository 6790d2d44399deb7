#pragma once

#include "platform/scene/Component.h"

/// Folds away every child but the one whose control was tapped.
class Tween_QuickModule : public engine::Component {
public:
    /// The index of the child tapped last.
    static inline int _Index = 0;

    /// The tap handler of the control `obj` of one child.
    void _OnClick_To_PlayOn(Ref<Node> obj);
};
