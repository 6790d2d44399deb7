#pragma once

#include "platform/scene/Component.h"

/// Flies a copy of one widget from its place on screen to another's, under a root, in 0.2 s.
class Tween_AddUnit : public engine::Component {
public:
    void Set(Ref<Node> obj_1, Ref<Node> obj_2, Ref<Node> root);
    /// The end of a flight: both copies go at once.
    static void TweenFinish(Ref<Node> obj_1, Ref<Node> obj_2);
};
