#pragma once

#include "platform/scene/Component.h"

/// Tints the skeleton on its node.
class SpineColor : public engine::Component {
public:
    Color colorCtrl = Color::White();

    void ChangeRGBA(Color newColor);

    FIELDS(colorCtrl);
};
