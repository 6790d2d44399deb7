#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/tweeners/Tweener.h"

/// Plays a set of tweeners from their beginning.
class TweenPlayer : public engine::Component {
public:
    bool isInvert = false;
    std::vector<Ref<ui::Tweener>> uiTweeners;

    void Play();

    FIELDS(isInvert, uiTweeners);
};
